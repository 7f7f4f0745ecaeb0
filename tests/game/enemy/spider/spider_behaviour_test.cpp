#include "engine/runtime/system.h"
#include "game/enemy/spider/water_spider_c.h"
#include "game/score/effect_bridge.h"
#include "tests/game/enemy/spider/spider_stage.h"
#include "tests/support/screenshot.h"

#include <set>

namespace {

using test::SpiderStage;
using Spider = TEnemySpiderBase;

TEST(SpiderStatics, TheAttackRectangleFollowsTheWindow) {
    const uint32_t width = _sSystem::ulWindowSizeX, height = _sSystem::ulWindowSizeY;
    _sSystem::ulWindowSizeX = 1920;
    _sSystem::ulWindowSizeY = 1080;
    Spider::initStaticValue();
    EXPECT_NEAR(Spider::s_fAttackPosSX, 141.18f, 0.01f);
    EXPECT_NEAR(Spider::s_fAttackPosSY, 140.63f, 0.01f);
    EXPECT_NEAR(Spider::s_fAttackPosEX, 1778.82f, 0.01f);
    EXPECT_NEAR(Spider::s_fAttackPosEY, 939.38f, 0.01f);
    _sSystem::ulWindowSizeX = width;
    _sSystem::ulWindowSizeY = height;
    Spider::initStaticValue();
    EXPECT_FLOAT_EQ(Spider::s_fAttackPosSX, 100);
    EXPECT_FLOAT_EQ(Spider::s_fAttackPosEY, 668);
}

TEST(SpiderCommands, AGoToOrderDrawsItsArrangementIndexFromItsRange) {
    const int32_t fixed[] = {0, 5};
    const float anyRange[] = {0, 4};
    EXPECT_EQ(EnemySpider_getArrangeIndex(fixed, anyRange), 5);

    const int32_t fromThree[] = {0, -3};
    std::set<int32_t> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(EnemySpider_getArrangeIndex(fromThree, anyRange));
    EXPECT_EQ(drawn, (std::set<int32_t>{3, 4, 5, 6}));

    // An empty range would divide by zero.
    const float noRange[] = {0, 0};
    EXPECT_EQ(EnemySpider_getArrangeIndex(fromThree, noRange), 3);
}

TEST_F(SpiderStage, AHitTurnsACommonSpiderAwayAndIntoADamagePose) {
    Spider* spider = readySpider(kEnemySpider, {0, 0, -160});
    stage.runFrames(20);
    const _sVector3d front = spider->getModules().so.getVecFront();
    gEnemyManager_damageEnemy(5, nullptr, 0);
    stage.runFrames(2);
    // Without a shot's flight the hit counts as from the right.
    EXPECT_EQ(spider->getPoseSequence(), 2);
    const int32_t sequence = spider->getModules().so.getCurrentSequence();
    EXPECT_GE(sequence, 34);
    EXPECT_LE(sequence, 39);
    const _sVector3d turned = spider->getModules().so.getVecFront();
    EXPECT_NEAR(
        std::acos(std::clamp(dot(front.horizontal().normalized(), turned.horizontal().normalized()),
                             -1.0f, 1.0f)),
        40 * 0.017453292f, 0.12f);
}

TEST_F(SpiderStage, ADeadSpiderFallsTumblingAndGivesUpItsPlace) {
    Spider* spider = readySpider(kEnemySpider, {0, 0, -120});
    stage.runFrames(10);
    ASSERT_NE(spider->getAttackPosIndex(), kNoAttackPosition);
    const TaskHandle task = spider->getTaskID();
    gEnemyManager_damageEnemy(1000, nullptr, 0);
    stage.runFrames(2);
    EXPECT_EQ(spider->getAIMode(), Spider::AI_DEATH);
    EXPECT_EQ(spider->getAttackPosIndex(), kNoAttackPosition);
    const int32_t sequence = spider->getModules().so.getCurrentSequence();
    EXPECT_TRUE(sequence == 64 || sequence == 65) << sequence;
    EXPECT_TRUE(stage.runUntil([&] { return hasEnded(task); }, 700));
}

TEST_F(SpiderStage, DeathHeightsEndOnlyTheSpidersOfThe360AndCaveKinds) {
    Spider* common = readySpider(kEnemySpider, {-20, 0, -150});
    Spider* camel = readySpider(kEnemySpider360, {20, 0, -150});
    const TaskHandle commonTask = common->getTaskID(), camelTask = camel->getTaskID();
    command({6}, {-1, -20}); // the ground at 0 is above the upper limit
    stage.runFrames(2);
    EXPECT_TRUE(hasEnded(camelTask));
    EXPECT_FALSE(hasEnded(commonTask));
}

TEST_F(SpiderStage, SetUpAtOnceASpiderIsCompleteWhenItsFactoryReturns) {
    command({5, 1});
    Spider* spider = spawnSpider(kEnemySpiderWaterA, {0, 0, -120});
    EXPECT_TRUE(spider->isInitialized());
    EXPECT_EQ(spider->getPoseSequence(), 4);
    command({5, 0});
    Spider* later = spawnSpider(kEnemySpider360, {0, 0, -120});
    EXPECT_FALSE(later->isInitialized());
}

TEST_F(SpiderStage, A360SpiderCarriesOutItsOrdersInTurn) {
    Spider* spider = readySpider(kEnemySpider360, {0, 0, -150});
    const _sVector3d goal = spider->getPosition() + _sVector3d{20, 0, 30};
    spider->queueCommand({Spider::SCommand::kGoTo, goal});
    spider->queueCommand({Spider::SCommand::kAttack, {}});
    stage.runFrames(1);
    EXPECT_EQ(spider->getAIMode(), Spider::AI_MOVE_TO_TARGET);
    ASSERT_TRUE(
        stage.runUntil([&] { return spider->getAIMode() != Spider::AI_MOVE_TO_TARGET; }, 900));
    // On the screen and admitted, it leaves "ATTACK_WAIT" in the frame that enters it.
    EXPECT_TRUE(spider->getAIMode() == Spider::AI_ATTACK_WAIT ||
                spider->getAIMode() == Spider::AI_ATTACK)
        << spider->getAIMode();
    EXPECT_TRUE(spider->getCommands().empty());
    EXPECT_LT(distance(spider->getPosition(), goal), 12);

    // A wait order blocks all behind it.
    Spider* waiting = readySpider(kEnemySpider360p, {-30, 0, -150});
    waiting->queueCommand({Spider::SCommand::kWait, {}});
    waiting->queueCommand({Spider::SCommand::kGoTo, goal});
    stage.runFrames(60);
    EXPECT_EQ(waiting->getAIMode(), Spider::AI_WAIT);
    EXPECT_EQ(waiting->getCommands().size(), 2u);
}

// A spider turns toward its way by a bounded angle a frame. Sent to a point close beside it, inside
// the bend that it walks at its pace with its turn at the most, it walked round the point, away
// from it and back, three times as far off as it began, and came to it only as its turn grew with
// the time in its way; beside the players that bend took it through their eye. It turns to the
// point where it stands, and then walks to it.
TEST_F(SpiderStage, A360SpiderTurnsWhereItStandsToAPointThatItCannotMakeAtItsPace) {
    /// Its first step, before it has a pace to go by.
    constexpr float kFirstStep = 2;
    for (const EnemyKind kind : {kEnemySpider360, kEnemySpider360p}) {
        SCOPED_TRACE(kind);
        Spider* spider = readySpider(kind, {0, 0, -150});
        const HVZEnemySOModule& so = spider->getModules().so;
        const _sVector3d goal = spider->getPosition() + so.getVecLeft() * 16 + so.getVecFront() * 4;
        spider->queueCommand({Spider::SCommand::kGoTo, goal});
        stage.runFrames(1);
        ASSERT_EQ(spider->getAIMode(), Spider::AI_MOVE_TO_TARGET);
        const float start = distance(spider->getPosition(), goal);
        float farthest = start;
        int frames = 0;
        for (; frames < 300 && spider->getAIMode() == Spider::AI_MOVE_TO_TARGET; ++frames) {
            stage.runFrames(1);
            farthest = std::max(farthest, distance(spider->getPosition(), goal));
        }
        EXPECT_LT(frames, 60) << "frames on its way";
        EXPECT_LE(farthest, start + kFirstStep) << "the farthest that it went from the point";
        gEnemyManager_damageEnemy(100000, nullptr, 0);
        stage.runFrames(2);
    }
}

TEST_F(SpiderStage, AStage5SpiderFlungAsAMissileHitsOnceAndEnds) {
    Spider* early = spawnSpider(kEnemySpider5, {20, 0, -100});
    command({12}); // still being set up: it has no model to follow yet
    EXPECT_NE(early->getAIMode(), Spider::AI_MISSILE);

    Spider* spider = readySpider(kEnemySpider5, {0, 0, -100});
    ASSERT_TRUE(stage.runUntil([&] { return early->isInitialized(); }, 40));
    spider->getModules().life.life = 40;
    const TaskHandle task = spider->getTaskID();
    const float lifeBefore = lifeOfPlayers();
    spider->setAIModeMissile();
    EXPECT_EQ(spider->getAIMode(), Spider::AI_MISSILE);
    EXPECT_EQ(spider->getLife(), 25);
    EXPECT_EQ(spider->getSight().get_sight_type(0), 2);
    EXPECT_TRUE(stage.runUntil([&] { return hasEnded(task); }, 200));
    stage.runFrames(10);
    EXPECT_LT(lifeOfPlayers(), lifeBefore);
}

TEST_F(SpiderStage, WaterSpiderCFacesAheadAndGivesBackItsVoice) {
    TEnemySpiderWC::EnemySpiderWC_Group = 7; // no such group: its table is not read
    TEnemySpiderWC::EnemySpiderWC_Index = 0;
    auto* spider = dynamic_cast<TEnemySpiderWC*>(new_EnemySpiderWC(
        _sMatrix34::rotationY(1.0f) * _sMatrix34::fromTranslation({0, 0, -80}), nullptr));
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ(TEnemySpiderWC::EnemySpiderWC_Group, -1);
    EXPECT_EQ(TEnemySpiderWC::EnemySpiderWC_Index, -1);
    stage.runFrames(3);
    const _sVector3d front = spider->getModules().so.getVecFront();
    EXPECT_NEAR(front.z, 1, 1e-4f);
    const int32_t voice = spider->getVoice();
    ASSERT_NE(voice, -1);
    spider->setTerminate(true);
    stage.runFrames(2);
    auto* next = dynamic_cast<TEnemySpiderWC*>(new_EnemySpiderWC(_sVector3d{0, 0, -80}, nullptr));
    EXPECT_EQ(next->getVoice(), voice) << "the first one's voice is free again";
}

} // namespace

namespace {

TEST_F(SpiderStage, AnAppearingSpiderHoldsStillUntilItHasBeenSeenForThirtyFrames) {
    constexpr int32_t kAppearWait = 53;
    Spider* spider = dynamic_cast<Spider*>(
        spawnEnemy({.kind = kEnemySpider, .offset = {0, 0, -120}, .sequence = kAppearWait}, 0));
    ASSERT_TRUE(stage.runUntil([&] { return spider->isInitialized(); }, 40));
    const HVZEnemySOModule& so = spider->getModules().so;
    EXPECT_EQ(so.getCurrentSequence(), kAppearWait) << "its options were kept";
    EXPECT_EQ(spider->getAIMode(), Spider::AI_APPEAR);
    stage.runFrames(1);
    int held = 1;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            held += so.getFrameSpeed() == 0;
            return so.getFrameSpeed() > 0;
        },
        100));
    EXPECT_EQ(held, 31);
    ASSERT_TRUE(stage.runUntil([&] { return spider->getAIMode() != Spider::AI_APPEAR; }, 200));
    EXPECT_EQ(spider->getAIMode(), Spider::AI_TO_WAIT);
}

} // namespace

namespace {

bool isCatching(const HVZEnemySOModule& so) {
    const int32_t sequence = so.getCurrentSequence();
    return sequence >= 19 && sequence <= 22;
}

TEST_F(SpiderStage, HitEarlyInItsCatchACommonSpiderFliesOnAndNeverFlashesAgain) {
    Spider* walker = readySpider(kEnemySpider, {-60, 0, -220});
    stage.runFrames(10);
    gEnemyManager_damageEnemy(1, walker->getCenterPos(), 1);
    stage.runFrames(1);
    EXPECT_TRUE(walker->getModules().so.isFlashing()) << "a hit outside an attack shows";
    walker->setTerminate(true);

    Spider* spider = readySpider(kEnemySpider, {20, 0, -160});
    const HVZEnemySOModule& so = spider->getModules().so;
    ASSERT_GT(spider->getLife(), 3);
    ASSERT_TRUE(stage.runUntil(
        [&] { return isCatching(so) && so.getCurrentFrame() < 0.3f * so.getFrameCount(); }, 3000));
    const int32_t catching = so.getCurrentSequence();
    const int32_t pose = spider->getPoseSequence();
    gEnemyManager_damageEnemy(1, spider->getCenterPos(), 1);
    stage.runFrames(1);
    EXPECT_EQ(so.getCurrentSequence(), catching) << "the jump goes on";
    EXPECT_EQ(spider->getPoseSequence(), pose);
    EXPECT_EQ(spider->getAIMode(), Spider::AI_ATTACK);
    EXPECT_FALSE(so.isFlashing());

    // Once hit so, it never flashes again, in an attack or out of it.
    ASSERT_TRUE(stage.runUntil([&] { return spider->getAIMode() != Spider::AI_ATTACK; }, 600));
    stage.runFrames(5);
    gEnemyManager_damageEnemy(1, spider->getCenterPos(), 1);
    stage.runFrames(1);
    EXPECT_TRUE(spider->isAlive());
    EXPECT_FALSE(so.isFlashing());
}

TEST_F(SpiderStage, AMissileWaitsUnmovedByShotsAndTakesItsMarkerAlongWhenItEnds) {
    Spider* spider = readySpider(kEnemySpider5, {0, 0, -100});
    stage.runFrames(5);
    spider->setMissileWait(0);
    const _sVector3d front = spider->getModules().so.getVecFront();
    const int32_t pose = spider->getPoseSequence();
    gEnemyManager_damageEnemy(1, spider->getCenterPos(), 1);
    stage.runFrames(1);
    EXPECT_GT(dot(front, spider->getModules().so.getVecFront()), 0.999f) << "no turn";
    EXPECT_EQ(spider->getPoseSequence(), pose);

    // Shot down on the way, its marker goes with its life.
    spider->setAIModeMissile();
    stage.runFrames(10);
    EXPECT_TRUE(spider->getSight().isON());
    gEnemyManager_damageEnemy(1000, spider->getCenterPos(), 1);
    stage.runFrames(1);
    EXPECT_TRUE(spider->isDead());
    EXPECT_EQ(spider->getSight().getSightNum(), 0);

    // Ended on the way, it leaves no marker's effects behind.
    const int32_t taken = g_pFandrell->countTakenSlots();
    Spider* other = readySpider(kEnemySpider5, {10, 0, -100});
    other->setAIModeMissile();
    stage.runFrames(10);
    EXPECT_GT(g_pFandrell->countTakenSlots(), taken);
    other->setTerminate(true);
    stage.runFrames(2);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), taken);
}

} // namespace

namespace {

TEST_F(SpiderStage, BeyondItsDrawingDistanceA360SpiderShowsOnlyItsEyesButAStage5OneItsBody) {
    auto* camel = dynamic_cast<TEnemySpider360*>(readySpider(kEnemySpider360, {30, 0, -200}));
    auto* stage5 = dynamic_cast<TEnemySpider360*>(readySpider(kEnemySpider5, {-30, 0, -200}));
    ASSERT_TRUE(camel && stage5);
    const float lod = TEnemySpider360::s_fLODDistance;
    for (const float margin : {-3.0f, 3.0f}) {
        TEnemySpider360::s_fLODDistance = std::sqrt(camel->getSqDistToCamera()) + margin;
        stage.runFrames(1);
        EXPECT_EQ(camel->drewFarModel(), margin < 0) << margin;
        TEnemySpider360::s_fLODDistance = 1;
        stage.runFrames(1);
        EXPECT_FALSE(stage5->drewFarModel());
    }
    TEnemySpider360::s_fLODDistance = lod;
}

} // namespace

namespace {

TEST_F(SpiderStage, AShotTurnsASpiderAwayAndPicksTheDamagePoseOfItsSide) {
    const struct {
        EnemyKind kind;
        int32_t poseFromRight, poseFromLeft;
    } kinds[] = {{kEnemySpider, 2, 3}, {kEnemySpider360, 6, 7}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(HVZEnemyBase::getEnemyName(kind.kind));
        std::set<int32_t> poses;
        for (const float x : {-30.0f, 30.0f}) {
            Spider* spider = readySpider(kind.kind, {x, 0, -110});
            const float life = spider->getLife();
            _sVector3d left;
            stage.cabinet.setTrigger(0, true);
            ASSERT_TRUE(stage.runUntil(
                [&] {
                    if (spider->getLife() < life)
                        return true;
                    left = spider->getModules().so.getVecLeft();
                    const _sVector3d sight = EnemyView::project(*spider->getCenterPos());
                    stage.cabinet.aim(0, sight.x, sight.y);
                    return false;
                },
                120));
            stage.cabinet.setTrigger(0, false);
            const bool fromLeft = dot(spider->collision.getHitVector(), left) > 0;
            EXPECT_EQ(spider->getPoseSequence(), fromLeft ? kind.poseFromLeft : kind.poseFromRight)
                << x;
            poses.insert(spider->getPoseSequence());
            spider->setTerminate(true);
            stage.runFrames(2);
        }
        EXPECT_EQ(poses.size(), 2u) << "a shot from either side";
    }
}

/// The motion speed that lets a spider keep up with the ride counts on a walk of this pace, in the
/// world, whatever size the game draws the kind at. The walk's own motion is measured, without
/// the sway that pushes the 360 family on besides.
TEST_F(SpiderStage, EachSpidersWalkCoversItsPaceAFrameAtEachFrameSpeed) {
    constexpr float kPace = 1.2037038f;
    const struct {
        EnemyKind kind;
        int32_t walk;
    } kinds[] = {{kEnemySpider, 1},           {kEnemySpider360, 4},    {kEnemySpider360p, 4},
                 {kEnemySpider360amenbo, 10}, {kEnemySpiderWaterA, 4}, {kEnemySpider5, 4}};
    for (const auto& entry : kinds) {
        const EnemyKind kind = entry.kind;
        const int32_t walk = entry.walk; // a lambda below reads it: not a structured binding
        SCOPED_TRACE(kind);
        Spider* spider = readySpider(kind, {0, 0, -300});
        const HVZEnemySOModule& so = spider->getModules().so;
        ASSERT_TRUE(stage.runUntil([&] { return so.getCurrentSequence() == walk; }, 200));
        float travelled = 0;
        float played = 0;
        for (int frame = 0; frame < 44 && so.getCurrentSequence() == walk; ++frame) {
            const float speed = so.getFrameSpeed();
            stage.runFrames(1);
            const _sVector3d step =
                so.getWorldMatrix().transformDirection(so.getRootMotion().translation());
            travelled += step.horizontal().length();
            played += speed;
        }
        ASSERT_GT(played, 10) << "it walked for too short a time";
        EXPECT_NEAR(travelled / played, kPace, 0.1f * kPace);
        gEnemyManager_damageEnemy(100000, nullptr, 0);
        stage.runFrames(2);
    }
}

} // namespace

namespace {

// The stage's order to send away the spiders that are out of view keeps one that stands just past
// the edge of the picture with its legs in it, drawn there, until it is wholly out of the picture;
// one wholly beyond the edge goes at once.
TEST_F(SpiderStage, SentAwayOutOfViewASpiderStaysWhileItsLegsAreInThePicture) {
    constexpr float kDepth = 100;
    // How far to the right the middle of a spider at that depth leaves the picture.
    float edge = 0;
    while (EnemyView::isInScreen(placeAt({edge, 0, -kDepth}).translation(), 1.0f))
        edge += 0.5f;
    command({5, 1});
    Spider* partly = spawnSpider(kEnemySpider, {edge + 3, 0, -kDepth});
    Spider* wholly = spawnSpider(kEnemySpider, {-edge - 40, 0, -kDepth});
    command({5, 0});
    stage.runFrames(2);
    // Pixels of the whole picture that the spider changes.
    const auto drawnPixels = [&](Spider* spider) {
        const test::Screenshot with = stage.draw();
        spider->drawEnabled = false;
        stage.runFrames(1);
        const test::Screenshot without = stage.draw();
        spider->drawEnabled = true;
        stage.runFrames(1);
        return with.differingAround(without, with.width() / 2, with.height() / 2, with.width());
    };
    EXPECT_GT(drawnPixels(partly), 2000);

    const TaskHandle partlyTask = partly->getTaskID(), whollyTask = wholly->getTaskID();
    ASSERT_FALSE(EnemyView::isInScreen(partly->getPosition(), 1.0f)) << "its middle is out";
    command({7});
    stage.runFrames(2);
    EXPECT_TRUE(hasEnded(whollyTask));
    ASSERT_FALSE(hasEnded(partlyTask));
    EXPECT_GT(drawnPixels(partly), 2000);
    // Carried where the other stood, wholly out of the picture, it goes.
    partly->getModules().move.setPosition(placeAt({-edge - 40, 0, -kDepth}).translation());
    EXPECT_TRUE(stage.runUntil([&] { return hasEnded(partlyTask); }, 3));
}

} // namespace
