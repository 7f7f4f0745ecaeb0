#include "game/core/stage_number.h"
#include "game/direction/entries.h"
#include "game/player/ride/ride_kind.h"
#include "game/player/ride/ride_sound.h"
#include "game/player/stage_events.h"
#include "game/stage/script/event_row.h"
#include "game/stage/stage_definition.h"
#include "tests/support/script_rides.h"

#include <string>

#include <gtest/gtest.h>

namespace {

bool walks(RideKind kind) {
    return kind == kRideWalk || kind == kRideClimb || kind == kRideElephant;
}

/// What the ride sounds like after the event: an engine that its kind has, or footsteps that it
/// knows.
bool suits(RideKind kind, const event_row::RideSoundChange& sound) {
    if (walks(kind)) {
        return sound.engine <= ride_sound::kEngineOff && sound.footsteps > ride_sound::kStepsNone &&
               sound.footsteps < RideSound::footstepsCount();
    }
    return sound.engine >= ride_sound::kEngineOff && sound.engine < RideSound::loopCount(kind);
}

struct StageStart {
    int32_t stage;
    RideKind kind; ///< Before the script says otherwise.
};

constexpr StageStart kStages[] = {
    {kStage1, kRideJeep}, {kStage2, kRideWalk},       {kStage3, kRideWalk},
    {kStage5, kRideWalk}, {kStage6, kRideHelicopter},
};

// Read in the order of the ride, each stage's script sounds its ride from the start and again
// after each change of the ride's kind, with the engine or the footsteps of the new kind; the
// elephant's direction is what puts the players on it.
TEST(StageSounds, EveryChangeOfTheRideIsHeard) {
    for (const StageStart& start : kStages) {
        RideKind kind = start.kind;
        std::string changedIn = "the start";
        int32_t audible = 0;
        for (const _sm_stage_data_tbl& area : stageDefinition(start.stage).areas) {
            for (const SM_EVENT_DATA_TBL& row : area.events) {
                const RideKind next = test::rideKindAfter(kind, row);
                if (next != kind) {
                    EXPECT_TRUE(changedIn.empty())
                        << "stage " << start.stage << ": the ride that came in " << changedIn
                        << " is never heard";
                    kind = next;
                    changedIn = area.partName;
                }
                const auto sound = event_row::rideSound(row);
                if (sound && !changedIn.empty()) {
                    EXPECT_TRUE(suits(kind, *sound))
                        << "stage " << start.stage << ", " << area.partName << ": " << sound->engine
                        << ", " << sound->footsteps << " for kind " << kind;
                    audible += sound->engine > 0 || sound->footsteps > 0 ? 1 : 0;
                    changedIn.clear();
                }
            }
        }
        EXPECT_TRUE(changedIn.empty()) << "stage " << start.stage << ": the ride that came in "
                                       << changedIn << " is never heard";
        EXPECT_GT(audible, 0) << "stage " << start.stage;
    }
}

// A file of the surroundings plays until the direction's items are cleared, whatever scenes and
// prompts come between; so a stage sends one only when none plays, and never the same one twice.
TEST(StageSounds, EachStageHasOneSurroundingAtATime) {
    for (const StageStart& start : kStages) {
        int32_t playing = -1;
        for (const _sm_stage_data_tbl& area : stageDefinition(start.stage).areas) {
            for (const SM_EVENT_DATA_TBL& row : area.events) {
                const auto entry = event_row::directionStart(row);
                if (entry && entry->entry == kEntryClear) {
                    playing = -1;
                }
                const auto file = event_row::surroundings(row);
                if (!file) {
                    continue;
                }
                EXPECT_EQ(playing, -1) << "stage " << start.stage << ", " << area.partName
                                       << ": file " << *file << " over file " << playing;
                playing = *file;
            }
        }
    }
}

} // namespace
