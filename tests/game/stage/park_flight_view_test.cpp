#include "anim/scene_object.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_object3d.h"
#include "engine/render/scene/model_node.h"
#include "engine/render/scene/tree.h"
#include "game/core/stage_number.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/score/stage_scenes.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using test::Screenshot;
using test::SmallStage;

/// The park's closing scenes, the flight home, one after the other as the stage's end plays them.
constexpr int32_t kFirstClosingScene = 92;
constexpr int32_t kClosingScenes = 7;
/// Each of them lasts 180 frames: a picture every 45 of them sees each scene a few times.
constexpr int kFramesBetweenShots = 45;
constexpr int kSceneFrames = 180;
constexpr int kMostFrames = kClosingScenes * kSceneFrames;

/// The picture between the viewfinder's bands, which are dark.
constexpr int kTop = 60;
constexpr int kBottom = 708;
constexpr int kWidth = 1360;

/// The patch of clay on which the scenes of the park stand their cast.
bool isDirt(const _sColor8& c) {
    return c.r > 120 && c.r - c.g > 35 && c.g - c.b > 12;
}

/// The helicopter's olive cabin, floor and roof, by day and in the night of the last scenes.
bool isCabin(const _sColor8& c) {
    return c.g > 20 && c.g >= c.r && c.g - c.b > 8 && c.r > c.b;
}

int percentOf(const Screenshot& shot, bool (*holds)(const _sColor8&)) {
    const int all = kWidth * (kBottom - kTop);
    return shot.countIn(0, kTop, kWidth, kBottom, holds) * 100 / all;
}

/// The most that the pictures showed of something, and in which scene.
struct Worst {
    float value;
    int32_t scene = -1;

    void see(float seen, int32_t in) {
        if (seen > value) {
            value = seen;
            scene = in;
        }
    }
};

/// The cabin's floor, about the root of the helicopter, the scene's first model: half its width
/// across and half its length along.
constexpr float kHalfFloorWidth = 22;
constexpr float kHalfFloorLength = 18;
/// The branches of the scene's cast, and the most leaves that one of them has.
constexpr int32_t kCastBranches[] = {2, 3, 4};
constexpr int32_t kMostCast = 12;

_sVector3d rootOf(const TkObject3D& model) {
    return model.sceneObject().getTree()->pRootNode->mtxW.translation();
}

/// How far the figure of the cast that stands furthest off the cabin's floor stands off it, across
/// or along; 0 when they all stand on it.
float furthestOffTheFloor() {
    const SEffectSlot* slot = g_pFandrell->slotAt(g_pFDScene->sceneSlot);
    const FdkTrunk* trunk = slot ? slot->trunk : nullptr;
    const TkObject3D* cabin = trunk ? trunk->searchTkObject3D(0, 0) : nullptr;
    if (cabin == nullptr || cabin->sceneObject().getTree() == nullptr) {
        return 1000; // no cabin at all
    }
    const _sVector3d floor = rootOf(*cabin);
    float furthest = 0;
    for (const int32_t branch : kCastBranches) {
        for (int32_t leaf = 0; leaf < kMostCast; ++leaf) {
            const TkObject3D* figure = trunk->searchTkObject3D(branch, leaf);
            if (figure == nullptr || figure->sceneObject().getTree() == nullptr) {
                continue;
            }
            const _sVector3d at = rootOf(*figure);
            furthest = std::max({furthest, std::abs(at.x - floor.x) - kHalfFloorWidth,
                                 std::abs(at.z - floor.z) - kHalfFloorLength});
        }
    }
    return furthest;
}

/// Whether one of the closing scenes plays.
bool closingScenePlays() {
    const int32_t scene = g_pFDScene->currentScene();
    return g_pFDScene->state == hvzFDScene::kPlaying && scene >= kFirstClosingScene &&
           scene < kFirstClosingScene + kClosingScenes;
}

/// Plays the closing scenes one after the other on a small stage of two, up to the first frame of
/// the first of them; false when it never plays.
bool startClosingScenes(SmallStage& stage) {
    constexpr int32_t kScenesAt = 30;
    stage.addArea("field").plan.script().waitFrames(kScenesAt).cutScenes(kFirstClosingScene,
                                                                         kClosingScenes);
    stage.start(2);
    test::loadStageScenes(kStage5);
    return stage.runUntil(
        [] {
            return g_pFDScene->state == hvzFDScene::kPlaying &&
                   g_pFDScene->currentScene() == kFirstClosingScene;
        },
        4 * kScenesAt);
}

// "Steady...", "The city lights.", "We're nearly there.", "Wait. Something's wrong.": the park's
// closing talk is of the flight home, and its scenes show the pair aloft in the helicopter that
// carries them, not standing on the ground. Played on a patch of ground of their own, the scenes
// showed the clay under the pair's feet over up to half the picture and no helicopter.
TEST(ParkFlight, TheClosingScenesShowThePairInTheHelicopter) {
    SmallStage stage;
    ASSERT_TRUE(startClosingScenes(stage)) << "the first closing scene never plays";

    int shots = 0;
    Worst dirt{0};
    Worst lessCabin{-100}; // the least share, negated
    Worst offTheFloor{0};
    for (int frame = 0; frame < kMostFrames; ++frame) {
        if (!closingScenePlays()) {
            break;
        }
        const int32_t scene = g_pFDScene->currentScene();
        if (frame % kFramesBetweenShots == kFramesBetweenShots / 2) {
            const Screenshot shot = stage.draw();
            test::keepScreenshot(shot, ("park_flight_" + std::to_string(shots)).c_str());
            ++shots;
            dirt.see(float(percentOf(shot, isDirt)), scene);
            lessCabin.see(-float(percentOf(shot, isCabin)), scene);
            offTheFloor.see(furthestOffTheFloor(), scene);
        }
        ASSERT_TRUE(stage.runFrames(1));
    }
    ASSERT_GE(shots, kClosingScenes * 3) << "the closing scenes end early";
    // The pictures of the ground showed its clay over up to half the picture; aloft, a little of
    // the park far below is all that looks like it.
    EXPECT_LT(dirt.value, 3) << "the clay of the ground filled " << dirt.value
                             << " per cent of a picture of scene " << dirt.scene;
    // The cabin's floor and roof frame the pair in every picture.
    EXPECT_GT(-lessCabin.value, 5) << "the helicopter filled only " << -lessCabin.value
                                   << " per cent of a picture of scene " << lessCabin.scene;
    // Everyone aboard stands on the cabin's floor, the eight of the last scene too; in one row
    // across, the outermost stood 20 out in the air beside the cabin.
    EXPECT_LE(offTheFloor.value, 0) << "a figure stood " << offTheFloor.value
                                    << " off the cabin's floor in scene " << offTheFloor.scene;
    g_pFDScene->del();
}

/// The closing scenes drawn with some of their models left out, for what they cover.
struct Shown {
    bool cabin = true;
    /// The one figure of each scene's cast that is drawn, counted through its branches and
    /// leaves; all of them when negative, none when beyond the cast.
    int figure = -1;
};

void show(const TkObject3D* model, bool shown) {
    if (model == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < model->sceneObject().getTreeCount(); ++i) {
        for (auto& entry : model->sceneObject().getTree(i)->modelNodeMap) {
            entry.second->bDraw = shown;
        }
    }
}

/// Leaves out of the next frame's draw what `shown` leaves out.
void leaveOut(const Shown& shown) {
    const SEffectSlot* slot = g_pFandrell->slotAt(g_pFDScene->sceneSlot);
    const FdkTrunk* trunk = slot ? slot->trunk : nullptr;
    if (trunk == nullptr) {
        return;
    }
    show(trunk->searchTkObject3D(0, 0), shown.cabin);
    int figure = 0;
    for (const int32_t branch : kCastBranches) {
        for (int32_t leaf = 0; leaf < kMostCast; ++leaf) {
            const TkObject3D* model = trunk->searchTkObject3D(branch, leaf);
            if (model != nullptr) {
                show(model, shown.figure < 0 || shown.figure == figure++);
            }
        }
    }
}

/// The pictures of one playing of the closing scenes, and the scene of each.
struct Playing {
    std::vector<Screenshot> shots;
    std::vector<int32_t> scenes;
};

Playing closingScenes(const Shown& shown) {
    SmallStage stage;
    Playing playing;
    const bool started = startClosingScenes(stage);
    EXPECT_TRUE(started) << "the first closing scene never plays";
    for (int frame = 0; started && frame < kMostFrames; ++frame) {
        if (!closingScenePlays()) {
            break;
        }
        const int32_t scene = g_pFDScene->currentScene();
        if (frame % kFramesBetweenShots == kFramesBetweenShots / 2) {
            playing.shots.push_back(stage.draw());
            playing.scenes.push_back(scene);
        }
        leaveOut(shown);
        if (!stage.runFrames(1)) {
            break;
        }
    }
    g_pFDScene->del();
    return playing;
}

/// Two pixels differ where a channel differs by more than a little.
bool differ(const _sColor8& p, const _sColor8& q) {
    constexpr int kTolerance = 6;
    return std::max({std::abs(int(p.r) - int(q.r)), std::abs(int(p.g) - int(q.g)),
                     std::abs(int(p.b) - int(q.b))}) > kTolerance;
}

// The cabin's structure stands about the pair and the villagers who fly home with them, never in
// front of them: from none of the scenes' cameras does it cover more than a little of anyone
// aboard. A figure's pixels are those in which the scene drawn with that figure alone differs from
// the scene drawn with nobody, both without the cabin; of them, those that the cabin covers show
// in the scene drawn with the cabin and everyone aboard what the cabin alone shows there: where
// one of the others stands before a figure, that picture shows the other, not the cabin. Outside
// all the figures' pixels, those two scenes are one picture, or the playings went apart. The posts
// at the front corners of the cabin stood between the cameras and those at the ends of the rows:
// as the first scene's view goes round the cabin, one of them hid the whole of one of the pair.
TEST(ParkFlight, TheCabinHidesNobodyAboard) {
    /// A figure counts in a picture where it takes at least so many pixels, and no more than
    /// so much of it may be covered: a hand or a heel behind the edge of the bulkhead.
    constexpr int kLeastPixels = 400;
    constexpr double kMostCovered = 0.1;
    const Playing nobody = closingScenes({.cabin = false, .figure = 1000});
    const Playing cabin = closingScenes({.cabin = true, .figure = 1000});
    const Playing aboard = closingScenes({.cabin = true, .figure = -1});
    ASSERT_GE(nobody.shots.size(), size_t(kClosingScenes * 3)) << "the closing scenes end early";
    ASSERT_EQ(cabin.scenes, nobody.scenes);
    ASSERT_EQ(aboard.scenes, nobody.scenes);

    double mostCovered = 0;
    int32_t sceneOfMost = -1;
    int figureOfMost = -1;
    int seen = 0; // pictures in which a figure counts
    // Where any figure stands in each picture.
    std::vector<std::vector<bool>> anyone(nobody.shots.size());
    for (int figure = 0; figure < kMostCast; ++figure) {
        const Playing alone = closingScenes({.cabin = false, .figure = figure});
        ASSERT_EQ(alone.scenes, nobody.scenes);
        bool anywhere = false;
        for (size_t i = 0; i < nobody.shots.size(); ++i) {
            int pixels = 0;
            int covered = 0;
            const Screenshot& shot = nobody.shots[i];
            anyone[i].resize(size_t(shot.width()) * size_t(kBottom - kTop));
            for (int y = kTop; y < kBottom; ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    if (!differ(alone.shots[i].at(x, y), shot.at(x, y))) {
                        continue;
                    }
                    anyone[i][size_t(y - kTop) * size_t(shot.width()) + size_t(x)] = true;
                    ++pixels;
                    covered += differ(aboard.shots[i].at(x, y), cabin.shots[i].at(x, y)) ? 0 : 1;
                }
            }
            if (pixels < kLeastPixels) {
                continue;
            }
            anywhere = true;
            ++seen;
            const double share = double(covered) / double(pixels);
            if (share > mostCovered) {
                mostCovered = share;
                sceneOfMost = nobody.scenes[i];
                figureOfMost = figure;
                test::keepScreenshot(aboard.shots[i], "park_flight_covered");
            }
        }
        if (!anywhere) {
            break; // beyond the largest cast
        }
    }
    int64_t apart = 0; // pixels outside the figures' in which the cabin's two pictures differ
    int64_t all = 0;
    for (size_t i = 0; i < nobody.shots.size(); ++i) {
        for (int y = kTop; y < kBottom; ++y) {
            for (int x = 0; x < cabin.shots[i].width(); ++x) {
                if (!anyone[i][size_t(y - kTop) * size_t(cabin.shots[i].width()) + size_t(x)]) {
                    ++all;
                    apart += differ(aboard.shots[i].at(x, y), cabin.shots[i].at(x, y)) ? 1 : 0;
                }
            }
        }
    }
    // The same frames of the scenes, played alike.
    EXPECT_LT(double(apart), 0.001 * double(all)) << apart << " of " << all << " pixels";
    // Both of the pair in every picture, and the villagers with them.
    EXPECT_GT(seen, int(nobody.shots.size()) * 2);
    EXPECT_LE(mostCovered, kMostCovered)
        << "the cabin covered " << int(mostCovered * 100) << " per cent of figure " << figureOfMost
        << " of the cast of scene " << sceneOfMost;
}

/// The park's leaves and grass, and the glow of the lights round the heliport's pad: greens that
/// neither the olive cabin, the night sky nor anyone aboard shows.
bool isParkGreen(const _sColor8& c) {
    return c.g > 30 && c.g > c.r + 15 && c.g > c.b + 15;
}

/// Per mille of the picture.
int perMilleOf(const Screenshot& shot, bool (*holds)(const _sColor8&)) {
    const int all = kWidth * (kBottom - kTop);
    return shot.countIn(0, kTop, kWidth, kBottom, holds) * 1000 / all;
}

// In the stage played through, the closing scenes carry the park's last areas, whose scenery the
// small stage lacks, below the cabin. With their ground only a little deeper than the heliport's
// tower is tall, the tower's top with its pad's lights and the crowns of the trees round its foot
// stood at the height of the cabin's floor beside it, over 15 per mille of a picture of the last
// scene. Far below, nothing of the park comes up beside the pair.
TEST(ParkFlight, ThePlayedParkLiesFarBelowTheHelicopter) {
    stage_play::Played played(kStage5, {.players = 2, .seed = 2});
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.game.playUntil([&] { return closingScenePlays(); },
                                      [&] { return played.play(); }, stage_play::kMostFrames) &&
                closingScenePlays())
        << "the stage ended without its closing scenes";

    int shots = 0;
    Worst besideThePair{0};
    for (int frame = 0; frame < kMostFrames && closingScenePlays(); ++frame) {
        const int32_t scene = g_pFDScene->currentScene();
        if (frame % kFramesBetweenShots == kFramesBetweenShots / 2) {
            const Screenshot shot = played.game.draw();
            test::keepScreenshot(shot, ("park_flight_played_" + std::to_string(shots)).c_str());
            ++shots;
            besideThePair.see(float(perMilleOf(shot, isParkGreen)), scene);
        }
        ASSERT_TRUE(played.game.runFrames(1));
    }
    ASSERT_GE(shots, kClosingScenes * 3) << "the closing scenes end early";
    EXPECT_LE(besideThePair.value, 1) << "the park's greens took " << besideThePair.value
                                      << " per mille of a picture of scene " << besideThePair.scene;
}

} // namespace
