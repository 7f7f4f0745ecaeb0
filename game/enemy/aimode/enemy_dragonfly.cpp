#include "game/enemy/aimode/enemy_dragonfly.h"

#include "game/core/game_state.h"
#include "game/enemy/enemy_registry.h"
#include "game/object/object_base.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera.h"
#include "game/player/vehicle.h"
#include "game/stage/enemy_arrange.h"

namespace {

using D = TEnemyDragonfly;

constexpr SAnimationTable tblAnimation[] = {
    {"/anim/enemy/dra/kw_dra_dam01.oxa"},
    {"/anim/enemy/dra/kw_dra_dead01.oxa"},
    {"/anim/enemy/dra/kw_dra_dead02.oxa"},
    {"/anim/enemy/dra/kw_dra_fly01.oxa"},
    {"/anim/enemy/dra/kw_dra_fly02.oxa"},
    {"/anim/enemy/dra/kw_dra_fly03.oxa"},
    {"/anim/enemy/dra/kw_dra_fly04.oxa"},
    {"/anim/enemy/dra/kw_dra_attack01.oxa"},
    {"/anim/enemy/dra/kw_dra_attack02.oxa"},
    {"/anim/enemy/dra/kw_dra_attack03.oxa"},
    {"/anim/enemy/dra/kw_dra_attack04.oxa"},
    {"/anim/enemy/dra/kw_dra_attack05.oxa"},
    {"/anim/enemy/dra/kw_dra_attack05.oxa", kMirrored},
};

/// Every sequence loops its own animation.
constexpr SSequence flight(int32_t animation) {
    return {kSequenceNormal, 0, {playLoop(animation)}};
}

constexpr SSequence tblSequence_AnimDragonfly[] = {
    flight(D::Sequence_DAM01),      flight(D::Sequence_DEAD01),   flight(D::Sequence_DEAD02),
    flight(D::Sequence_FLY01),      flight(D::Sequence_FLY02),    flight(D::Sequence_FLY03),
    flight(D::Sequence_FLY04),      flight(D::Sequence_ATTACK01), flight(D::Sequence_ATTACK02),
    flight(D::Sequence_ATTACK03),   flight(D::Sequence_ATTACK04), flight(D::Sequence_ATTACK05),
    flight(D::Sequence_ATTACK05_R),
};

constexpr const char* Sequence_NameTbl_AnimDragonfly[] = {
    "DAM01",    "DEAD01",   "DEAD02",   "FLY01",    "FLY02",    "FLY03",      "FLY04",
    "ATTACK01", "ATTACK02", "ATTACK03", "ATTACK04", "ATTACK05", "ATTACK05_R", "END"};

// For the debug display only.
constexpr const char* Action_NameTbl_AnimDragonfly[] = {
    "NOTHING", "DAM01",    "DEAD01",   "DEAD02",   "FLY01",    "FLY02",    "FLY03",
    "FLY04",   "ATTACK01", "ATTACK02", "ATTACK03", "ATTACK04", "ATTACK05", "END"};
[[maybe_unused]] constexpr const char* Anim_NameTbl_AnimDragonfly[] = {
    "dam01",    "dead01",   "dead02",   "fly01",    "fly02",    "fly03",      "fly04",
    "attack01", "attack02", "attack03", "attack04", "attack05", "attack05_R", "END"};

constexpr CueId kCueBite = 0x04131805;
constexpr CueId kCueHit = 0x00FF4C02;
constexpr CueId kCueDeath = 0x00FF4600;
constexpr CueId kCueFlight = 0x093B3000;

constexpr int32_t kDeathDelayFrames = 60;
constexpr uint32_t kHitAttribute = 1024;
constexpr float kHitRadius = 5;
constexpr float kHitRadiusAlone = 6; ///< With one player, the fly-in is easier to hit.
constexpr float kPushRate = 0.4f;
constexpr float kBankLimit = 0.1f * _sMath::PI; ///< Only a body this near upright banks.
constexpr float kBankSpin = 0.2f;

constexpr int32_t kVarietyFlyIn = 0;
constexpr int32_t kVarietyPoint = 1;
constexpr const char* kHoverPointKey = "nrm__tnb";
constexpr int32_t kHoverPointChoices = 8;

/// A spread component that is 0 is drawn afresh.
float spreadOr(float component, float low, float high) {
    return component == 0 ? _sRandom::range(low, high) : component;
}

/// A stage's order: a batch with its variety and spread, made only while no enemy is alive; or,
/// with a negative variety, every dragonfly sent away.
void spawnDragonflies(const EnemySpawn& order) {
    if (order.variety < 0) {
        D::sSetAllAIMODE(D::AIMODE_ESCAPE);
        return;
    }
    D::s_eVarietyCreate = order.variety;
    D::s_vCreateCameraOffsetPos = order.offset;
    if (!gEnemyManager_isNoEnemyAlive())
        return;
    for (int32_t i = 0; i < order.count; ++i)
        spawnEnemy(order, i);
}

const EnemyRegistration
    kRegistration({.kind = kEnemyDragonfly, .create = new_Dragonfly, .spawn = spawnDragonflies});

} // namespace

constinit const EnemyData EnemyDragonflyData = {
    .kind = kEnemyDragonfly,
    .model = TEnemyDragonfly::kModel,
    .sequences = tblSequence_AnimDragonfly,
    .animations = tblAnimation,
    .sequenceNames = Sequence_NameTbl_AnimDragonfly,
};

TEnemyDragonfly::TEnemyDragonfly(const char* model, const _sMatrix34& matrix,
                                 const HVZEnemyOptionData* options, float radius)
    : AiModeEnemy(kEnemyDragonfly) {
    modules.life.deathDelay = kDeathDelayFrames;

    body.init();
    body.setCollisionMode(kCollidePathElseLand);
    body.fCollisionSqueezeR = s_fCollisionSqueezeR;
    body.fCollisionSqueezePow = kPushRate;
    body.vGravity.y = s_fDefAeY;
    body.fCollisionR = radius;
    body.bSlopeSlip = true;
    *body.getmPosW() = matrix;

    modules.so.initSceneObject(model, tblAnimation);
    modules.so.initSequence(tblSequence_AnimDragonfly);
    modules.so.setSeqNameTbl(Sequence_NameTbl_AnimDragonfly);
    modules.so.setActNameTbl(Action_NameTbl_AnimDragonfly);
    modules.so.automaticDamageAndDeath = false;
    modules.so.requestSequence(Sequence_FLY01);

    const bool alone = !IsPlayerInGame(0) || !IsPlayerInGame(1);
    const float hitRadius =
        s_eVarietyCreate == kVarietyFlyIn && alone ? kHitRadiusAlone : kHitRadius;
    collision.init({hitRadius, int32_t(kHitAttribute)});
    collision.initMatrixPtr(body.getmPosW(), 0);

    Options::applyTo(body, options);

    ridePositionBefore = g_pVehicle ? g_pVehicle->getPos() : _sVector3d::zero;
    placeBody(*body.getmPosW());
}

void TEnemyDragonfly::calc() {
    const _sVector3d before = body.position();
    stepBody();
    modules.calc();
    procGimick(body.position() - before);
}

void TEnemyDragonfly::procGimick(const _sVector3d& stepMovement) {
    if (stepMovement.y >= 0 || body.vV.y >= 0) {
        climbing = true;
        if (keptSound != kNoSound)
            hvzAudio_update3d_keep_add_base(keptSound, body.position());
        else if (requestedMode == AIMODE_TOATTACK)
            keptSound = hvzAudio_request3d_keep_add_base(kCueFlight, 0, body.position());
    } else {
        climbing = false;
        hvzAudio_release_keep_add_base(keptSound);
        keptSound = kNoSound;
    }

    const _sMatrix34& world = *body.getmPosW();
    if (angleBetween(world.axisY(), _sVector3d::unitPY) >= kBankLimit)
        return;
    const _sVector3d a = getVecNormalize({stepMovement.x, 0, stepMovement.z});
    const _sVector3d b = getVecNormalize({world.axisZ().x, 0, world.axisZ().z});
    if ((a - b * dot(a, b)).length() > 0.01f)
        body.vW.z += a.z * b.x - a.x * b.z > 0 ? kBankSpin : -kBankSpin;
}

void TEnemyDragonfly::ebProcessPrevFunc() {
    setMaxInAttackNum(s_iMaxInAttackNumCurrent);
    s_iAttackNumMax = getMaxInAttackNum();
}

void TEnemyDragonfly::ebProcessPostFunc() {
    if (s_eVarietyCreate == kVarietyPoint) {
        // The camera's groups by mode: 0 and 1, 2 and 3, 4 to 6, 7 to 9.
        constexpr int32_t kGroupOfMode[] = {2, 2, 0, 0, 3, 3, 3, 1, 1, 1};
        const int32_t group =
            requestedMode >= 0 && requestedMode < 10 ? kGroupOfMode[requestedMode] : 1;
        _sTree* tree = modules.so.getTree(0);
        const _sVector3d root = tree ? modules.so.getWorldMatrix().translation() : body.position();
        hvzSetAutoCamTarget(root, body.fCollisionR, 0, group);
    }
    if (body.bCollision) // land on its path or below it
        framesWithoutLand = 0;
    else if (++framesWithoutLand > 60)
        setTerminate(true);
    ridePositionBefore = g_pVehicle ? g_pVehicle->getPos() : _sVector3d::zero;
    afterFrame();
}

CueId TEnemyDragonfly::getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) {
    switch (int32_t(item)) {
    case 3:
        return kCueBite;
    case 5:
    case 6:
    case 7:
    case 8:
        return kCueHit;
    case 12:
        return kCueDeath;
    default:
        return kNoCue;
    }
}

HVZEnemyBase* new_Dragonfly(const _sMatrix34& matrix, const HVZEnemyOptionData* options) {
    using D = TEnemyDragonfly;
    const int32_t variety = D::s_eVarietyCreate;
    if (variety != kVarietyFlyIn && variety != kVarietyPoint)
        return nullptr;

    _sMatrix34 start;
    if (variety == kVarietyPoint) {
        const int32_t found =
            HVZEnemyArrange_getMatrix(&start, kHoverPointKey, kHoverPointChoices, 3.4e38f);
        if (found == 0) {
            D::s_eVarietyCreate = kVarietyFlyIn;
            return nullptr;
        }
    }

    auto* fly = new D(D::kModel, matrix, options, D::s_fLengthHoverHight);
    fly->variety = variety;
    HvzObjModulePhysicsCore& body = fly->body;

    if (variety == kVarietyFlyIn) {
        const _sVector3d spread = D::s_vCreateCameraOffsetPos;
        const float cx = spreadOr(spread.x, -120, 120);
        const float cy = spreadOr(spread.y, 50, 80);
        const float cz = spreadOr(spread.z, 50, 80);
        _sMatrix34 offset;
        const float x = _sRandom::range(-cx, cx);
        const float y = cy + _sRandom::range(-10, 10);
        const float z = D::s_fFrameInDepth - cz + _sRandom::range(0, cz);
        offset.setTranslation({x, y, z});
        const acpCamera* camera = TObjBase::getCamera(2);
        start = (camera ? camera->getWorldMatrix() : _sMatrix34::unit) * offset;
    }
    fly->placeBody(start);
    body.bSlopeSlip = false;
    const float vx = _sRandom::range(-30, 30);
    const float vy = variety == kVarietyFlyIn ? _sRandom::range(-10, 10) : _sRandom::range(10, 50);
    const float vz = _sRandom::range(-30, 30);
    body.vV = {vx, vy, vz};
    const float restitution = _sRandom::range(0.1f, 0.3f);
    fly->setParamAll(0.1f, 0, 0.01f, restitution, 0);
    if (variety == kVarietyPoint)
        fly->requestMode(D::AIMODE_WAIT);
    fly->registerBody();
    return fly;
}

HVZEnemyBase* new_Dragonfly(const _sVector3d& position, const HVZEnemyOptionData* options) {
    return new_Dragonfly(gEnemyManager_getCreateMatrixFromPos(position), options);
}
