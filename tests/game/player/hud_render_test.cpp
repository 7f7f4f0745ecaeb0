#include "game/core/coin.h"
#include "game/core/game_param.h"
#include "game/core/game_state.h"
#include "game/direction/callbacks.h"
#include "game/direction/items/timed_items.h"
#include "game/player/player.h"
#include "game/score/effect_bridge.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

bool isBlue(const _sColor8& c) {
    return c.b > 120 && c.b > c.r + 50 && c.b > c.g + 10;
}
bool isRed(const _sColor8& c) {
    return c.r > 120 && c.r > c.g + 60 && c.r > c.b + 40;
}
bool isLime(const _sColor8& c) {
    return c.g > 150 && c.g > c.b + 60 && c.r > 90;
}

TEST(PlayerHud, BothPlayersShowTheirArmsSightsGaugesAndScores) {
    SmallStage stage;
    stage.start(2);
    stage.cabinet.aim(0, 480, 330);
    stage.cabinet.aim(1, 900, 420);
    stage.runFrames(61); // the weapons are up, and the grace of the start is over
    g_pPlayer2->decLife(20 / g_GameParam.getPlayerDamageRate(), false);
    stage.runFrames(40); // after the flinch
    const test::Screenshot shot = stage.draw();
    shot.savePng(::testing::TempDir() + "player_hud.png");

    // The gloves: blue for the left player, low on the left; red for the right one.
    EXPECT_GT(shot.countIn(0, 450, 680, 768, isBlue), 1000);
    EXPECT_GT(shot.countIn(680, 450, 1360, 768, isRed), 1000);
    // Each sight in its player's colour, where the gun points.
    EXPECT_GT(shot.countIn(440, 290, 520, 370, isBlue), 60);
    EXPECT_GT(shot.countIn(860, 380, 940, 460, isRed), 60);
    // The life gauges at the top: the right player's is shorter, and the small blow that did it
    // left the weapon up.
    const int left = shot.countIn(0, 30, 680, 80, isLime);
    const int right = shot.countIn(680, 30, 1360, 80, isLime);
    EXPECT_GT(left, 5000);
    EXPECT_LT(right, left * 0.9f); // 80 of 100
    EXPECT_GT(right, left * 0.7f);
}

} // namespace

namespace {

TEST(PlayerHud, ANoticeThatHasEndedKeepsItsSlotUntilThePlayerLetsGo) {
    SmallStage stage;
    stage.start(2);
    stage.runFrames(2);
    const int32_t before = g_pFandrell->countTakenSlots();
    g_pPlayer1->initXShot2D(kCrossShared); // two notices of 70 frames
    stage.runFrames(2);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), before + 2);
    stage.runFrames(120);
    // Over, but not given back: no other effect can take the number that the player holds.
    EXPECT_EQ(g_pFandrell->countTakenSlots(), before + 2);
    g_pPlayer2->initXShot2D(-1); // deletes the partner's notices too, and starts none
    stage.runFrames(2);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), before);
}

} // namespace

namespace {

TEST(PlayerHud, TheKidnapInstructionComesSixtyOneFramesAfterTheGrabAndTheReleaseSwapsIt) {
    SmallStage stage;
    stage.start(1);
    stage.runFrames(61);
    const int32_t before = g_pFandrell->countTakenSlots();
    g_pPlayer1->startKidnap();
    stage.runFrames(60);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), before);
    stage.runFrames(1);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), before + 1);
    // The release puts its own instruction in the slot's place in the next frame.
    g_pPlayer1->endKidnap(10);
    stage.runFrames(1);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), before + 1);
}

} // namespace

namespace {

TEST(PlayerHud, ABlowWhileTheLifeBarGrowsLeavesNothingOutsideItsFrame) {
    SmallStage stage;
    stage.start(2);
    stage.runFrames(61);
    const float rate = g_GameParam.getPlayerDamageRate();
    g_pPlayer2->decLife(80 / rate, false);
    stage.runFrames(100); // the bar is down to 20
    g_pPlayer2->plusLife(40);
    stage.runFrames(2); // growing by 40, at 60
    g_pPlayer2->decLife(30 / rate, false);
    stage.runFrames(2); // at 30, with more than that still to grow
    const test::Screenshot shot = stage.draw();
    shot.savePng(::testing::TempDir() + "player_hud_growing.png");
    // The gauges' frames end 90 pixels in from the screen's sides, and their names lie beyond.
    EXPECT_LT(shot.countIn(1275, 30, 1360, 80, isLime), 20);
    EXPECT_LT(shot.countIn(0, 30, 85, 80, isLime), 20);
}

/// The pixels of a rectangle that differ clearly between two pictures of the same view.
int countChanged(const test::Screenshot& before, const test::Screenshot& after, int left, int top,
                 int right, int bottom) {
    int changed = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const _sColor8 a = before.at(x, y);
            const _sColor8 b = after.at(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
        }
    }
    return changed;
}

/// Both players play on, and each ends a combo of so many hits: its bonus is up. Answers the
/// picture from before the combos.
test::Screenshot endCombosWithABonus(SmallStage& stage, int hits) {
    stage.start(2);
    stage.cabinet.aim(0, 480, 500);
    stage.cabinet.aim(1, 900, 500);
    stage.runFrames(61);
    test::Screenshot before = stage.draw();
    for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        for (int hit = 0; hit < hits; ++hit) {
            player->countHit();
        }
        player->resetCombo();
    }
    stage.runFrames(20);
    return before;
}

// The longest bonus, at either side, reads whole: nothing of it is cut off by the screen's edge.
TEST(PlayerHud, TheLongestComboBonusStaysOnTheScreen) {
    SmallStage stage;
    const test::Screenshot before = endCombosWithABonus(stage, 98);
    const test::Screenshot shot = stage.draw();
    shot.savePng(::testing::TempDir() + "player_hud_combo_bonus.png");
    // The bonus stands in the band above the combo count, under the scores.
    constexpr int kTop = 230;
    constexpr int kBottom = 300;
    EXPECT_GT(countChanged(before, shot, 0, kTop, 680, kBottom), 1000);
    EXPECT_GT(countChanged(before, shot, 680, kTop, 1360, kBottom), 1000);
    EXPECT_EQ(countChanged(before, shot, 0, kTop, 10, kBottom), 0);
    EXPECT_EQ(countChanged(before, shot, 1350, kTop, 1360, kBottom), 0);
    // Nor do the two run into each other.
    EXPECT_EQ(countChanged(before, shot, 660, kTop, 700, kBottom), 0);
}

// Each side's notice of a cross kill or an assist reads whole through its pop-in, where it grows
// past its size: nothing of it is cut off by the screen's edge on its side.
TEST(PlayerHud, ACrossShotNoticeStaysOnTheScreenAsItPopsIn) {
    struct Case {
        Side side;
        CrossShot type;
    };
    constexpr Case kCases[] = {{kSide1P, kCrossKill},
                               {kSide1P, kCrossAssist},
                               {kSide2P, kCrossKill},
                               {kSide2P, kCrossAssist}};
    // The notices stand in the band under the combo bonuses.
    constexpr int kTop = 275;
    constexpr int kBottom = 375;
    for (const Case& notice : kCases) {
        SmallStage stage;
        stage.start(2);
        stage.cabinet.aim(0, 480, 600);
        stage.cabinet.aim(1, 900, 600);
        stage.runFrames(61);
        const test::Screenshot before = stage.draw();
        (notice.side == kSide1P ? g_pPlayer1 : g_pPlayer2)->initXShot2D(notice.type);
        const int own = notice.side == kSide1P ? 0 : 680;
        const int edge = notice.side == kSide1P ? 0 : 1350;
        int shown = 0;
        int atTheEdge = 0;
        for (int frame = 0; frame < 16; ++frame) {
            stage.runFrames(1);
            const test::Screenshot shot = stage.draw();
            if (frame == 6) { // the pop-in at its widest
                shot.savePng(::testing::TempDir() + "player_hud_cross_shot_" +
                             std::to_string(notice.side) + std::to_string(notice.type) + ".png");
            }
            shown = std::max(shown, countChanged(before, shot, own, kTop, own + 680, kBottom));
            atTheEdge =
                std::max(atTheEdge, countChanged(before, shot, edge, kTop, edge + 10, kBottom));
        }
        EXPECT_GT(shown, 5000) << notice.side << " " << notice.type;
        EXPECT_EQ(atTheEdge, 0) << notice.side << " " << notice.type;
    }
}

bool isWhite(const _sColor8& c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}

// Early in a stage the bar has next to nothing to show, and its label must read all the same.
TEST(PlayerHud, TheContinueBarsLabelReadsBeforeAnyOfTheStageIsCleared) {
    SmallStage stage;
    stage.start(1);
    stage.runFrames(61);
    g_pPlayer1->decLife(200, false);
    stage.runFrames(60);
    ASSERT_EQ(g_pPlayer1->getStatus(), kPlayerContinue);
    const test::Screenshot shot = stage.draw();
    shot.savePng(::testing::TempDir() + "player_hud_continue.png");
    // The label stands centred over the bar, under the trigger's hint.
    EXPECT_GT(shot.countIn(560, 484, 800, 512, isWhite), 300);
}

} // namespace

namespace {

/// Where a side's combo counter stands, under its score.
struct Band {
    int left;
    int right;
};
constexpr int kComboTop = 160;
constexpr int kComboBottom = 225;
constexpr Band kComboBand[kSideCount] = {{60, 620}, {740, 1300}};

/// The counter's letters are outlined in black, which neither the sky nor its clouds have.
bool isOutline(const _sColor8& c) {
    return std::max({c.r, c.g, c.b}) < 50;
}

int comboPixels(const test::Screenshot& shot, int32_t side) {
    const Band band = kComboBand[side];
    return shot.countIn(band.left, kComboTop, band.right, kComboBottom, isOutline);
}

/// Both players play on, each with a combo of four hits.
void startShortCombos(SmallStage& stage) {
    stage.start(2);
    stage.cabinet.aim(0, 480, 500);
    stage.cabinet.aim(1, 900, 500);
    stage.runFrames(61);
    for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        for (int hit = 0; hit < 4; ++hit) {
            player->countHit();
        }
    }
    stage.runFrames(20);
}

// The counters go with the gauges and the scores: a scene or a prompt that holds the display back
// hides them, and a combo that still runs shows again after it.
TEST(PlayerHud, TheComboCountersAreHiddenWithTheRestOfTheDisplay) {
    SmallStage stage;
    startShortCombos(stage);
    const test::Screenshot counting = stage.draw();
    counting.savePng(::testing::TempDir() + "player_hud_combo.png");
    for (const Side side : kSides) {
        EXPECT_GT(comboPixels(counting, side), 1000) << side;
    }

    struct Case {
        const char* what;
        bool shown;
    };
    for (const Case& step : {Case{"held back", false}, Case{"let go", true}}) {
        for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
            player->setHpGaugeBack(step.shown);
        }
        stage.runFrames(2);
        const test::Screenshot shot = stage.draw();
        for (const Side side : kSides) {
            if (step.shown) {
                EXPECT_GT(comboPixels(shot, side), 1000) << step.what << side;
            } else {
                EXPECT_LT(comboPixels(shot, side), 20) << step.what << side;
            }
        }
    }
}

void (*g_promptCall)() = nullptr;

void callAsAPrompt() {
    g_promptCall();
    g_promptCall = nullptr;
}

/// Makes the direction's call as a prompt makes it, from within a frame after the players have
/// run, and runs the frames until it is made.
bool callFromAPrompt(SmallStage& stage, void (*call)()) {
    g_promptCall = call;
    new TDirectionCall(0, callAsAPrompt);
    return stage.runUntil([] { return g_promptCall == nullptr; }, 5);
}

int gaugePixels(const test::Screenshot& shot, int32_t side) {
    constexpr Band kGaugeBand[kSideCount] = {{0, 680}, {680, 1360}};
    const Band band = kGaugeBand[side];
    return shot.countIn(band.left, 30, band.right, 80, isLime);
}

// A prompt holds the display back from within a frame, after the players have run: the counters
// go in the very picture in which the gauges go.
TEST(PlayerHud, APromptThatHoldsTheDisplayBackTakesTheCountersAlongInThatPicture) {
    SmallStage stage;
    startShortCombos(stage);
    ASSERT_TRUE(callFromAPrompt(stage, PlayerHPGaugeOFF));
    const test::Screenshot shot = stage.draw();
    shot.savePng(::testing::TempDir() + "player_hud_combo_prompt.png");
    for (const Side side : kSides) {
        EXPECT_LT(gaugePixels(shot, side), 100) << side;
        EXPECT_LT(comboPixels(shot, side), 20) << side;
    }
}

// As the prompt lets the display go, the counters come back in the very picture in which the
// gauges do, with the combo that went on under it.
TEST(PlayerHud, APromptThatLetsTheDisplayGoBringsTheCountersBackInThatPicture) {
    SmallStage stage;
    startShortCombos(stage);
    ASSERT_TRUE(callFromAPrompt(stage, PlayerHPGaugeOFF));
    for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        player->countHit();
        player->countHit();
    }
    stage.runFrames(3);
    ASSERT_TRUE(callFromAPrompt(stage, PlayerHPGaugeON));
    const test::Screenshot shot = stage.draw();
    shot.savePng(::testing::TempDir() + "player_hud_combo_let_go.png");
    for (const Side side : kSides) {
        EXPECT_GT(gaugePixels(shot, side), 5000) << side;
        EXPECT_GT(comboPixels(shot, side), 1000) << side;
    }
}

// A side that is out shows no combo, neither while it may continue nor while it waits to come
// back; the other side's combo stays up.
TEST(PlayerHud, ASideThatIsOutShowsNoCombo) {
    SmallStage stage;
    startShortCombos(stage);
    g_pPlayer1->decLife(200, false); // a short combo ends without a bonus
    stage.runFrames(60);
    ASSERT_EQ(g_pPlayer1->getStatus(), kPlayerContinue);
    const test::Screenshot out = stage.draw();
    out.savePng(::testing::TempDir() + "player_hud_combo_out.png");
    EXPECT_LT(comboPixels(out, kSide1P), 20);
    EXPECT_GT(comboPixels(out, kSide2P), 1000);

    // The direction holds the players back, so the side waits to come in.
    g_GameStatus = kGameStatusHeld;
    stage.cabinet.insertCoin();
    stage.runFrames(2);
    stage.pressStart(kSide1P);
    stage.runFrames(2);
    ASSERT_TRUE(g_pCoin->isWaiting(kSide1P));
    const test::Screenshot waiting = stage.draw();
    waiting.savePng(::testing::TempDir() + "player_hud_combo_waiting.png");
    EXPECT_LT(comboPixels(waiting, kSide1P), 20);
    // Back in, the combo that ended is not shown again, and the next one shows as before.
    g_GameStatus = kGameStatusPlay;
    ASSERT_TRUE(stage.runUntil([] { return isPlayerInPlay(kSide1P); }, 120));
    stage.runFrames(2);
    EXPECT_LT(comboPixels(stage.draw(), kSide1P), 20);
    for (int hit = 0; hit < 4; ++hit) {
        g_pPlayer1->countHit();
    }
    stage.runFrames(20);
    const test::Screenshot back = stage.draw();
    back.savePng(::testing::TempDir() + "player_hud_combo_back.png");
    EXPECT_GT(comboPixels(back, kSide1P), 1000);
}

// A side that goes out takes its combo bonus off the screen with its gauge and its score, in the
// very picture in which the continue offer comes up; the other side, hit as hard but kept alive,
// still shows its own.
TEST(PlayerHud, ASideThatGoesOutTakesItsBonusAlongInThatPicture) {
    // The bonus stands in the band above the combo count, clear of the continue offer under it.
    constexpr int kTop = 230;
    constexpr int kBottom = 295;
    constexpr Band kBonusBand[kSideCount] = {{40, 440}, {920, 1320}};
    SmallStage stage;
    const test::Screenshot before = endCombosWithABonus(stage, 20);
    for (acpPlayer* player : {g_pPlayer1, g_pPlayer2}) {
        player->decLife(200, player == g_pPlayer2);
    }
    stage.runFrames(1);
    ASSERT_EQ(g_pPlayer1->getStatus(), kPlayerContinue);
    ASSERT_TRUE(g_pPlayer2->isInPlay());
    const test::Screenshot out = stage.draw();
    out.savePng(::testing::TempDir() + "player_hud_bonus_out.png");
    const auto bonusPixels = [&](Side side) {
        const Band band = kBonusBand[side];
        return countChanged(before, out, band.left, kTop, band.right, kBottom);
    };
    EXPECT_LT(bonusPixels(kSide1P), 20);
    EXPECT_GT(bonusPixels(kSide2P), 1000);
}

// A combo that ends below ten hits earns no bonus to take the counter's place, and its counter
// goes all the same: it lasts as long as a combo waits for its next hit, whether the combo ran out
// of time or of shots, and it does not stand on the screen until the next combo comes.
TEST(PlayerHud, ACounterGoesSoonAfterItsComboEndsWithoutABonus) {
    // In frames from the last hit: the counter still shows while its combo waits, and is gone
    // just after the longest wait and long after it.
    constexpr int kStillShown = 140;
    constexpr int kGone[] = {200, 800};
    struct Case {
        const char* how;
        bool shoots; ///< at the empty sky, so that nine misses end the combo
    };
    for (const Case& ending : {Case{"the wait ran out", false}, Case{"nine shots missed", true}}) {
        SmallStage stage;
        startShortCombos(stage);
        int sinceHit = 20; // the frames that it ran after the hits
        const auto runTo = [&](int frames) {
            stage.runFrames(frames - sinceHit);
            sinceHit = frames;
        };
        const auto comboEnded = [] {
            return g_pPlayer1->getComboCount() == 0 && g_pPlayer2->getComboCount() == 0;
        };
        for (const Side side : kSides) {
            stage.cabinet.setTrigger(side, ending.shoots);
        }
        if (!ending.shoots) {
            runTo(kStillShown);
            const test::Screenshot waiting = stage.draw();
            waiting.savePng(::testing::TempDir() + "player_hud_combo_waits.png");
            for (const Side side : kSides) {
                EXPECT_EQ(playerOf(side)->getComboCount(), 4) << ending.how << side;
                EXPECT_GT(comboPixels(waiting, side), 1000) << ending.how << side;
            }
        }
        while (!comboEnded()) {
            ASSERT_LT(sinceHit, kGone[0]) << ending.how;
            runTo(sinceHit + 1);
        }
        for (const Side side : kSides) {
            stage.cabinet.setTrigger(side, false);
        }
        for (const int frames : kGone) {
            ASSERT_LT(sinceHit, frames) << ending.how;
            runTo(frames);
            const test::Screenshot gone = stage.draw();
            gone.savePng(::testing::TempDir() + "player_hud_combo_gone.png");
            for (const Side side : kSides) {
                EXPECT_LT(comboPixels(gone, side), 20) << ending.how << side << " at " << frames;
            }
        }
    }
}

} // namespace
