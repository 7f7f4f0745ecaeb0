#include "game/object/prop/drum.h"

#include "game/object/physics/body_registry.h"
#include "game/object/prop/boss_notice.h"
#include "game/object/prop/prop_throw.h"
#include "game/stage/bank_manager.h"

namespace {

constexpr TObjOsoDrumcan::Tuning kTuning{
    .gatherSpeed = 40, .gatherNearFactor = 1.6f, .rollCue = 0x774700};
constexpr char kCollisionFile[] = "col_colli_ny_bosstank.pbo";
constexpr int32_t kTimeUp = 300;
constexpr int32_t kWarning = 150;
constexpr float kSightRadius = 6;
constexpr float kSightLife = 300;
constexpr float kBossHP = 300;
constexpr _sVector3d kSightOffset(0, 9, 0);
constexpr _sVector3d kStart(50, 10, -260); ///< From the area's base.
constexpr float kDropReach = 100;

} // namespace

TObjOsoDrumcan::TObjOsoDrumcan(const char* model, float scale) {
    initTank(model, scale, kCollisionFile, &mDraw);
    life.setEnemyPow(s_fDamagePow, s_fDamageRadius);
    tree_.initialize(getSceneManager(), bankScene(model));
    lifeTimer = kUnlimited;
    makeSight();
}

TObjOsoDrumcan::~TObjOsoDrumcan() {
    finish();
}

void TObjOsoDrumcan::finish() {
    TObjRollingTank::finish();
    if (pSight) {
        pSight->del();
        pSight.reset();
    }
}

void TObjOsoDrumcan::makeSight() {
    pSight = std::make_unique<HVZSightTimeModule>();
    pSight->init(&mDraw, kTimeUp, kWarning, 1, false, HVZSightBase::kSightShowsLife);
    vSightOffset = kSightOffset;
    pSight->setOffset(vSightOffset);
    pSight->setRadius(kSightRadius);
}

void TObjOsoDrumcan::setSightTimer(int32_t timeUp, int32_t warning) {
    life.setHP(life.fHPMax);
    if (pSight) {
        // Its markers' effects go with it.
        pSight->del();
        pSight.reset();
    }
    makeSight();
    pSight->initLife(kSightLife);
    pSight->reinit(timeUp, warning);
}

void TObjOsoDrumcan::calc() {
    if (alivetimer()) {
        moveAsTank(kTuning, s_bGather, s_vGather);
        calcSight();
        relinkCollision();
        clampToLand();
    }
    placeDraw();
    tree_.mtxRoot = mDraw;
    tree_.update();
}

void TObjOsoDrumcan::calcSight() {
    if (!pSight)
        return;
    if (isInSightRange(s_bSightOn, s_vGather))
        pSight->setON();
    else
        pSight->setOFF();
    pSight->setLife(life.fHP);
    pSight->calc();
    const TaskHandle boss = body.iAttachTargetID;
    if (pSight->isON() && !pSight->isTimeUp()) {
        // Hits count, and the first moments' protection runs down, only now.
        life.calc();
        if (payIfDead() && boss > 0)
            send_boss_plant(boss, false);
    }
    if (pSight && pSight->isTimeUp() && boss > 0)
        send_boss_plant(boss, true);
}

void TObjOsoDrumcan::draw() {
    if (s_bDrawAll)
        tree_.addScene();
}

TObjOsoDrumcan* new_ObjOsoDrumcan_BossPlant(TaskHandle bossID) {
    auto* drum = new TObjOsoDrumcan("ny_bosstank.zfo", 7);
    HvzObjModulePhysicsCore& body = drum->body;
    const prop_throw::Origin area = prop_throw::areaOrigin();
    body.mPosW = area.matrix * _sMatrix34::fromTranslation(kStart);

    _sVector3d ground;
    if (body.getCollisionV({0, -kDropReach, 0}, colli::kLand, &ground, nullptr)) {
        const float drop = (ground - body.position()).length();
        body.move(body.mPosW.axisY() * (body.fCollisionR - drop));
    }
    drum->setLife("ny_explode_L.fdr", HvzObjModuleLife::kNoCue, kBossHP);
    if (drum->pSight)
        drum->pSight->initLife(kBossHP);
    body.setCollisionType(colli::kLand | colli::kEnemy);
    body.setCollisionMode(kCollideWaterAndSphere);
    body.vModelOffset = {0, -9, 0};
    body.vV = area.found ? area.matrix.transformDirection({0, 0, -30}) : _sVector3d::zero;
    body.vW = prop_throw::randomSpin();
    // It starts lying on its side.
    body.mPosW *= _sMatrix34::rotationZ(-_sMath::PI / 2);
    drum->setThrownParams();
    body.iAttachTargetID = bossID;
    THvzObjModulePhysicsCoreTerminal::add(&body, drum->taskId);
    return drum;
}
