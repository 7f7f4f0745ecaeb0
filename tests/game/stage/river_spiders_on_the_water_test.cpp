#include "engine/math/matrix34.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/object/physics/surroundings.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// The water spiders in the still water's light: the dark blue of their bodies and legs, lit or in
/// their own shade, and the teal bands on their legs. The water beside them is of a paler and
/// greener blue, the banks are green and brown, and the sky is far lighter.
bool isSpider(const _sColor8& c) {
    const int r = c.r;
    const int g = c.g;
    const int b = c.b;
    const bool darkBlue = r < 70 && g < 90 && b > g + 20 && b > r + 30;
    const bool teal = r < 32 && g > 64 && std::abs(g - b) < 16;
    return darkBlue || teal;
}

/// A spider seen whole on the water, with the water about it, fills a tenth of the picture or
/// less. Struck with the oar from the bow, the nearest one's legs reach across the picture and it
/// fills half of it at most; with the eye among its legs or in its body, two thirds or more.
constexpr int kInTheSpider = 60;

/// The spiders that sit on the water there.
constexpr int kSpiders = 3;

/// Closer than this to a spider's centre the eye is among its legs.
constexpr float kAmongTheLegs = 12;

bool aSpiderIsThere() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy->getKind() == kEnemySpiderWC;
    });
}

/// How near the eye is to the nearest spider, alive or dying.
float nearestSpider() {
    float nearest = 1e9f;
    const _sMatrix34* eye = gameCameraMatrix();
    if (eye == nullptr) {
        return nearest;
    }
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->getKind() == kEnemySpiderWC) {
            nearest = std::min(nearest, distance(*enemy->getCenterPos(), eye->translation()));
        }
    }
    return nearest;
}

class RiverSpidersOnTheWater : public testing::TestWithParam<Game> {};

// In the still water three spiders sit on the water ahead of the boat, and the players strike
// each of them with the oars. The eye never comes into one, alive or dying: the picture always
// shows more than the spider's body and legs, and the eye keeps out of its legs.
TEST_P(RiverSpidersOnTheWater, AreStruckWithoutTheEyeComingIntoThem) {
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kStillWaterArea + 2))) << "the boat never rows there";

    int shots = 0;
    std::set<const HVZEnemyBase*> struck;
    int most = 0; ///< The largest share of the picture that a spider filled, in per cent.
    int fullestFrame = -1;
    float nearest = 1e9f;
    int nearestFrame = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= int32_t(river::kRaftInSightArea);
         ++frame) {
        ASSERT_TRUE(river.play());
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy->getKind() == kEnemySpiderWC && enemy->isDead()) {
                struck.insert(enemy);
            }
        }
        if (!aSpiderIsThere()) {
            continue;
        }
        if (const float near = nearestSpider(); near < nearest) {
            nearest = near;
            nearestFrame = frame;
        }
        if (frame % kFramesBetweenShots != 0) {
            continue;
        }
        ++shots;
        const int spider = percentOf(river.game.draw(), isSpider);
        if (spider > most) {
            most = spider;
            fullestFrame = frame;
        }
    }
    ASSERT_GT(shots, 20) << "the spiders were there too briefly";
    EXPECT_EQ(struck.size(), size_t(kSpiders)) << "spiders struck";
    EXPECT_LT(most, kInTheSpider) << "per cent of the picture at frame " << fullestFrame << ", of "
                                  << shots << " pictures with spiders there";
    EXPECT_GT(nearest, kAmongTheLegs) << "units from a spider's centre at frame " << nearestFrame;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverSpidersOnTheWater,
                         testing::Values(Game{1, _sRandom::kDefaultSeed}, Game{1, 1}, Game{1, 2},
                                         Game{1, 3}, Game{2, _sRandom::kDefaultSeed}, Game{2, 1},
                                         Game{2, 2}, Game{2, 3}),
                         [](const testing::TestParamInfo<Game>& game) {
                             return std::to_string(game.param.players) + "PlayersSeed" +
                                    std::to_string(game.param.seed);
                         });

} // namespace
