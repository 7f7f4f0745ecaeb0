/*
 * Plays one looping clip on one model and lets the count of finished passes decide when the object
 * ends. The constructor prepares body, sequencer and camera matrix once; from then on the
 * inherited calc drives procAI and procModule. Since procAI comes first, it judges the animation
 * as the previous frame left it.
 */
#include "game/object/anim_object.h"

#include "game/object/decoration/strand_object.h"

namespace {

// The lookups by name scan to "END".
constexpr const char* Action_NameTbl_AnimAnim[] = {"NORMAL", "END"};
constexpr const char* Sequence_NameTbl_AnimAnim[] = {"NORMAL", "END"};
constexpr SSequence tblSequence_AnimAnim[] = {{0, 0, {playLoop(0)}}};

constexpr int32_t kScreenMargin = 100; ///< Pixels, on every side.
constexpr float kDeathTime = 3;        ///< Seconds of life left when `beginDeathFunc` is called.
constexpr float kCameraWeight = 1;

} // namespace

TObjAnim::TObjAnim(const char* model, const char* animation) : TObjAnimated(kCameraWeight) {
    init(model, animation);
}

void TObjAnim::init(const char* model, const char* animation) {
    endMode = kEndAtAnimationEnd;
    body.init();
    body.setCollisionMode(kCollideLand);
    // The sequencer keeps nothing of this table.
    const SAnimationTable clips[] = {{animation, false}};
    sequencer.initSceneObject(model, clips);
    sequencer.initSequence(tblSequence_AnimAnim);
    sequencer.setActNameTbl(Action_NameTbl_AnimAnim);
    sequencer.setSeqNameTbl(Sequence_NameTbl_AnimAnim);
    sequencer.requestSequence(0);
    attachMode = ATTACHMODE_END;
    attachMatrix = _sMatrix34::unit;
    cameraMatrix = &body.mPosW;
    taskId = getTaskId();
    nameAfterTask();
}

// The clip loops, so one completed pass has to count as its end.
bool TObjAnim::hasPlayedThrough() const {
    return sequencer.getAnimationEnds() > 0 || !sequencer.getCurrentAnimation();
}

void TObjAnim::procAI() {
    if (endMode != kEndNever && hasPlayedThrough()) {
        sequencer.freeze();
        // With another attach mode this test is repeated every frame, on the frozen model, until
        // the body is off the screen.
        if (attachMode == ATTACHMODE_END ||
            !isInScreen(body.position(), kScreenMargin, kScreenMargin))
            setTerminate(true);
    }
    // Reached on every frame of the last 3 seconds, not once, so an override of beginDeathFunc has
    // to bear repeated calls.
    if (lifeTimer != kUnlimited && lifeTimer <= kDeathTime)
        beginDeathFunc();
}

void TObjAnim::procModule() {
    body.calc();
    sequencer.setWorldMatrix(&body.mPosW);
    sequencer.processAll();
}

TObjAnim* new_ObjAnim(const char* model, const char* animation) {
    auto* object = new TObjAnim(model, animation);
    new_ObjTensionalMassSerch(object->sequencer.getTree(), object->taskId);
    return object;
}
