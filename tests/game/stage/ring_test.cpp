#include "content/kit/modelling.h"
#include "game/collision/check_module.h"
#include "game/core/console.h"
#include "game/enemy/enemy_registry.h"
#include "game/player/vehicle.h"
#include "game/stage/stage_manager.h"
#include "tests/support/near.h"
#include "tests/support/small_stage.h"

#include <map>

#include <gmock/gmock.h>

namespace {

using test::SmallStage;
using testing::ElementsAre;

/// Joints are stored to 16 bits a component, and the error grows along a chain.
constexpr float kChainTolerance = 2.0f;

std::string areaName(int32_t ringOffset) {
    const char* name = g_pStageManager->get_area_name(ringOffset);
    return name ? name : "-";
}

std::vector<std::string> areasAhead() {
    return {areaName(0), areaName(1), areaName(2), areaName(3)};
}

const _sMatrix34& matrixAt(int32_t ringOffset) {
    return g_pStageManager->getStageAreaDataPtr(ringOffset)->offsetMatrix;
}

/// gate, then the loop of left, right and bend, which each leave for home; then end.
class LoopedStage : public testing::Test, public SmallStage {
protected:
    LoopedStage() {
        add("gate", 0);
        Area left = add("left", -120);
        Area right = add("right", 60);
        Area bend = add("bend", 150);
        bend.plan.leadsTo(left.plan);
        Area home = add("home", -40);
        add("end", 0);
        for (Area* area : {&left, &right, &bend}) {
            area->plan.exitsTo(home.plan);
        }
        loopStart.emplace(left.plan);
    }

    Area add(const std::string& part, float sideways) {
        Area area = addArea(part, kit::Path({{0, 0, 0}, {0, 0, -150}, {sideways, 0, -350}}));
        joints[part] = area.set.joint();
        return area;
    }

    void advance(int areas) {
        while (areas-- > 0) {
            ASSERT_TRUE(g_pStageManager->nextArea());
            runFrames(2);
        }
    }

    std::map<std::string, _sMatrix34> joints;
    std::optional<AreaBuilder> loopStart;
};

TEST_F(LoopedStage, RidingPlacesEachAreaAtTheEndOfTheOneBefore) {
    start();
    EXPECT_THAT(areasAhead(), ElementsAre("gate", "left", "right", "bend"));
    EXPECT_EQ(areaName(-1), "-");
    EXPECT_EQ(areaName(4), "-");
    const AreaId firstId = g_pStageManager->getStageAreaDataPtr(1)->areaId;

    g_pVehicle->setTgtSpeed(216 * 10, 0);
    _sMatrix34 expected;
    for (int change = 0; change < 20; ++change) {
        expected *= joints[areaName(0)];
        const int32_t ringIndex = g_pStageManager->getRingIndex();
        ASSERT_TRUE(runUntil([&] {
            EXPECT_LT(g_pVehicle->getVelocity().length(), 12.0f) << "the ride jumped";
            return g_pStageManager->getRingIndex() != ringIndex;
        }));
        EXPECT_TRUE(test::near(matrixAt(0), expected, kChainTolerance)) << change;
        EXPECT_TRUE(test::near(matrixAt(1), matrixAt(0) * joints[areaName(0)], 0.1f));
    }
    EXPECT_EQ(g_pStageManager->getOffsetMatrixByAreaID(firstId), _sMatrix34::unit);
}

TEST_F(LoopedStage, StartingInTheMiddleLaysOutTheAreasBehind) {
    start(0, 2);
    EXPECT_EQ(matrixAt(0), _sMatrix34::unit);
    EXPECT_EQ(areaName(-2), "gate");
    EXPECT_TRUE(test::near(matrixAt(-2) * joints["gate"] * joints["left"], matrixAt(0), 0.1f));
}

TEST_F(LoopedStage, ACourseChangeTakesTheFirstExitThatIsStillOpen) {
    start(0, 1);
    g_pVehicle->setFrame(0.95f * g_pVehicle->getCourseLength());
    g_pStageManager->course_change(1);
    runFrames(1);
    EXPECT_THAT(areasAhead(), ElementsAre("left", "right", "home", "end"));

    g_pVehicle->setFrame(0);
    g_pStageManager->course_change(1);
    runFrames(1);
    EXPECT_THAT(areasAhead(), ElementsAre("left", "home", "end", "-"));

    advance(2);
    g_pStageManager->course_change(1);
    runFrames(1);
    EXPECT_FALSE(g_pStageManager->nextArea());
    EXPECT_EQ(areaName(0), "end");
}

TEST_F(LoopedStage, TheCountdownEndsTheLoopWithEnemiesAlive) {
    loopStart->script().loopUntilCleared(7);
    start(0, 1);
    for (int change = 1; change <= 7; ++change) {
        spawnEnemy({.kind = kEnemySample, .offset = {0, 10, -100}}, 0);
        runFrames(1);
        EXPECT_EQ(g_pStageManager->getStepCount(), 1);
        advance(1);
        EXPECT_EQ(areaName(1) == "home", change == 7);
    }
    EXPECT_EQ(g_pStageManager->getStepCount(), 0);
}

TEST_F(LoopedStage, TheCountdownEndsTheLoopAtOnceWithoutEnemies) {
    loopStart->script().loopUntilCleared(7);
    start(0, 1);
    advance(1);
    EXPECT_EQ(areaName(1), "home");
}

TEST_F(LoopedStage, RebasingKeepsTheAreasTogetherAndTheLandUnderTheRide) {
    start();
    advance(3);
    g_pVehicle->setFrame(100);
    const _sMatrix34 back = matrixAt(0).inverse();
    const _sMatrix34 behind = back * matrixAt(-2);
    const _sMatrix34 ahead = back * matrixAt(3);
    g_pStageManager->resetAreaData();
    EXPECT_EQ(matrixAt(0), _sMatrix34::unit);
    EXPECT_TRUE(test::near(matrixAt(-2), behind, 0.1f));
    EXPECT_TRUE(test::near(matrixAt(3), ahead, 0.1f));
    runFrames(2);
    EXPECT_NEAR(g_pVehicle->getPos().z, -100, 2);
    EXPECT_TRUE(hvzGetCollisionL({0, -10, -100}, {0, 10, -100}, colli::kLand));
}

TEST(StageManager, TheLastStageStartsTurnedRound) {
    SmallStage stage(kStage6);
    stage.start();
    EXPECT_TRUE(test::near(currentAreaMatrix().axisZ(), {0, 0, -1}));
}

TEST(StageManager, SurvivesABadStartAndMissingFiles) {
    for (const auto& [number, area] : {std::pair{-1, 0}, {9, 0}, {kStage4, 0}, {kStage1, 99}}) {
        HVZStageManager manager;
        EXPECT_FALSE(manager.init(number, area));
        manager.exec();
        EXPECT_FALSE(manager.nextArea());
    }
    SmallStage stage;
    stage.plan().area("nowhere").script().speed(216, 0);
    stage.addArea("somewhere");
    stage.start();
    stage.runFrames(5);
    EXPECT_EQ(g_pStageManager->getStageAreaDataPtr(1)->offsetMatrix, _sMatrix34::unit);
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), testing::Contains("st0_nowhere.oxa"));
}

TEST(StageManager, DrawsTheShownAreasAndAStandInForTheNext) {
    SmallStage stage;
    const kit::Look glowing = {.lit = false};
    stage.addArea("near").set.model(kit::box({60, 60, 1}, kit::kCobalt).moved({-60, 30, -200}),
                                    glowing);
    SmallStage::Area far = stage.addArea("far");
    far.set.model(kit::box({200, 200, 1}, kit::kLemon).moved({0, 100, -10}), glowing);
    far.plan.seenFromAfar({{{{-99, 200, 0}, {-99, 0, 0}, {99, 200, 0}, {99, 0, 0}}}, "wall"});
    kit::SceneBuilder pictures("pictures");
    pictures.addTexture("wall", kit::Image(4, 4, _sColor8::red));
    stage.files.add(content::Bank::None, "dds_stage01.zfo", pictures.bytes());
    stage.start();

    const auto colourAhead = [&] {
        stage.runFrames(3);
        return stage.draw().at(680, 250);
    };
    const _sColor8 scenery = colourAhead();
    EXPECT_TRUE(scenery.r > 150 && scenery.g > 150 && scenery.b < 130);

    g_pStageManager->setDisp(1, 0, false, true);
    const _sColor8 sky = colourAhead();
    EXPECT_GT(sky.b, 130);

    const SM_EVENT_DATA_TBL show = {
        .name = event_module::kStageDisp, .parameters = {1, 0, 1}, .kind = kEventNormal};
    g_pStageManager->call_event(&show);
    const _sColor8 standIn = colourAhead();
    EXPECT_TRUE(standIn.r > 150 && standIn.g < 100);
    EXPECT_TRUE(g_pStageManager->showsFarModels());

    const float inTheMiddle[] = {60, 0, 50, 0};
    g_pStageManager->FakeBGDispBegin(0, inTheMiddle);
    const _sColor8 backdrop = colourAhead();
    EXPECT_TRUE(backdrop.b > 150 && backdrop.r < 110);
}

} // namespace
