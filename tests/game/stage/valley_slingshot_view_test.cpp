#include "game/core/front_draw.h"
#include "game/enemy/enemy_view.h"
#include "game/player/arms/player_arms.h"
#include "game/player/player.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace cave_view;

constexpr int kFramesBetweenShots = 3;
/// The how-to stays some four seconds; the players come to it soon after they are out of the cave.
constexpr int kMostFramesOutOfTheCave = 12 * 60;

/// The how-to's panel, navy above and ink below, over the top of the picture.
bool isPanel(const _sColor8& c) {
    return c.r < 60 && c.g < 80 && c.b >= 40 && c.b < 140 && c.b - c.r >= 12;
}

/// The slingshot's wood and band, in sun or in shade: browns much redder than they are green, and
/// greener than they are blue. The valley's sand, even in shade, is far yellower, its rock and its
/// dead trees greyer, the stones in flight brighter, and the right player's gloves and sleeves more
/// orange or more crimson.
bool isSlingshot(const _sColor8& c) {
    const int r = c.r;
    const int g = c.g;
    const int b = c.b;
    return r >= 40 && r < 170 && 4 * g < 3 * r && 20 * b < 11 * r && g >= b + 8 && 5 * b > r;
}

/// Where the model of the side's held item has its root, in pixels of `shot`.
_sVector3d rootInPicture(int32_t side, const test::Screenshot& shot) {
    const _sMatrix34* root = playerOf(side)->arms().part(kHeldItem).getWorldMatrix();
    if (!root) {
        return {-1, -1, -1};
    }
    const _sVector3d seen = EnemyView::project(root->translation());
    return {seen.x * float(shot.width()) / front::kScreenSize.x,
            seen.y * float(shot.height()) / front::kScreenSize.y, seen.z};
}

/// The slingshot's root stands on the side's half of the picture, no further below its foot than
/// the frame rises above the hand, and the wood and band are drawn over it.
bool isSeen(int32_t side, const test::Screenshot& shot, int* pixels) {
    const int w = shot.width();
    const int h = shot.height();
    const _sVector3d root = rootInPicture(side, shot);
    *pixels = 0;
    const float middle = 0.5f * float(w);
    const bool onItsHalf =
        side == 0 ? root.x >= 0 && root.x < middle : root.x >= middle && root.x < float(w);
    if (root.z <= 0 || !onItsHalf || root.y > 1.15f * float(h)) {
        return false;
    }
    const int left = std::max(0, int(root.x) - w / 8);
    const int right = std::min(w, int(root.x) + w / 8);
    const int top = std::max(0, int(root.y) - h / 3);
    *pixels = shot.countIn(left, top, right, h, isSlingshot);
    // A hundredth of the box at the least: the two arms of the frame and the band between them.
    return *pixels * 100 >= (right - left) * (h - top);
}

// Out of the cave the valley's how-to tells the players to draw and let go, and they shoot at once,
// the trigger held, stone after stone. Each one's slingshot stays in his corner of the picture
// meanwhile, its frame and band seen, as the guns are through the other stages' how-tos: its
// take-up lays the next stone in the band after every shot without taking it out of the picture.
TEST(ValleySlingshot, EachPlayersSlingshotIsSeenWhileTheHowToShows) {
    Played played({.players = 2, .seed = 1});
    ASSERT_TRUE(played.started());
    while (areaIndex() < int32_t(cave::kCaveExitArea) + 1) {
        ASSERT_TRUE(played.play()) << "the players never come out of the cave";
    }
    int shown = 0;
    int seen[2] = {};
    int fewest[2] = {1 << 30, 1 << 30};
    int fewestAt[2] = {-1, -1};
    for (int frame = 0; frame < kMostFramesOutOfTheCave; ++frame) {
        for (int32_t side = 0; side < 2; ++side) {
            played.game.cabinet.aim(side, side == 0 ? 520.0f : 840.0f, 360);
            played.game.cabinet.setTrigger(side, true);
        }
        ASSERT_TRUE(played.game.runFrames(1));
        if (frame % kFramesBetweenShots != 0) {
            continue;
        }
        for (int32_t side = 0; side < 2; ++side) {
            ASSERT_EQ(playerOf(side)->getGunMode(), kGunModeSlingshot) << "side " << side;
        }
        const test::Screenshot shot = played.game.draw();
        const int w = shot.width();
        const int h = shot.height();
        if (shot.countIn(0, 0, w, h / 4, isPanel) * 4 < w * (h / 4)) {
            if (shown > 0) {
                break; // The how-to is over.
            }
            continue;
        }
        ++shown;
        for (int32_t side = 0; side < 2; ++side) {
            int pixels = 0;
            if (isSeen(side, shot, &pixels)) {
                ++seen[side];
            }
            if (pixels < fewest[side]) {
                fewest[side] = pixels;
                fewestAt[side] = frame;
            }
        }
    }
    ASSERT_GT(shown, 40) << "pictures of the how-to";
    for (int32_t side = 0; side < 2; ++side) {
        EXPECT_GE(seen[side] * 10, shown * 9)
            << "side " << side << ": its slingshot is seen in " << seen[side] << " of " << shown
            << " pictures of the how-to; fewest pixels of it " << fewest[side] << ", at frame "
            << fewestAt[side] << " out of the cave";
    }
}

} // namespace
