#include "engine/math/random.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/action_sequence.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <set>

#include <gmock/gmock.h>

namespace {

using namespace held_view;

/// The elephant wades out of the pool well within this.
constexpr int kMostFrames = 5 * 60 * 60;
constexpr int kPlayers = 2;
/// From the square's fight the players walk to the great spider, with nothing to shoot, for no
/// longer than this.
constexpr int kMostWalkToTheSpider = 5 * 60;

int32_t currentArea() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

bool promptsRun() {
    return g_pActionSequence && !g_pActionSequence->ready;
}

class ParkViews : public testing::TestWithParam<uint32_t> {};

// The village's view holds the players, their guns down, as they walk through it, and the square's
// steps wait for it. They get their guns back as they come into the square, stand there, and the
// spiders come down off its roofs and trees before their eyes: the square's fight is seen in the
// square, and over a short walk before the great spider comes back in the lane beyond, with
// nothing to shoot on the way. On the elephant, the view of the river ahead holds them as it wades
// down to the pool, and lets them go before the fish rise there. No enemy is in the picture while
// a view holds the players, and none hurts them then. How long the fights before take is down to
// the game's luck: a few games, not one.
TEST_P(ParkViews, WhatComesIsMetWhereThePlayersCanShootIt) {
    test::RunningGame game(
        {.launch = {.firstStage = kStage5, .singleStage = true}, .seed = GetParam()});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(kPlayers));
    test::SteeredPlayer first(game, 0);
    test::SteeredPlayer second(game, 1);
    std::set<int32_t> standsIn;
    std::set<int32_t> spidersSeenIn;
    std::set<int32_t> spiders;
    std::set<int32_t> seenWhileHeldIn;
    std::set<int32_t> hurtWhileHeldIn;
    std::set<int32_t> fishSeenIn;
    bool spiderReturned = false;
    int lastSquareSpider = 0;
    int walkToTheSpider = 0;
    float life[kPlayers] = {};
    int frame = 0;
    for (; frame < kMostFrames && currentArea() <= int32_t(park::kFishPool); ++frame) {
        second.steer();
        ASSERT_TRUE(first.play());
        ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        const int32_t area = currentArea();
        const bool prompting = promptsRun();
        if (!spiderReturned && prompting && area == int32_t(park::kSpiderReturnsArea)) {
            spiderReturned = true;
            walkToTheSpider = frame - lastSquareSpider;
        }
        const bool held = nobodyCanShoot(kPlayers) && !prompting;
        for (int32_t side = 0; side < kPlayers; ++side) {
            const acpPlayer* player = *PlayerAddr[side];
            const float now = player ? player->getLife() : 0;
            if (held && now < life[side]) {
                hurtWhileHeldIn.insert(area);
            }
            life[side] = now;
        }
        if (area < int32_t(park::kVillageArea)) {
            continue;
        }
        if (!spiderReturned && g_pVehicle && g_pVehicle->getCourseSpeed() == 0) {
            standsIn.insert(area);
        }
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy || !enemy->isAlive()) {
                continue;
            }
            const bool seen = isInView(*enemy);
            if (seen && held) {
                seenWhileHeldIn.insert(area);
            }
            if (seen && enemy->getKind() == kEnemyFishMicro) {
                fishSeenIn.insert(area);
            }
            if (!spiderReturned && enemy->getKind() == kEnemySpider5) {
                spiders.insert(enemy->getID());
                lastSquareSpider = frame;
                if (seen) {
                    spidersSeenIn.insert(area);
                }
            }
        }
    }
    ASSERT_LT(frame, kMostFrames) << "the elephant never wades out of the pool";
    EXPECT_TRUE(spiderReturned) << "the great spider never comes back";
    EXPECT_THAT(standsIn,
                testing::ElementsAre(int32_t(park::kSquareArea), int32_t(park::kSpiderReturnsArea)))
        << "the areas where the players stood before the great spider came back";
    EXPECT_THAT(spidersSeenIn, testing::ElementsAre(int32_t(park::kSquareArea)))
        << "the areas where the square's spiders were in the picture";
    EXPECT_EQ(spiders.size(), 4u) << "the square's spiders: two that throw themselves, two after";
    EXPECT_LE(walkToTheSpider, kMostWalkToTheSpider)
        << "frames from the square's last spider to the great spider's prompts";
    EXPECT_THAT(fishSeenIn, testing::Contains(int32_t(park::kFishPool)))
        << "the players never see the fish of the pool";
    EXPECT_THAT(seenWhileHeldIn, testing::IsEmpty())
        << "the areas where an enemy was in the picture while a view held the players";
    EXPECT_THAT(hurtWhileHeldIn, testing::IsEmpty())
        << "the areas where a player was hurt while a view held them";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ParkViews, testing::Values(_sRandom::kDefaultSeed, 1u, 2u, 3u));

} // namespace
