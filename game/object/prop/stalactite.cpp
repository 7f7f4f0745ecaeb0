/*
 * Runs a piece that hangs over the course until it is shot down or the ride comes too close. The
 * constructor picks one of two Kind rows and sets up the model, its collision and a sight with one
 * marker at the tip. While it stands, calc looks at hits on the marker before hits on the model;
 * takeHit tells whether a hit felled it, which leads to shotDown and points, while closeness leads
 * to fall and damage. Both end in breakDown, after which calc only runs the timer out and
 * terminates the task.
 */
#include "game/object/prop/stalactite.h"

#include "engine/render/scene/camera.h"
#include "engine/render/scene/scene_manager.h"
#include "game/core/views.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/player.h"
#include "game/render/shadow_flags.h"
#include "game/score/effect_bridge.h"
#include "game/score/score_manager.h"
#include "game/sound/cues.h"
#include "game/stage/bank_manager.h"

struct TOsoShounyu::Kind {
    int32_t standShape;
    const char* standCollision;
    int32_t downShape;
    int32_t sightType;
    float life; ///< Doubled with both players in play.
    int32_t points;
    float damage;
};

namespace {

constexpr char kScene[] = "parts02c_nyuseki.zfo";
constexpr _sVector3d kTip(0, -35, 0);
constexpr float kMarkerRadius = 10;
constexpr int32_t kCollideDist = 41;
constexpr int32_t kAfterCollidedDist = 40;
constexpr int32_t kStartDist = 180;
constexpr int32_t kTimeLimit = 1200;
constexpr int32_t kStandingFrames = 6000;
constexpr int32_t kDownFrames = 600;
constexpr CueId kCueBreak = 0xFF4E03;

constexpr TOsoShounyu::Kind kSmall{2, "col_colli_shounyu.pbo", 3, HVZSightBase::kSightPlain, 15, 5,
                                   20};
constexpr TOsoShounyu::Kind kLarge{
    0, "col_colli_dainyu.pbo", 1, HVZSightBase::kSightShowsLife, 60, 10, 30};

void clearHit(HVZCollisionGridModule& module) {
    module.m_bHit = false;
    module.m_iHitFrame = 0;
}

} // namespace

TOsoShounyu::TOsoShounyu(int32_t no, int32_t type, const _sMatrix34& matrix) : _acpTask(kLINK_END) {
    attachCalcAndDraw();
    iNo = no;
    // Must be set before the first kind() call below, which chooses the row by it.
    iType = type;
    iState = kStanding;
    vPos = matrix.translation();
    mWorld = matrix;
    pScene = bankScene(kScene);
    if (pScene)
        setStateShadowReceiver(pScene, true);
    aForm[kDown] = {nullptr, kind().downShape};
    aForm[kStanding] = {loadOsoCollision(kind().standCollision), kind().standShape};

    model.initialize(pScene, aForm[kStanding].iShape);
    mModel = mWorld;
    collision.bind(aForm[kStanding].pColli, &mModel);
    collision.bHit = false;

    sight.pOso = this;
    sight.initSight(1, kTimeLimit, true);
    sight.setMatrix(&mWorld);
    HVZSightBase::SSight& entry = *sight.entry(0);
    entry.type = kind().sightType;
    // The large kind starts with 60, or 120 with both players in.
    entry.value = entry.valueMax = osoBothPlayersIn() ? 2 * kind().life : kind().life;
    entry.offset = kTip;
    entry.radius = kMarkerRadius;
    sight.iCollideDist = kCollideDist;
    sight.iAfterCollidedDist = kAfterCollidedDist;
    sight.iStartDist = kStartDist;
    mSight = mWorld.withTranslation(mWorld.transformPoint(kTip));
    sight.setSightColliMatrixPointer(&mSight, 0);
    addSight(&sight);
    iTimer = kStandingFrames;
}

TOsoShounyu::~TOsoShounyu() {
    // addSight was given a pointer to a member, so the sight has to be ended before that member is
    // destroyed.
    sight.terminateSight();
}

const TOsoShounyu::Kind& TOsoShounyu::kind() const {
    return iType == kLargeStalactite ? kLarge : kSmall;
}

void TOsoShounyu::calc() {
    // Once down, normalStep counts the 600 frames set by breakDown, and the frame that finds zero
    // ends the task. The count also runs while the piece stands, but calc acts on zero only here.
    if (iState <= kDown) {
        collision.unlink();
        if (iTimer == 0)
            terminate();
        normalStep();
        return;
    }
    HVZCollisionNoModelModule* const marker = sight.checkCollisionNoModel(0);
    collision.relink();
    if (sight.getValidNumber() == 0) {
        // A hit on the model before the marker is up is kept for then.
        if (sight.iDist <= sight.iAfterCollidedDist)
            fall();
        else
            normalStep();
        return;
    }
    if (marker) {
        HitComboOso(marker);
        collision.vHitPos = mSight.translation();
        if (takeHit()) {
            shotDown(*marker);
            return;
        }
        // A marker hit that did not fell the piece is cleared here, or it would count again; for
        // the model's own collision takeHit does this.
        clearHit(*marker);
    } else if (collision.bHit) {
        HitComboOso(&collision);
        if (takeHit()) {
            shotDown(collision);
            return;
        }
    }
    normalStep();
}

bool TOsoShounyu::takeHit() {
    sight.setHitData();
    collision.bHit = false;
    // Asked after setHitData, so that this hit is already counted. While an entry is still valid
    // the piece keeps its state; otherwise iState drops by one, and only reaching kDown counts as
    // felled.
    if (sight.getValidNumber() != 0)
        return false;
    return --iState == kDown;
}

void TOsoShounyu::normalStep() {
    sight.calc();
    if (iTimer > 0)
        --iTimer;
}

void TOsoShounyu::fall() {
    // On the shot path takeHit has already lowered iState; here nothing has, and without this calc
    // would let the piece fall again next frame.
    iState = kDown;
    breakDown();
    gEnemyManager_requestDamage(kind().damage, HVZEnemyAttackModule::ATTACK_TYPE_BLOW, nullptr,
                                _sVector3d::zero, 0);
}

void TOsoShounyu::shotDown(HVZCollisionGridModule& scorer) {
    if (g_pScoreManager)
        g_pScoreManager->setScoreOther(&scorer, kind().points);
    breakDown();
    // Cleared only after the score was given with it; takeHit has already reset the piece's own
    // collision.
    if (&scorer != &collision)
        clearHit(scorer);
}

void TOsoShounyu::breakDown() {
    collision.unlink();
    iTimer = kDownFrames;
    model.initialize(pScene, aForm[kDown].iShape);
    mModel = mWorld;
    collision.setMatrixPtr(&mModel, 0);

    const _sVector3d tip = mWorld.transformPoint(kTip);
    _sVector3d towardsEye;
    if (const _sSceneManager* view = mainView(); view && view->getAttachedCamera()) {
        const _sVector3d eye = view->getAttachedCamera()->vEye;
        // The height difference is dropped, so the effect turns to the camera without tilting up
        // or down.
        towardsEye = {eye.x - tip.x, 0, eye.z - tip.z};
    }
    if (g_pFandrell)
        g_pFandrell->beginSpecialEffectPV(kSpecialStalactiteBreak, tip, towardsEye);
    hvzAudio_request3d_add_base(kCueBreak, 0, tip, false, false);
}

void TOsoShounyu::draw() {
    if (_sSceneManager* view = mainView(); view && model.isAvailable())
        view->addModel(&model);
}
