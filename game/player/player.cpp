#include "game/player/player.h"
