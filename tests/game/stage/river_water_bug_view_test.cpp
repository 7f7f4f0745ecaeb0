#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// Below the rocks, between the falls and the stretch where the engine dies.
constexpr int32_t kBelowTheRocks = int32_t(river::kRapidsArea) + 2;
/// A game in which the boat under way ran over the water bug there as it lunged.
constexpr uint32_t kBoatRanOverTheBug = 2;

// Below the rocks a water bug surfaces and lunges at the boat, from close in front of it or out
// of the water, and stays where the lunge took it while it strikes, with the view held on it.
// The players hold their fire until it comes at them, and then shoot it. They see it on the
// water: the view does not turn down into the boat, as it did when the boat ran on over the bug.
TEST(RiverWaterBug, IsSeenOnTheWaterAsItLungesBelowTheRocks) {
    test::RunningGame game{
        {.launch = {.firstStage = kStage2, .singleStage = true}, .seed = kBoatRanOverTheBug}};
    ASSERT_TRUE(game.started && game.startGame(2));
    test::SteeredPlayer first(game);
    test::SteeredPlayer second(game, 1);
    const auto play = [&](bool holdFire) {
        first.steer();
        second.steer();
        for (int side = 0; holdFire && side < 2; ++side) {
            game.cabinet.setTrigger(side, false);
        }
        return game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
    };
    ASSERT_TRUE(
        game.runUntil([&] { return areaIndex() >= kBelowTheRocks || !play(false); }, kMostFrames));
    ASSERT_EQ(areaIndex(), kBelowTheRocks);

    WaterBugWatch bugs;
    for (int frame = 0; frame < kMostFrames && areaIndex() == kBelowTheRocks; ++frame) {
        ASSERT_TRUE(play(bugs.holdsFire()));
        bugs.look(game, frame);
    }
    ASSERT_GT(bugs.shots, 40) << "the boat passed too soon";
    EXPECT_TRUE(bugs.hasLunged) << "the water bug never came at the players";
    EXPECT_GT(bugs.shotsOfTheLunge, 0) << "no picture showed the water bug's lunge";
    EXPECT_TRUE(bugs.hasDied) << "the water bug did not die there";
    EXPECT_LT(bugs.mostDeck, kLookingIntoTheDeck)
        << "per cent of the upper half of the picture at frame " << bugs.deckiestFrame;
}

} // namespace
