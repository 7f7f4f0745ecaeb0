#pragma once

#include "content/kit/model/path.h"
#include "game/stage/stages/stage2/river_areas.h"

#include <array>

namespace river {

/// How far to the left of the river's middle the path along the bank runs.
inline constexpr float kBankPath = 70;
/// The water lies this far below the courses, which run level on the bank and on the river alike.
inline constexpr float kWaterLevel = -4;

/// The raft's pool lies this much lower than the reach before it, below a chute of this length: the
/// raft floats where it rests.
inline constexpr float kRaftPoolDrop = 26;
inline constexpr float kChuteLength = 120;

/// How one area of the river runs. Positive turns and sways are to the left.
struct AreaShape {
    const char* part;
    float length;
    float turn; ///< Degrees, over the middle of the area.
    float sway; ///< Degrees of an S-bend on top of it.
    bool onFoot = false;
    /// How far the river and its banks run on past the end of the course: over the raft's water.
    float runsOn = 0;
};

inline constexpr std::array<AreaShape, kParts.size()> kShapes = {{
    {kBank, 300, 0, 3, true},
    {kReeds, 300, 8, -3, true},
    {kJetty, 380, 0, 0, true},
    {kParts[3], 320, 20, 0},
    {kParts[4], 340, -24, 4},
    {kNarrows, 300, 14, -5},
    {kParts[6], 320, -18, 0},
    {kRebase, 260, 0, 4},
    {kRapidsTop, 300, 16, 0},
    {kParts[9], 320, -12, 4},
    {kParts[10], 300, 20, -4},
    {kBelowFalls, 320, -16, 0},
    {kParts[12], 300, 10, 5},
    {kParts[13], 320, -22, 0},
    {kParts[14], 300, 18, -3},
    {kParts[15], 320, -8, 4},
    {kRaftReach, 300, 0, 0, false, 480},
    {kRaft, 300, 0, 0},
}};

/// The area's course: straight at both ends, bending by its turns in between. The jetty's leaves
/// the bank for the middle of the river.
kit::Path courseOf(const AreaShape& shape);
/// The middle of the river in the area's frame, run on by `overlap` at both ends.
kit::Path riverOf(const AreaShape& shape, float overlap);

} // namespace river
