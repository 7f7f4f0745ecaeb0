#include "game/core/stage_number.h"
#include "game/direction/direction_manager.h"
#include "game/direction/entries.h"
#include "game/player/ride/ride_kind.h"
#include "game/player/stage_events.h"
#include "game/stage/stage_definition.h"

#include <bit>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

bool isNamed(const SM_EVENT_DATA_TBL& row, const char* module) {
    return row.name != nullptr && std::strcmp(row.name, module) == 0;
}

bool walks(RideKind kind) {
    return kind == kRideWalk || kind == kRideClimb || kind == kRideElephant;
}

/// The engine loops of a kind that has an engine, 0 among them.
int32_t loopsOf(RideKind kind) {
    switch (kind) {
    case kRideJeep:
    case kRideBoat:
    case kRideHelicopter:
        return 7;
    case kRideTube:
        return 2;
    default:
        return 0;
    }
}

/// What the ride sounds like after the event: an engine that its kind has, or footsteps.
bool suits(RideKind kind, const EventParameters& sound) {
    const int32_t engine = sound[0];
    const int32_t footsteps = sound[2];
    if (walks(kind)) {
        return engine <= ride_sound::kEngineOff && footsteps > ride_sound::kStepsNone;
    }
    return engine >= ride_sound::kEngineOff && engine < loopsOf(kind);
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
                const EventParameters& p = row.parameters;
                RideKind next = kind;
                if (isNamed(row, event_module::kVehicleType)) {
                    next = RideKind(p[0]);
                } else if (isNamed(row, event_module::kDirectionStage) &&
                           p[0] == kEntryElephantRises) {
                    next = kRideElephant;
                }
                if (next != kind) {
                    EXPECT_TRUE(changedIn.empty())
                        << "stage " << start.stage << ": the ride that came in " << changedIn
                        << " is never heard";
                    kind = next;
                    changedIn = area.partName;
                }
                if (isNamed(row, event_module::kVehicleSound) && !changedIn.empty()) {
                    EXPECT_TRUE(suits(kind, p))
                        << "stage " << start.stage << ", " << area.partName << ": " << p[0] << ", "
                        << p[2] << " for kind " << kind;
                    audible += p[0] > 0 || p[2] > 0 ? 1 : 0;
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
                const EventParameters& p = row.parameters;
                if (isNamed(row, event_module::kDirectionStage) && p[0] == kEntryClear) {
                    playing = -1;
                }
                if (!isNamed(row, event_module::kDirectionSound) ||
                    !(std::bit_cast<float>(p[7]) > 0)) {
                    continue;
                }
                EXPECT_EQ(playing, -1) << "stage " << start.stage << ", " << area.partName
                                       << ": file " << p[0] << " over file " << playing;
                playing = p[0];
            }
        }
    }
}

} // namespace
