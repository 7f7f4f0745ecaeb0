/*
 * Floats a powerboat on a set of sprung masses. A step checks the life first, runs the body and
 * then the hull, and afterwards overwrites the body's matrix from the hull's corners, so the hull
 * has the last word on the pose. The corner radii that the AI mode changes come after the hull's
 * step and so count from the next one.
 */
#include "game/object/float/boat.h"

#include "engine/database/scene_database.h"
#include "engine/render/scene/scene_manager.h"
#include "game/object/camera_point.h"
#include "game/object/float/hull.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"

namespace {

constexpr Hull kHull{.size = {10, 10, 45},
                     .topWeight = 2,
                     .cornerWeight = 6,
                     .damping = 0.1f,
                     .radius = 0,
                     .buoyancy = 150,
                     .stiffness = 8,
                     .springDamping = 32};

/// How fast each corner bobs, relative to the bow.
constexpr std::pair<Hull::Mass, float> kBobbing[] = {{Hull::kFrontLeft, 1},
                                                     {Hull::kFrontRight, 1},
                                                     {Hull::kRearLeft, 0.5f},
                                                     {Hull::kRearRight, 0.75f}};

// The motor's tilt, in half turns.
constexpr float kMotorTilt = -0.1f;
// Added to the tilt, this swings the motor between -0.13 and -0.07 half turns, about -23.4 to
// -12.6 degrees.
constexpr float kMotorSwing = 0.03f;

} // namespace

TObjVehicleBoat::TObjVehicleBoat(const char* model, float radius, int32_t) {
    nameAfterTask();
    kHull.build(hull);
    hull.setPramCollisionMode(kCollideWaterAndLand);

    _sSerial::_sSceneDatabase* const database = bankScene(model);
    setStateShadowCasterReceiver(database, false);
    // A null database leaves both model flags false: the boat still floats and moves, but draw()
    // adds nothing.
    isMultiPart_ = database && database->getShapeHeaderNumber() > 1;
    if (isMultiPart_)
        tree_.initialize(getSceneManager(), database);
    else
        hasModel_ = database && bankModel(model_, model);

    const _sSceneNode* const radiusNode = tree_.getNodeByName("R");
    body.fCollisionR = radiusNode ? radiusNode->mtxW.translation().y : radius;
    collision_.loadObject("col_colli_powerboat01.pbo", 0);
    collision_.setMatrixPtr(&body.mPosW, 0);
}

void TObjVehicleBoat::calc() {
    if (!alivetimer())
        return;
    // Read before body.calc(), so an end noted during that call is copied here one step later, and
    // alivetimer() acts on it in the step after that.
    targetLost = body.bAttachEnd;
    body.calc();
    hull.calc();
    offerCameraPoint(*this, body.position());
    procAiMode();
    procGimmickPreUpdateTree();
    collision_.updateLink();
}

void TObjVehicleBoat::procAiMode() {
    // The first step in a new mode gets time 0, the next one kFrameSeconds, so the rocking starts
    // from phase 0 on every change of mode.
    modeTime_ = mode == previousMode_ ? modeTime_ + kFrameSeconds : 0;
    previousMode_ = mode;
    if (mode == kModeAi)
        procAiModeAi();
}

void TObjVehicleBoat::procAiModeAi() {
    // A larger radius lifts a float, as a wave would.
    const float phase = _sMath::PI * modeTime_ * s_fAiFlapRate;
    // With the default power of 1.2 a radius swings between -0.6 and 1.8 around 0.6. At rate 1 the
    // front corners take 2 seconds a cycle, the rear left one 4, so the boat pitches and rolls
    // instead of only heaving.
    for (const auto& [corner, rate] : kBobbing)
        hull.getMass(corner)->fCollisionR =
            std::sin(rate * phase) * s_fAiFlapPow + s_fAiFlapPow * 0.5f;

    if (_sSceneNode* const motor = tree_.getNodeByName("Engine2")) {
        const float tilt = (std::sin(modeTime_) * kMotorSwing + kMotorTilt) * _sMath::PI;
        // Builds the rotation anew from the mode's time, so it can't drift, and keeps the motor's
        // own offset. This is a local matrix: the tree update that follows in calc() carries it
        // into the world.
        motor->mtxL = _sMatrix34::rotationX(tilt).withTranslation(motor->mtxL.translation());
    }
}

void TObjVehicleBoat::procGimmickPreUpdateTree() {
    Hull::placeDeck(hull, body);
    model_.setWorldMatrix(body.mPosW);
    tree_.mtxRoot = body.mPosW;
    tree_.update();
}

void TObjVehicleBoat::draw() {
    if (!drawEnabled)
        return;
    if (isMultiPart_)
        tree_.addScene();
    else if (hasModel_ && getSceneManager())
        getSceneManager()->addModel(&model_);
}
