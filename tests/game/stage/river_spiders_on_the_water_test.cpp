#include "engine/math/matrix34.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/object/physics/surroundings.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

/// One spider's life on the water, from when it comes up until it has sunk.
struct SpiderLife {
    int frames = 0;      ///< Drawn.
    int nearlyWhole = 0; ///< Of those, with nearly all of it in the picture.
    int aliveFrames = 0; ///< From coming up to being struck.
    bool struck = false;
};

/// The spiders' lives, in the order in which they came.
struct SpiderLives {
    /// After each frame: the spiders there, each with the place of its life in `lives`.
    std::vector<std::pair<const HVZEnemyBase*, size_t>> there() {
        auto spiders = come.there();
        lives.resize(come.count());
        for (const auto& [enemy, index] : spiders) {
            SpiderLife& life = lives[index];
            life.struck = life.struck || enemy->isDead();
            life.aliveFrames += life.struck ? 0 : 1;
        }
        return spiders;
    }

    size_t struck() const {
        return size_t(std::count_if(lives.begin(), lives.end(),
                                    [](const SpiderLife& life) { return life.struck; }));
    }

    Lives come{kEnemySpiderWC};
    std::vector<SpiderLife> lives;
};

class RiverSpidersOnTheWater : public testing::TestWithParam<Game> {};

// In the still water three spiders sit on the water ahead of the boat, and the players strike
// each of them with the oars. The eye never comes into one, alive or dying: the picture always
// shows more than the spider's body and legs, and the eye keeps out of its legs.
TEST_P(RiverSpidersOnTheWater, AreStruckWithoutTheEyeComingIntoThem) {
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kStillWaterArea + 2))) << "the boat never rows there";

    int shots = 0;
    SpiderLives spiders;
    int most = 0; ///< The largest share of the picture that a spider filled, in per cent.
    int fullestFrame = -1;
    float nearest = 1e9f;
    int nearestFrame = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= int32_t(river::kRaftInSightArea);
         ++frame) {
        ASSERT_TRUE(river.play());
        if (spiders.there().empty()) {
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
    EXPECT_EQ(spiders.struck(), size_t(kSpiders)) << "spiders struck";
    EXPECT_LT(most, kInTheSpider) << "per cent of the picture at frame " << fullestFrame << ", of "
                                  << shots << " pictures with spiders there";
    EXPECT_GT(nearest, kAmongTheLegs) << "units from a spider's centre at frame " << nearestFrame;
}

// The spiders come up on the water before the bow one at a time, where the oars reach them, and
// each is seen nearly whole, with the water about it, as it waits, is struck, rears and sinks. Made
// 18 to 27 from the eyes, with the view drawn down to their feet, their legs spread over the whole
// picture and their backs went over the top of it.
TEST_P(RiverSpidersOnTheWater, AreSeenNearlyWholeWithinTheOarsReach) {
    /// Nearly whole: the picture shows this much of the box about its bones, the tips of a leg
    /// or two out of it at most.
    constexpr float kNearlyWhole = 0.85f;
    /// Of its frames, alive and sinking, a spider is nearly whole in so many at least.
    constexpr float kMostOfItsFrames = 0.8f;
    /// Seen whole on the water from the bow, a spider takes a third of the picture; its legs
    /// spread over half of it or more only once the eyes are close among them.
    constexpr float kMostShare = 0.45f;
    /// An oar's blow meets a spider in reach at the first or second swing; one out of reach
    /// waits unstruck until it sinks by itself, three seconds after it came up.
    constexpr int kStruckWithinFrames = 120;
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kStillWaterArea + 2))) << "the boat never rows there";

    SpiderLives spiders;
    float mostShare = 0;
    int fullestFrame = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= int32_t(river::kRaftInSightArea);
         ++frame) {
        ASSERT_TRUE(river.play());
        for (const auto& [enemy, index] : spiders.there()) {
            if (!enemy->drawEnabled) {
                continue;
            }
            SpiderLife& spider = spiders.lives[index];
            ++spider.frames;
            const held_view::BonesSeen seen = held_view::bonesSeen(*enemy);
            spider.nearlyWhole += seen.shown >= kNearlyWhole ? 1 : 0;
            if (seen.share > mostShare) {
                mostShare = seen.share;
                fullestFrame = frame;
            }
        }
    }
    ASSERT_EQ(spiders.lives.size(), size_t(kSpiders)) << "spiders that came";
    for (size_t index = 0; index < spiders.lives.size(); ++index) {
        const SpiderLife& spider = spiders.lives[index];
        EXPECT_TRUE(spider.struck && spider.aliveFrames <= kStruckWithinFrames)
            << "spider " << index + 1 << " was struck only after " << spider.aliveFrames
            << " frames on the water";
        EXPECT_GE(spider.nearlyWhole, kMostOfItsFrames * spider.frames)
            << "spider " << index + 1 << " was nearly whole in the picture in "
            << spider.nearlyWhole << " of its " << spider.frames << " frames";
    }
    EXPECT_LE(mostShare, kMostShare) << "of the picture at frame " << fullestFrame;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverSpidersOnTheWater,
                         testing::Values(Game{1, _sRandom::kDefaultSeed}, Game{1, 1}, Game{1, 2},
                                         Game{1, 3}, Game{2, _sRandom::kDefaultSeed}, Game{2, 1},
                                         Game{2, 2}, Game{2, 3}),
                         [](const testing::TestParamInfo<Game>& game) {
                             return std::to_string(game.param.players) + "PlayersSeed" +
                                    std::to_string(game.param.seed);
                         });

class RiverSpidersBelowTheFalls : public testing::TestWithParam<Game> {};

// Below the falls, as the deck's talk ends on "Then we row.", two water spiders come up side by
// side on the water ahead and go for the players. The boat is at rest while they are about, alive
// or dying, and until one begins its strike the eyes keep well off it, so that it is seen whole
// on the water ahead. Before a boat that cruised on from the falls they were shot as it came up
// to them, and it ran the eyes in among them as they died, their fading legs across half the
// picture.
TEST_P(RiverSpidersBelowTheFalls, AreFoughtAheadOfTheBoatAtRest) {
    /// From further than this a spider, its legs some 50 across, fits in the picture. From the
    /// boat at rest they kept 85 or more from the eyes until they struck; the boat that cruised
    /// into them brought the eyes within 9 to 57 of them.
    constexpr float kWellOff = 60;
    /// Slower than this over the water, in units a frame, the boat is at rest: it rocks up and
    /// down there, and cruised at 1.
    constexpr float kAtRest = 0.05f;
    constexpr size_t kSpiders = 2;
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kRapidsArea + 2))) << "the boat never comes there";

    Lives come{kEnemySpiderWaterA};
    std::vector<bool> leapt;
    float nearest = 1e9f;
    int nearestFrame = -1;
    float fastest = 0;
    int fastestFrame = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= int32_t(river::kBelowTheFallsArea);
         ++frame) {
        ASSERT_TRUE(river.play());
        const auto spiders = come.there();
        leapt.resize(come.count());
        if (!spiders.empty() && rideVelocity().horizontal().length() > fastest) {
            fastest = rideVelocity().horizontal().length();
            fastestFrame = frame;
        }
        for (const auto& [enemy, index] : spiders) {
            leapt[index] = leapt[index] || enemy->getModules().attack.isInAttack();
            if (leapt[index] || !enemy->drawEnabled) {
                continue;
            }
            if (const float near = held_view::bonesSeen(*enemy).nearest; near < nearest) {
                nearest = near;
                nearestFrame = frame;
            }
        }
    }
    ASSERT_EQ(come.count(), kSpiders) << "spiders that came";
    EXPECT_LT(fastest, kAtRest) << "units a frame that the boat made at frame " << fastestFrame;
    EXPECT_GT(nearest, kWellOff) << "units from the eyes to a spider at frame " << nearestFrame;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverSpidersBelowTheFalls, kGames, nameOf);

} // namespace
