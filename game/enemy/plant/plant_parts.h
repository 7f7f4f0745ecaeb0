#pragma once

#include "engine/math/vector3.h"

/// Whether either player is in play.
bool plantAnyPlayerInPlay();
/// Whether both are.
bool plantBothPlayersInPlay();
/// The middle of the window, in pixels from its top left corner.
_sVector3d plantScreenCentre();
