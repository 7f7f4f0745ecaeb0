#include "anim/scene_object.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_object3d.h"
#include "engine/render/scene/tree.h"
#include "game/core/game_state.h"
#include "game/direction/items/item.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/cut_scene/staff_roll.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/sound/sound_files.h"
#include "game/sound/voices.h"
#include "tests/game/score/cast_boxes.h"
#include "tests/game/score/screen_fixture.h"
#include "tests/game/score/stage_scenes.h"
#include "tests/game/stage/forest_scenery.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

/// The scene file and cast of one stage are loaded.
class SceneTest : public test::ScreenTest {
protected:
    explicit SceneTest(int32_t scenesOf) : ScreenTest(kStage1), scenesOf_(scenesOf) {}

    void SetUp() override {
        ScreenTest::SetUp();
        test::loadStageScenes(scenesOf_);
    }

    void TearDown() override {
        // Text and sounds that the scenes' direction started run their own time.
        stage.runUntil([this] { return g_pFandrell->countTakenSlots() == taken; }, 600);
        ScreenTest::TearDown();
    }

    static hvzFDScene& player() { return *g_pFDScene; }

    static FdkTrunk* trunk() {
        const SEffectSlot* slot = g_pFandrell->slotAt(player().sceneSlot);
        return slot ? slot->trunk : nullptr;
    }

    /// Ends the scene and lifts what the game lifts before the next one. A scene that closes the
    /// stage holds its last frame under the stage's result, and until the result is done the game
    /// is paused and no scene runs: the next scene would show nothing.
    void endScene() {
        player().del();
        g_bStageScorePause = false;
        g_Progress.stageEndRequest = false;
        stage.runFrames(1);
    }

    /// Calls `visit(branch, leaf, frame)` with the root frame of every model of the backdrop's
    /// markers, the cast and the props.
    template <class Visit>
    static void forEachShown(Visit visit) {
        for (const int32_t branch : {kBackdropBranch, 2, 3, 4}) {
            for (int32_t leaf = 0; leaf < 16; ++leaf) {
                const TkObject3D* shown = trunk()->searchTkObject3D(branch, leaf);
                const _sTree* tree = shown ? shown->sceneObject().getTree() : nullptr;
                if (tree && tree->pRootNode) {
                    visit(branch, leaf, tree->pRootNode->mtxW);
                }
            }
        }
    }

private:
    int32_t scenesOf_;
};

class CutScenes : public SceneTest {
protected:
    CutScenes() : SceneTest(kStage1) {}
};

TEST_F(CutScenes, AStagesOpeningPlaysBackToBackAndHandsTheCameraBack) {
    player().start(1, 1);
    for (int32_t scene = 2; scene <= 6; ++scene) {
        player().add(scene);
    }
    std::vector<int32_t> seen;
    std::vector<_sVector3d> eyes;
    for (int frames = 0; frames < 3000 && !player().idle; ++frames) {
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

// The surroundings of a run of scenes go on from scene to scene, and end with its last one, so that
// they are not heard under the game. A scene that continues them goes on with what plays: alone,
// after they have ended, it has none to go on with and is not hurried to catch up with any.
TEST_F(CutScenes, ASceneRunsSurroundingsEndWithItsLastScene) {
    constexpr int32_t kBegins = 16; // Its own track.
    constexpr int32_t kContinues = 17;
    const char* track = hvzSoundGetAIXFileName(scene_tbl[kBegins].multiTrack);
    ASSERT_EQ(scene_tbl[kContinues].multiTrack, scene_tbl[kBegins].multiTrack);
    ASSERT_FALSE(scene_tbl[kContinues].restartsTrack);

    player().start(kBegins, 1);
    player().add(kContinues);
    int32_t frames = 0;
    int32_t continuedFrames = 0;
    for (; !player().idle && frames < 3000; ++frames) {
        stage.runFrames(1);
        if (player().currentScene() == kContinues) {
            // The track is as far on as the two scenes together.
            ++continuedFrames;
            EXPECT_GT(test_get_playtime(track), continuedFrames) << frames;
            EXPECT_EQ(player().catchUpFrames, 0);
        }
    }
    ASSERT_TRUE(player().idle);
    ASSERT_GT(continuedFrames, 0);
    EXPECT_EQ(test_get_playtime(track), -1);

    player().start(kContinues, 1);
    stage.runFrames(62);
    EXPECT_EQ(test_get_playtime(track), -1);
    EXPECT_EQ(player().catchUpFrames, 0);
    EXPECT_LT(trunk()->elapsedTime(), 70.0f);
    player().del();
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

TEST_F(CutScenes, TheCastStandsWhereTheGameDressesItAndIsDrawn) {
    // Scene 3: the second player's character at (2, 0), the first at (2, 1), a bag at (2, 6), and
    // four parts of the scenery.
    player().start(3, 1);
    stage.runFrames(40);
    ASSERT_EQ(player().state, hvzFDScene::kPlaying);
    ASSERT_NE(trunk(), nullptr);
    for (const auto& [branch, leaf, bone] :
         {std::tuple{2, 0, "j_tm_bag"}, std::tuple{2, 1, "j_head"}, std::tuple{2, 6, "j_tm_bag"}}) {
        TkObject3D* figure = trunk()->searchTkObject3D(branch, leaf);
        ASSERT_NE(figure, nullptr) << branch << ' ' << leaf;
        bool found = false;
        for (uint32_t tree = 0; tree < figure->sceneObject().getTreeCount(); ++tree) {
            found = found || figure->sceneObject().getTree(tree)->getNodeByName(bone) != nullptr;
        }
        EXPECT_TRUE(found) << branch << ' ' << leaf << ' ' << bone;
    }
    // The scenery's places, one leaf of branch 1 for each part, follow the scene.
    std::vector<_sVector3d> places;
    for (int32_t leaf = 0; leaf < 3; ++leaf) {
        TkObject3D* marker = trunk()->searchTkObject3D(1, leaf);
        ASSERT_NE(marker, nullptr) << leaf;
        ASSERT_NE(marker->sceneObject().getTree(), nullptr) << leaf;
        places.push_back(marker->sceneObject().getTree()->pRootNode->mtxW.translation());
    }
    EXPECT_GT(distance(places[0], places[1]), 10);
    EXPECT_GT(distance(places[1], places[2]), 10);
    EXPECT_EQ(trunk()->searchTkObject3D(1, 4), nullptr);
    // Two of the stage's things stand further back.
    EXPECT_NE(trunk()->searchTkObject3D(4, 0), nullptr);
    EXPECT_NE(trunk()->searchTkObject3D(4, 1), nullptr);
    const test::Screenshot shot = snap("cut_scene");
    // Not a black picture: the ground, the sky and the cast.
    const int lit = shot.countIn(0, 0, shot.width(), shot.height(),
                                 [](_sColor8 pixel) { return pixel.r + pixel.g + pixel.b > 60; });
    EXPECT_GT(lit, shot.width() * shot.height() / 2);
    player().del();
}

/// A camera that passed by a figure, a prop or a backdrop's place would fill the view with it.
TEST_F(CutScenes, TheForestsSceneCamerasKeepClearOfWhatTheyShow) {
    constexpr float kClearance = 15;
    for (int32_t scene = 0; scene < hvzFDScene::kSceneCount; ++scene) {
        if (scene_tbl[static_cast<size_t>(scene)].stage != kStage1) {
            continue;
        }
        player().start(scene, 1);
        float nearest = 1e9f;
        int32_t shown = 0;
        for (int frames = 0; frames < 400 && !player().idle; ++frames) {
            stage.runFrames(1);
            if (player().idle || trunk() == nullptr) {
                break;
            }
            const _sVector3d eye = cameraManager()->current().vEye;
            forEachShown([&](int32_t, int32_t, const _sMatrix34& frame) {
                ++shown;
                nearest = std::min(nearest, (frame.translation() - eye).horizontal().length());
            });
        }
        EXPECT_GT(shown, 0) << "scene " << scene << " shows nothing";
        EXPECT_GE(nearest, kClearance) << "scene " << scene;
        endScene();
    }
}

// The forest's scenes show the crew before the forest, with the road's areas running on away from
// the cameras behind them, as the stage joins them. Outside the opening the parts lay across the
// view 140 behind the crew, so that the trees and the rising floor on the near side of each part's
// road reached out over the crew and past the cameras: those trees, rooted on a floor that the
// cameras saw from behind, were drawn as crowns hung at the crew's eye level, their trunks ending
// in mid-air. In every forest scene every model of every part, drawn from its marker's root, lies
// wholly behind the things that stand behind the crew, 36 behind the front rank, and so beyond
// every camera, which stand in front of the crew and look past them.
TEST_F(CutScenes, TheForestsTreesStandBehindTheCrewInEveryScene) {
    constexpr float kBehindTheThings = -40;
    _sSerial::_sSceneDatabase* forest = bankScene(forest_scenery::kForestScenery);
    ASSERT_NE(forest, nullptr);
    int32_t scenes = 0;
    for (int32_t scene = 0; scene < hvzFDScene::kSceneCount; ++scene) {
        if (scene_tbl[static_cast<size_t>(scene)].stage != kStage1) {
            continue;
        }
        ++scenes;
        player().start(scene, 1);
        // The parts stand still through the scene, from the frame in which its markers are.
        stage.runFrames(2);
        ASSERT_EQ(player().state, hvzFDScene::kPlaying) << "scene " << scene;
        const float nearest = forest_scenery::nearestReachOfParts(forest, scene);
        EXPECT_GT(nearest, -1e8f) << "scene " << scene << " shows no forest";
        EXPECT_LT(nearest, kBehindTheThings)
            << "the forest reaches toward the cameras in scene " << scene;
        player().del();
        stage.runFrames(1);
    }
    EXPECT_EQ(scenes, 25);
}

/// What the scene shows of its stage stands where the cameras do not: the figures, the props and
/// the backdrop's markers keep clear of every camera, and each part of the stage's scenery, which
/// lies in its marker's frame, runs on away from the cameras along that frame's -z. A part laid
/// across the view brings the cliffs and rocks of its near side to where the cameras stand.
class SceneCameras : public SceneTest, public testing::WithParamInterface<int32_t> {
protected:
    SceneCameras() : SceneTest(GetParam()) {}
};

TEST_P(SceneCameras, KeepClearOfWhatTheSceneShowsAndLookDownItsScenery) {
    constexpr float kClearance = 15;
    // The part's way turns from where the camera looks by no more than 1.2 radians: an orbit's
    // camera looks in from as much as 1.1 to the side.
    const float kMostAside = std::cos(1.2f);
    for (int32_t scene = 0; scene < hvzFDScene::kSceneCount; ++scene) {
        // The staff roll outlives its scene.
        if (scene_tbl[static_cast<size_t>(scene)].stage != GetParam() ||
            kStaffRollScenes.holds(scene)) {
            continue;
        }
        player().start(scene, 1);
        const size_t parts = backdropPartsOf(scene).size();
        float nearest = 1e9f;
        float mostAside = 1;
        int32_t shown = 0;
        for (int frames = 0; frames < 400 && !player().idle; ++frames) {
            stage.runFrames(1);
            if (player().idle || trunk() == nullptr) {
                break;
            }
            const _sVector3d eye = cameraManager()->current().vEye;
            const _sVector3d looks =
                (cameraManager()->current().vTarget - eye).horizontal().normalized();
            forEachShown([&](int32_t branch, int32_t leaf, const _sMatrix34& frame) {
                ++shown;
                nearest = std::min(nearest, (frame.translation() - eye).horizontal().length());
                if (branch == kBackdropBranch && size_t(leaf) < parts) {
                    const _sVector3d ahead = (-frame.axisZ()).horizontal().normalized();
                    mostAside = std::min(mostAside, dot(ahead, looks));
                }
            });
        }
        EXPECT_GT(shown, 0) << "scene " << scene << " shows nothing";
        EXPECT_GE(nearest, kClearance) << "scene " << scene;
        EXPECT_GE(mostAside, kMostAside) << "scene " << scene;
        endScene();
    }
}

INSTANTIATE_TEST_SUITE_P(LaterStages, SceneCameras,
                         testing::Values(kStage2, kStage3, kStage5, kStage6));

int32_t firstSceneOf(int32_t sceneStage) {
    for (int32_t scene = 0; scene < hvzFDScene::kSceneCount; ++scene) {
        if (scene_tbl[static_cast<size_t>(scene)].stage == sceneStage) {
            return scene;
        }
    }
    return hvzFDScene::kNoScene;
}

class StageScenes : public SceneTest, public testing::WithParamInterface<int32_t> {
protected:
    StageScenes() : SceneTest(GetParam()) {}
};

/// The largest share of a part of the picture that one colour takes, to within 16 of 256 in each
/// of red, green and blue.
float commonestShare(const test::Screenshot& shot, int left, int top, int right, int bottom) {
    std::map<int32_t, int32_t> counts;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const _sColor8 c = shot.at(x, y);
            ++counts[(c.r >> 4) << 8 | (c.g >> 4) << 4 | c.b >> 4];
        }
    }
    int32_t most = 0;
    for (const auto& [color, count] : counts) {
        most = std::max(most, count);
    }
    return float(most) / float(std::max(1, (right - left) * (bottom - top)));
}

/// The scene drew its picture: lit, of more than one colour, and with the crew at the front of
/// its cast, the two who stand at the first leaves of the first branch of figures, each standing
/// in the picture, where the part of it that they take is not of one colour. A blank picture, or
/// one left of a scene that has gone, shows none of these.
void expectTheSceneDrawn(const test::Screenshot& shot, int32_t scene) {
    constexpr float kLeastLit = 0.5f;
    constexpr float kMostOfOneColour = 0.5f;
    constexpr float kMostOfOneColourOnAFigure = 0.8f;
    constexpr int32_t kCrewBranch = 2;
    const int w = shot.width();
    const int h = shot.height();
    const int lit = shot.countIn(0, 0, w, h, [](_sColor8 c) { return c.r + c.g + c.b > 60; });
    EXPECT_GT(float(lit) / float(w * h), kLeastLit) << "scene " << scene;
    const float one = commonestShare(shot, 0, 0, w, h);
    EXPECT_LT(one, kMostOfOneColour) << "scene " << scene;
    for (const int32_t leaf : {0, 1}) {
        const cast_boxes::Box drawn = cast_boxes::roughlyDrawnAt(kCrewBranch, leaf);
        ASSERT_FALSE(drawn.empty()) << "scene " << scene << " has no one at leaf " << leaf;
        const cast_boxes::Patch patch = cast_boxes::patchOf(drawn);
        const auto column = [&](float across) {
            return std::clamp(int((across + 1) / 2 * float(w)), 0, w);
        };
        const auto row = [&](float up) { return std::clamp(int((1 - up) / 2 * float(h)), 0, h); };
        const int left = column(patch.left);
        const int right = column(patch.right);
        const int top = row(patch.top);
        const int bottom = row(patch.bottom);
        const _sVector3d middle = cast_boxes::inPicture((drawn.low + drawn.high) / 2);
        EXPECT_TRUE(std::abs(middle.x) < 1 && std::abs(middle.y) < 1 && middle.z < 1)
            << "scene " << scene << ": leaf " << leaf << " stands out of the picture";
        const float onFigure = commonestShare(shot, left, top, right, bottom);
        EXPECT_LT(onFigure, kMostOfOneColourOnAFigure) << "scene " << scene << ": leaf " << leaf;
    }
}

// Every scene of the stage plays and ends within the staff roll's length, and the stage's third,
// watched for a while, draws its picture with the crew in it.
TEST_P(StageScenes, EveryRowHasASceneThatEnds) {
    for (int32_t scene = 0; scene < hvzFDScene::kSceneCount; ++scene) {
        const int32_t sceneStage = scene_tbl[static_cast<size_t>(scene)].stage;
        // The staff roll outlives its scene; it has a test of its own.
        if ((sceneStage != GetParam() && !(GetParam() == kStage1 && sceneStage == kVerdictStage)) ||
            kStaffRollScenes.holds(scene)) {
            continue;
        }
        player().start(scene, 1);
        stage.runFrames(1);
        if (scene == firstSceneOf(GetParam()) + 2) {
            stage.runFrames(40);
            expectTheSceneDrawn(snap(("cut_scene_stage" + std::to_string(GetParam())).c_str()),
                                scene);
        }
        EXPECT_EQ(player().state, hvzFDScene::kPlaying) << scene;
        EXPECT_GT(player().endFrame, 0) << scene;
        EXPECT_LE(player().endFrame, kStaffRollFrames) << scene;
        player().del();
        stage.runFrames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageScenes,
                         testing::Values(kStage1, kStage2, kStage3, kStage5, kStage6));

/// A stage as the game begins it: its scenes are queued while it is prepared.
class StageTitles : public SceneTest, public testing::WithParamInterface<int32_t> {
protected:
    StageTitles() : SceneTest(GetParam()) {}

    void SetUp() override {
        SceneTest::SetUp();
        g_pFandrell->preSetVirtualResource(GetParam());
    }

    static std::vector<int32_t> openingOf(int32_t stage) {
        switch (stage) {
        case kStage1:
            return {0, 1, 2, 3, 4, 5, 6};
        case kStage2:
            return {25, 26};
        default:
            return {42, 43};
        }
    }
};

TEST_P(StageTitles, TheTitlePlaysFirstAndTheOpeningFollowsOnItsOwnTrack) {
    std::vector<int32_t> seen;
    int titleFrames = 0;
    for (int frames = 0; frames < 3000 && !player().idle; ++frames) {
        stage.runFrames(1);
        if (player().idle) {
            break;
        }
        const int32_t scene = player().currentScene();
        if (seen.empty() || seen.back() != scene) {
            seen.push_back(scene);
            const SceneRecord& record = scene_tbl[static_cast<size_t>(scene)];
            // The title and the opening each start their own track from its beginning.
            if (seen.size() <= 2) {
                ASSERT_NE(record.multiTrack, SceneRecord::kNone) << scene;
                const int32_t played = test_get_playtime(hvzSoundGetAIXFileName(record.multiTrack));
                EXPECT_GE(played, 0) << scene;
                EXPECT_LE(played, 2) << scene;
            }
        }
        titleFrames += seen.size() == 1 ? 1 : 0;
    }
    EXPECT_EQ(seen, openingOf(GetParam()));
    EXPECT_GE(titleFrames, 100);
    EXPECT_TRUE(player().idle);
}

TEST_P(StageTitles, StartSkipsTheTitleAndTheOpeningWithIt) {
    stage.runFrames(30);
    ASSERT_EQ(player().currentScene(), openingOf(GetParam()).front());
    stage.pressStart(0);
    stage.runFrames(2);
    EXPECT_TRUE(player().idle);
    EXPECT_EQ(player().queueLength, 0);
    EXPECT_EQ(cameraManager()->currentSlot, kCameraGame);
}

INSTANTIATE_TEST_SUITE_P(FirstThreeStages, StageTitles, testing::Values(kStage1, kStage2, kStage3));

class StaffRoll : public SceneTest {
protected:
    StaffRoll() : SceneTest(kStage6) {}
};

TEST_F(StaffRoll, RunsItsLengthAndThenEndsTheClosingScene) {
    player().start(113, 1);
    stage.runFrames(600);
    ASSERT_FALSE(player().idle);
    snap("staff_roll");
    // It ends the scene when it is over, though the scene itself would go on as long.
    EXPECT_TRUE(stage.runUntil([] { return g_pFDScene->idle; }, kStaffRollFrames));
}

class ParkScenes : public SceneTest {
protected:
    ParkScenes() : SceneTest(kStage5) {}
};

// The last scene holds its last frame under the stage's result: a line still to come would show
// over the result, or be cut off with the scene.
TEST_F(ParkScenes, TheClosingTalkIsOverBeforeItsScenesAre) {
    constexpr int32_t kLastScene = 98;
    player().start(92, 1);
    for (int32_t scene = 93; scene <= kLastScene; ++scene) {
        player().add(scene);
    }
    const auto isAtTheEnd = [] {
        return player().currentScene() == kLastScene &&
               g_pFandrell->getNowTime(player().sceneSlot) >= player().endFrame - 1;
    };
    int32_t mostLines = 0;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            mostLines = std::max(mostLines, TDirection::s_iCount);
            return isAtTheEnd();
        },
        3000));
    EXPECT_EQ(mostLines, 12);
    EXPECT_EQ(TDirection::s_iCount, 0);
    player().del();
}

} // namespace
