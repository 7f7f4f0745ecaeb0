#include "game/enemy/aimode/enemy_dango.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/stage_play.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::Game;

/// The white bug comes at the players where the rumble is heard, before the door room.
constexpr int32_t kRumble = int32_t(cave::kFallsArea) + 1;
constexpr int kWatchedFrames = 60 * 60;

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

INSTANTIATE_TEST_SUITE_P(Games, CaveWhiteBug, stage_play::kGames, stage_play::nameOf);
