/*
 * Moves props that roll like balls and builds the ones thrown for the frog's landing. Both
 * constructors end in init, which sets up body, life and collision from one scale. Each frame calc
 * steps the body, then life and collision, reacts to a hit, may tilt the prop, and last hands the
 * body's placement to the tree or the single model that draw submits. The factories construct
 * first, then overwrite members that init has filled, and register the body at the end.
 */
#include "game/object/prop/sphere_prop.h"

#include "engine/math/random.h"
#include "engine/render/scene/scene_manager.h"
#include "game/object/camera_point.h"
#include "game/object/physics/body_registry.h"
#include "game/object/prop/prop_factory.h"
#include "game/object/prop/prop_motion.h"
#include "game/object/prop/prop_throw.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"

#include <cmath>

namespace {

constexpr float kStartHP = 100;
constexpr int32_t kPropColliType = colli::kItem;
constexpr float kReleaseJump = 20; ///< Upward velocity of a prop that lets go of its holder.

// A prop turns a tenth of the way towards lying on its side while it tilts between these.
constexpr float kTipFrom = 0.15f * _sMath::PI;
constexpr float kTipTo = 0.85f * _sMath::PI;
constexpr float kTipShare = 0.1f;

} // namespace

TObjSphere::TObjSphere(const char* model, float scale, int32_t shadeType)
    : eShadeType(_eModelShadeType(shadeType)), bTree(true), modelName_(model) {
    // placeModel writes only modelMatrix_, so this pointer is how a single shape gets its
    // placement.
    model_.entryWorldMatrix(&modelMatrix_);
    markShadow();
    tree_.initialize(getSceneManager(), bankScene(model));
    init(scale);
}

TObjSphere::TObjSphere(const char* model, int32_t shape, float scale, int32_t shadeType)
    : eShadeType(_eModelShadeType(shadeType)), bTree(false), modelName_(model) {
    model_.entryWorldMatrix(&modelMatrix_);
    markShadow();
    bankModel(model_, model, shape);
    init(scale);
}

void TObjSphere::markShadow() const {
    if (!modelName_)
        return;
    // Value 1 passes true, values 2 and 4 pass false; 0 and 3 leave the scene file's marks as they
    // are.
    switch (eShadeType) {
    case kShadeWaterNoSelf:
        setStateShadowCasterReceiverNoSelf(modelName_, true);
        break;
    case kShadeNoSelf:
    case kShadeNoSelfToo:
        setStateShadowCasterReceiverNoSelf(modelName_, false);
        break;
    default:
        break;
    }
}

void TObjSphere::init(float scale) {
    body.init();
    body.fFriction = 0;
    body.bSlopeSlip = true;
    initLife(kStartHP, "");
    // A single shape takes scale itself as its radius, while a tree is measured by radiusOf. The
    // squeeze radius is copied from the result once; tip later changes fCollisionR alone.
    body.fCollisionR = bTree ? prop_motion::radiusOf(tree_, scale) : scale;
    initCollision(body.fCollisionR, kPropColliType);
    body.fCollisionSqueezeR = body.fCollisionR;
    body.vModelOffset = {};
    // The range comes from scale, not from the measured radius: scale 4 gives 4 to 8. It has no
    // effect until a creator sets iLieMode to 1.
    fLieRadiusMin = scale;
    fLieRadiusMax = 2 * scale;
    iLieMode = 0;
    bWaterEnd = true;
    nameAfterTask();
}

void TObjSphere::calc() {
    // alivetimer runs even while calcEnabled is false, so switching the prop off does not skip its
    // lifetime check.
    const bool alive = alivetimer();
    if (alive && calcEnabled) {
        const float radiusBefore = body.fCollisionR;
        // Copied before the step, so whatever body.calc does to bAttachEnd reaches targetLost one
        // frame later.
        targetLost = body.bAttachEnd;
        body.calc();
        life.calc();
        if (life.isDamage())
            reactToHit();
        collision.calc();
        // Without contact the rotation is left alone; touching land, water, a wall or a sphere
        // makes the prop roll with its motion.
        if (body.bLand || body.bWater || body.bWall || body.bSphere)
            body.setSphereRotate();
        if (iLieMode == 1)
            tip(radiusBefore);
        if (bWaterEnd)
            prop_motion::applyWaterRule(*this, body);
        offerCameraPoint(*this, body.position());
    }
    // A prop whose lifetime is over is still placed, but a disabled one keeps its last matrix.
    if (!calcEnabled)
        return;
    prop_motion::splashOnEntry(body, false);
    placeModel();
}

void TObjSphere::reactToHit() {
    // There is no return here: a fatal hit still knocks the prop away and can release it.
    if (life.isDeath())
        setTerminate(true);
    prop_motion::knockAway(body, collision);
    if (life.isAttachOff())
        releaseAttachment();
}

void TObjSphere::releaseAttachment() {
    // The body moves one radius along its own Y axis and the model offset goes one radius the
    // other way, +4 against -4 for radius 4, so the two shifts balance and the model does not
    // jump.
    if (body.pAttachMatrix) {
        body.vModelOffset = {0, -body.fCollisionR, 0};
        body.move(body.mPosW.axisY() * body.fCollisionR);
        body.vV.y = kReleaseJump;
    }
    // It moves freely from now on, but still ends with what held it.
    const TaskHandle holder = body.iAttachTargetID;
    body.setForcedAttachOff();
    body.setAttach(static_cast<const _sMatrix34*>(nullptr), holder);
}

void TObjSphere::tip(float radiusBefore) {
    // The radius follows the lean in the air too; the shift and the turn below need contact.
    const Turn lean(body.vColNrm, body.mPosW.axisY());
    body.fCollisionR =
        prop_motion::leanRadius(body.fCollisionR, fLieRadiusMin, fLieRadiusMax, lean.angle);
    if (!(body.bLand || body.bWall || body.bSphere))
        return;
    // A body that grows is pushed into the ground, one that shrinks out of it.
    body.move(body.vColNrm * (radiusBefore - body.fCollisionR));
    // The limits are 27 and 153 degrees, so a prop that is nearly upright or upside down is left
    // standing. At 60 degrees it lacks 30 to lying flat and turns 3 this frame; at 120 the share
    // is -3, back towards 90.
    if (lean.angle > kTipFrom && lean.angle < kTipTo) {
        const _sMatrix34 turn =
            rotationInFrame(body.mPosW, lean.axis, kTipShare * (_sMath::PI / 2 - lean.angle));
        body.mPosW *= turn;
        body.mRotAdd *= turn;
    }
}

void TObjSphere::placeModel() {
    const _sMatrix34 matrix = prop_motion::modelMatrix(body);
    if (bTree) {
        tree_.mtxRoot = matrix;
        tree_.update();
    } else {
        modelMatrix_ = matrix;
    }
}

void TObjSphere::draw() {
    if (!isDrawable())
        return;
    if (bTree)
        tree_.addScene();
    else if (model_.isAvailable() && getSceneManager())
        getSceneManager()->addModel(&model_);
}

namespace {

struct FrogProp {
    const char* model;
    float scale;
    const char* crashEffect;
    float hp;
    float modelDrop;               ///< Of the model below the body.
    HvzObjModuleLife::Spawn spawn; ///< Slot 0.
    bool lies;
};

constexpr int32_t kCueBreak = 0xFF4802;

// Row order matters: kinds 1 to 8 pick rows 0 to 7, and the coin row must stay last because only
// kind 8 is drawn again. The counts 8 and 7 in the draw have to match the table.
constexpr FrogProp kFrogProps[] = {
    {"ny_pipechair.zfo", 4, "ny_pipechair_crash01.fdr", 5, 4, {}, true},
    {"oso_ny_fruit_a.zfo", 1, "ny_fruit_a_crash.fdr", 1, 0, {}, false},
    {"oso_ny_fruit_b.zfo", 1, "ny_fruit_b_crash.fdr", 1, 0, {}, false},
    {"oso_ny_fruit_c.zfo", 1, "ny_fruit_c_crash.fdr", 1, 0, {}, false},
    {"oso_ny_fruit_d.zfo", 1, "ny_fruit_d_crash.fdr", 1, 0, {}, false},
    {"oso_ny_fruit_e_group.zfo", 2, "ny_fruit_e_crash.fdr", 1, 0, {OBJOSOTYPE_FRUIT, 6, 3}, false},
    {"oso_ny_fruit_f.zfo", 1.5f, "ny_fruit_f_crash.fdr", 1, 0, {}, false},
    {"oso_ny_nowa.zfo", 2, "ny_fruit_f_crash.fdr", 1, 0, {OBJOSOTYPE_COIN, 2, 6}, false},
};

/// Throws the prop from before the camera or from far down the area, as a coin flip decides.
void launch(TObjSphere& prop, float baseHeight, const _sVector3d& speed) {
    HvzObjModulePhysicsCore& body = prop.body;
    const prop_throw::Origin origin = prop_throw::pickOrigin();
    body.mPosW = origin.matrix;
    const float u1 = _sRandom::getRandMT_F32();
    const float u2 = _sRandom::getRandMT_F32();
    // With u1 and u2 from 0 to 1, the camera case gives x -10 to 10 and z 10 to 50; the other
    // gives x -5 to 55 and z -410 to -390. The offset is in the origin's frame, hence the turn by
    // mPosW.
    const _sVector3d offset = origin.fromCamera
                                  ? _sVector3d(u1 * 20 - 10, 0, u2 * 40 + 10)
                                  : _sVector3d(u1 * 60 - 30 + 25, baseHeight, u2 * 20 - 10 - 400);
    body.move(body.mPosW.transformDirection(offset));
    // Without a found origin there is no direction to throw in, so the prop starts at rest.
    body.vV = origin.found ? body.mPosW.transformDirection(speed) : _sVector3d::zero;
    body.vW = prop_throw::randomSpin();
    body.setCollisionType(colli::kLand | colli::kEnemy);
    body.fDampV = 0.005f;
    body.fDampW = 0.01f;
    body.fWeight = 1;
    body.collisionCheck.m_bCheckObject = true;
    body.fRebound = _sRandom::getRandMT_F32() * 0.2f + 0.7f;
    body.setCollisionMode(kCollideWaterAndSphere);
    body.bSlopeSlip = true;
    body.fCollisionStartLength = 50;
}

/// The holder is watched without a matrix; the prop lives half a minute and more.
void release(TObjSphere& prop, TaskHandle attachID) {
    prop.body.iAttachTargetID = attachID;
    prop.lifeTimer = _sRandom::getRandMT_F32() * 3 + 30;
    THvzObjModulePhysicsCoreTerminal::add(&prop.body, prop.taskId);
}

} // namespace

TObjSphere* new_ObjOsoSphere_BossFrogGun(TaskHandle attachID) {
    auto* gun = new TObjSphere("ny_fal.zfo", 4, kShadeWaterNoSelf);
    launch(*gun, 0, {0, 15, -15});
    // These replace the 4 to 8 that init derived from scale 4, so they must follow the
    // construction.
    gun->fLieRadiusMin = 1;
    gun->fLieRadiusMax = 6;
    gun->iLieMode = 1;
    release(*gun, attachID);
    return gun;
}

TObjSphere* new_ObjOsoSphere_BossFrog(TaskHandle attachID) {
    // Masking to 16 bits keeps the number from being negative, so the remainder is 0 to 7 and kind
    // 1 to 8.
    int32_t kind = int32_t(_sRandom::getRandMT_U32() & 0xFFFF) % 8 + 1;
    if (kind == 8) {
        // The coin ring comes only one time in nine.
        const bool keepRing = int32_t(_sRandom::getRandMT_U32() & 0xFFFF) % 9 == 0;
        // Kind 8 is drawn once in 8 and kept once in 9, about one throw in 72; otherwise kinds 1
        // to 7 share the second draw equally.
        if (!keepRing)
            kind = int32_t(_sRandom::getRandMT_U32() & 0xFFFF) % 7 + 1;
    }
    const FrogProp& row = kFrogProps[kind - 1];
    auto* prop = new TObjSphere(row.model, row.scale, kShadeWaterNoSelf);
    prop->setLife(row.crashEffect, kCueBreak, row.hp);
    // A negative type means that the row leaves nothing behind when it breaks.
    if (row.spawn.iDeathOsoType >= 0)
        prop->life.setDeathOso(0, row.spawn.iDeathOsoType, row.spawn.iDeathOsoSub,
                               row.spawn.iDeathOsoNum);
    if (row.lies) {
        prop->body.vModelOffset = {0, -row.modelDrop, 0};
        prop->iLieMode = 1;
        prop->fLieRadiusMin = 2;
        prop->fLieRadiusMax = 6;
    }
    launch(*prop, 5, {0, 15, -30});
    release(*prop, attachID);
    return prop;
}
