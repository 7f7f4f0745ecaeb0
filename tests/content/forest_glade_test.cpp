// The forest's cut scenes, as the players meet them: the crew in a glade, with the forest's parts
// standing behind them.

#include "anim/scene_object.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_object3d.h"
#include "engine/render/scene/tree.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace stage_play;

/// The forest's ground, in light and in shade: green, with little blue.
bool isGround(const _sColor8& c) {
    return c.g >= c.r + 20 && c.g >= c.b + 30;
}

bool isSky(const _sColor8& c) {
    return c.b >= 200 && c.b >= c.r + 30 && c.g >= c.r;
}

/// Where the crew stand in the world: the root of the scene's first figure.
std::optional<_sVector3d> whereTheCrewStand() {
    const SEffectSlot* slot = g_pFandrell->slotAt(g_pFDScene->sceneSlot);
    const TkObject3D* figure = slot && slot->trunk ? slot->trunk->searchTkObject3D(2, 0) : nullptr;
    const _sTree* tree = figure ? figure->sceneObject().getTree() : nullptr;
    if (tree == nullptr || tree->pRootNode == nullptr) {
        return std::nullopt;
    }
    return tree->pRootNode->mtxW.translation();
}

/// The row of the picture on which the crew's ground appears this far ahead of the eye.
float rowOfTheGroundAhead(const _sVector3d& crew, float distance) {
    const acpCamera& camera = cameraManager()->current();
    const _sVector3d ahead = (camera.vTarget - camera.vEye).horizontal().normalized();
    const _sVector3d eye = camera.vEye;
    _sVector3d at;
    camera.getProject(at, {eye.x + ahead.x * distance, crew.y, eye.z + ahead.z * distance});
    return at.y;
}

/// Pixels of sky seen right above the ground, below the row on which the ground `far` ahead
/// appears: sky seen through a gap in the ground short of there.
int skyUnderTheFar(const test::Screenshot& shot, float farRow) {
    int sky = 0;
    const int h = shot.height();
    for (int x = 0; x < shot.width(); ++x) {
        for (int y = std::max(1, int(farRow) + 1); y < h; ++y) {
            sky += isSky(shot.at(x, y - 1)) && isGround(shot.at(x, y)) ? 1 : 0;
        }
    }
    return sky;
}

// The forest's parts stand 140 behind the crew, their floor running on from there under their
// trees. The crew's ground runs on into theirs, and the sky shows nowhere between the two. Where
// the crew stood on a round plate of grass 110 across, which ended short of the parts, the sky
// showed right above the plate's rim, well below where the ground 300 ahead appears: in 262
// pictures of 291. Beyond the parts the sky may show a little, where a camera looks down from high
// up.
TEST(ForestGlade, TheCrewsGroundRunsOnUnderTheForest) {
    constexpr float kFar = 300;
    constexpr int kTrace = 100;
    Played played(kStage1, {2, 1});
    ASSERT_TRUE(played.start());
    int shots = 0;
    int gaps = 0; ///< Pictures with more than a trace of sky seen through the ground.
    int lastGapFrame = -1;
    for (int frame = 0; frame < kMostFrames && played.play(); ++frame) {
        if (!isCutScenePlaying() || frame % 10 != 0) {
            continue;
        }
        const std::optional<_sVector3d> crew = whereTheCrewStand();
        if (!crew) {
            continue;
        }
        const int sky = skyUnderTheFar(played.game.draw(), rowOfTheGroundAhead(*crew, kFar));
        ++shots;
        if (sky > kTrace) {
            ++gaps;
            lastGapFrame = frame;
        }
    }
    ASSERT_GT(shots, 20) << "the forest's scenes never play";
    EXPECT_LT(gaps, shots / 20) << "pictures of " << shots << " show the sky through the ground, "
                                << "the last at frame " << lastGapFrame;
}

} // namespace
