/*
 * Tests when objects in a running stage end or stop showing: animated objects, effects, look-at
 * targets and butterflies. The tests set up an object, mostly at a distance ahead of the game
 * camera, and then run frames until its task id no longer resolves. Many frame counts are exact,
 * so a change in the order of steps within a frame shows here. Effects also take slots from
 * g_pFandrell, and the number taken is compared before and after.
 */
#include "game/object/anim_object.h"
#include "game/object/butterfly.h"
#include "game/object/effect_object.h"
#include "game/object/look_at_target.h"
#include "game/player/vehicle.h"
#include "game/score/effect_bridge.h"
#include "tests/game/object/fixtures.h"
#include "tests/game/object/stage_objects.h"

namespace {

using SceneObjects = test::ObjectStage;

/// Frames until the task has gone, at most `limit`; -1 if it lives on.
int framesUntilGone(test::SmallStage& stage, TaskHandle id, int limit) {
    // The lookup follows the frame, so 1 means gone within the first frame and 0 is never
    // returned. It goes by id because the object may already be deleted.
    for (int frame = 1; frame <= limit; ++frame) {
        stage.runFrames(1);
        if (!_sIdManager::get(id))
            return frame;
    }
    return -1;
}

TEST_F(SceneObjects, AnAnimationEndsOnItsLastFrameOrStaysWhileInView) {
    const _sMatrix34 inView = _sMatrix34::fromTranslation(ahead(80));
    const auto make = [&](const char* animation) {
        TObjAnim* object = new_ObjAnim("parts01c_door.zfo", animation);
        object->attachMatrix = inView;
        // The body points at the object's own copy, not at the local matrix, so the pointer lasts
        // as long as the object and a later write to attachMatrix moves it.
        object->body.pAttachMatrix = &object->attachMatrix;
        return object;
    };
    TObjAnim* ending = make("tt_door.oxa");
    TObjAnim* staying = make("tt_door.oxa");
    staying->attachMode = TObjBase::ATTACHMODE_CAP;
    TObjAnim* looping = make("tt_door.oxa");
    looping->endMode = TObjAnim::kEndNever;
    TObjAnim* missing = make("no_such_clip.oxa");
    // Its one name, and the end of its tables.
    EXPECT_EQ(ending->sequencer.getSeqNameTblNum("NORMAL"), 0);
    EXPECT_EQ(ending->sequencer.getActNameTblNum("WALK"), 0);

    EXPECT_EQ(framesUntilGone(stage, missing->taskId, 5), 2);
    // The request to end comes before the task goes, so `ending` can still be read on this frame.
    // After the next one it is not touched again.
    ASSERT_TRUE(stage.runUntil([&] { return ending->terminateRequested; }, 200));
    const float last = ending->sequencer.getCurrentAnimation()->getLastFrame();
    EXPECT_EQ(ending->sequencer.getCurrentFrame(), last);
    EXPECT_EQ(ending->sequencer.getFrameSpeed(), 0);
    stage.runFrames(1);
    EXPECT_FALSE(staying->terminateRequested);
    EXPECT_EQ(staying->sequencer.getCurrentFrame(), last);

    // Behind the camera: its body gets there in the next frame, where the test follows.
    staying->attachMatrix = _sMatrix34::fromTranslation(ahead(-80));
    EXPECT_EQ(framesUntilGone(stage, staying->taskId, 5), 3);
    stage.runFrames(300);
    EXPECT_FALSE(looping->terminateRequested);
    EXPECT_GT(looping->sequencer.getAnimationEnds(), 3);
}

TEST_F(SceneObjects, ALifeOfTwoSecondsOutlastsNoAnimation) {
    TObjAnim* timed = new_ObjAnim("su_elephant02.zfo", "si_eleph_5_6_4.oxa");
    timed->endMode = TObjAnim::kEndNever;
    timed->lifeTimer = 2;
    // As with 1 second and 61 steps, single precision leaves a small rest after 120.
    EXPECT_EQ(framesUntilGone(stage, timed->taskId, 200), 121);
}

TEST_F(SceneObjects, AnEffectShowsWhileWhatItFollowsIsDrawn) {
    auto* holder = new test::CountingObject;
    const _sMatrix34 place = _sMatrix34::fromTranslation(ahead(50));
    const int32_t taken = g_pFandrell->countTakenSlots();
    auto* effect = new TObjEffect("ny_machinegun01.fdr", 1);
    ASSERT_GE(effect->slot, 0);
    // The effect takes its place from the matrix and its visibility and end from the holder's
    // task. The matrix must therefore outlive the effect.
    effect->body.setAttach(&place, holder->taskId);
    stage.runFrames(2);
    EXPECT_TRUE(effectSlot(effect->slot)->visible);
    holder->drawEnabled = false;
    stage.runFrames(1);
    EXPECT_FALSE(effectSlot(effect->slot)->visible);
    holder->drawEnabled = true;
    stage.runFrames(1);
    EXPECT_TRUE(effectSlot(effect->slot)->visible);
    TObjBase::s_bDrawAll = false;
    stage.runFrames(1);
    EXPECT_FALSE(effectSlot(effect->slot)->visible);
    // The flag is static and would outlive this test if it were left false.
    TObjBase::s_bDrawAll = true;

    // It ends a frame after its holder, and gives its slot back.
    holder->setTerminate(true);
    EXPECT_EQ(framesUntilGone(stage, effect->taskId, 5), 3);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), taken);
    auto* nothing = new TObjEffect("no_such_effect.fdr", 1);
    EXPECT_EQ(nothing->slot, TObjEffect::kNoSlot);
    // An effect without a slot must get through a step as well.
    stage.runFrames(1);
}

TEST_F(SceneObjects, AnEffectGivesItsSlotBackOnlyOnce) {
    auto* first = new TObjEffect("ny_machinegun01.fdr", 1);
    const int32_t slot = first->slot;
    ASSERT_GE(slot, 0);
    first->finish();
    EXPECT_EQ(first->slot, TObjEffect::kNoSlot);
    // The slot is free again, and the next effect takes it.
    auto* second = new TObjEffect("ny_machinegun01.fdr", 1);
    EXPECT_EQ(second->slot, slot);
    const int32_t taken = g_pFandrell->countTakenSlots();
    // `first` has given its slot back and `second` now holds it. If ending `first` freed the same
    // number again, the count would drop by one and `second` would lose its slot.
    first->setTerminate(true);
    EXPECT_EQ(framesUntilGone(stage, first->taskId, 5), 1);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), taken);
    EXPECT_TRUE(effectSlot(second->slot)->visible);
}

TEST_F(SceneObjects, ALookAtTargetForEnemiesEndsWhenNoneIsAlive) {
    TObjLookAtTarget* target = TObjLookAtTarget::s_Create(_sMatrix34::fromTranslation(ahead(30)),
                                                          TObjLookAtTarget::LOOKATTYPE_ENEMY, 5);
    EXPECT_EQ(target->cameraGroup, 3);
    EXPECT_EQ(target->body.fCollisionR, 0); // the weight of its point
    // No enemy is alive in this stage, so the target goes on the second frame in spite of its life
    // of 5.
    EXPECT_EQ(framesUntilGone(stage, target->taskId, 5), 2);
    TObjLookAtTarget* free =
        TObjLookAtTarget::s_Create(kNoTask, nullptr, TObjLookAtTarget::LOOKATTYPE_NORMAL, 1);
    EXPECT_EQ(free->cameraGroup, -1);
    // One second takes 61 frames rather than 60, for the same small rest that makes two seconds
    // take 121.
    EXPECT_EQ(framesUntilGone(stage, free->taskId, 100), 61);
    EXPECT_EQ(TObjLookAtTarget::s_iCount, 0);

    // One that follows an object ends with it.
    auto* followed = new test::CountingObject;
    const _sMatrix34 place = _sMatrix34::fromTranslation(ahead(30));
    // Its life is unlimited, so only the end of the followed object can end it.
    TObjLookAtTarget* follower = TObjLookAtTarget::s_Create(
        followed->taskId, &place, TObjLookAtTarget::LOOKATTYPE_NORMAL, TObjBase::kUnlimited);
    follower->cameraGroup = 4;
    stage.runFrames(3);
    followed->setTerminate(true);
    EXPECT_EQ(framesUntilGone(stage, follower->taskId, 10), 2);
}

TEST_F(SceneObjects, ButterfliesKeepToTheirNumberNearTheRide) {
    // Ten requests with a limit of 3: those made while three are alive add nothing.
    for (int i = 0; i < 10; ++i) {
        new_ObjInsectButterfly(3, 2, 1000);
        stage.runFrames(1);
    }
    EXPECT_EQ(TObjInsectButterfly::s_iCount, 3);
    // The limit is raised to 4 so that this one is not refused for its number; the count of 3
    // below then comes from the short reach of 0.5.
    new_ObjInsectButterfly(4, 2, 0.5f);
    // So far from the ride, it ends at once.
    stage.runFrames(2);
    EXPECT_EQ(TObjInsectButterfly::s_iCount, 3);
    // A life is drawn as (0 to 1 + 0.5) * 2, which is 1 to 3 seconds, so 180 frames and a few
    // spare see the last one out.
    ASSERT_TRUE(stage.runUntil([] { return TObjInsectButterfly::s_iCount == 0; }, 3 * 60 + 10));
}

} // namespace
