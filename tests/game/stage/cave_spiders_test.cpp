#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

/// Nearer than this to the eye, a spider's body fills the picture, and passes through it, or lies
/// dead before it: the spiders of these stretches attack from several times as far.
constexpr float kWithinReach = 10;

/// Where spiders come at the players as they stand: the deep galleries, and the ledge at the end.
struct Stretch {
    const char* name;
    int32_t first;
    int32_t last;
};

constexpr std::array<Stretch, 2> kStretches = {{
    {"the deep galleries", int32_t(cave::kDeepGalleriesArea),
     int32_t(cave::kDeepGalleriesArea + 1)},
    {"the ledge", int32_t(cave::kLedgeArea), int32_t(cave::kLedgeArea)},
}};

bool isSpider(EnemyKind kind) {
    return kind == kEnemySpider360 || kind == kEnemySpider360p || kind == kEnemySpider360amenbo;
}

struct Spiders {
    int frames = 0; ///< Spiders drawn, one for each frame, living or dead.
    int withinReach = 0;
    float nearest = 1e9f;
    int nearestFrame = -1;
};

class CaveSpiders : public testing::TestWithParam<stage_play::Game> {};

// In the deep galleries and on the ledge the spiders come at the players from along the way
// ahead, where they look, and attack from before their eyes. Sent to the nearest points of the
// floor, which lie beside and behind the players there, they came at them out of sight, in the
// galleries while the view looked back at the talk, and walked on through their eyes with their
// bodies over the picture. On the ledge, coming while the players still crept on, they came out
// where the players crept into them: one that they passed walked back at them through their eyes
// and lay dead on its back at the lens, its legs up over the picture. How the fights go is down to
// the game's luck and to how many play: each of the six games.
TEST_P(CaveSpiders, StopShortOfTheEye) {
    stage_play::Played cave(kStage3, GetParam());
    ASSERT_TRUE(cave.start());
    std::array<Spiders, kStretches.size()> seen{};
    for (int frame = 0; frame < stage_play::kMostFrames && cave.play(); ++frame) {
        const int32_t area = stage_play::areaIndex();
        const auto stretch = std::find_if(kStretches.begin(), kStretches.end(), [&](auto& s) {
            return area >= s.first && area <= s.last;
        });
        if (stretch == kStretches.end()) {
            continue;
        }
        Spiders& here = seen[size_t(stretch - kStretches.begin())];
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy || !enemy->drawEnabled || !isSpider(enemy->getKind())) {
                continue;
            }
            ++here.frames;
            const float distance = enemy->getDistToCamera();
            here.withinReach += distance < kWithinReach ? 1 : 0;
            if (distance < here.nearest) {
                here.nearest = distance;
                here.nearestFrame = frame;
            }
        }
    }
    for (size_t i = 0; i < kStretches.size(); ++i) {
        const Spiders& here = seen[i];
        EXPECT_GT(here.frames, 60) << kStretches[i].name << ": the spiders were about for only "
                                   << here.frames << " frames";
        EXPECT_EQ(here.withinReach, 0)
            << kStretches[i].name << ": spider-frames within " << kWithinReach
            << " units of the eye, of " << here.frames << "; the nearest " << here.nearest
            << " units, at frame " << here.nearestFrame;
    }
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, CaveSpiders, stage_play::kGames, stage_play::nameOf);

} // namespace
