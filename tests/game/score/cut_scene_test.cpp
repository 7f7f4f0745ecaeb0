#include "game/core/game_state.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/cut_scene/staff_roll.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "tests/game/score/screen_fixture.h"

namespace {

class CutScenes : public test::ScreenTest {
protected:
    CutScenes() : ScreenTest(kStage1) {}

    static hvzFDScene& player() { return *g_pFDScene; }
};

TEST_F(CutScenes, AStagesOpeningPlaysBackToBackAndHandsTheCameraBack) {
    player().start(1, 1);
    for (int32_t scene = 2; scene <= 6; ++scene) {
        player().add(scene);
    }
    std::vector<int32_t> seen;
    std::vector<_sVector3d> eyes;
    int frames = 0;
    for (; frames < 2000 && !player().idle; ++frames) {
        stage.runFrames(1);
        if (player().idle) {
            break;
        }
        // Never a frame without a scene, nor one that waits for its effect.
        ASSERT_EQ(player().state, hvzFDScene::kPlaying) << frames;
        ASSERT_GE(player().sceneSlot, 0) << frames;
        EXPECT_EQ(cameraManager()->currentSlot, kCameraScene) << frames;
        if (seen.empty() || seen.back() != player().currentScene()) {
            seen.push_back(player().currentScene());
        }
        eyes.push_back(cameraManager()->current().vEye);
        if (frames == 200) {
            snap("cut_scene");
        }
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // The scenes move the camera, and from well away from where the game's stands.
    ASSERT_GT(eyes.size(), 100u);
    EXPECT_NE(eyes[10], eyes[60]);
    EXPECT_GT(eyes[10].length(), 10);
    EXPECT_TRUE(player().idle);
    EXPECT_EQ(cameraManager()->currentSlot, kCameraGame);
    EXPECT_EQ(player().queueLength, 0);
}

TEST_F(CutScenes, OnePressSkipsTheWholeOpening) {
    player().start(1, 1);
    for (int32_t scene = 2; scene <= 6; ++scene) {
        player().add(scene);
    }
    stage.runFrames(30);
    ASSERT_FALSE(player().idle);
    stage.pressStart(0);
    stage.runFrames(2);
    EXPECT_TRUE(player().idle);
    EXPECT_EQ(player().queueLength, 0);
    EXPECT_EQ(cameraManager()->currentSlot, kCameraGame);
}

TEST_F(CutScenes, EveryRowOfTheTableHasAScene) {
    for (int32_t scene = 0; scene < hvzFDScene::kSceneCount; ++scene) {
        const char* file = sceneFileOf(scene_tbl[static_cast<size_t>(scene)].stage);
        if (file == nullptr) {
            continue;
        }
        player().start(scene, 1);
        stage.runFrames(1);
        EXPECT_EQ(player().state, hvzFDScene::kPlaying) << scene;
        EXPECT_GT(player().endFrame, 0) << scene;
        player().del();
        stage.runFrames(1);
    }
}

TEST_F(CutScenes, TheStaffRollRunsItsLengthAndThenEndsTheClosingScene) {
    player().start(113, 1);
    stage.runFrames(600);
    ASSERT_FALSE(player().idle);
    snap("staff_roll");
    // It ends the scene when it is over, though the scene itself would go on as long.
    EXPECT_TRUE(stage.runUntil([] { return g_pFDScene->idle; }, kStaffRollFrames));
}

} // namespace
