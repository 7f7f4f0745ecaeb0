/*
 * Offers the automatic camera a point each step while the object lives. Both constructors share
 * setUp() and differ in whether the body follows a matrix or rests at one; calc() then updates the
 * body, notes a lost target and passes the position on.
 */
#include "game/object/look_at_target.h"

#include "game/enemy/enemy_manager.h"
#include "game/player/camera/auto_camera.h"

namespace {

constexpr float kAttachedWeight = 20;
constexpr int32_t kPlacedCameraGroup = 3;

} // namespace

TObjLookAtTarget::TObjLookAtTarget(TaskHandle target, const _sMatrix34* matrix, eLOOKATTYPE type) {
    setUp(type);
    body.setAttach(matrix, target);
    body.fCollisionR = kAttachedWeight;
}

TObjLookAtTarget::TObjLookAtTarget(const _sMatrix34& matrix, eLOOKATTYPE type) {
    setUp(type);
    body.mPosW = matrix;
    // Nothing would stop a fall, as the body collides with nothing.
    body.vGravity = {};
    cameraGroup = kPlacedCameraGroup;
}

void TObjLookAtTarget::setUp(eLOOKATTYPE type) {
    ++s_iCount;
    // Unlike `s_iCount`, this is not lowered in the destructor, so it counts creations.
    ++s_iCountSum;
    body.init();
    body.bSlopeSlip = false;
    body.setCollisionMode(kCollideNothing);
    lookAtType = type;
    attachMode = ATTACHMODE_END;
    taskId = getTaskId();
    nameAfterTask();
}

TObjLookAtTarget::~TObjLookAtTarget() {
    --s_iCount;
}

TObjLookAtTarget* TObjLookAtTarget::s_Create(TaskHandle target, const _sMatrix34* matrix,
                                             eLOOKATTYPE type, float life) {
    auto* object = new TObjLookAtTarget(target, matrix, type);
    // Unless it is kUnlimited, a life of one frame or less ends in the first calc(), before a
    // point is offered.
    object->lifeTimer = life;
    return object;
}

TObjLookAtTarget* TObjLookAtTarget::s_Create(_sMatrix34 matrix, eLOOKATTYPE type, float life) {
    auto* object = new TObjLookAtTarget(matrix, type);
    object->lifeTimer = life;
    return object;
}

void TObjLookAtTarget::calc() {
    if (!alivetimer())
        return;
    body.calc();
    // So that the target's end ends this object too, as its attach mode says.
    targetLost = body.bAttachEnd;
    // Like a lost target, this takes effect in the next step's alivetimer(), so the current step
    // still offers its point.
    if (lookAtType == LOOKATTYPE_ENEMY && gEnemyManager_isNoEnemyAlive())
        setTerminate(true);
    if (cameraGroup > 0)
        hvzSetAutoCamTarget(body.position(), body.fCollisionR, 0, cameraGroup);
}
