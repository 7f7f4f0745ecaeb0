/*
 * Plans small stages, starts them in a running engine and checks, through `g_pStageManager`, which
 * areas the ring holds round the current one and where their offset matrices put them. Ring offset
 * 0 is the current area, negative offsets lie behind it and positive ones ahead. Plans and scripts
 * are filled in before `start()`; after it the tests ride, step or rebase the ring and let frames
 * pass before they look again. The later tests also read drawn pixels and the errors and absent
 * files that the console gathers.
 */
#include "anim/anim_database.h"
#include "content/kit/clip_builder.h"
#include "content/kit/modelling.h"
#include "content/kit/motion/clips.h"
#include "game/collision/check_module.h"
#include "game/core/console.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/enemy_registry.h"
#include "game/player/vehicle.h"
#include "game/stage/bank_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_ratio.h"
#include "tests/support/archive.h"
#include "tests/support/near.h"
#include "tests/support/running_engine.h"
#include "tests/support/small_stage.h"

#include <limits>
#include <map>

#include <gmock/gmock.h>

namespace {

using test::SmallStage;
using testing::ElementsAre;

/// Joints are stored to 16 bits a component, and the error grows along a chain.
constexpr float kChainTolerance = 2.0f;

// A null name becomes "-", so that a list of areas can be compared even where it runs past the end
// of the ring.
std::string areaName(int32_t ringOffset) {
    const char* name = g_pStageManager->get_area_name(ringOffset);
    return name ? name : "-";
}

std::vector<std::string> areasAhead() {
    return {areaName(0), areaName(1), areaName(2), areaName(3)};
}

// The reference reaches into the stage's own area data: whatever must outlast a move of the ring
// has to be copied or multiplied out first. The pointer is not tested, so the offset must be one
// that the ring holds.
const _sMatrix34& matrixAt(int32_t ringOffset) {
    return g_pStageManager->getStageAreaDataPtr(ringOffset)->offsetMatrix;
}

/// gate, then the loop of left, right and bend, which each leave for home; then end.
class LoopedStage : public testing::Test, public SmallStage {
protected:
    // The order of the `add` calls is the order of the course and gives the area numbers that
    // `start` takes: gate 0, left 1, right 2, bend 3, home 4, end 5. Without the lead from bend
    // back to left, the course would run straight on to home.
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
        // Kept so that a test can still add to the script of left, the loop's first area, before
        // it calls `start()`.
        loopStart.emplace(left.plan);
    }

    // The path ends `sideways` off its first line, so the three parts of the loop have different
    // joints and a matrix chained in the wrong order shows up.
    Area add(const std::string& part, float sideways) {
        Area area = addArea(part, kit::Path({{0, 0, 0}, {0, 0, -150}, {sideways, 0, -350}}));
        joints[part] = area.set.joint();
        return area;
    }

    // A failed `ASSERT_TRUE` leaves this helper but not the test that called it, which goes on
    // from the area reached.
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
        // Taken before the change, while offset 0 is still the area about to be left. After the
        // first change `expected` is gate's joint, after the second gate's times left's, and so on
        // round the loop.
        expected *= joints[areaName(0)];
        const int32_t ringIndex = g_pStageManager->getRingIndex();
        ASSERT_TRUE(runUntil([&] {
            EXPECT_LT(g_pVehicle->getVelocity().length(), 12.0f) << "the ride jumped";
            return g_pStageManager->getRingIndex() != ringIndex;
        }));
        // This compares with the whole chain since the start, hence the wide tolerance; the next
        // check spans a single joint and can be strict.
        EXPECT_TRUE(test::near(matrixAt(0), expected, kChainTolerance)) << change;
        EXPECT_TRUE(test::near(matrixAt(1), matrixAt(0) * joints[areaName(0)], 0.1f));
    }
    // The id is that of the left area first laid out after gate. Twenty changes later it yields
    // the unit matrix, not the place at the end of gate.
    EXPECT_EQ(g_pStageManager->getOffsetMatrixByAreaID(firstId), _sMatrix34::unit);
}

// Area 2 is right, so gate lies two behind. The current area stays at the unit matrix and those
// behind are placed backwards from it: gate's matrix times the joints of gate and left must lead
// back to it.
TEST_F(LoopedStage, StartingInTheMiddleLaysOutTheAreasBehind) {
    start(0, 2);
    EXPECT_EQ(matrixAt(0), _sMatrix34::unit);
    EXPECT_EQ(areaName(-2), "gate");
    EXPECT_TRUE(test::near(matrixAt(-2) * joints["gate"] * joints["left"], matrixAt(0), 0.1f));
}

// At 95% of left's course its own exit no longer counts, so the ride still goes through right and
// leaves for home from there.
TEST_F(LoopedStage, ACourseChangeTakesTheFirstExitThatIsStillOpen) {
    start(0, 1);
    g_pVehicle->setFrame(0.95f * g_pVehicle->getCourseLength());
    g_pStageManager->course_change(1);
    runFrames(1);
    EXPECT_THAT(areasAhead(), ElementsAre("left", "right", "home", "end"));

    // Back at the start of left its own exit is open again: right drops out, and with only home
    // and end to follow the fourth place is empty.
    g_pVehicle->setFrame(0);
    g_pStageManager->course_change(1);
    runFrames(1);
    EXPECT_THAT(areasAhead(), ElementsAre("left", "home", "end", "-"));

    // Two steps lead from left over home to end, where a course change finds no exit and
    // `nextArea` refuses to go on.
    advance(2);
    g_pStageManager->course_change(1);
    runFrames(1);
    EXPECT_FALSE(g_pStageManager->nextArea());
    EXPECT_EQ(areaName(0), "end");
}

// A new enemy in each pass keeps the loop from ending as cleared, so the countdown has to run out.
// From left, changes 1 to 6 go right, bend, left, right, bend, left; the seventh reaches right,
// and home comes next instead of bend.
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

// Rebasing may change every matrix but not how the areas lie to one another. So the neighbours are
// first expressed relative to the current area, by its inverse; once that area is at the unit
// matrix, their own matrices must equal those values.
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
    // The course first runs 150 straight along negative Z, so frame 100 lies near z = -100. The
    // short vertical line through that point must then hit the land, which shows that the
    // collision moved along with the areas.
    EXPECT_NEAR(g_pVehicle->getPos().z, -100, 2);
    EXPECT_TRUE(hvzGetCollisionL({0, -10, -100}, {0, 10, -100}, colli::kLand));
}

// The ring moves and the enemies stay where they were, thousands of units from the players: each
// one still alive is an error of the script, named once; the dead are no longer in the way.
TEST_F(LoopedStage, RebasingNamesEveryLivingEnemyThatItLeavesBehind) {
    start();
    advance(3);
    g_pStageManager->resetAreaData();
    EXPECT_THAT(g_dbgConsole.getErrors(), testing::IsEmpty());
    HVZEnemyBase* alive = spawnEnemy({.offset = {0, 0, -60}}, 0);
    HVZEnemyBase* dead = spawnEnemy({.offset = {20, 0, -60}}, 0);
    ASSERT_TRUE(alive && dead);
    // No frame runs after this, so the rebase meets the enemy with its life at zero before any
    // update could remove it.
    dead->getModules().life.life = 0;
    const std::string name = alive->getName() + std::to_string(alive->getID());
    g_pStageManager->resetAreaData();
    g_pStageManager->resetAreaData();
    // Exactly one entry may match: a second would mean that the dead enemy was named too, or that
    // the second rebase repeated the error.
    EXPECT_THAT(g_dbgConsole.getErrors(),
                ElementsAre(testing::AllOf(testing::HasSubstr(name + " is left behind"),
                                           testing::HasSubstr(areaName(0)))));
}

TEST(AreaJoint, IsTheUnitMatrixWhenTheCourseGivesNone) {
    const _sMatrix34 turned = _sMatrix34::rotationY(0.5f).withTranslation({1, 2, 3});
    const auto courseWith = [&](const std::string& name, const _sQuaternion& rotation) {
        kit::ClipBuilder clip(name, 10);
        clip.bone("joint").rest(turned).rotation = rotation;
        return clip;
    };
    const _sQuaternion turn = _sQuaternion::fromAxisAngle({0, 1, 0}, 0.5f);
    content::Output courses;
    courses.add(content::Bank::None, "bare.oxa", kit::ClipBuilder("bare", 10).bytes());
    courses.add(content::Bank::None, "flat.oxa", courseWith("flat", turn).bytes());
    courses.add(content::Bank::None, "turn.oxa", courseWith("turn", turn).bytes());
    courses.add(content::Bank::None, "old.oxa", courseWith("old", turn).objectForm().bytes());

    test::RunningEngine engine;
    test::TemporaryDirectory directory;
    hvzBankManager banks;
    const std::string archive = directory / "courses.xaf";
    ASSERT_TRUE(test::writeArchive(archive, "courses", courses) &&
                banks.openFileXaf(kBankTest, archive.c_str()));
    // Fills in just the course's file name, so the result depends on that file and on what the
    // bank finds under it.
    const auto jointOf = [](const char* file) {
        _sm_stage_data_tbl area;
        area.courses[0].splineFile = file;
        return area.joint(0);
    };
    EXPECT_EQ(jointOf(""), _sMatrix34::unit);
    EXPECT_EQ(jointOf("absent.oxa"), _sMatrix34::unit);
    EXPECT_EQ(jointOf("bare.oxa"), _sMatrix34::unit);
    // No file that the kit writes has it, but a broken one may.
    banks.getAnimDatabase("flat.oxa")->_sceneNodePrimitiveVector[0].setRotation({0, 0, 0, 0});
    // Four zeros have no length to normalise by and give no rotation. The whole joint then falls
    // back to the unit matrix, its translation of {1, 2, 3} included.
    EXPECT_EQ(jointOf("flat.oxa"), _sMatrix34::unit);
    EXPECT_TRUE(test::near(jointOf("turn.oxa"), turned, 1e-3f));
    EXPECT_TRUE(test::near(jointOf("old.oxa"), turned, 1e-3f));
    EXPECT_THAT(g_dbgConsole.getLines(), testing::Contains("old oxa..(old.oxa)"));
}

// Seventeen skeletons answer to "shared", one more than the slot holds, while the next area finds
// just its own. The frames at the end run the stage with the full slot.
TEST(StageManager, AnAreaShowsItsFirstSixteenSkeletons) {
    SmallStage stage;
    stage.plan().area("shared");
    for (int i = 0; i < 17; ++i) {
        stage.addArea("piece" + std::to_string(i)).set.alsoCalled("shared");
    }
    stage.start();
    EXPECT_EQ(g_pStageManager->getStageAreaDataPtr(0)->treeCount, AreaSlot::kMaxTrees);
    EXPECT_EQ(g_pStageManager->getStageAreaDataPtr(1)->treeCount, 1);
    stage.runFrames(2);
}

TEST(StageManager, TheLastStageStartsTurnedRound) {
    SmallStage stage(kStage6);
    stage.start();
    EXPECT_TRUE(test::near(currentAreaMatrix().axisZ(), {0, 0, -1}));
}

// After a refused `init` the manager must still bear `exec` and `nextArea`, with no area to work
// on.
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
    // The first area has no scenery, so stage 1 has no backdrop to show.
    const float anywhere[] = {0, 0, 0, 0};
    g_pStageManager->FakeBGDispBegin(1, anywhere);
    stage.runFrames(5);
    // With no course file the first area has no joint to add, so the second starts at the same
    // place.
    EXPECT_EQ(g_pStageManager->getStageAreaDataPtr(1)->offsetMatrix, _sMatrix34::unit);
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), testing::Contains("st4_nowhere.oxa"));
}

// A course of one frame has length 0, so progress cannot be found by dividing by the length; the
// ratio must stay at the 35 that the script sets.
TEST(StageManager, ACourseOfOneFrameIsAtZeroPercent) {
    SmallStage stage;
    SmallStage::Area dot = stage.addArea("field");
    const kit::Path nowhere({{0, 0, 0}, {0, 0, -1}});
    stage.files.add(content::Bank::None, "anim/course/st4_dot.oxa",
                    kit::courseClip("dot", 1, nowhere).bytes());
    dot.plan.shapedLike("dot").script().progress(35);
    stage.start();
    EXPECT_EQ(g_pVehicle->getCourseLength(), 0);
    EXPECT_EQ(g_pStageRatio->getStageRatio(), 35);
}

TEST(StageManager, DrawsTheShownAreasAndAStandInForTheNext) {
    SmallStage stage;
    const kit::Look glowing = {.lit = false};
    stage.addArea("near").set.model(kit::box({60, 60, 1}, kit::kCobalt).moved({-60, 30, -200}),
                                    glowing);
    SmallStage::Area far = stage.addArea("far");
    far.set.model(kit::box({200, 200, 1}, kit::kLemon).moved({0, 100, -10}), glowing);
    // The corners go top and bottom on the left, then top and bottom on the right, making a wall
    // about as wide as the lemon box.
    far.plan.seenFromAfar({{{{-99, 200, 0}, {-99, 0, 0}, {99, 200, 0}, {99, 0, 0}}}, "wall"});
    kit::SceneBuilder pictures("pictures");
    pictures.addTexture("wall", kit::Image(4, 4, _sColor8::red));
    stage.files.add(content::Bank::None, "dds_stage01.zfo", pictures.bytes());
    // The forest's own pictures would be found before these.
    g_pBankManager->closeFileXaf(kBankStage1);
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

    // Moves the near box from x = -60 to 0 and from z = -200 to -150, into the line of the sampled
    // pixel.
    const float inTheMiddle[] = {60, 0, 50, 0};
    g_pStageManager->FakeBGDispBegin(0, inTheMiddle);
    const _sColor8 backdrop = colourAhead();
    EXPECT_TRUE(backdrop.b > 150 && backdrop.r < 110);
}

} // namespace

namespace {

// The script shows the first area's scenery again, placed in an area of its choice, and takes it
// away; an order with a number that is not finite shows nothing and is reported.
TEST(StageManager, TheScriptShowsTheFirstAreaAgainAsABackdropAndTakesItAway) {
    SmallStage stage;
    // Out of sight to the left, until it is shown again in the middle.
    SmallStage::Area landing = stage.addArea("landing");
    landing.set.model(kit::box({60, 60, 1}, kit::kCobalt).moved({-400, 30, -150}), {.lit = false});
    landing.plan.script()
        .waitFrames(12)
        .backdrop(0, {400, 0, 0})
        .waitFrames(12)
        .backdropOff()
        .waitFrames(12)
        .backdrop(0, {400, 0, 0}, std::numeric_limits<float>::quiet_NaN());
    stage.start(1);
    const auto isCobalt = [&](int frames) {
        stage.runFrames(frames);
        const _sColor8 seen = stage.draw().at(680, 250);
        return seen.b > 150 && seen.r < 110;
    };
    // The samples fall after about 1, 16, 31 and 51 frames, and the script acts after 12, 24 and
    // 36. So they see the time before the backdrop, the backdrop, its removal, and the refused
    // order.
    EXPECT_FALSE(isCobalt(1));
    EXPECT_TRUE(isCobalt(15));
    EXPECT_FALSE(isCobalt(15));
    EXPECT_FALSE(isCobalt(20));
    EXPECT_EQ(g_dbgConsole.getErrors().size(), 1u);
}

} // namespace
