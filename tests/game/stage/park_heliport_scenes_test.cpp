#include "game/core/stage_number.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/score/stage_scenes.h"
#include "tests/support/screenshot.h"
#include "tests/support/small_stage.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using test::Screenshot;
using test::SmallStage;

/// The scenes of the plant rising over the heliport, one after the other as the stage plays them
/// before the flight home.
constexpr int32_t kFirstScene = 88;
constexpr int32_t kScenes = 4;
/// None lasts more than 120 frames: a picture every 30 of them sees each scene a few times.
constexpr int kFramesBetweenShots = 30;
constexpr int kMostFrames = kScenes * 120;

/// The picture between the viewfinder's bands, which are dark.
constexpr int kTop = 60;
constexpr int kBottom = 708;
constexpr int kWidth = 1360;

/// The helicopter's olive cabin, floor and roof, in the night of the heliport.
bool isCabin(const _sColor8& c) {
    return c.g > 20 && c.g >= c.r && c.g - c.b > 8 && c.r > c.b;
}

/// The plant's bright green arms and leaves, far greener than the olive of the cabin.
bool isPlant(const _sColor8& c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}

/// The patch of clay on which the other scenes of the park stand their cast.
bool isDirt(const _sColor8& c) {
    return c.r > 120 && c.r - c.g > 35 && c.g - c.b > 12;
}

/// How much of the picture something fills, in thousandths.
int perMilleOf(const Screenshot& shot, bool (*holds)(const _sColor8&)) {
    const int all = kWidth * (kBottom - kTop);
    return shot.countIn(0, kTop, kWidth, kBottom, holds) * 1000 / all;
}

/// The least or the most that the pictures showed of something, and in which scene.
struct Seen {
    int value;
    int32_t scene = -1;

    void least(int seen, int32_t in) {
        if (seen < value) {
            value = seen;
            scene = in;
        }
    }
    void most(int seen, int32_t in) {
        if (seen > value) {
            value = seen;
            scene = in;
        }
    }
};

// "It's grabbing the skids!", "The helicopter is waiting.", "Climb in.": the talk over the plant's
// rise is of the helicopter on the heliport, and its scenes show the crew climbing into its cabin
// with the plant round its skids. Played on a patch of ground, they showed the clay over much of
// the picture, the elephant's legs and a spider, and no helicopter.
TEST(ParkHeliport, ThePlantsScenesShowTheHelicopterOnThePad) {
    constexpr int32_t kScenesAt = 30;
    SmallStage stage;
    stage.addArea("field").plan.script().waitFrames(kScenesAt).cutScenes(kFirstScene, kScenes);
    stage.start(2);
    test::loadStageScenes(kStage5);
    ASSERT_TRUE(stage.runUntil(
        [] {
            return g_pFDScene->state == hvzFDScene::kPlaying &&
                   g_pFDScene->currentScene() == kFirstScene;
        },
        4 * kScenesAt))
        << "the plant's first scene never plays";

    int shots = 0;
    Seen leastCabin{1000};
    Seen leastPlant{1000};
    Seen mostDirt{0};
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const int32_t scene = g_pFDScene->currentScene();
        if (g_pFDScene->state != hvzFDScene::kPlaying || scene < kFirstScene ||
            scene >= kFirstScene + kScenes) {
            break;
        }
        if (frame % kFramesBetweenShots == kFramesBetweenShots / 2) {
            const Screenshot shot = stage.draw();
            test::keepScreenshot(shot, ("park_heliport_" + std::to_string(shots)).c_str());
            ++shots;
            leastCabin.least(perMilleOf(shot, isCabin), scene);
            leastPlant.least(perMilleOf(shot, isPlant), scene);
            mostDirt.most(perMilleOf(shot, isDirt), scene);
        }
        ASSERT_TRUE(stage.runFrames(1));
    }
    ASSERT_GE(shots, kScenes * 3) << "the plant's scenes end early";
    // The cabin stands before the camera in every picture, the pair on its floor.
    EXPECT_GT(leastCabin.value, 100) << "the helicopter filled only " << leastCabin.value
                                     << " thousandths of a picture of scene " << leastCabin.scene;
    // The plant's arms come up at its skids on either side.
    EXPECT_GT(leastPlant.value, 5) << "the plant filled only " << leastPlant.value
                                   << " thousandths of a picture of scene " << leastPlant.scene;
    // The pad under it is the tower's top, not the patch of clay of the park's other scenes.
    EXPECT_LT(mostDirt.value, 30) << "the clay of the ground filled " << mostDirt.value
                                  << " thousandths of a picture of scene " << mostDirt.scene;
    g_pFDScene->del();
}

} // namespace
