/*
 * Moves a body by one fixed step, either under its own forces or along with whatever carries it. A
 * free step goes from acceleration to velocity to position, then does the same for spin, and damps
 * both at the end. A carried step copies the carrier's place and works the velocity out from the
 * distance covered, so a body that is let go flies on. Attachments are borrowed pointers, guarded
 * by the id of the task they belong to.
 */
#include "game/object/physics/physics_core.h"

#include "game/object/physics/surroundings.h"

HvzObjModulePhysicsCore* HvzObjModulePhysicsCore::init() {
    // Saved because the reset below would wipe its settings.
    const HVZCollisionCheckModule checker = collisionCheck;
    *this = {};
    collisionCheck = checker;
    collisionCheck.m_bCheckObject = false;
    return this;
}

void HvzObjModulePhysicsCore::calc() {
    // Comes first because the step follows the attachment pointers, and by itself checks the task
    // only while holding.
    checkExistAttachTarget();
    PhysicsBasic();
    if (!isAttached())
        Collision();
}

void HvzObjModulePhysicsCore::PhysicsBasic() {
    mPosWOld = mPosW;
    // The decrement comes before the test, so 3 skips two steps and the third goes ahead. A
    // skipped step leaves the accelerations in place for the next.
    if (iHoldFrame >= 0 && --iHoldFrame > 0 && checkExistAttachTarget())
        return;

    if (pAttachMatrix) {
        carry(pAttachMatrix);
    } else if (pAttachVector) {
        const _sMatrix34 atPoint = _sMatrix34::fromTranslation(*pAttachVector);
        carry(&atPoint);
    } else if (bAttachVehicle) {
        carry(rideMatrix(bAttachVehicleHeli));
    } else if (bAttachGameCamera) {
        carry(gameCameraMatrix());
    } else {
        stepFreely();
    }
}

void HvzObjModulePhysicsCore::carry(const _sMatrix34* carrier) {
    // Runs even for a carried body, to use up the accelerations. With a carrier the velocity is
    // replaced below; without one the body stays put and the velocity keeps building.
    AtoV();
    if (!carrier)
        return;
    mPosW = *carrier * mAttachOffset;
    // A movement of 1 gives a speed of 30, which VtoP would turn into 1 again.
    vV = carriedVelocity(position() - mPosWOld.translation());
}

void HvzObjModulePhysicsCore::stepFreely() {
    AtoV();
    VtoP();
    WtoR();
    RtoP();
    vW *= 1 - fDampW;
    // Measured after the turn and before the damping, so it belongs to the new orientation and the
    // speed actually moved at.
    vVLocal = mPosW.inverseUnmirrored().transformDirection(vV);
    vV -= vV * fDampV;
}

void HvzObjModulePhysicsCore::AtoV() {
    vV += (mPosW.transformDirection(vALocal) + vGravity + vA) * kStep;
    vALocal = vA = {};
}

void HvzObjModulePhysicsCore::WtoR() {
    vW += (vAWAdd + vAWConst + vAW) * kStep;
    vAWAdd = vAW = {};
    mRotSpin *= mRotAdd;
    mRotAdd = _sMatrix34::unit;
}

void HvzObjModulePhysicsCore::RtoP() {
    // Each turn is about the axes left by the one before, so the order x, z, y matters. A speed of
    // 30 turns by 30 * 2/60 = 1 radian.
    const auto turn = [&](_sMatrix34 (*rotation)(float), float speed) {
        if (std::abs(speed) > _sMath::EPSILON)
            mPosW *= rotation(speed * kStep * 2);
    };
    turn(_sMatrix34::rotationX, vW.x);
    turn(_sMatrix34::rotationZ, vW.z);
    turn(_sMatrix34::rotationY, vW.y);
    mPosW *= mRotSpin;
}

void HvzObjModulePhysicsCore::setAttach(const _sMatrix34* matrix, TaskHandle id) {
    pAttachMatrix = matrix;
    iAttachTargetID = id;
    bAttachEnd = false;
}

void HvzObjModulePhysicsCore::setAttach(const _sVector3d* point, TaskHandle id) {
    // A matrix set earlier is not cleared and still takes precedence, so drop it first when
    // changing over to a point.
    pAttachVector = point;
    iAttachTargetID = id;
    bAttachEnd = false;
}

void HvzObjModulePhysicsCore::setForcedAttachOff() {
    pAttachMatrix = nullptr;
    pAttachVector = nullptr;
    bAttachGun1P = bAttachGun2P = bAttachVehicle = bAttachVehicleHeli = bAttachGameCamera = false;
    iAttachTargetID = kNoTask;
    bAttachEnd = true;
}

bool HvzObjModulePhysicsCore::checkExistAttachTarget() {
    // An attachment without a task answers false too, so a hold has no effect on it.
    if (bAttachEnd || iAttachTargetID == kNoTask)
        return false;
    if (!_sIdManager::get(iAttachTargetID))
        setForcedAttachOff();
    return !bAttachEnd;
}

bool HvzObjModulePhysicsCore::isAttached() const {
    return pAttachMatrix || pAttachVector || bAttachGun1P || bAttachGun2P || bAttachVehicle ||
           bAttachGameCamera;
}
