/*
 * Drives a chicken by physics, with poses computed from sine waves in place of stored animation.
 * In calc the mode's handler moves the body, tilts and poses it and hands the result to the model;
 * hits and remaining life are judged afterwards. A change of mode made there takes effect in the
 * next calc, when stepMode flags the entry. Both handlers share cluckTimer, which spaces the
 * clucks and the flaps alike.
 */
#include "game/object/chicken.h"

#include "engine/math/random.h"
#include "engine/render/scene/scene_node.h"
#include "game/object/physics/body_registry.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"

#include <cmath>

namespace {

constexpr char kModel[] = "su_chicken.zfo";

constexpr CueId kCueDeath = 0xFF4802;
constexpr CueId kCueFlap = 0xFF2009;
constexpr CueId kCueCluck = 0xFF200A;
constexpr float kCluckSeconds = 2;
constexpr float kWaterProbeStart = 50;
constexpr _sVector3d kModelOffset{0, -3, 0}; ///< The model stands below the body's centre.

constexpr float kLifeLeastSeconds = 30;
constexpr float kLifeRandomSeconds = 30;
constexpr float kFleeAt = 3; ///< Seconds of life left.
constexpr float kFleeSeconds = 60;
constexpr float kFleeStart = 200; ///< Forward acceleration on the first frame of the flight.
constexpr float kFleePush = 10;   ///< And on every frame.
constexpr int32_t kLandType = 0x100;

/// Each joint's pose: its turns about its own axes, after its rotation is put back to unit.
struct JointPose {
    const char* joint;
    std::array<float, 4> turns; ///< Radians; 0 is no turn.
    std::array<int8_t, 4> axes; ///< 0 x, 1 y, 2 z; -1 for no turn.
};

// Axis 2 falls to the default. A -1 never gets here, because apply stops at the first negative
// axis.
_sMatrix34 turnAbout(int8_t axis, float radians) {
    switch (axis) {
    case 0:
        return _sMatrix34::rotationX(radians);
    case 1:
        return _sMatrix34::rotationY(radians);
    default:
        return _sMatrix34::rotationZ(radians);
    }
}

/// The angles of a pose: the body's pitch and roll, the legs, and the wings' last turn; `q` is
/// the wings' spread.
struct Pose {
    float bodyX, bodyZ;
    float lowerRight, upperRight, lowerLeft, upperLeft;
    float wing, q;
};

void apply(_sTree& tree, _sMatrix34& body, const Pose& pose) {
    constexpr float kPi = _sMath::PI;
    // The tilt goes into the body's own matrix, so posing must come after body.calc and before
    // syncModel, which builds the model matrix from it.
    body *= _sMatrix34::rotationX(pose.bodyX);
    body *= _sMatrix34::rotationZ(pose.bodyZ);
    const JointPose joints[] = {
        {"j_cleg_3_R", {pose.lowerRight}, {2, -1, -1, -1}},
        {"j_cleg_2_R", {pose.upperRight}, {2, -1, -1, -1}},
        {"j_cleg_3_L", {pose.lowerLeft}, {2, -1, -1, -1}},
        {"j_cleg_2_L", {pose.upperLeft}, {2, -1, -1, -1}},
        {"j_chane_R", {kPi / 2, -0.3f * kPi, -0.1f * kPi * pose.q, pose.wing}, {2, 0, 1, 2}},
        {"j_chane_L", {kPi / 2, 0.3f * kPi, 0.1f * kPi * pose.q, pose.wing}, {2, 0, 1, 2}},
    };
    for (const JointPose& joint : joints) {
        _sSceneNode* node = tree.getNodeByName(joint.joint);
        if (!node)
            continue;
        // Only the joint's translation is kept. Starting from the rotation of the last frame would
        // pile the turns up frame after frame.
        _sMatrix34 local = _sMatrix34::fromTranslation(node->mtxL.translation());
        for (size_t i = 0; i < joint.axes.size() && joint.axes[i] >= 0; ++i)
            local *= turnAbout(joint.axes[i], joint.turns[i]);
        node->mtxL = local;
    }
}

} // namespace

TObjAnimalChicken::TObjAnimalChicken() {
    init();
}

void TObjAnimalChicken::init() {
    initBody(kHitPoints, kCueDeath);
    setStateShadowCaster(kModel, false);
    if (_sSerial::_sSceneDatabase* database = bankScene(kModel))
        tree.initialize(getSceneManager(), database);
    initCollision(kRadius, kCollideWaterAndSphere);
    body.fCollisionStartLength = kWaterProbeStart;
    mode = kModeNormal;
    // 0 differs from kModeNormal, so the first stepMode reports a change of mode and the entry
    // sounds play.
    previousMode = modeBefore = 0;
    body.fCollisionSqueezeR = kRadius;
    modeTime = 0;
    modeChanged = false;
    body.vModelOffset = kModelOffset;
    lifeTimer = kLifeLeastSeconds + kLifeRandomSeconds * _sRandom::getRandMT_F32();
    modelMatrix = _sMatrix34::unit;
    sphereMatrix = body.mPosW;
    cluckTimer = 0;
    THvzObjModulePhysicsCoreTerminal::add(&body, taskId);
    nameAfterTask();
}

void TObjAnimalChicken::calc() {
    if (!alivetimer())
        return;
    targetLost = body.bAttachEnd;
    stepMode();
    if (mode == kModeNormal)
        procAiModeNormal();
    else if (mode == kModeDeath)
        procAiModeDeath();
    // takeHits stands first in the condition so that it runs whatever the life says. It measures
    // against the sphere's old place, so linkSphere has to come later.
    if (takeHits() && life.isDeath())
        mode = kModeDeath;
    if (mode != kModeDeath && lifeTimer < kFleeAt)
        mode = kModeDeath;
    linkSphere(body.fCollisionR);
    cluckTimer -= kFrameSeconds;
}

void TObjAnimalChicken::cluck(CueId cue) {
    hvzAudio_request3d_add_base(cue, 0, body.position());
    cluckTimer = kCluckSeconds;
}

void TObjAnimalChicken::procAiModeNormal() {
    if (modeChanged) {
        modeTime += _sRandom::getRandMT_F32(); // a phase of its own for the walk
        hvzAudio_request3d_add_base(kCueFlap, 0, body.position());
        cluck(kCueCluck);
    }
    body.setLookAtVelocity(0.3f, 0.3f);
    if (cluckTimer < 0)
        cluck(kCueCluck);
    body.calc();
    poseWalking();
    syncModel();
}

void TObjAnimalChicken::procAiModeDeath() {
    if (modeChanged) {
        body.vALocal.z += kFleeStart;
        // The flight can begin with under 3 seconds of life left; the new limit gives it up to 60
        // to leave the screen.
        lifeTimer = kFleeSeconds;
    }
    body.vALocal.z += kFleePush;
    body.setLookAtVelocity(0.3f, 0.1f);
    body.calc();
    // Tested after body.calc, so that pose and sound follow the contact of this frame.
    if (isGrounded()) {
        if (cluckTimer < 0)
            cluck(kCueCluck);
        poseWalking();
    } else {
        if (cluckTimer < 0)
            cluck(kCueFlap);
        poseFlying();
    }
    if (!isInScreen(body.position(), _sMath::toInt(body.fCollisionR), 0))
        setTerminate(true);
    syncModel();
}

bool TObjAnimalChicken::isGrounded() const {
    // The sphere test of the chicken's collision mode reports its touches in these flags.
    if (body.bSphere || body.bSphereOld)
        return true;
    // With the radius of 3 the probe runs 4 units down, one more than the radius, so a small gap
    // under the body still counts as ground.
    return body.getCollisionV({0, -1 - body.fCollisionR, 0}, kLandType, nullptr, nullptr);
}

// The legs run on 3a, a full stride every 2/3 second, while the nod and the wings run on 6a, twice
// as fast. At modeTime 0 stride is 1: the right upper joint turns by 0.8 pi and the left one stays
// at 0. At 1/6 second swing is 1: the right lower joint stands at 0.05 pi and the left one at
// -0.55 pi.
void TObjAnimalChicken::poseWalking() {
    constexpr float kPi = _sMath::PI;
    const float a = kPi * modeTime;
    const float swing = std::sin(3 * a);
    const float stride = std::cos(3 * a);
    const float q = std::fabs(stride);
    apply(tree, body.mPosW,
          {
              .bodyX = (0.03f * std::sin(6 * a) + 0.05f) * kPi,
              .bodyZ = 0.01f * kPi * swing,
              .lowerRight = (0.3f * swing - 0.25f) * kPi,
              .upperRight = stride > 0 ? q * 0.8f * kPi : 0,
              .lowerLeft = (-0.3f * swing - 0.25f) * kPi,
              .upperLeft = stride < 0 ? q * 0.8f * kPi : 0,
              .wing = (0.2f * std::sin(6 * a) - 0.3f) * kPi,
              .q = q,
          });
}

// b makes 8 full turns a second. In each of them the wings' last turn swings between -0.5 pi and
// 0.3 pi, while the legs are held still, the lower joints at -pi / 2 and the upper ones at 0.
void TObjAnimalChicken::poseFlying() {
    constexpr float kPi = _sMath::PI;
    const float b = 16 * kPi * modeTime;
    apply(tree, body.mPosW,
          {
              .bodyX = (0.03f * std::sin(2 * b) + 0.05f) * kPi,
              .bodyZ = 0.01f * kPi * std::sin(b),
              .lowerRight = -kPi / 2,
              .upperRight = 0,
              .lowerLeft = -kPi / 2,
              .upperLeft = 0,
              .wing = (0.4f * std::sin(b) - 0.1f) * kPi,
              .q = std::fabs(std::cos(b)),
          });
}

void TObjAnimalChicken::syncModel() {
    modelMatrix = bodyModelMatrix();
    tree.mtxRoot = modelMatrix;
    tree.update();
}

void TObjAnimalChicken::draw() {
    if (s_bDrawAll)
        tree.addScene();
}
