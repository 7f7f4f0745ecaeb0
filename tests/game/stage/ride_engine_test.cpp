#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/sound/voices.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <ostream>
#include <span>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
/// How long the loops that a change leaves off are listened for, unless a change says otherwise.
constexpr int kListenFrames = 5 * 60;

/// What a stage lets the players hear of its ride's engine at one change of sound: `first` is heard
/// from its start for at least `firstFrames`, and then `next` starts, unless nothing comes next.
/// Of the loops that the change leaves off, none plays once `first` has been heard for
/// `quietAfterFrames`, for `listenFrames` or to the end of the stage.
struct EngineChange {
    const char* name;
    int32_t stage;
    const char* first;
    int32_t firstFrames;
    const char* next;
    int32_t quietAfterFrames;
    std::span<const char* const> silent;
    int32_t listenFrames = kListenFrames;
};

constexpr const char* kJeepLoops[] = {"car_lowspeed.adx",  "car_midspeed.adx", "car_highspeed.adx",
                                      "car_hillclimb.adx", "car_downhill.adx", "car_downhill2.adx"};
constexpr const char* kBoatLoops[] = {"boat_high_speed.adx", "boat_low_speed.adx",
                                      "boat_revers.adx",     "boat_run.adx",
                                      "boat_run_stop.adx",   "boat_start_run.adx"};

const EngineChange kChanges[] = {
    // The boat is started as the players cast off, and cruises once it has gathered way.
    {"BoatStart", kStage2, "boat_start_run.adx", 100, "boat_run.adx", 0, {}},
    // Standing on the cliff, the jeep's engine dies away with the rev-off and is not heard again.
    {"JeepRevOff", kStage1, "rev_off.adx", 1, nullptr, 2, kJeepLoops},
    // Below the falls the boat's engine dies with the rev-off, and the players row from there to
    // the raft: where the boat stands, or cruises on, it is not heard again.
    {"BoatRevOff", kStage2, "rev_off.adx", 1, nullptr, 2, kBoatLoops, kMostFrames},
};

void PrintTo(const EngineChange& change, std::ostream* out) {
    *out << change.name;
}

bool isPlaying(const char* file) {
    return test_get_playtime(file) >= 0;
}

class RideEngine : public testing::TestWithParam<EngineChange> {};

// Each is played through with one player, whom the game's own demonstration player steers, and
// listened to frame by frame.
TEST_P(RideEngine, IsHeardInTurn) {
    const EngineChange& change = GetParam();
    test::RunningGame game({.launch = {.firstStage = change.stage, .singleStage = true}});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer player(game);

    int32_t firstHeard = -1; ///< The longest that `first` has played, in frames.
    bool nextStarted = false;
    int listened = 0;
    for (int frame = 0; frame < kMostFrames && g_Progress.phase == GamePhase::Stage; ++frame) {
        ASSERT_TRUE(player.play());
        if (change.next != nullptr && firstHeard >= 0 && isPlaying(change.next)) {
            nextStarted = true;
            break;
        }
        firstHeard = std::max(firstHeard, test_get_playtime(change.first));
        if (firstHeard < change.quietAfterFrames || change.silent.empty()) {
            continue;
        }
        for (const char* loop : change.silent) {
            ASSERT_FALSE(isPlaying(loop))
                << loop << " plays " << listened << " frames after " << change.first;
        }
        if (++listened == change.listenFrames) {
            break;
        }
    }
    ASSERT_GE(firstHeard, 0) << change.first << " is never heard";
    EXPECT_GE(firstHeard, change.firstFrames) << change.first;
    EXPECT_EQ(nextStarted, change.next != nullptr) << change.next;
}

INSTANTIATE_TEST_SUITE_P(Stages, RideEngine, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<EngineChange>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
