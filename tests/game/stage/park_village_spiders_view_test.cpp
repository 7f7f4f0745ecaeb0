#include "engine/math/scalar.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/enemy/spider/spider_base.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::kMostFrames;

constexpr int32_t kSquare = int32_t(park::kSquareArea);
/// The players hold their fire so long after they come into the square, as if they missed: the
/// first spiders are then still about when the second come out.
constexpr int kHeldFireFrames = 320;
/// The view rests a little below the horizon; following a spider that leaps at the players it may
/// look up some way, but not up into the sky over them.
constexpr float kMostPitchUpDegrees = 30;

/// What the players saw of one spider of the square while it went for them.
struct Attack {
    int frames = 0;
    int shown = 0; ///< Frames in which its centre was in the picture.
};

/// How far up the view looks, in degrees; below the horizon is negative.
float pitchUpDegrees() {
    return std::asin(std::clamp(-gEnemyManager_getViewMatrixInv().axisZ().y, -1.0f, 1.0f)) /
           _sMath::PI * 180;
}

bool isAttacking(const TEnemySpiderBase& spider) {
    return spider.getAIMode() == TEnemySpiderBase::AI_ATTACK ||
           spider.getAIMode() == TEnemySpiderBase::AI_MISSILE;
}

class ParkVillageSpiders : public testing::TestWithParam<stage_play::Game> {};

// The spiders of the village's square come at the players where they can see and shoot them. Two
// of them were curled up and thrown at the players, a throw that rises a hundred units as it
// leaves: it left the top of the picture at once, and the view, which follows a spider at the
// players, tipped up after it into the sky and the trees for the rest of its flight, some 60
// degrees up; one that had crouched beside and behind the players came at them over their heads.
// The players hold their fire for the square's first seconds, so that the first spiders go for them
// in every game.
TEST_P(ParkVillageSpiders, AttackWhereThePlayersSeeThem) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kSquare));

    std::map<const HVZEnemyBase*, Attack> attacks;
    float steepest = -90;
    for (int frame = 0; frame < kMostFrames && areaIndex() == kSquare; ++frame) {
        park.bot.act(park.game.cabinet);
        for (int side = 0; side < park.players && frame < kHeldFireFrames; ++side) {
            park.game.cabinet.setTrigger(side, false);
        }
        ASSERT_TRUE(park.game.runFrames(1));
        steepest = std::max(steepest, pitchUpDegrees());
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const auto* spider = dynamic_cast<const TEnemySpiderBase*>(enemy);
            if (!spider || enemy->getKind() != kEnemySpider5 || enemy->isDead() ||
                !enemy->isAlive() || !isAttacking(*spider)) {
                continue;
            }
            Attack& seen = attacks[enemy];
            ++seen.frames;
            seen.shown += EnemyView::isInScreen(enemy->getPosition(), 0) ? 1 : 0;
        }
    }
    ASSERT_GT(areaIndex(), kSquare) << "the players never came out of the square";
    EXPECT_LE(steepest, kMostPitchUpDegrees) << "the view looked up " << steepest << " degrees";
    int number = 0;
    for (const auto& [spider, seen] : attacks) {
        ++number;
        EXPECT_GE(seen.shown * 2, seen.frames)
            << "spider " << number << " was in the picture in " << seen.shown << " of the "
            << seen.frames << " frames in which it went for the players";
    }
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkVillageSpiders, stage_play::kGames,
                         stage_play::nameOf);

} // namespace
