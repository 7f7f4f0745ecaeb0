// The stages' stops and slow-downs on foot against the walker's lurch: a walker who slows down
// too fast pitches the view down into the ground.

#include "game/core/stage_number.h"
#include "game/player/ride/course_speed.h"
#include "game/player/ride/inertia_spring.h"
#include "game/player/ride/ride_kind.h"
#include "game/stage/script/event_row.h"
#include "game/stage/stage_definition.h"
#include "tests/support/script_rides.h"

#include <algorithm>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

/// About the pitch of a step's own lurch.
constexpr float kMostNodDegrees = 20;

/// The greatest nod, in degrees, of a walker ramped from one speed to another: the ride's course
/// speed ramps, and the lurch ahead follows the loss of speed from one frame to the next.
float peakNod(float from, float to, float rampFrames) {
    constexpr int kFramesToSettle = 2000;
    CourseSpeed speed;
    speed.rampTo(from, 0);
    speed.advance();
    speed.rampTo(to, rampFrames);
    InertiaSpring lurch;
    float peak = 0;
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        const float before = speed.value();
        speed.advance();
        lurch.step(before - speed.value());
        peak = std::max(peak, lurch.nodDegrees());
    }
    return peak;
}

struct StageStart {
    int32_t stage;
    RideKind kind; ///< Before the script says otherwise.
};

constexpr StageStart kStages[] = {
    {kStage0, kRideWalk}, {kStage1, kRideJeep}, {kStage2, kRideWalk},
    {kStage3, kRideWalk}, {kStage5, kRideWalk}, {kStage6, kRideHelicopter},
};

/// The stops that still nod more, each no more than it does: those whose place in play hangs on the
/// end of a wait or a fight before them, and those with no room for a slower stop in their area.
/// The passage beyond the cave's sealed door stops from walking pace as slowly as the cave's stands
/// do, with the view raised by a stand's nod as they stop.
struct SteepStop {
    int32_t stage;
    const char* part;
    float percent;
    float mostNod;
};

constexpr SteepStop kSteepStops[] = {
    {kStage3, "parts01b_01", 50, 85},  {kStage3, "parts01c_01", 45, 65},
    {kStage3, "parts01c_02", 19, 30},  {kStage3, "parts02a_01", 30, 65},
    {kStage3, "parts02c", 5, 85},      {kStage3, "parts02f_01", 0, 30},
    {kStage3, "parts03b_02", 12, 125}, {kStage3, "parts04a", 40, 95},
    {kStage3, "parts04c_01", 0, 35},   {kStage5, "parts02a", 15, 65},
};

float mostNod(int32_t stage, const std::string& part, float percent) {
    for (const SteepStop& stop : kSteepStops) {
        if (stop.stage == stage && part == stop.part && stop.percent == percent) {
            return stop.mostNod;
        }
    }
    return kMostNodDegrees;
}

// The nod of a sudden stop is far over a step's, and a slow one's well under it.
TEST(WalkerStops, TheNodFollowsHowFastTheWalkerSlows) {
    EXPECT_GT(peakNod(330, 0, 40), 80);
    EXPECT_LT(peakNod(330, 0, 240), kMostNodDegrees);
    EXPECT_EQ(peakNod(0, 330, 40), 0);
}

// Read in the order of the ride, every change of speed while the players are on foot, from the
// speed that the one before set, nods no more than a step does, or than the few steep stops left;
// the elephant's direction is what puts the players on it.
TEST(WalkerStops, NoStopOnFootNodsIntoTheGround) {
    std::ostringstream over;
    for (const StageStart& start : kStages) {
        RideKind kind = start.kind;
        float speed = 0;
        for (const _sm_stage_data_tbl& area : stageDefinition(start.stage).areas) {
            for (const SM_EVENT_DATA_TBL& row : area.events) {
                kind = test::rideKindAfter(kind, row);
                const auto change = event_row::speedChange(row);
                if (!change) {
                    continue;
                }
                const float target = change->target;
                const float frames = change->rampFrames;
                const float nod = kind == kRideWalk ? peakNod(speed, target, frames) : 0;
                if (nod > mostNod(start.stage, area.partName, row.triggerPercent)) {
                    over << "\n  stage " << start.stage << ", " << area.partName << " at "
                         << row.triggerPercent << "%: " << speed << " to " << target << " over "
                         << frames << " frames nods " << nod << " degrees";
                }
                speed = target;
            }
        }
    }
    EXPECT_TRUE(over.str().empty()) << "walkers nod more than a step:" << over.str();
}

} // namespace
