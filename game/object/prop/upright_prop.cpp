/*
 * Moves a prop that bounces like a ball yet rights itself on contact, and builds the crate thrown
 * for the frog's landing. Each frame calc measures the lean, eases the radius towards the value
 * for it, steps the body and, if that ended in contact, lets lean correct the height and set the
 * righting turn. Life and collision follow, and the tree is placed last. The factory overwrites
 * what init has set, then registers the body.
 */
#include "game/object/prop/upright_prop.h"

#include "engine/math/random.h"
#include "game/object/camera_point.h"
#include "game/object/physics/body_registry.h"
#include "game/object/prop/prop_factory.h"
#include "game/object/prop/prop_motion.h"
#include "game/object/prop/prop_throw.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"

#include <cmath>

namespace {

constexpr float kStartHP = 1;
constexpr char kStartCrash[] = "ny_explode_L.fdr";
constexpr float kSqueezeShare = 1.25f;
constexpr float kLeanRadius = 10;
constexpr float kRightingShare = 0.1f; ///< Of the lean, each frame on the ground.

} // namespace

TObjUpright::TObjUpright(const char* model, float scale) {
    init(model, scale);
}

void TObjUpright::init(const char* model, float scale) {
    body.init();
    body.bSlopeSlip = true;
    initLife(kStartHP, kStartCrash);
    setStateShadowCaster(model, false);
    tree_.initialize(getSceneManager(), bankScene(model));
    body.fCollisionR = prop_motion::radiusOf(tree_, scale);
    initCollision(body.fCollisionR, colli::kItem);
    body.fCollisionSqueezeR = kSqueezeShare * body.fCollisionR;
    body.vModelOffset = {};
    fRadiusMin = scale;
    fRadiusMax = kLeanRadius;
    nameAfterTask();
}

void TObjUpright::calc() {
    if (alivetimer()) {
        targetLost = body.bAttachEnd;
        prop_motion::applyWaterRule(*this, body);
        prop_motion::splashOnEntry(body, true);

        // Taken before body.calc, which may change the normal and the orientation, so lean works
        // with the same surface and angle that the new radius was computed from.
        const _sVector3d normal = body.vColNrm;
        const Turn tilt(normal, body.mPosW.axisY());
        const float radiusBefore = body.fCollisionR;
        // Halfway from the old radius to the target, which is fRadiusMin at 0, 90 and 180 degrees
        // and fRadiusMax at 45. With 1.5 and 3, a lean held at 45 gives 2.25, then 2.625.
        body.fCollisionR =
            radiusBefore * 0.5f +
            (fRadiusMin + (fRadiusMax - fRadiusMin) * std::fabs(std::sin(2 * tilt.angle))) * 0.5f;
        body.fCollisionSqueezeR = kSqueezeShare * body.fCollisionR;
        body.calc();
        if (body.bLand || body.bWall || body.bSphere)
            lean(normal, tilt, radiusBefore);

        life.calc();
        if (life.isDamage()) {
            if (life.isDeath())
                setTerminate(true);
            prop_motion::knockAway(body, collision);
        }
        collision.calc();
        offerCameraPoint(*this, body.position());
    }
    // Outside the lifetime check, so the model still follows the body once the time is up.
    tree_.mtxRoot = prop_motion::modelMatrix(body);
    tree_.update();
}

void TObjUpright::lean(const _sVector3d& normal, const Turn& tilt, float radiusBefore) {
    // A body that grows is pushed into the ground, one that shrinks out of it.
    body.move(normal * (radiusBefore - body.fCollisionR));
    // Assigned, not multiplied in, so on contact the righting turn replaces the earlier spin. A
    // lean of 90 degrees gives 9 degrees back.
    body.mRotSpin = rotationInFrame(body.mPosW, tilt.axis, -kRightingShare * tilt.angle);
}

void TObjUpright::draw() {
    if (s_bDrawAll)
        tree_.addScene();
}

TObjUpright* new_ObjOsoUpright_BossFrog(TaskHandle attachID) {
    // Both outcomes of the draw build the same crate.
    (void)_sRandom::getRandMT_U32();
    auto* crate = new TObjUpright("ny_bottlecase_a.zfo", 1.5f);
    HvzObjModulePhysicsCore& body = crate->body;
    body.vModelOffset = {0, -1.5f, 0};
    crate->setLife("ny_bottlecase_crash01.fdr", 0xFF4802, 5);
    crate->life.setDeathOso(0, OBJOSOTYPE_BOTTLE, 0, 12);
    // Replaces the 10 from init, so the target radius runs from 1.5 to 3.
    crate->fRadiusMax = 3;

    const prop_throw::Origin origin = prop_throw::cameraOrigin();
    body.mPosW = origin.matrix;
    const float u1 = _sRandom::getRandMT_F32();
    const float u2 = _sRandom::getRandMT_F32();
    body.move(body.mPosW.transformDirection({u1 * 20 - 10, 0, u2 * 70 + 10}));
    body.setCollisionType(colli::kLand | colli::kEnemy);
    body.setCollisionMode(kCollideWaterAndSphere);
    body.bSlopeSlip = true;
    body.vV = origin.found ? body.mPosW.transformDirection({0, 15, -20}) : _sVector3d::zero;
    body.vW = prop_throw::randomSpin();

    // It flies lying on its left or right side, and rights itself on landing.
    const float side =
        _sRandom::getRandMT_F32() * 2 - 1 > 0 ? 1.5f * _sMath::PI : 0.5f * _sMath::PI;
    // Both axes are copied first because each new column needs both old ones. At 90 degrees the
    // new X is the old Y and the new Y is minus the old X. The roll comes after the offset and the
    // speed, which need the unrolled frame.
    const _sVector3d x = body.mPosW.axisX();
    const _sVector3d y = body.mPosW.axisY();
    body.mPosW.setColumn(0, x * std::cos(side) + y * std::sin(side));
    body.mPosW.setColumn(1, x * -std::sin(side) + y * std::cos(side));

    body.fWeight = 0.1f;
    body.fDampV = 0.005f;
    body.fDampW = 0.1f;
    body.fRebound = 0.3f;
    body.fReserveC = 0.5f;
    body.fFriction = 0.5f;
    crate->lifeTimer = 30;
    body.fBuoyancy = 200;
    body.iAttachTargetID = attachID;
    body.collisionCheck.m_bCheckObject = true;
    THvzObjModulePhysicsCoreTerminal::add(&body, crate->taskId);
    return crate;
}
