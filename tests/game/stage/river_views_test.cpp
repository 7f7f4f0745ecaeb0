#include "game/core/side.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using namespace stage_play;

// Three stretches of the river as the players meet them, in the order in which they come: the map
// that the second player holds up on the bank, the rapids' prompt scenes, and the still water once
// its first frog is gone.

/// The guide map's straw paper, in the bank's light and shade.
bool isMap(const _sColor8& c) {
    const int rg = c.r - c.g;
    const int gb = c.g - c.b;
    return c.r >= 150 && c.r <= 215 && c.b >= 65 && c.b <= 105 && rg >= 17 && rg <= 32 &&
           gb >= 52 && gb <= 74;
}

/// The sand of a bank, pale and yellow, in the scenes' light.
bool isSand(const _sColor8& c) {
    const int rg = c.r - c.g;
    const int rb = c.r - c.b;
    return c.r >= 190 && c.g >= 165 && rg >= 4 && rg <= 40 && rb >= 40 && rb <= 110;
}

/// The river's water, green-blue, in light and in shadow.
bool isWater(const _sColor8& c) {
    return c.g > c.r + 25 && c.b > c.r + 25 && std::abs(c.g - c.b) < 30;
}

/// In per cent of the lower half of the picture, where the figures stand.
template <class Test>
int percentBelow(const test::Screenshot& shot, Test passes) {
    const int w = shot.width();
    const int h = shot.height();
    return shot.countIn(0, h / 2, w, h, passes) * 100 / (w * (h - h / 2));
}

/// Degrees between the view's heading and the river's line, ahead or astern: 0 along the river,
/// 90 across it onto a bank.
float offTheRiver() {
    const acpCamera* camera = currentCamera();
    _sVector3d at;
    _sVector3d course;
    g_pVehicle->getSplinePos(g_pVehicle->getFrame(), &at, &course);
    const _sVector3d look = camera->vTarget - camera->vEye;
    const float degrees =
        std::abs(std::atan2(look.x, -look.z) - std::atan2(course.x, -course.z)) * 180 / _sMath::PI;
    const float around = std::fmod(degrees, 180.0f);
    return std::min(around, 180 - around);
}

bool anEnemyIsAbout() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy->isAlive() && !enemy->isDead();
    });
}

bool holdsTheMap(const acpPlayer* player) {
    return player && player->getGunMode() == kGunModeGuideMap;
}

struct MapWatch {
    int shots = 0;
    int mostMap = 0;    ///< Map pixels in one picture.
    int mostAtEdge = 0; ///< Of them, in the picture's outermost columns.
    int edgiestFrame = -1;

    void look(const test::Screenshot& shot, int frame) {
        constexpr int kEdgeColumns = 4;
        const int w = shot.width();
        const int h = shot.height();
        ++shots;
        mostMap = std::max(mostMap, shot.countIn(0, 0, w, h, isMap));
        const int atEdge = shot.countIn(0, 0, kEdgeColumns, h, isMap) +
                           shot.countIn(w - kEdgeColumns, 0, w, h, isMap);
        if (atEdge > mostAtEdge) {
            mostAtEdge = atEdge;
            edgiestFrame = frame;
        }
    }
};

struct SceneWatch {
    int shots = 0;
    int mostSand = 0; ///< In per cent of the lower half of one picture.
    int sandiestFrame = -1;
    int leastWater = 100;
    int driestFrame = -1;

    void look(const test::Screenshot& shot, int frame) {
        ++shots;
        const int sand = percentBelow(shot, isSand);
        const int water = percentBelow(shot, isWater);
        if (sand > mostSand) {
            mostSand = sand;
            sandiestFrame = frame;
        }
        if (water < leastWater) {
            leastWater = water;
            driestFrame = frame;
        }
    }
};

class RiverViews : public testing::TestWithParam<Game> {};

// On the bank the second player holds the map up whole in the picture, where the right edge cut it
// off. The rapids' prompt scenes show the pair on their boat on the river, with water in the lower
// half of every picture and no sandbank under them. And once the still water's first frog is
// gone, and nothing else is about, the view keeps to the river: it turned from the frog astern to
// the way ahead across the bank, up to a right angle off the river, for over a second.
TEST_P(RiverViews, KeepToTheRiverAndThePicture) {
    const Game& game = GetParam();
    Played played(kStage2, game);
    ASSERT_TRUE(played.start());
    MapWatch map;
    SceneWatch scenes;
    int stillWaterFrames = 0;
    float mostOff = 0; ///< Degrees off the river's line with nothing about to draw the view.
    int offestFrame = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= int32_t(river::kStillWaterArea);
         ++frame) {
        ASSERT_TRUE(played.play());
        const int32_t area = areaIndex();
        // "Let me check the map.": the second player holds it up in the picture.
        if (area == int32_t(river::kBankArea) && holdsTheMap(*PlayerAddr[kSide2P]) &&
            frame % 2 == 0) {
            map.look(played.game.draw(), frame);
        }
        // The rapids' prompt scenes, and those of their results: the pair on the boat, afloat.
        if (area >= int32_t(river::kRapidsArea) && area < int32_t(river::kBelowTheFallsArea) &&
            isCutScenePlaying() && frame % 10 == 0) {
            scenes.look(played.game.draw(), frame);
        }
        // The still water, once its first frog is gone: the view keeps to the river.
        if (area == int32_t(river::kStillWaterArea) && !isCutScenePlaying() && !anEnemyIsAbout()) {
            ++stillWaterFrames;
            if (const float off = offTheRiver(); off > mostOff) {
                mostOff = off;
                offestFrame = frame;
            }
        }
    }
    if (game.players == 2) {
        ASSERT_GT(map.shots, 5) << "the second player never holds up the map";
        EXPECT_GT(map.mostMap, 2000) << "pixels of the map";
        EXPECT_LT(map.mostAtEdge, 40)
            << "pixels of the map at the picture's edges, at frame " << map.edgiestFrame;
    }
    ASSERT_GT(scenes.shots, 20) << "the rapids' scenes never play";
    EXPECT_LT(scenes.mostSand, 3) << "per cent of the lower half is sand at frame "
                                  << scenes.sandiestFrame;
    EXPECT_GT(scenes.leastWater, 5)
        << "per cent of the lower half is water at frame " << scenes.driestFrame;
    ASSERT_GT(stillWaterFrames, 150) << "the boat never comes through the still water";
    EXPECT_LT(mostOff, 40) << "degrees off the river at frame " << offestFrame;
}

INSTANTIATE_TEST_SUITE_P(Games, RiverViews,
                         testing::Values(Game{2, 1}, Game{2, 2}, Game{2, 3}, Game{1, 1}), nameOf);

} // namespace
