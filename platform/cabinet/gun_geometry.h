#pragma once

#include "platform/cabinet/cabinet.h"

namespace platform {

/// The turn at which the gun of `side` (0 left, 1 right) points at a pixel of the screen (x from
/// the left, y from the top). A point out of the gun's reach gives the nearest turn; the top 14
/// rows of the screen are.
GunTurn gunTurnToward(int side, float x, float y);

} // namespace platform
