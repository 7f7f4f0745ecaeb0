// The how-to-play part of the attract sequence, on the default data.

#include "game/core/attract_loop.h"
#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "game/score/effect_slot.h"
#include "game/stage/stage_manager.h"
#include "tests/support/running_game.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::IsEmpty;

bool isHeldByTheGun(int32_t side) {
    return playerOf(side)->isManualInput && isPlayerInPlay(side);
}

/// Whether a player's damage effect, started now, stands still with the game's pauses.
bool damagePausesWithTheGame() {
    std::set<int32_t> before;
    for (int32_t slot = 0; slot < hvzFandrell::kSlotCount; ++slot) {
        if (g_pFandrell->slotAt(slot)->holdsEffect()) {
            before.insert(slot);
        }
    }
    g_pFandrell->setPlayerDamageEffect(hvzFandrell::ATTACK_BITE, nullptr, {0, 0, -40}, 0);
    for (int32_t slot = 0; slot < hvzFandrell::kSlotCount; ++slot) {
        const SEffectSlot& effect = *g_pFandrell->slotAt(slot);
        if (effect.holdsEffect() && !before.contains(slot)) {
            return effect.pauseWithGame;
        }
    }
    ADD_FAILURE() << "no damage effect";
    return false;
}

// The first round walks both players over the five stretches of the practice range, one lesson
// each, with the guns read as in a game; then the demonstration follows, and the next round goes
// straight to its demonstration. The range is walked with the forest's ride, which its loading
// brought beforehand.
TEST(HowTo, TheFirstRoundTeachesOnThePracticeRangeWithTheGunsInHand) {
    g_dbgConsole.clear();
    test::RunningGame game;
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.runUntil(GamePhase::HowTo));
    EXPECT_EQ(currentStage(), kStage0);
    EXPECT_TRUE(isHowToPlaying());
    // The stage is not drawn: the range stands in for it.
    EXPECT_FALSE(g_pStageManager->showsSky());
    EXPECT_FALSE(g_pStageManager->showsFarModels());
    ASSERT_TRUE(
        game.runUntil([] { return isHeldByTheGun(kSide1P) && isHeldByTheGun(kSide2P); }, 120));

    // Nobody holds the guns, and yet nothing plays for them: the gun points where it is turned,
    // and a pull of the trigger shoots.
    game.cabinet.aim(kSide2P, 300, 200);
    game.runFrames(30);
    // From the middle of the screen, in halves of its width and height, up.
    EXPECT_NEAR(playerOf(kSide2P)->getGunPos().x, (300 - 680) / 680.0, 0.01);
    EXPECT_NEAR(playerOf(kSide2P)->getGunPos().y, (384 - 200) / 384.0, 0.01);
    _sVector3d away;
    EXPECT_EQ(acpPlayer::getDistToNearestBullet({0, 0, 0}, away), acpPlayer::kNoBulletDistance);
    game.cabinet.aim(kSide1P, 680, 384);
    game.cabinet.setTrigger(kSide1P, true);
    EXPECT_TRUE(game.runUntil(
        [&] {
            const _sVector3d at = g_pVehicle->getWorldMatrix().translation();
            return acpPlayer::getDistToNearestBullet(at, away) < acpPlayer::kNoBulletDistance;
        },
        120));
    game.cabinet.setTrigger(kSide1P, false);

    EXPECT_TRUE(damagePausesWithTheGame());

    std::set<int32_t> lessons;
    int frames = 0;
    ASSERT_TRUE(game.runUntil(
        [&] {
            ++frames;
            lessons.insert(pAdvLoop->howTo().lesson);
            return g_Progress.phase != GamePhase::HowTo;
        },
        HowToSeq::kLongestFrames));
    EXPECT_EQ(lessons, (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_GT(frames, 25 * 60) << "six seconds a lesson";
    EXPECT_FALSE(isHowToPlaying());
    EXPECT_FALSE(playerOf(kSide1P)->isManualInput);
    EXPECT_THAT(g_dbgConsole.getLateFiles(), IsEmpty());

    // The title comes back while the demonstration loads, in place of an empty screen.
    EXPECT_EQ(g_Progress.phase, GamePhase::Title);
    ASSERT_TRUE(game.runUntil([] { return g_Progress.phase != GamePhase::Title; }, 60 * 60));
    EXPECT_EQ(g_Progress.phase, GamePhase::Demonstration);
    EXPECT_NE(currentStage(), kStage0);
    EXPECT_TRUE(g_pStageManager->showsSky());
    // Elsewhere it keeps playing over the continue screen.
    EXPECT_FALSE(damagePausesWithTheGame());
    // The ranking goes on to the logo, the rating and the notice before the title.
    ASSERT_TRUE(game.runUntil(GamePhase::Title));
    constexpr int32_t kFrontFrames =
        usrAdvLoop::kLogoFrames + usrAdvLoop::kRatingFrames + usrAdvLoop::kNoticeFrames;
    bool taught = false;
    ASSERT_TRUE(game.runUntil(
        [&] {
            taught = taught || g_Progress.phase == GamePhase::HowTo;
            return g_Progress.phase == GamePhase::Demonstration;
        },
        kFrontFrames + usrAdvLoop::kTitleFrames + 600));
    EXPECT_FALSE(taught);
}

/// The left player's sight is pale, and stands out against the sky as more than its blue.
bool isPale(const _sColor8& c) {
    return c.r > 170 && c.g > 200 && c.b > 220;
}
bool isRed(const _sColor8& c) {
    return c.r > 120 && c.r > c.g + 60 && c.r > c.b + 40;
}
/// The caption's panel darkens the sky and the sand behind it.
bool isShaded(const _sColor8& c) {
    return c.r < 100 && c.g < 110 && c.b < 120;
}

/// The pixels of a sight's colour in the square of 80 pixels about a point.
template <class Colour>
int sightPixelsAt(const test::Screenshot& shot, _sVector2d at, Colour colour) {
    constexpr int kHalf = 40;
    return shot.countIn(int(at.x) - kHalf, int(at.y) - kHalf, int(at.x) + kHalf, int(at.y) + kHalf,
                        colour);
}

// Every how-to reads the guns themselves, also after a demonstration has played on recorded input:
// the left gun sweeps across the screen and its sight goes with it, also over the caption's panel,
// while the right one is held still and its sight stays where it points.
TEST(HowTo, EveryRoundsSightsFollowTheGuns) {
    // The last is on the panel, clear of its words.
    constexpr _sVector2d kSweep[] = {{340, 250}, {560, 250}, {340, 640}};
    const _sVector2d& onPanel = kSweep[2];
    constexpr _sVector2d kHeld(1000, 270);
    test::RunningGame game;
    ASSERT_TRUE(game.started);
    game.cabinet.aim(kSide2P, kHeld.x, kHeld.y);
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(game.runUntil(GamePhase::HowTo, 8 * test::RunningGame::kPatienceFrames));
        ASSERT_TRUE(
            game.runUntil([] { return isHeldByTheGun(kSide1P) && isHeldByTheGun(kSide2P); }, 120));
        for (const _sVector2d& at : kSweep) {
            game.cabinet.aim(kSide1P, at.x, at.y);
            game.runFrames(10);
            const test::Screenshot shot = game.draw();
            shot.savePng(::testing::TempDir() + "how_to_sights_" + std::to_string(round) + "_" +
                         std::to_string(&at - kSweep) + ".png");
            EXPECT_GT(sightPixelsAt(shot, at, isPale), 60) << at.x << ", " << at.y;
            for (const _sVector2d& elsewhere : kSweep) {
                if (&elsewhere != &at) {
                    EXPECT_LT(sightPixelsAt(shot, elsewhere, isPale), 10) << at.x << ", " << at.y;
                }
            }
            if (&at != &onPanel) {
                EXPECT_GT(sightPixelsAt(shot, onPanel, isShaded), 6000) << at.x << ", " << at.y;
            }
            EXPECT_GT(sightPixelsAt(shot, kHeld, isRed), 60) << at.x << ", " << at.y;
        }
        ASSERT_TRUE(game.runUntil([] { return g_Progress.phase != GamePhase::HowTo; },
                                  HowToSeq::kLongestFrames));
    }
}

} // namespace
