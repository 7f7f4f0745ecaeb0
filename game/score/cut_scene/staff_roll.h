#pragma once

#include <cstdint>

/// The credits' effect frames.
inline constexpr int32_t kStaffRollFrames = 5200;

/// Starts the credits as a task of the current system, which ends the closing scene when they are
/// over. Holding start hurries them. Answers their effect slot; negative without their file.
int32_t new_StuffRoll();
