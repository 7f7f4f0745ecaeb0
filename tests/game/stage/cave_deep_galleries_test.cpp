#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

constexpr int32_t kDeepGalleries = int32_t(cave::kDeepGalleriesArea);
constexpr int32_t kGalleryLoop = int32_t(cave::kGalleryLoopArea);

/// Nearer than this to the eye, a spider's body fills the picture and passes through it: the
/// galleries' spiders attack from twice as far at the least, the cave spiders from four times.
constexpr float kWithinReach = 20;

bool isSpider(EnemyKind kind) {
    return kind == kEnemySpider360 || kind == kEnemySpider360p || kind == kEnemySpider360amenbo;
}

class CaveDeepGalleries : public testing::TestWithParam<stage_play::Game> {};

// In the deep galleries the spiders come at the players from along the way ahead, where they
// look, and attack from before their eyes. Sent to the nearest points of the floor, which lie
// beside and behind the players there, they came at them out of sight while the view looked back
// at the talk, and walked on through their eyes with their bodies over the picture. Fleas are not
// counted: they strike by leaping at the screen. How the fights go is down to the game's luck and
// to how many play: each of the six games.
TEST_P(CaveDeepGalleries, SpidersStopShortOfTheEye) {
    stage_play::Played cave(kStage3, GetParam());
    ASSERT_TRUE(cave.start());
    ASSERT_TRUE(cave.playTo(kDeepGalleries)) << "the players never came to the deep galleries";
    struct Spiders {
        int frames = 0; ///< Spiders drawn, one for each frame.
        int withinReach = 0;
        float nearest = 1e9f;
        int nearestFrame = -1;
    } spiders;
    for (int frame = 0; frame < stage_play::kMostFrames && stage_play::areaIndex() < kGalleryLoop;
         ++frame) {
        ASSERT_TRUE(cave.play()) << "the stage ended in the deep galleries";
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy || !enemy->isAlive() || !enemy->drawEnabled || !isSpider(enemy->getKind())) {
                continue;
            }
            ++spiders.frames;
            const float distance = enemy->getDistToCamera();
            spiders.withinReach += distance < kWithinReach ? 1 : 0;
            if (distance < spiders.nearest) {
                spiders.nearest = distance;
                spiders.nearestFrame = frame;
            }
        }
    }
    ASSERT_GT(spiders.frames, 60) << "the spiders were about for only " << spiders.frames
                                  << " frames";
    EXPECT_EQ(spiders.withinReach, 0)
        << "spider-frames within " << kWithinReach << " units of the eye, of " << spiders.frames
        << "; the nearest " << spiders.nearest << " units, at frame " << spiders.nearestFrame;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, CaveDeepGalleries, stage_play::kGames,
                         stage_play::nameOf);

} // namespace
