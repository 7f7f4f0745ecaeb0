#include "engine/render/scene/tree.h"
#include "game/core/front_draw.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

/// The camel spider comes down off the hall's roof and is fought well within this.
constexpr int kMostFrames = 60 * 60;
/// A camel spider draws its whole body within this of the eye. As it is made it stands far off,
/// where it draws only its eyes, until it is put at its point.
constexpr float kDrawnWhole = 220;
/// Bones nearer the eye's plane than this are behind the lens, and draw nothing.
constexpr float kBehindTheLens = 0.1f;

/// What the picture shows of the spider in one frame.
struct Seen {
    bool inPicture = false; ///< Any of its bones lies in the picture, before the lens.
    float share = 0;        ///< Of the picture, the box about its bones takes, clipped to it.
};

/// The spider's bones through the camera that the picture is drawn with.
Seen seenOf(const HVZEnemyBase& spider) {
    Seen seen;
    const _sTree* tree = spider.getModules().so.getTree();
    float left = 1e9f;
    float right = -1e9f;
    float top = 1e9f;
    float bottom = -1e9f;
    for (uint32_t bone = 0; tree && bone < tree->ulNodeNumber; ++bone) {
        const _sMatrix34* at = tree->getNodeWorldMatrix(bone);
        const _sVector3d point = at ? EnemyView::project(at->translation()) : _sVector3d{};
        if (point.z <= kBehindTheLens) {
            continue;
        }
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
        seen.inPicture = seen.inPicture || (point.z > held_view::kNearest && point.x >= 0 &&
                                            point.x < front::kScreenSize.x && point.y >= 0 &&
                                            point.y < front::kScreenSize.y);
    }
    const float wide =
        std::clamp(right, 0.f, front::kScreenSize.x) - std::clamp(left, 0.f, front::kScreenSize.x);
    const float high =
        std::clamp(bottom, 0.f, front::kScreenSize.y) - std::clamp(top, 0.f, front::kScreenSize.y);
    seen.share =
        wide > 0 && high > 0 ? wide * high / (front::kScreenSize.x * front::kScreenSize.y) : 0;
    return seen;
}

/// What the picture showed of the hall's camel spider, from the frame it came out to its death.
struct Watched {
    int frames = 0;
    int inPicture = 0;
    float mostShare = 0;
    int mostShareFrame = -1;
    /// Before its attack: the leap of its attack takes it to the eye.
    float nearest = 1e9f;
    int nearestFrame = -1;
    bool attacked = false;
};

class CaveHallSpider : public testing::TestWithParam<stage_play::Game> {};

} // namespace

// The camel spider of the hall comes down off its roof ahead of the players, by the great
// stalactite, and they fight it there: it keeps its distance until its attack, takes a small part
// of the picture, and is in the picture for most of its life, out of it only while it hangs from
// the roof above it and drops. Coming down off the roof over their heads, some 15 from their eyes
// and behind them, it walked round them and back across the picture, its underside over the whole
// of it, and the view followed it onto the bare rock beside them; in the games where it was shot
// before it came across, it was in the picture for under half its life.
TEST_P(CaveHallSpider, ComesDownWholeInThePicture) {
    /// It walks up to its attack from 80 or more: nearer than this it is upon the players.
    constexpr float kNearestBeforeItsAttack = 30;
    /// About half the picture: at its attack it takes a tenth or so.
    constexpr float kMostShare = 0.5f;
    /// It hangs from the roof for a fifth of a second, high over the picture, before it drops.
    constexpr float kLeastInPicture = 0.5f;
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(int32_t(cave::kDripstoneArea))) << "the players never reach the hall";
    const HVZEnemyBase* spider = nullptr;
    Watched watched;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended in the hall at frame " << frame;
        if (!spider) {
            if (stage_play::areaIndex() != int32_t(cave::kDripstoneArea)) {
                break;
            }
            for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
                spider = enemy && enemy->isAlive() && enemy->getKind() == kEnemySpider360 &&
                                 enemy->getDistToCamera() < kDrawnWhole
                             ? enemy
                             : spider;
            }
            if (!spider) {
                continue;
            }
        }
        const auto& enemies = gEnemyManager_getEnemyBasePtr();
        if (std::find(enemies.begin(), enemies.end(), spider) == enemies.end() ||
            !spider->isAlive()) {
            break;
        }
        watched.attacked = watched.attacked || spider->getModules().attack.isInAttack();
        ++watched.frames;
        const Seen seen = seenOf(*spider);
        watched.inPicture += seen.inPicture ? 1 : 0;
        if (seen.share > watched.mostShare) {
            watched.mostShare = seen.share;
            watched.mostShareFrame = frame;
        }
        const float distance = watched.attacked ? 1e9f : spider->getDistToCamera();
        if (distance < watched.nearest) {
            watched.nearest = distance;
            watched.nearestFrame = frame;
        }
    }
    ASSERT_GT(watched.frames, 0) << "no camel spider came down in the hall";
    EXPECT_LE(watched.mostShare, kMostShare)
        << "the spider took " << watched.mostShare << " of the picture at frame "
        << watched.mostShareFrame;
    EXPECT_GE(float(watched.inPicture), kLeastInPicture * float(watched.frames))
        << "the spider was in the picture for " << watched.inPicture << " of its " << watched.frames
        << " frames";
    EXPECT_GE(watched.nearest, kNearestBeforeItsAttack)
        << "the spider came within " << watched.nearest << " of the eye at frame "
        << watched.nearestFrame << ", before its attack";
}

INSTANTIATE_TEST_SUITE_P(Games, CaveHallSpider, stage_play::kGames, stage_play::nameOf);
