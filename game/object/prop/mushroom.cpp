#include "game/object/prop/mushroom.h"

#include "game/object/decoration/strand_object.h"
#include "game/object/prop/set_piece.h"
#include "game/object/sound_object.h"
#include "game/render/shadow_flags.h"
#include "game/score/score_manager.h"
#include "game/stage/bank_manager.h"

namespace {

constexpr float kHP = 30;
constexpr char kEffect[] = "mn_hit_mushspider02.fdr";
constexpr int32_t kCueDeath = 0x412481E;
constexpr CueId kCueGrow = 0x47D4F00;
constexpr float kGrowSoundSeconds = 3;
constexpr float kRadius = 5;
constexpr float kFallenSeconds = 5;
constexpr float kThrowSpeed = 60;
constexpr int32_t kPoints = 10;

} // namespace

TObjOsoMushroom::TObjOsoMushroom(const char* model) {
    init(model);
}

TObjOsoMushroom::~TObjOsoMushroom() {
    finish();
}

void TObjOsoMushroom::init(const char* model) {
    body.init();
    body.collisionCheck.m_pOwnModule = &collision;
    strand.init();
    strand.setAttachTM(&body.mPosW, nullptr, taskId);
    initLife(kHP, kEffect);
    life.iDeathCue = kCueDeath;
    setStateShadowCaster(model, false);
    tree_.initialize(getSceneManager(), bankScene(model));

    body.fCollisionR = kRadius;
    body.setCollisionType(colli::kLand | colli::kEnemy);
    body.collisionCheck.m_bCheckObject = true;
    body.setCollisionMode(kCollideWaterAndSphere);
    body.fCollisionStartLength = 50;
    body.fCollisionSqueezeR = body.fCollisionR;
    body.vModelOffset = {};
    collision.init({.m_fRadius = body.fCollisionR, .m_iColliType = colli::kItem});
    collision.initMatrixPtr(&mColl, 0);
    fScale = 0;
    fScaleTarget = s_fModelScaleMax;
    fGrowTimer = 0;
    mColl = body.mPosW;

    if (const _sSceneNode* joint = tree_.getNodeByName("j_mushroom_1")) {
        _sMatrix34* pose = tree_.getNodeWorldMatrix(joint->ulNumber);
        auto* sway = new TObjTensionalMass;
        sway->addAttach(pose, pose, taskId, &tree_);
        sway->strand.setPramAllTM(0.5f, 0.2f, 0, 2, 0.8f, 0.5f, 1, 3);
    }
    nameAfterTask();
}

void TObjOsoMushroom::setAttach(const _sMatrix34* matrix, TaskHandle id, ATTACHMODE mode) {
    body.setAttach(matrix, id);
    attachMode = mode;
}

void TObjOsoMushroom::finish() {
    collision.unlink();
    if (!targetLost || lifeTimer > 0 || endShown_)
        return;
    endShown_ = true;
    osoStartEffect(bankEffect(kEffect), body.position(), _sVector3d::zero);
}

void TObjOsoMushroom::calc() {
    if (alivetimer()) {
        targetLost = body.bAttachEnd;
        const bool attached = !targetLost;
        body.calc();
        if (attached) {
            followSwayPoint();
        } else {
            if (body.bLand || body.bWall || body.bSphere || body.bWater)
                body.setSphereRotate();
            mColl = body.mPosW;
        }
        grow();
        life.calc();
        if (life.isDamage() && life.isDeath() && attached)
            dropOff();
        collision.setRadius(fScale * body.fCollisionR);
        collision.calc();
    }
    _sMatrix34 root = body.mPosW;
    root.setTranslation(body.position() +
                        body.mPosW.transformDirection(body.vModelOffset * fScale));
    tree_.mtxRoot = root.scaled({fScale, fScale, fScale});
    tree_.update();
}

void TObjOsoMushroom::followSwayPoint() {
    strand.calc();
    const _sVector3d front = getVecNormalize(strand.mAttachOffset.translation());
    body.setLookAt(strand.mPosW.translation(), front, {0, 0, 1}, 1, 0);
    mColl = body.mPosW * _sMatrix34::fromTranslation({0, fScale * body.fCollisionR, 0});
}

void TObjOsoMushroom::grow() {
    if (fGrowTimer < 0) {
        if (fScaleTarget - fScale > s_fModelScaleDiff)
            fScale += s_fModelScaleRatio;
        else
            fScale = fScaleTarget;
        return;
    }
    fGrowTimer -= kFrameSeconds;
    if (fGrowTimer < 0)
        g_NewObjSound(taskId, &body.mPosW, kCueGrow, kGrowSoundSeconds);
}

void TObjOsoMushroom::dropOff() {
    body.setForcedAttachOff();
    lifeTimer = kFallenSeconds;
    body.vA = {};
    attachMode = ATTACHMODE_KEEP;
    // The centre moves up the stem while the model stays where it was.
    body.vModelOffset = {0, -body.fCollisionR, 0};
    body.move(body.mPosW.transformDirection({0, body.fCollisionR, 0}));
    body.vV = body.mPosW.transformDirection({0, kThrowSpeed, 0});
    if (g_pScoreManager)
        g_pScoreManager->setScoreOther(&collision, kPoints);
}

void TObjOsoMushroom::draw() {
    if (s_bDrawAll)
        tree_.addScene();
}

TObjOsoMushroom* new_ObjOsoMushroom(const _sMatrix34* target, TaskHandle targetID) {
    auto* mushroom = new TObjOsoMushroom("su_mushroom.zfo");
    mushroom->body.vModelOffset = {};
    mushroom->body.setAttach(target, targetID);
    mushroom->attachMode = TObjBase::ATTACHMODE_END;
    mushroom->strand.setPramAllTM(0.5f, 0.1f, 0, 1.2f, 0.8f, 0.5f, 2.5f, 2);
    mushroom->strand.vGravity.y = 0;
    return mushroom;
}
