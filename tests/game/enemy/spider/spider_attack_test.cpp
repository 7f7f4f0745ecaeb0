/*
 * Drives spiders frame by frame through the staged game and checks their attack, their waiting
 * places and their data tables. The attack test follows one spider of each listed kind from its
 * walk, through its jump, to the loss of life, and restores both players before the next kind. The
 * other two tests stand apart from it: one fills the waiting places with a crowd, the other reads
 * the type tables without spawning a spider. Conditions are polled under a frame limit, so a
 * spider that stalls fails its test and does not hang it.
 */
#include "game/core/game_param.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/bank_manager.h"
#include "tests/game/enemy/spider/spider_stage.h"

#include <optional>

namespace {

using test::SpiderStage;
using Spider = TEnemySpiderBase;

/// Pixels from its jump's target at which a spider may come to cling to the picture.
constexpr float kLandingSlack = 24;

/// Whether the current step carries the attack jump.
bool isJumping(const HVZEnemySOModule& so) {
    const SSequenceStep* step = so.getCurrentStep();
    // A null step counts as not jumping, so polling between sequences is harmless.
    return step && std::any_of(step->options.begin(), step->options.end(), [](const auto& option) {
               return option.kind == Spider::OPT_ATTACK_JUMP;
           });
}

TEST_F(SpiderStage, EachWalkingSpiderWalksUpJumpsAtTheScreenAndHitsOncePerAttack) {
    const struct {
        EnemyKind kind;
        float distance;
        // Zero for the kind that starts at 85: it is already within its 80 to 100 and may attack
        // without a step.
        float leastWalk;
        bool clings; ///< To the picture, where it jumped to; else it rides with the players.
    } kinds[] = {{kEnemySpider, 160, 20, true},
                 {kEnemySpider360, 160, 20, true},
                 {kEnemySpider360p, 160, 20, true},
                 // It attacks from 80 to 100 away, and otherwise closes in on the camera.
                 {kEnemySpider360amenbo, 85, 0, true},
                 {kEnemySpider5, 160, 20, true},
                 {kEnemySpiderWaterA, 160, 20, true},
                 {kEnemySpiderWaterB, 160, 20, false}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(HVZEnemyBase::getEnemyName(kind.kind));
        Spider* spider = spawnSpider(kind.kind, {20, 0, -kind.distance});
        ASSERT_NE(spider, nullptr);
        // Set-up is spread over frames, so the starting position is taken only once it has
        // finished.
        ASSERT_TRUE(stage.runUntil([&] { return spider->isInitialized(); }, 40));

        const _sVector3d start = spider->getPosition();
        ASSERT_TRUE(stage.runUntil([&] { return spider->getAIMode() == Spider::AI_ATTACK; }, 3000))
            << "mode " << spider->getAIMode();
        EXPECT_GE(distance(start, spider->getPosition()), kind.leastWalk)
            << "it walked by its clips";

        // Life and rate are both read before the blow, because the loss of life itself can change
        // the rate.
        const float lifeBefore = lifeOfPlayers();
        const float rate = g_GameParam.getPlayerDamageRate();
        int flightFrames = 0;
        std::optional<_sVector3d> landedOnScreen;
        const HVZEnemySOModule& so = spider->getModules().so;
        ASSERT_TRUE(stage.runUntil(
            [&] {
                const bool jumping = isJumping(so);
                // Catches the first poll after the jump step ends. It must run before the mode
                // check below, since the attack may end in that same frame.
                if (flightFrames > 0 && !jumping && !landedOnScreen)
                    landedOnScreen = EnemyView::project(spider->getPosition());
                flightFrames += jumping;
                return spider->getAIMode() != Spider::AI_ATTACK;
            },
            600));
        EXPECT_NEAR(flightFrames, Spider::s_iAttackFrameNumber, 2);
        const _sVector3d target = spider->getAttackScreenTarget();
        // The bounds are the attack rectangle, 100 pixels in from each edge of a 1360 by 768
        // picture.
        EXPECT_GE(target.x, 100);
        EXPECT_LE(target.x, 1260);
        EXPECT_GE(target.y, 100);
        EXPECT_LE(target.y, 668);
        // It clings to the picture where it jumped to, near enough for its blow to reach.
        ASSERT_TRUE(landedOnScreen);
        if (kind.clings) {
            EXPECT_NEAR(landedOnScreen->x, target.x, kLandingSlack);
            EXPECT_NEAR(landedOnScreen->y, target.y, kLandingSlack);
            EXPECT_NEAR(landedOnScreen->z, target.z, 1) << "its depth in the picture";
        }
        // Leaves time for a second hit to show: two would cost about twice the blow and break the
        // 1.2 bound, while a miss breaks the 0.8 one.
        stage.runFrames(30);
        // The game's difficulty scales the blow, and eases it while the players are hurt.
        const float blow = HVZEnemyParamTbl[kind.kind].attackDamage * rate;
        EXPECT_GT(lifeBefore - lifeOfPlayers(), 0.8f * blow);
        EXPECT_LT(lifeBefore - lifeOfPlayers(), 1.2f * blow) << "one hit";
        EXPECT_TRUE(spider->isAlive());
        spider->setTerminate(true);
        stage.runFrames(2);
        // Without the refill, the next kind would start against hurt players, whose blows are
        // eased.
        g_pPlayer1->plusLife(acpPlayer::kFullLife);
        g_pPlayer2->plusLife(acpPlayer::kFullLife);
    }
}

TEST_F(SpiderStage, TwentyOfTwentyOneSpidersHoldTheWaitingPlacesInTheOrderOfTheirMaking) {
    std::vector<Spider*> spiders;
    spiders.reserve(21);
    for (int i = 0; i < 21; ++i) {
        const int row = i / 7;
        // Three rows of seven, 12 apart: spider 20 is in row 2, column 6, at x 36 and z -324.
        spiders.push_back(
            spawnSpider(kEnemySpider, {float(i % 7) * 12 - 36, 0, -300 - float(row) * 12}));
    }
    stage.runFrames(20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(spiders[i]->getAttackPosIndex(), i) << i;
    // The last one made finds all twenty places taken.
    EXPECT_EQ(spiders[20]->getAttackPosIndex(), kNoAttackPosition);
    EXPECT_TRUE(spiders[20]->isAttackPosLocked());

    gEnemyManager_damageEnemy(1000, spiders[3]->getCenterPos(), 1);
    stage.runFrames(3);
    EXPECT_EQ(spiders[3]->getAttackPosIndex(), kNoAttackPosition) << "the dead give theirs up";
}

TEST_F(SpiderStage, EveryTableHoldsEverySequenceThatItsSpiderCanAskForAndItsFilesExist) {
    // The highest numbers that the code names, by type.
    constexpr size_t kLeast[] = {66, 62, 44, 67, 67, 67, 67};
    for (int32_t type = 0; type < Spider::TYPE_COUNT; ++type) {
        const SpiderTypeData& data = SpiderData[type];
        // A kind without a factory cannot be spawned, so its tables are not checked.
        if (!enemyKindEntry(data.kind).create)
            continue;
        // A size of 66 covers the sequence numbers 0 to 65.
        EXPECT_GE(data.sequences.size(), kLeast[type]) << type;
        size_t names = 0;
        // The name list carries no length: "END" must close it, and is not counted.
        while (std::string(data.sequenceNames[names]) != "END")
            ++names;
        EXPECT_EQ(names, data.sequences.size()) << type;
        EXPECT_NE(bankScene(data.model), nullptr) << type;
        for (const SAnimationTable& clip : data.animations)
            EXPECT_NE(bankAnimation(clip.file), nullptr) << clip.file;
        for (const SSequence& sequence : data.sequences) {
            EXPECT_GT(sequence.stepCount, 0) << type;
            // The cast turns a negative clip index into a huge one, so this single comparison
            // rejects both ends.
            for (int32_t i = 0; i < sequence.stepCount; ++i)
                EXPECT_LT(size_t(sequence.steps[i].animation), data.animations.size()) << type;
        }
    }
}

} // namespace
