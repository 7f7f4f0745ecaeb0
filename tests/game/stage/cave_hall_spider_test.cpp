#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

/// The camel spider comes down off the hall's roof and is fought well within this.
constexpr int kMostFrames = 60 * 60;
/// A camel spider draws its whole body within this of the eye. As it is made it stands far off,
/// where it draws only its eyes, until it is put at its point.
constexpr float kDrawnWhole = 220;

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
        const held_view::BonesSeen seen = held_view::bonesSeen(*spider);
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
