#include "game/enemy/spider/spiders.h"
#include "game/player/player.h"
#include "tests/game/enemy/enemy_stage.h"

namespace {

using test::EnemyStage;
using Spider = TEnemySpiderBase;

float lifeOfPlayers() {
    return g_pPlayer1->getLife() + g_pPlayer2->getLife();
}

class SpiderStage : public EnemyStage {
protected:
    static Spider* spawnSpider(EnemyKind kind, const _sVector3d& offset) {
        return dynamic_cast<Spider*>(spawnEnemy({.kind = kind, .offset = offset}, 0));
    }
};

TEST_F(SpiderStage, ACommonSpiderWalksUpJumpsAtTheScreenAndHitsOncePerAttack) {
    Spider* spider = spawnSpider(kEnemySpider, {20, 0, -160});
    ASSERT_NE(spider, nullptr);
    const TaskHandle task = spider->getTaskID();
    ASSERT_TRUE(stage.runUntil([&] { return spider->isInitialized(); }, 30));

    const _sVector3d start = spider->getPosition();
    ASSERT_TRUE(stage.runUntil([&] { return spider->getAIMode() == Spider::AI_ATTACK; }, 3000))
        << Spider::getEnemyName(spider->getKind()) << " mode " << spider->getAIMode();
    EXPECT_GT(distance(start, spider->getPosition()), 20) << "it walked by its clips";

    const float lifeBefore = lifeOfPlayers();
    int flightFrames = 0;
    const HVZEnemySOModule& so = spider->getModules().so;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            const int32_t sequence = so.getCurrentSequence();
            flightFrames += sequence >= 19 && sequence <= 22;
            return spider->getAIMode() != Spider::AI_ATTACK;
        },
        600));
    EXPECT_NEAR(flightFrames, Spider::s_iAttackFrameNumber, 2);
    const _sVector3d target = spider->getAttackScreenTarget();
    EXPECT_GE(target.x, 100);
    EXPECT_LE(target.x, 1260);
    EXPECT_GE(target.y, 100);
    EXPECT_LE(target.y, 668);
    stage.runFrames(30);
    EXPECT_FLOAT_EQ(lifeBefore - lifeOfPlayers(), HVZEnemyParamTbl[kEnemySpider].attackDamage)
        << "one hit";
    EXPECT_NE(_sIdManager::get(task), nullptr);
    EXPECT_EQ(spider->getAIMode(), Spider::AI_TO_WAIT);
}

TEST_F(SpiderStage, TwentyOfTwentyOneSpidersHoldTheWaitingPlacesInTheOrderOfTheirMaking) {
    std::vector<Spider*> spiders;
    for (int i = 0; i < 21; ++i)
        spiders.push_back(
            spawnSpider(kEnemySpider, {float(i % 7) * 12 - 36, 0, -300 - float(i / 7) * 12}));
    stage.runFrames(20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(spiders[i]->getAttackPosIndex(), i) << i;
    EXPECT_EQ(spiders[20]->getAttackPosIndex(), kNoAttackPosition);
    EXPECT_TRUE(spiders[20]->isAttackPosLocked());

    gEnemyManager_damageEnemy(1000, spiders[3]->getCenterPos(), 1);
    stage.runFrames(3);
    EXPECT_EQ(spiders[3]->getAttackPosIndex(), kNoAttackPosition) << "the dead give theirs up";
}

TEST_F(SpiderStage, EveryTableHoldsEverySequenceThatItsSpiderCanAskFor) {
    // The highest numbers that the code names, by type.
    constexpr size_t kLeast[] = {66, 62, 44, 67, 67, 67, 67};
    for (int32_t type = 0; type < Spider::TYPE_COUNT; ++type) {
        const SpiderTypeData& data = SpiderData[type];
        if (!enemyKindEntry(data.kind).create)
            continue;
        EXPECT_GE(data.sequences.size(), kLeast[type]) << type;
        size_t names = 0;
        while (std::string(data.sequenceNames[names]) != "END")
            ++names;
        EXPECT_EQ(names, data.sequences.size()) << type;
        for (const SSequence& sequence : data.sequences) {
            EXPECT_GT(sequence.stepCount, 0) << type;
            for (int32_t i = 0; i < sequence.stepCount; ++i)
                EXPECT_LT(size_t(sequence.steps[i].animation), data.animations.size()) << type;
        }
    }
}

} // namespace
