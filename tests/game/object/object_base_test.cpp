/*
 * Checks how a game object's life ends and how its stepping can be switched off. A CountingObject
 * is made, its fields are set by hand, and the fixture steps the task system until the object's
 * handle no longer resolves; the frame on which that happens is the result. Counters and the
 * terminate-all flag are static, shared by the objects of all tests.
 */
#include "tests/game/object/fixtures.h"

namespace {

using test::CountingObject;

class ObjectBase : public testing::Test, protected test::ObjectTasks {};

TEST_F(ObjectBase, LifeTimersEndOnTheStepThatSinglePrecisionGives) {
    struct Case {
        float life;
        int endingStep;
    };
    // 60 steps of 1/60 leave a small positive rest of 1 second.
    for (const Case& c : {Case{1, 61}, Case{0.5f, 30}, Case{10, 600}, Case{-0.5f, 1}}) {
        // A life of 0.5 ends on step 30 and one of 10 on step 600. A negative life other than
        // kUnlimited is already used up, so -0.5 ends on the first step.
        auto* object = new CountingObject;
        object->lifeTimer = c.life;
        EXPECT_EQ(framesUntilGone(object->taskId), c.endingStep) << c.life;
    }
    auto* forever = new CountingObject;
    EXPECT_EQ(framesUntilGone(forever->taskId, 2000), -1);
    EXPECT_EQ(forever->lifeTimer, TObjBase::kUnlimited);
}

TEST_F(ObjectBase, TheAttachModeDecidesWhatALostTargetDoes) {
    struct Case {
        int32_t mode;
        float life;
        int endingStep; ///< -1: lives on.
    };
    // Modes without a name here, 5 and -1, end the object as ATTACHMODE_END does. The cap shortens
    // a life but does not lengthen it: unlimited becomes 1 second and ends on step 61, while 0.4
    // stays and ends on step 24.
    for (const Case& c :
         {Case{TObjBase::ATTACHMODE_KEEP, -1, -1}, Case{TObjBase::ATTACHMODE_END, -1, 1},
          Case{5, -1, 1}, Case{-1, -1, 1},
          // The cap of 1 second is counted down in the same step.
          Case{TObjBase::ATTACHMODE_CAP, -1, 61}, Case{TObjBase::ATTACHMODE_CAP, 0.4f, 24}}) {
        auto* object = new CountingObject;
        object->attachMode = TObjBase::ATTACHMODE(c.mode);
        object->lifeTimer = c.life;
        object->targetLost = true;
        EXPECT_EQ(framesUntilGone(object->taskId, 1000), c.endingStep) << c.mode << ' ' << c.life;
    }
}

TEST_F(ObjectBase, EndsOnlyAtItsOwnStepAndIsCounted) {
    const int32_t living = TObjBase::s_iCountAllObj;
    const int32_t made = TObjBase::s_iCountAllObjSum;
    auto* object = new CountingObject;
    EXPECT_EQ(TObjBase::s_iCountAllObj, living + 1);
    EXPECT_EQ(TObjBase::s_iCountAllObjSum, made + 1);
    EXPECT_STREQ(object->name, "");
    object->nameAfterTask();
    EXPECT_EQ(std::string(object->name), std::to_string(object->taskId));

    step(3);
    // The handle is copied first because the object is gone after the next step. setTerminate only
    // marks it; until then the handle still resolves.
    const TaskHandle id = object->taskId;
    object->setTerminate(true);
    EXPECT_NE(_sIdManager::get(id), nullptr);
    step();
    EXPECT_EQ(_sIdManager::get(id), nullptr);
    EXPECT_EQ(TObjBase::s_iCountAllObj, living);

    auto* other = new CountingObject;
    // The flag outlives this test's objects; the fixture's destructor clears it, or objects of
    // later tests would end at once.
    TObjBase::s_bTerminateAll = true;
    EXPECT_EQ(framesUntilGone(other->taskId), 1);
}

TEST_F(ObjectBase, StopModeRunsCalcAndDrawOnceAndThenShowsThemOff) {
    auto* object = new CountingObject;
    object->stopMode = TObjBase::kStopAfterStepToo;
    step();
    EXPECT_TRUE(object->calculated);
    EXPECT_TRUE(object->drawn);
    EXPECT_FALSE(object->calcEnabled);
    EXPECT_FALSE(object->drawEnabled);
    step();
    EXPECT_FALSE(object->calculated);
    EXPECT_FALSE(object->drawn);
    object->init();
    EXPECT_EQ(object->stopMode, TObjBase::kStopNever);
    EXPECT_TRUE(object->calcEnabled);
    EXPECT_EQ(object->attachMode, TObjBase::ATTACHMODE_END);
}

TEST(ObjectBaseProjection, NeedsNoCameraToAnswer) {
    // Without cameras the projections answer nothing, and never divide by a depth of 0.
    const _sVector3d point{0, 0, 0};
    EXPECT_EQ(TObjBase::getProjectLength(&point, 10, &_sMatrix34::unit), 0);
    EXPECT_FALSE(TObjBase::isInScreen(point, 0, 0));
}

} // namespace
