#include "game/enemy/aimode/enemy_dango.h"
#include "game/object/object_base.h"
#include "game/object/sound_object.h"
#include "game/score/effect_bridge.h"

namespace {

using B = TEnemyDango;

constexpr CueId kCueRolling = 0xFF2D00;
constexpr CueId kCueBump = 0xFF2D0B;
constexpr CueId kCueCrawl = 0xFF2D0F;
constexpr CueId kCueGather = 0xFF2D07;
constexpr float kForever = -1;
constexpr float kBumpCueLife = 0.5f;
constexpr float kCrawlCueLife = 0.25f;
constexpr float kGatherCueLife = 1;
constexpr float kHardImpact = 1000; ///< Squared; a rolled bump harder than this sounds.

constexpr float kRollFrames = 29; ///< Of rolling up and of opening.
constexpr float kBallSpin = _sMath::PI / 20;
constexpr float kOpeningLift = 3;
constexpr int32_t kLandMask = 0x100;
constexpr float kGroundTurn = 0.1f;
constexpr float kPressure = -100;
constexpr int32_t kSubSteps = 5;
constexpr float kEntrySpeed = 30;
constexpr float kEntryDelay = 0.5f;
constexpr float kForcedDelay = 1;
constexpr int32_t kBumpEffect = 19;

bool onScreen(const _sVector3d& position) {
    return EnemyView::isInScreen(position, 0, 0, kEnemyCamera, 0);
}

/// The bug of the class group that owns the task, or null.
const B* dangoOf(TaskHandle task) {
    for (const B* bug = B::last(); bug; bug = bug->older()) {
        if (bug->getTaskID() == task)
            return bug;
    }
    return nullptr;
}

} // namespace

_sVector3d TEnemyDango::targetPoint() const {
    return fromCameraSpace(target.translation());
}

void TEnemyDango::ebProcessAIFunc() {
    runModeMachine();
    const bool offScreen = !EnemyView::isInScreen(body.position(), s_fCollisionSqueezeR);
    if (modeTime > s_fAliveTime && offScreen)
        setTerminate(true);
}

void TEnemyDango::procAiMode() {
    switch (currentMode) {
    case AIMODE_ENTRY:
        procAiModeEntry();
        break;
    case AIMODE_GATHER:
        procAiModeGather();
        break;
    case AIMODE_PROVOKE:
        requestMode(AIMODE_TOATTACK);
        break;
    case AIMODE_TOATTACK:
        procAiModeTOAttack();
        break;
    case AIMODE_ATTACK:
        procAiModeAttack();
        break;
    case AIMODE_DEATH:
        procAiModeDeath();
        break;
    default:
        break;
    }
}

void TEnemyDango::stopLoopSound() {
    if (auto* sound = _sIdManager::getAs<TObjBase>(loopSound))
        sound->setTerminate(true);
    loopSound = kNoTask;
}

void TEnemyDango::keepLoopSound(CueId cue, float life, bool renew) {
    if (auto* sound = _sIdManager::getAs<TObjBase>(loopSound)) {
        if (renew)
            sound->lifeTimer = life;
        return;
    }
    if (TObjSound* sound = g_NewObjSound(getTaskID(), &body.mPosW, cue, life))
        loopSound = sound->taskId;
}

void TEnemyDango::faceCamera() {
    body.setLookAt(gEnemyManager_getCamPos(), _sVector3d::unitPZ, _sVector3d::unitPY, 0.7f, 0);
}

bool TEnemyDango::gimicMarumari(bool roll) {
    return roll ? rollUp() : open();
}

bool TEnemyDango::rollUp() {
    HVZEnemySOModule& so = modules.so;
    const auto is = [&](int32_t sequence) {
        return (so.hasSequenceRequest() && so.getRequestedSequence() == sequence) ||
               so.getCurrentSequence() == sequence;
    };
    if (!is(Sequence_MANMARU) && !is(Sequence_GURURU))
        so.requestSequence(Sequence_GURURU);
    if (is(Sequence_GURURU)) {
        setNoDamageMode(true); // hard while it curls
        if (so.getCurrentSequence() != Sequence_GURURU)
            return false;
        const float f = so.getCurrentFrame();
        body.fRebound = s_fE_Manmaru;
        body.fFriction = s_fUkManmaru;
        body.setCollisionMode(kCollideSphere);
        body.fCollisionR = kOpenRadius + (rolledRadius - kOpenRadius) * f / kRollFrames;
        if (f < kRollFrames)
            return false;
        body.fCollisionR = rolledRadius;
        so.requestSequence(Sequence_MANMARU);
        body.mRotSpin = _sMatrix34::rotationX(kBallSpin);
        reregister(false); // the spine stays out while rolled
        return true;
    }
    body.fRebound = s_fE_Manmaru;
    body.fFriction = s_fUkManmaru;
    body.setCollisionMode(kCollideSphere);
    body.fCollisionR = rolledRadius;
    setNoDamageMode(false);
    if (body.bLand || body.bWall || body.bSphere)
        body.setSphereRotate();
    keepLoopSound(kCueRolling, kForever, false);
    if (body.vColDV.lengthSquared() > kHardImpact && !_sIdManager::get(bumpSound)) {
        if (TObjSound* bump = g_NewObjSound(getTaskID(), &body.mPosW, kCueBump, kBumpCueLife))
            bumpSound = bump->taskId;
    }
    return true;
}

bool TEnemyDango::open() {
    HVZEnemySOModule& so = modules.so;
    const auto is = [&](int32_t sequence) {
        return (so.hasSequenceRequest() && so.getRequestedSequence() == sequence) ||
               so.getCurrentSequence() == sequence;
    };
    if (!is(Sequence_MOVE) && !is(Sequence_HIRAKU)) {
        body.vV.y = kOpeningLift;
        body.mRotSpin = _sMatrix34::unit;
        so.requestSequence(Sequence_HIRAKU);
    }
    if (is(Sequence_HIRAKU)) {
        body.vA -= body.vGravity;
        body.setLookAtVelocity(0.5f, 0.2f);
        if (so.getCurrentSequence() != Sequence_HIRAKU || so.getCurrentFrame() < kRollFrames)
            return false;
        so.requestSequence(Sequence_MOVE);
        body.fRebound = s_fE_Normal;
        body.fFriction = s_fUkNormal;
        body.setCollisionMode(kCollidePathElseLand);
        body.fCollisionR = kOpenRadius;
        // The spine takes up its joints' places again.
        HvzObjModuleLineTree* node = &spineTree;
        for (const auto& mass : spine.pMass) {
            if (!node)
                break;
            if (const _sMatrix34* joint = node->getNodeWorldMatrix())
                mass->vPos = joint->translation();
            node = node->pNext.get();
        }
        spine.setMassVvAll({});
        reregister(true);
        return true;
    }
    body.fRebound = s_fE_Normal;
    body.fFriction = s_fUkNormal;
    body.setCollisionMode(kCollidePathElseLand);
    body.fCollisionR = kOpenRadius;
    gimicMoveWrithe();
    keepLoopSound(kCueCrawl, kCrawlCueLife, true);
    return true;
}

void TEnemyDango::gimicMoveWrithe() {
    const float s = body.vV.length();
    const float swing = std::min(1.0f, s * s_fWritheSwing);
    body.mPosW = body.mPosW * _sMatrix34::rotationY(std::sin(writhePhase) * swing);
    HvzObjModuleMass* first = spine.getMass(0);
    HvzObjModuleMass* second = spine.getMass(1);
    if (first && second && !spine.pSpring.empty()) {
        // The spine leaves the body straight backward.
        const float length = spine.pSpring.front()->fLength;
        first->vPos = body.position();
        second->vPos = body.position() + body.mPosW.transformDirection({0, 0, -length});
    }
    writhePhase += s * s_fWritheTime / 60;
}

void TEnemyDango::crawl() {
    const _sVector3d down{0, -s_fHightStick, 0};
    _sVector3d hit;
    _sVector3d normal;
    const float v = variety == kVarietyPoint ? s_fGatherVelocityE : s_fGatherVelocity;
    if (body.getCollisionV(down, kLandMask, &hit, &normal)) {
        body.setMatDir(_sVector3d::unitPY, normal, kGroundTurn);
        body.getCollisionV(down, kLandMask, &hit, &normal);
        body.move(body.mPosW.axisY().normalized() *
                  (body.fCollisionR - (hit - body.position()).length()));
        body.vA -= body.vGravity;
        body.vALocal.y += kPressure;
        // A crawl that pulses twice a second.
        const float pace = std::fabs(std::sin(_sMath::PI2 * modeTime)) * v + 0.1f;
        body.vV = body.mPosW.transformDirection({0, 0, pace});
        if (isFreeSlot()) {
            const _sVector3d aim = targetPoint();
            body.setLookAt({aim.x, body.position().y, aim.z}, _sVector3d::unitPZ,
                           _sVector3d::unitPY, s_fGatherLookAtTrg, 0);
        }
    } else {
        const _sVector3d along = getVecNormalize(body.vV);
        body.vV.x = along.x * v;
        body.vV.z = along.z * v;
    }
    for (const auto& mass : spine.pMass)
        mass->vA -= mass->vGravity * float(kSubSteps);
    const _sVector3d p = body.position();
    body.setLookAt({p.x + body.vV.x, p.y, p.z + body.vV.z}, _sVector3d::unitPZ, _sVector3d::unitPY,
                   s_fGatherLookAtV, 0);
}

void TEnemyDango::procAiModeEntry() {
    if (justChanged) {
        const float x = _sRandom::range(-2, 2);
        target = _sMatrix34::fromTranslation({x, 0, 0});
        body.vA = {};
        body.vV = {};
        body.vGravity.y = isWhite() ? s_fAttackAeYC : s_fAttackAeY;
        body.vV = getVecNormalize(targetPoint() - body.position()) * kEntrySpeed;
    } else {
        gimicMarumari(true);
    }
    if (onScreen(body.position()) && modeTime > kEntryDelay)
        requestMode(AIMODE_TOATTACK);
}

bool TEnemyDango::bumpedByBall() const {
    if (body.bCollisionSqueeze) {
        const B* other = dangoOf(body.iCollisionTaskID);
        if (!other || !other->isRolled() || body.vCollisionSqueeze.length() * 60 <= s_fManmaruLevel)
            return false;
        if (g_pFandrell)
            g_pFandrell->beginSpecialEffectP(kBumpEffect, body.vCollisionSqueezePos);
        return true;
    }
    for (const auto& mass : spine.pMass) {
        if (!mass->bCollisionSqueeze)
            continue;
        const B* other = dangoOf(mass->iCollisionTaskID);
        return other && other->isRolled() &&
               mass->vCollisionSqueeze.length() * 60 > s_fManmaruLevel;
    }
    return false;
}

void TEnemyDango::procAiModeGather() {
    if (justChanged) {
        const float x = _sRandom::range(-2, 2);
        const float d = variety == kVarietyPoint ? s_fAttackOffsetDepthE : s_fAttackOffsetDepth;
        target = _sMatrix34::fromTranslation({x, 0, d});
        stopLoopSound();
        keepLoopSound(kCueGather, kGatherCueLife, false);
    }
    const _sVector3d offset = targetPoint() - body.position();
    const float depth = toCameraSpace(body.mPosW).translation().z;
    if (!justChanged && gimicMarumari(false))
        crawl();

    const float reach = variety == 1 || variety == kVarietyWhite ? s_fGatherLength_B
                        : variety == kVarietyPoint               ? s_fGatherLength_E
                                                                 : s_fGatherLength_A;
    // The height, not the depth, is measured here: a rolled bug near in x and y provokes.
    if (std::hypot(offset.x, offset.y) < reach && isRolled())
        requestMode(AIMODE_PROVOKE);
    if (justChanged)
        return;
    const bool near = std::hypot(offset.x, offset.z) < reach;
    if ((near || modeTime > s_fGatherTime) && isFreeSlot()) {
        requestMode(AIMODE_PROVOKE);
        faceCamera();
        takeSlot();
    }
    const float forced =
        variety == kVarietyPoint ? s_fGatherLengthMarumariForcedE : s_fGatherLengthMarumariForced;
    if (modeTime > kForcedDelay && depth > -forced) {
        requestMode(AIMODE_PROVOKE);
        faceCamera();
        takeSlot(); // even beyond the limit
    }
    HVZEnemySOModule& so = modules.so;
    const bool crawling = (so.hasSequenceRequest() && so.getRequestedSequence() == Sequence_MOVE) ||
                          so.getCurrentSequence() == Sequence_MOVE;
    if (variety != kVarietyPoint && crawling && bumpedByBall())
        requestMode(AIMODE_PROVOKE);
}
