#pragma once

#include <cstdint>

/// The region that the board is set to: 1 is the home region, 2 and 3 are export regions.
int32_t bxSystemGetRegion();
