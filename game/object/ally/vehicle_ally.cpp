/*
 * Builds the jeep, runs its frame and ends it. In calc the mode handler stores accelerations,
 * PhysicsBasic spends and clears them, and the wheel pass then stores its own for the next step.
 * The route is a camera animation whose eye gives the points to steer by. The static queries and
 * commands work through m_pVehicleAlly and fall back to a default or do nothing without a jeep.
 */
#include "game/object/ally/vehicle_ally.h"

#include "anim/anim_database.h"
#include "anim/animators/camera_animator.h"
#include "engine/runtime/system.h"
#include "game/core/views.h"
#include "game/object/character.h"
#include "game/object/prop/set_piece.h"
#include "game/player/camera/auto_camera.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr char kModel[] = "su_jeep02.zfo";
constexpr char kShape[] = "col_colli_jeep1.pbo";
constexpr CueId kCueEngine = 0x1B3800;
constexpr CueId kCueEngineStart = 0x1B3801;
constexpr const char* kTireBones[TVehicleAlly::kTireNum] = {"tire_FL", "tire_FR", "tire_LL",
                                                            "tire_LR"};
constexpr float kRouteFov = 45 * _sMath::PI / 180;
constexpr float kRouteNear = 0.1f;
constexpr float kRouteFar = 4000;
constexpr float kCameraWeight = 20;

} // namespace

TVehicleAlly::TVehicleAlly() : _acpTask(kLINK_END) {
    init();
}

TVehicleAlly::~TVehicleAlly() {
    finish();
    // A newer jeep may already have taken the place.
    if (m_pVehicleAlly == this)
        m_pVehicleAlly = nullptr;
}

// Sets defaults only; the new_VehicleAlly functions overwrite what their scene needs after
// construction.
void TVehicleAlly::init() {
    attachCalcAndDraw();
    mPosW = mPosWOld = _sMatrix34::unit;
    bOnGround = false;
    vA = vALocal = vV = vVLocal = vAW = vW = {};
    vGravity = {0, -98, 0};
    fSteer = 0;
    fSteerMax = 30 * _sMath::PI / 180;
    vTargetPos = {};
    vTargetOffset = {0, 0, -60};
    fTargetOffsetZAlt = -35;
    bTireEffect = true;
    vAutoCamOffset = {0, 17.5f, 0};
    fTireEffectInterval = 10;
    fMass = 2000;
    fEnginePower = 49333.336f;
    fAirDensity = 0.0012f;
    fDragCoef = 0.55f;
    fFrontArea = 269.99997f;
    fAngularKeep = 0.9f;
    fGrip = 0.95f;
    fWheelReach = 1.5f;
    fSpring = 2;
    fDamper = 120;
    fBrake = 0.9f;

    _sSerial::_sSceneDatabase* database = bankScene(kModel);
    setStateShadowCasterReceiver(database, false);
    tree.initialize(mainView(), database);
    mRouteBase = _sMatrix34::unit;
    routeCamera.setPerspective(kRouteFov,
                               float(_sSystem::ulWindowSizeX) / float(_sSystem::ulWindowSizeY),
                               kRouteNear, kRouteFar);
    pRouteAnimator.reset();
    // With both equal the default mode starts without a change frame, while another mode set after
    // construction gets one in the first calc.
    iAIMode = iAIModeOld = kModeChasePlayer;
    fRouteFrame = fRouteFrameEnd = 0;
    fAIModeTime = 0;
    bAIModeChange = false;
    bApproach = false;

    for (int32_t i = 0; i < kTireNum; ++i) {
        aTire[i] = {};
        // The record was just zeroed and the last byte is left out, so the name stays terminated.
        std::strncpy(aTire[i].szNodeName, kTireBones[i], sizeof(aTire[i].szNodeName) - 1);
    }

    // Without its shape the jeep is not in the grid at all.
    pColObject = loadOsoCollision(kShape);
    if (pColObject)
        colModel.initObject(pColObject, 0);
    colCheck.m_iColliMask = colli::kLand;
    colCheck.m_bNearestOnly = true;
    colCheck.m_bCheckObject = false;
    iAutoCamGroup = 0;

    iEngineSound =
        hvzAudio_request3d_keep_add_base(kCueEngine, 0, mPosW.translation(), false, true);
    hvzAudio_request_add_base(kCueEngineStart, 0, false);

    apCrew.fill(nullptr);
    aiCrewID.fill(kNoTask);
    fShotTimer = fShotSoundTimer = 0;
    iEnemyGroupCounter = 0;
    bThrowObj = true;
    bEscSt1Boss = false;
    bAdvance = false;
    // Riders are attached under this id, so it must be set before the first call of board.
    iSelfID = getTaskId();
}

void TVehicleAlly::finish() {
    colModel.unlink();
    pRouteAnimator.reset();
    for (TaskHandle& rider : aiCrewID) {
        // A rider may have ended already, so each is looked up by id and not reached through
        // apCrew.
        if (_sTask* task = _sIdManager::get(rider))
            task->terminate();
        rider = kNoTask;
    }
    apCrew.fill(nullptr);
    hvzAudio_release3d_keep_add_base(iEngineSound, false);
    iEngineSound = kNoSound;
}

// The order matters: PhysicsBasic spends what runMode stored, and Collision and Gimmick work on
// the new position.
void TVehicleAlly::calc() {
    countModes();
    runMode();
    PhysicsBasic();
    Collision();
    Gimmick();
    // Comes after Collision, because thrown cargo measures this frame's move against the old
    // matrix.
    mPosWOld = mPosW;
    if (pColObject) {
        colModel.setMatrixPtr(&mPosW, 0);
        colModel.updateLink();
    }
    hvzAudio_update3d_keep_add_base(iEngineSound, mPosW.translation());
}

void TVehicleAlly::countModes() {
    constexpr float kFrame = 0.016666668f;
    if (iAIMode != iAIModeOld) {
        iAIModeOld = iAIMode;
        bAIModeChange = true;
        fAIModeTime = 0;
        // A sub-mode written together with a new mode is lost here, as a mode starts at 0.
        iAIModeSub = iAIModeSubOld = 0;
        fAIModeSubTime = 0;
        bAIModeSubChange = true;
        return;
    }
    fAIModeTime += kFrame;
    bAIModeChange = false;
    if (iAIModeSub != iAIModeSubOld) {
        iAIModeSubOld = iAIModeSub;
        // The handler sees 0 in the first frame of a sub-mode and about 1/60 in the second.
        fAIModeSubTime = 0;
        bAIModeSubChange = true;
    } else {
        bAIModeSubChange = false;
        fAIModeSubTime += kFrame;
    }
}

void TVehicleAlly::runMode() {
    switch (iAIMode) {
    case kModeChasePlayer:
        procAiChasePlayer();
        break;
    case kModeChaseSpline:
        procAiChaseSpline();
        break;
    case kModeCourseOut:
        procAiCourseOut();
        break;
    case kModeEscapeBoss:
        procAiEscapeBoss();
        break;
    // kModeStand has no handler, so only the physics and the wheels act on the jeep.
    default:
        break;
    }
}

void TVehicleAlly::PhysicsBasic() {
    constexpr float kFrame = 1.0f / 60;
    const _sVector3d total = mPosW.transformDirection(vALocal) + vGravity + vA;
    vV += total * kFrame;
    vALocal = vA = {};
    // vV counts half units a second: 30 moves the jeep 1 unit in a frame.
    mPosW.setTranslation(mPosW.translation() + vV / 60 * 2);
    vW += vAW * kFrame;
    vAW = {};
    mPosW *= _sMatrix34::rotationX(vW.x / 60 * 2);
    mPosW *= _sMatrix34::rotationZ(vW.z / 60 * 2);
    mPosW *= _sMatrix34::rotationY(vW.y / 60 * 2);
    vW *= fAngularKeep;
    // Taken after the turns and before Collision changes vV; the next frame's handler drives and
    // brakes by it.
    vVLocal = mPosW.inverseUnmirrored().transformDirection(vV);
}

float TVehicleAlly::getRotateDiff(const _sVector3d& target) const {
    const _sVector3d at = mPosW.translation();
    const _sVector3d toTarget = getVecNormalize({target.x - at.x, 0, target.z - at.z});
    const _sVector3d front = getVecNormalize({mPosW(0, 2), 0, mPosW(2, 2)});
    // Rounding can carry the cosine just past 1, where acos has no value.
    const float cosine =
        std::clamp(dot(front, toTarget) / (toTarget.length() * front.length()), -1.0f, 1.0f);
    const float angle = _sMath::acos(cosine);
    // Facing +z with the target towards +x gives -pi/2. steerTo flips the sign and clamps, so the
    // steering becomes +30 degrees.
    return front.x * toTarget.z - front.z * toTarget.x >= 0 ? angle : -angle;
}

void TVehicleAlly::setSplineFile(TVehicleAlly* ally, const char* name) {
    const oxa::AnimDatabase* route = bankAnimation(name);
    ally->pRouteAnimator.reset();
    // A count of 100 gives 99. The end is set even when the route has no camera, and fRouteFrame
    // is not reset here.
    ally->fRouteFrameEnd = route ? float(route->getFrameCount() - 1) : 0;
    // A route needs its camera; without one the jeep keeps to its base point.
    oxa::CameraProperty* path = route ? route->getCamera(0) : nullptr;
    if (path)
        ally->pRouteAnimator = std::make_unique<oxa::CameraAnimator>(path, &ally->routeCamera);
}

_sVector3d TVehicleAlly::getSplinePos(float frame) {
    if (!pRouteAnimator)
        return mRouteBase.translation();
    // Moves the shared routeCamera, so its eye holds this point only until the next call.
    pRouteAnimator->update(frame);
    return mRouteBase.transformPoint(routeCamera.vEye);
}

// Control primitives.

void TVehicleAlly::drive() {
    const float drag = 0.5f * fDragCoef * fAirDensity * fFrontArea * vVLocal.z * vVLocal.z;
    // Assigned, not added, so drive has to come before ease or brake, whose forward share it would
    // wipe. From a standstill with fAccel at 1.5 it gives 74000 / 2000 = 37.
    vALocal.z = (fAccel * fEnginePower - drag) / fMass;
}

// A ratio of 1 changes nothing; at 0.5 and a speed of 30 it takes 15 off the acceleration.
void TVehicleAlly::ease(float ratio) {
    vALocal.z -= (1 - ratio) * vVLocal.z;
}

void TVehicleAlly::brake() {
    vALocal.z -= vVLocal.z * fBrake;
    vALocal.x -= vVLocal.x * fBrake;
}

void TVehicleAlly::grip8() {
    // Takes 8/60, about 13 percent, off the sideways speed in the next step.
    vALocal.x += vVLocal.x * -8;
}

void TVehicleAlly::turn() {
    // Turns the body directly, whatever its speed: at full lock 30 * 10 / 60 = 5 degrees a call.
    mPosW *= _sMatrix34::rotationY(fSteer * 10 / 60);
}

void TVehicleAlly::steerTo(float angle) {
    fSteer = std::clamp(-angle, -fSteerMax, fSteerMax);
}

// From 60 units away a share of 1 moves the jeep 1 unit. Each call covers a sixtieth of what is
// left, so the approach slows down as it gets closer.
void TVehicleAlly::pullTowardsTarget(float share) {
    const _sVector3d at = mPosW.translation();
    mPosW.setTranslation({at.x + (vTargetPos.x - at.x) / 60 * share, at.y,
                          at.z + (vTargetPos.z - at.z) / 60 * share});
}

void TVehicleAlly::offerCameraTarget() const {
    if (iAutoCamGroup > 0)
        hvzSetAutoCamTarget(mPosW.translation() + _sVector3d(0, vAutoCamOffset.y, 0), kCameraWeight,
                            0, iAutoCamGroup);
}

// Queries and commands.

_sVector3d TVehicleAlly::getVecPos() {
    // Without a jeep the answer is the same as for one standing at the origin.
    return m_pVehicleAlly ? m_pVehicleAlly->mPosW.translation() : _sVector3d::zero;
}

bool TVehicleAlly::sIsEscSt1Boss() {
    return m_pVehicleAlly && m_pVehicleAlly->bEscSt1Boss;
}

bool TVehicleAlly::getAdvance(eADVANCE) {
    return m_pVehicleAlly && std::exchange(m_pVehicleAlly->bAdvance, false);
}

void TVehicleAlly::setAIModeSub(int32_t sub) {
    if (!m_pVehicleAlly)
        return;
    m_pVehicleAlly->bAdvance = false;
    // countModes restarts the sub-mode clock in the next frame, but only if the number differs
    // from the current one.
    m_pVehicleAlly->iAIModeSub = sub;
}

void TVehicleAlly::addEnemyGroupCounter() {
    if (m_pVehicleAlly)
        ++m_pVehicleAlly->iEnemyGroupCounter;
}
