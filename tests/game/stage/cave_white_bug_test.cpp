#include "game/enemy/aimode/enemy_dango.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/stage_play.h"

#include <cmath>
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::Game;

/// The white bug comes at the players where the rumble is heard, before the door room.
constexpr int32_t kRumble = int32_t(cave::kFallsArea) + 1;
constexpr int kWatchedFrames = 60 * 60;
/// The sideways speed, across the picture, that a white bug may have as it curls up to roll at the
/// players: the jump at the players that it curls up in takes it at most some 35 aside.
constexpr float kMostCurlingAside = 50;
/// Knocked aside by a shot, a white ball is back in the picture, or the view has come round after
/// it, within half a second. Lost to the view, it was out of sight for three quarters of a second
/// and more, until it left the fight.
constexpr int kMostFramesOutOfSight = 30;

class CaveWhiteBug : public testing::TestWithParam<Game> {};

} // namespace

// By the falls the white bug rolls up and rolls at the players, in the picture, and their shots
// knock it back as a ball. Every shot that landed on the ball opened it into its crawl, and it
// curled up again for a second in which shots could not hurt it: it could not be knocked back,
// and it struck the players in every game. Once rolled up in an attack, it stays rolled while it
// is in the picture.
TEST_P(CaveWhiteBug, StaysRolledUpAsItIsShotAtTheFalls) {
    using Bug = TEnemyDango;
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(kRumble)) << "the players never came to the falls' second area";
    int rolledFrames = 0;
    int reopenedFrames = 0;
    int firstReopened = -1;
    bool rolledInThisAttack = false;
    for (int frame = 0; frame < kWatchedFrames && areaIndex() == kRumble; ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended at the falls";
        const Bug* bug = nullptr;
        for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy && enemy->isAlive() && enemy->getKind() == kEnemyDangoWhite) {
                bug = dynamic_cast<const Bug*>(enemy);
            }
        }
        if (!bug || !Bug::isAttackMode(bug->currentMode)) {
            rolledInThisAttack = false;
            continue;
        }
        const bool rolled = bug->isRolled();
        rolledInThisAttack = rolledInThisAttack || rolled;
        if (!EnemyView::isInScreen(*bug->getCenterPos(), 0)) {
            continue;
        }
        rolledFrames += rolled ? 1 : 0;
        if (rolledInThisAttack && !rolled) {
            firstReopened = firstReopened < 0 ? frame : firstReopened;
            ++reopenedFrames;
        }
    }
    ASSERT_GT(areaIndex(), kRumble) << "the players stayed at the falls";
    ASSERT_GT(rolledFrames, 30) << "the white bug rolled at the players in the picture for only "
                                << rolledFrames << " frames";
    EXPECT_EQ(reopenedFrames, 0) << "the white bug curled up again, in the picture, for "
                                 << reopenedFrames << " frames from frame " << firstReopened
                                 << " of the falls' second area, of " << rolledFrames
                                 << " frames rolled";
}

// As a white bug curls up to roll at the players it goes where it jumped, at them. On the ledge
// the two white bugs came out one inside the other and crawled at the players pressed together:
// the one that curled up second, beside the other, was pushed off sideways by it at some 90 across
// the picture, rolled on out of it and past the eye, and the players stood before empty rock while
// it rolled about out of sight.
TEST_P(CaveWhiteBug, CurlsUpWhereItJumpsWithoutBeingPushedAside) {
    using Bug = TEnemyDango;
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    int ledgeCurlingFrames = 0;
    float mostAside = 0;
    int mostAsideFrame = -1;
    int32_t mostAsideArea = -1;
    for (int frame = 0; frame < stage_play::kMostFrames && played.play(); ++frame) {
        for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const Bug* bug = enemy && enemy->isAlive() && enemy->getKind() == kEnemyDangoWhite
                                 ? dynamic_cast<const Bug*>(enemy)
                                 : nullptr;
            if (!bug || bug->currentMode != Bug::AIMODE_TOATTACK || bug->isRolled()) {
                continue;
            }
            ledgeCurlingFrames += areaIndex() == int32_t(cave::kLedgeArea) ? 1 : 0;
            const float aside =
                std::fabs(gEnemyManager_getViewMatrixInv().inverseRotate(bug->body.vV).x);
            if (aside > mostAside) {
                mostAside = aside;
                mostAsideFrame = frame;
                mostAsideArea = areaIndex();
            }
        }
    }
    ASSERT_GT(ledgeCurlingFrames, 0) << "no white bug curled up on the ledge";
    EXPECT_LE(mostAside, kMostCurlingAside)
        << "a white bug curled up going " << mostAside << " across the picture, at frame "
        << mostAsideFrame << " in area " << mostAsideArea;
}

// On the ledge a shot knocks a white ball aside, faster than the view can turn after it. With
// another bug in the picture, the view stayed with that one, and the ball was knocked out of the
// picture on the other side: in nearly every game the players stood before empty rock while it
// was out of sight, until it left the fight. While a white ball lives on the ledge, its bones are
// in the picture, but for a short while.
TEST_P(CaveWhiteBug, StaysInThePictureOnTheLedgeAsItIsKnockedAside) {
    using Bug = TEnemyDango;
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(int32_t(cave::kLedgeArea))) << "the players never came to the ledge";
    std::map<int32_t, int> framesOut;
    int knockedFrames = 0;
    int mostOut = 0;
    int mostOutFrame = -1;
    for (int frame = 0; frame < kWatchedFrames && played.play(); ++frame) {
        for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const Bug* bug = enemy && enemy->isAlive() && enemy->getKind() == kEnemyDangoWhite
                                 ? dynamic_cast<const Bug*>(enemy)
                                 : nullptr;
            if (!bug) {
                continue;
            }
            knockedFrames += bug->previousMode == Bug::AIMODE_DAMAGE ? 1 : 0;
            int& out = framesOut[bug->getID()];
            out = held_view::bonesSeen(*bug).inPicture ? 0 : out + 1;
            if (out > mostOut) {
                mostOut = out;
                mostOutFrame = frame;
            }
        }
    }
    ASSERT_FALSE(framesOut.empty()) << "no white bug came out on the ledge";
    ASSERT_GT(knockedFrames, 0) << "no white ball was knocked aside on the ledge";
    EXPECT_LE(mostOut, kMostFramesOutOfSight)
        << "a white ball was out of the picture for " << mostOut << " frames, until frame "
        << mostOutFrame << " of the ledge";
}

INSTANTIATE_TEST_SUITE_P(Games, CaveWhiteBug, stage_play::kGames, stage_play::nameOf);
