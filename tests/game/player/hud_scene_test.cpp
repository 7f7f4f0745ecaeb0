#include "game/core/game_state.h"
#include "game/player/player.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/score/stage_scenes.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

using test::Screenshot;
using test::SmallStage;

/// An opening scene, which the viewfinder frames.
constexpr int32_t kFramedScene = 3;

/// Rectangles of the picture, in pixels from its top left corner.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};
/// The middle of the viewfinder's upper band, clear of its clock.
constexpr Box kFrameBand = {400, 5, 960, 35};
/// The life gauges, which stand in the viewfinder's band.
constexpr Box kGauges = {60, 40, 1300, 68};
/// The score boxes, just under that band.
constexpr Box kScores[] = {{90, 76, 350, 112}, {1010, 76, 1270, 112}};
/// The two words of a cross shot that both sides had a hand in.
constexpr Box kSharedNotice = {350, 80, 1010, 160};

bool isDark(const _sColor8& c) {
    return std::max({c.r, c.g, c.b}) < 60;
}
bool isLime(const _sColor8& c) {
    return c.g > 150 && c.g > c.b + 60 && c.r > 90;
}
bool isLemon(const _sColor8& c) {
    return c.r > 220 && c.g > 190 && c.b < 110;
}

int count(const Screenshot& shot, const Box& box, bool (*holds)(const _sColor8&)) {
    return shot.countIn(box.left, box.top, box.right, box.bottom, holds);
}

bool showsTheFrame(const Screenshot& shot) {
    const Box& band = kFrameBand;
    return count(shot, band, isDark) > (band.right - band.left) * (band.bottom - band.top) * 9 / 10;
}

/// The pixels of a rectangle that differ clearly between two pictures.
int countChanged(const Screenshot& first, const Screenshot& second, const Box& box) {
    int changed = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const _sColor8 a = first.at(x, y);
            const _sColor8 b = second.at(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
        }
    }
    return changed;
}

/// Where each gun points, on the open field both in play and in the scene.
constexpr int kAimX[] = {480, 880};
constexpr int kAimY = 560;
constexpr int kSightReach = 34;

Box sightBox(int32_t side) {
    return {kAimX[side] - kSightReach, kAimY - kSightReach, kAimX[side] + kSightReach,
            kAimY + kSightReach};
}

/// The colours of a raised sight, the left player's sky blue and the right player's scarlet. The
/// sight of a lowered weapon is a faint ring, which the field shows through.
bool isSky(const _sColor8& c) {
    return c.b > 200 && c.g > 160 && c.r > 100 && c.r < 190;
}
bool isScarlet(const _sColor8& c) {
    return c.r > 200 && c.g < 90 && c.b < 90;
}
constexpr bool (*kSightColor[])(const _sColor8&) = {isSky, isScarlet};

int countSight(const Screenshot& shot, int32_t side) {
    return count(shot, sightBox(side), kSightColor[side]);
}

// A scene in its viewfinder shows nothing of the players' display from its first picture on: not
// the gauges, which would stand over the viewfinder's band, nor the scores, nor the words of the
// cross shot that the last kill before the scene brought up, nor the sight of a raised weapon: the
// scene takes the weapons down as it starts.
TEST(PlayerHud, AFramedSceneShowsNoneOfTheDisplayFromItsFirstPicture) {
    // In frames of the stage: the scene comes as the stage asks for it, after the words.
    constexpr int32_t kSceneAt = 120;
    constexpr int32_t kWordsAt = kSceneAt - 15;
    SmallStage stage;
    stage.addArea("field").plan.script().waitFrames(kSceneAt).cutScenes(kFramedScene);
    int32_t frames = 0;
    stage.everyFrame = [&] {
        if (++frames == kWordsAt) {
            g_pPlayer1->initXShot2D(kCrossShared);
        }
    };
    stage.start(2);
    test::loadStageScenes(kStage1);
    for (int32_t side = 0; side < 2; ++side) {
        stage.cabinet.aim(side, float(kAimX[side]), float(kAimY));
    }
    Screenshot playing = stage.draw();
    Screenshot first = playing;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            playing = first;
            first = stage.draw();
            return showsTheFrame(first);
        },
        2 * kSceneAt));
    ASSERT_GT(frames, kWordsAt);
    test::keepScreenshot(playing, "hud_scene_before");
    test::keepScreenshot(first, "hud_scene_first");
    ASSERT_GT(count(playing, kGauges, isLime), 5000);
    ASSERT_GT(count(playing, kSharedNotice, isLemon), 2000);
    for (int32_t side = 0; side < 2; ++side) {
        ASSERT_GT(countSight(playing, side), 150) << side;
    }
    stage.runFrames(1);
    const Screenshot second = stage.draw();
    test::keepScreenshot(second, "hud_scene_second");
    ASSERT_TRUE(showsTheFrame(second));

    EXPECT_LT(count(first, kGauges, isLime), 20);
    EXPECT_LT(count(second, kGauges, isLime), 20);
    EXPECT_LT(count(first, kSharedNotice, isLemon), 20);
    EXPECT_LT(count(second, kSharedNotice, isLemon), 20);
    for (int32_t side = 0; side < 2; ++side) {
        EXPECT_LT(countSight(first, side), 10) << side;
        EXPECT_LT(countSight(second, side), 10) << side;
    }
    // The scene hardly moves from one picture to the next: a score that goes from the first to the
    // second shows as a change.
    for (const Box& score : kScores) {
        EXPECT_LT(countChanged(first, second, score), 300) << score.left;
    }
    g_pFDScene->del();
}

} // namespace
