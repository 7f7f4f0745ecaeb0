#include "engine/render/scene/tree.h"
#include "game/core/front_draw.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// Bones nearer the eye's plane than this are behind the lens, and draw nothing.
constexpr float kBehindTheLens = 0.1f;

/// What the picture shows of a strider in one frame, through the camera that it is drawn with.
struct Seen {
    float nearest = 1e9f; ///< From the eye to its nearest bone.
    float share = 0;      ///< Of the picture, the box about its bones before the lens, clipped.
    bool whole = false;   ///< Every bone lies in the picture, before the lens.
};

Seen seenOf(const HVZEnemyBase& strider) {
    Seen seen;
    const _sTree* tree = strider.getModules().so.getTree();
    const _sVector3d eye = gEnemyManager_getCamPos();
    float left = 1e9f;
    float right = -1e9f;
    float top = 1e9f;
    float bottom = -1e9f;
    seen.whole = tree && tree->ulNodeNumber > 0;
    for (uint32_t bone = 0; tree && bone < tree->ulNodeNumber; ++bone) {
        const _sMatrix34* at = tree->getNodeWorldMatrix(bone);
        if (!at) {
            continue;
        }
        seen.nearest = std::min(seen.nearest, distance(at->translation(), eye));
        const _sVector3d point = EnemyView::project(at->translation());
        seen.whole = seen.whole && point.z > kBehindTheLens && point.x >= 0 &&
                     point.x < front::kScreenSize.x && point.y >= 0 &&
                     point.y < front::kScreenSize.y;
        if (point.z <= kBehindTheLens) {
            continue;
        }
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    const float wide =
        std::clamp(right, 0.f, front::kScreenSize.x) - std::clamp(left, 0.f, front::kScreenSize.x);
    const float high =
        std::clamp(bottom, 0.f, front::kScreenSize.y) - std::clamp(top, 0.f, front::kScreenSize.y);
    seen.share =
        wide > 0 && high > 0 ? wide * high / (front::kScreenSize.x * front::kScreenSize.y) : 0;
    return seen;
}

/// The closest that the striders came, and the most of the picture that one took.
struct Closest {
    float nearest = 1e9f;
    int nearestFrame = -1;
    float share = 0;
    int shareFrame = -1;

    void add(const Seen& seen, int frame) {
        if (seen.nearest < nearest) {
            nearest = seen.nearest;
            nearestFrame = frame;
        }
        if (seen.share > share) {
            share = seen.share;
            shareFrame = frame;
        }
    }
};

class RiverStriders : public testing::TestWithParam<Game> {};

} // namespace

// Downstream of the jetty the striders skate up the river at the boat, each leaps at the players
// and strikes, and they are shot on the water before it. They keep out of the eye and are seen
// whole: each one is whole in the picture at some time, a live one keeps its legs well away from
// the eye and takes at most half the picture as it strikes, and one shot in its leap, which glides
// on towards the players as it dies, stops short of them. Made on the boat's way and facing it
// while the boat cruised at them, they skated under the bow, the view followed them down, and a
// leg covered the picture and the guns; one elected to leap from beside the eye leapt through it.
TEST_P(RiverStriders, AreFoughtWholeInThePictureAndKeepOutOfTheEye) {
    /// Its legs reach some twenty from its middle; at its strike it stands about thirty off.
    constexpr float kNearestLive = 12;
    constexpr float kMostShareLive = 0.5f;
    /// A strider dying on the water in front of the bow.
    constexpr float kNearestDying = 4;
    constexpr float kMostShareDying = 0.9f;
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kDownstreamArea))) << "the boat never casts off";

    Closest live;
    Closest dying;
    std::map<const HVZEnemyBase*, bool> seenWhole; ///< Each strider, and whether it was whole.
    for (int frame = 0; frame < kMostFrames && areaIndex() <= int32_t(river::kNarrowsArea);
         ++frame) {
        ASSERT_TRUE(river.play()) << "the stage ended downstream at frame " << frame;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy->getKind() != kEnemyGerris || !enemy->drawEnabled) {
                continue;
            }
            const Seen seen = seenOf(*enemy);
            (enemy->isDead() ? dying : live).add(seen, frame);
            seenWhole[enemy] = seenWhole[enemy] || seen.whole;
        }
    }
    ASSERT_FALSE(seenWhole.empty()) << "no strider came";
    for (const auto& [strider, whole] : seenWhole) {
        EXPECT_TRUE(whole) << "a strider was never whole in the picture";
    }
    EXPECT_GE(live.nearest, kNearestLive) << "a live strider's bone at frame " << live.nearestFrame;
    EXPECT_LE(live.share, kMostShareLive) << "of the picture at frame " << live.shareFrame;
    EXPECT_GE(dying.nearest, kNearestDying)
        << "a dying strider's bone at frame " << dying.nearestFrame;
    EXPECT_LE(dying.share, kMostShareDying) << "of the picture at frame " << dying.shareFrame;
}

INSTANTIATE_TEST_SUITE_P(Games, RiverStriders, kGames, nameOf);
