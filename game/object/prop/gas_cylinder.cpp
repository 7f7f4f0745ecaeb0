#include "game/object/prop/gas_cylinder.h"

#include "engine/math/random.h"
#include "engine/render/scene/scene_manager.h"
#include "game/object/effect_object.h"
#include "game/object/physics/body_registry.h"
#include "game/object/prop/prop_throw.h"
#include "game/stage/bank_manager.h"

namespace {

constexpr TObjOsoGasbombe::Tuning kTuning{
    .gatherSpeed = 10, .gatherNearFactor = 0.4f, .rollCue = 0x1F531C10};
constexpr char kCollisionFile[] = "col_colli_gascylinder.pbo";
constexpr int32_t kTimeUp = 300;
constexpr int32_t kWarning = 150;
constexpr float kSightRadius = 6;
constexpr float kBossHP = 300;
constexpr _sVector3d kSightOffset(0, 6, 0);
constexpr char kJet[] = "ny_gas01.fdr";
constexpr float kLifeAfterMarker = 5; ///< Seconds.

/// Jets by the share of the life that is left.
int32_t jetsFor(float hp, float hpMax) {
    return hp < 0.5f * hpMax ? 4 : hp < 0.75f * hpMax ? 2 : 0;
}

} // namespace

TObjOsoGasbombe::TObjOsoGasbombe(const char* model, float scale) {
    for (int32_t i = 0; i < kModelNum; ++i)
        models_[i].entryWorldMatrix(&modelMatrices_[i]);
    initTank(model, scale, kCollisionFile, &body.mPosW);
    life.setEnemyPow(s_fDamagePow, s_fDamageRadius);
    for (int32_t i = 0; i < kModelNum; ++i)
        bankModel(models_[i], model, i);
    iModel = 0;
    body.setCollisionType(colli::kLand | colli::kEnemy);
    body.setCollisionMode(kCollideWaterAndSphere);
    body.vModelOffset = {0, -5, 0};
    aLeakID.fill(kNoTask);
    sight.init(&mDraw, kTimeUp, kWarning, 1, false, HVZSightBase::kSightShowsLife);
    vSightOffset = kSightOffset;
    sight.setOffset(vSightOffset);
    sight.setRadius(kSightRadius);
}

TObjOsoGasbombe::~TObjOsoGasbombe() {
    finish();
}

void TObjOsoGasbombe::finish() {
    TObjRollingTank::finish();
    sight.del();
}

void TObjOsoGasbombe::setSightTimer(int32_t timeUp, int32_t warning) {
    sight.setTime(timeUp, warning);
    lifeTimer = float(timeUp) / 60 + kLifeAfterMarker;
}

void TObjOsoGasbombe::calc() {
    if (alivetimer()) {
        moveAsTank(kTuning, s_bGather, s_vGather);
        calcSight();
        relinkCollision();
        keepJets();
        clampToLand();
    }
    placeDraw();
    modelMatrices_[iModel] = mDraw;
}

void TObjOsoGasbombe::calcSight() {
    if (isInSightRange(s_bSightOn, s_vGather))
        sight.setON();
    else
        sight.setOFF();
    sight.setLife(life.fHP);
    sight.calc();
    if (!sight.isON() || sight.isTimeUp())
        return;
    life.calc();
    if (life.isDamage())
        showDamage();
    payIfDead();
}

void TObjOsoGasbombe::showDamage() {
    if (life.fHP < 0.5f * life.fHPMax)
        iModel = 2;
    else if (life.fHP < 0.75f * life.fHPMax)
        iModel = 1;
}

void TObjOsoGasbombe::keepJets() {
    const int32_t jets = jetsFor(life.fHP, life.fHPMax);
    for (int32_t i = 0; i < jets; ++i) {
        if (_sIdManager::get(aLeakID[i]))
            continue;
        auto* jet = new TObjEffect(kJet, 1);
        jet->lifeTimer = _sRandom::getRandMT_F32() * 0.5f + 1;
        jet->body.setAttach(&body.mPosW, taskId);
        // Two units from the axis at a random angle and height, pointing outwards.
        const float around = _sRandom::getRandMT_F32() * _sMath::PI2 - _sMath::PI;
        const float height = _sRandom::getRandMT_F32() * 8 - 4;
        jet->body.mAttachOffset = _sMatrix34::rotationY(around) *
                                  _sMatrix34::fromTranslation({0, height, 2}) *
                                  _sMatrix34::rotationX(_sMath::PI / 2);
        aLeakID[i] = jet->taskId;
    }
}

void TObjOsoGasbombe::draw() {
    _sSceneManager* view = getSceneManager();
    if (s_bDrawAll && view && models_[iModel].isAvailable())
        view->addModel(&models_[iModel]);
}

TObjOsoGasbombe* new_ObjOsoGasbombe_BossFrog(TaskHandle ownerID) {
    auto* cylinder = new TObjOsoGasbombe("ny_gascylinder_a.zfo", 6);
    HvzObjModulePhysicsCore& body = cylinder->body;
    const prop_throw::Origin camera = prop_throw::cameraOrigin();
    body.mPosW = camera.matrix;
    const bool even = (_sRandom::getRandMT_U32() & 1) == 0;
    const float side = _sRandom::getRandMT_F32() * 5 + (even ? -30 : 25);
    body.move(body.mPosW.transformDirection({side, 0, 10}));
    cylinder->setLife("ny_explode_L.fdr", HvzObjModuleLife::kNoCue, kBossHP);
    cylinder->sight.initLife(kBossHP);
    body.vV = camera.found ? body.mPosW.transformDirection({0, 15, -30}) : _sVector3d::zero;
    body.vW = prop_throw::randomSpin();
    // It lies on its side either way.
    const bool right = _sRandom::getRandMT_F32() * 2 - 1 > 0;
    body.mPosW *= _sMatrix34::rotationZ(right ? 1.5f * _sMath::PI : 0.5f * _sMath::PI);
    cylinder->setThrownParams();
    cylinder->lifeTimer = 30;
    cylinder->cameraGroup = 1;
    body.iAttachTargetID = ownerID;
    THvzObjModulePhysicsCoreTerminal::add(&body, cylinder->taskId);
    return cylinder;
}
