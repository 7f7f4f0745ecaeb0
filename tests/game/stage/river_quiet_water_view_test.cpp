#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

struct Game {
    int players;
    uint32_t seed;
};

class RiverQuietWater : public testing::TestWithParam<Game> {};

// In the quiet water, before the rapids, two water bugs surface ahead of the boat and lunge at it,
// from close in front of it or out of the water, and stay where the lunge took them while they
// strike, with the view held on them. The players hold their fire until one comes at them, and
// then shoot. They see the bugs on the water, up to the rapids: the view does not turn down into
// the boat, as it did when the boat cruised on over them.
TEST_P(RiverQuietWater, TheWaterBugsAreSeenOnTheWaterAsTheyLunge) {
    test::RunningGame game{
        {.launch = {.firstStage = kStage2, .singleStage = true}, .seed = GetParam().seed}};
    ASSERT_TRUE(game.started && game.startGame(GetParam().players));
    std::vector<std::unique_ptr<test::SteeredPlayer>> players;
    players.reserve(GetParam().players);
    for (int side = 0; side < GetParam().players; ++side) {
        players.push_back(std::make_unique<test::SteeredPlayer>(game, side));
    }
    const auto play = [&](bool holdFire) {
        for (const auto& player : players) {
            player->steer();
        }
        for (int side = 0; holdFire && side < GetParam().players; ++side) {
            game.cabinet.setTrigger(side, false);
        }
        return game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
    };
    constexpr int32_t kQuietWater = int32_t(river::kQuietWaterArea);
    constexpr int32_t kRapids = int32_t(river::kRapidsArea);
    ASSERT_TRUE(
        game.runUntil([&] { return areaIndex() >= kQuietWater || !play(false); }, kMostFrames));
    ASSERT_EQ(areaIndex(), kQuietWater);

    WaterBugWatch bugs;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= kRapids; ++frame) {
        ASSERT_TRUE(play(bugs.holdsFire()));
        bugs.look(game, frame);
    }
    ASSERT_GT(areaIndex(), kRapids) << "the boat did not pass the rapids' start";
    EXPECT_TRUE(bugs.hasLunged) << "no water bug came at the players";
    EXPECT_GT(bugs.shotsOfTheLunge, 0) << "no picture showed a water bug's lunge";
    EXPECT_TRUE(bugs.hasDied) << "no water bug died there";
    EXPECT_LT(bugs.mostDeck, kLookingIntoTheDeck)
        << "per cent of the upper half of the picture at frame " << bugs.deckiestFrame << " of "
        << bugs.shots * kFramesBetweenShots;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverQuietWater, testing::Values(Game{1, 1}, Game{2, 1}),
                         [](const testing::TestParamInfo<Game>& game) {
                             return std::to_string(game.param.players) + "PlayersSeed" +
                                    std::to_string(game.param.seed);
                         });

} // namespace
