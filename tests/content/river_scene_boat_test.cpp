// The river's scenes afloat, as the players meet them on the rapids, having just ridden the boat.

#include "anim/scene_object.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_object3d.h"
#include "engine/render/scene/tree.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace stage_play;

/// The outboard's iron casing in the scenes' light and shade: dark, and a little bluer than grey.
bool isIron(const _sColor8& c) {
    return c.r >= 30 && c.r <= 100 && c.g >= c.r && c.b >= c.g && c.b >= c.r + 8 && c.b <= c.r + 40;
}

/// The river's water, green-blue, in light and in shadow.
bool isWater(const _sColor8& c) {
    return c.g > c.r + 25 && c.b > c.r + 25 && std::abs(c.g - c.b) < 30;
}

/// In the scene's own axes, which the boat's model shares: the pair stand on the deck's top, 8
/// downstream of the middle, and the river runs on downstream along -z.
constexpr float kPairAt = -8;

/// Of the points on the boat's middle line, at its deck's height, from 50 to 90 downstream of the
/// pair, those that the picture shows and how many of them show water. The ride's boat runs on
/// there to its bow; a boat 40 long ends before them.
struct AheadOfThePair {
    int seen = 0;
    int water = 0;
};

AheadOfThePair aheadOfThePair(const test::Screenshot& shot) {
    AheadOfThePair ahead;
    const SEffectSlot* slot = g_pFandrell->slotAt(g_pFDScene->sceneSlot);
    const TkObject3D* boat = slot && slot->trunk ? slot->trunk->searchTkObject3D(0, 0) : nullptr;
    const _sTree* tree = boat ? boat->sceneObject().getTree() : nullptr;
    if (tree == nullptr || tree->pRootNode == nullptr) {
        return ahead;
    }
    const acpCamera& camera = cameraManager()->current();
    for (float beyond = 50; beyond <= 90; beyond += 10) {
        _sVector3d at;
        camera.getProject(at, {0, 1, kPairAt - beyond}, tree->pRootNode->mtxW);
        const int x = int(at.x);
        const int y = int(at.y);
        if (at.z <= 0 || x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) {
            continue;
        }
        ++ahead.seen;
        ahead.water += isWater(shot.at(x, y)) ? 1 : 0;
    }
    return ahead;
}

// The pair stand on the boat that they ride. Its motor hangs on the stern below them, in the middle
// of the lower half of the picture as the cameras look at them from astern: where a white box 40
// long stood in its place, the middle of the lower half showed the iron's colour only in the rocks
// and shade about it, in under 14,000 pixels of any picture, and the motor brings it to over
// 58,000. And the boat is as long as the ride's, its deck running on to the bow far ahead of the
// pair, where the box's end left the water showing.
TEST(RiverSceneBoat, IsTheRidesBoat) {
    Played played(kStage2, {2, 1});
    ASSERT_TRUE(played.start());
    int shots = 0;
    int mostIron = 0; ///< Pixels of the motor in one picture.
    AheadOfThePair ahead;
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kBelowTheFallsArea);
         ++frame) {
        ASSERT_TRUE(played.play());
        if (areaIndex() < int32_t(river::kRapidsArea) || !isCutScenePlaying() || frame % 10 != 0) {
            continue;
        }
        const test::Screenshot shot = played.game.draw();
        const int w = shot.width();
        const int h = shot.height();
        ++shots;
        mostIron = std::max(mostIron, shot.countIn(w / 3, h / 2, w * 2 / 3, h, isIron));
        const AheadOfThePair seen = aheadOfThePair(shot);
        ahead.seen += seen.seen;
        ahead.water += seen.water;
    }
    ASSERT_GT(shots, 20) << "the rapids' scenes never play";
    EXPECT_GT(mostIron, 30000) << "pixels of the motor in the middle of the lower half";
    ASSERT_GT(ahead.seen, shots)
        << "the boat's middle line ahead of the pair is out of the picture";
    EXPECT_LT(ahead.water, ahead.seen / 10)
        << "points of the boat's deck ahead of the pair show water, of " << ahead.seen;
}

} // namespace
