#include "game/object/weapon_object.h"

#include "engine/math/random.h"
#include "engine/render/scene/scene_node.h"
#include "game/object/camera_point.h"
#include "game/object/sound_object.h"
#include "game/render/shadow_flags.h"
#include "game/score/effect_bridge.h"
#include "game/stage/bank_manager.h"

#include <cmath>

namespace {

constexpr float kShotJitter = 0.05f; ///< Seconds added at random to each shot interval.
constexpr float kMuzzleReach = 10;   ///< Length of the direction given to the muzzle effect.
constexpr CueId kCueShot = 0xFF3802; // of the jeep's cue sheet
constexpr float kCueLife = 1;        ///< Seconds.

} // namespace

TObjArms::TObjArms(const char* model, float radius) {
    init(model, radius);
}

void TObjArms::init(const char* model, float radius) {
    body.init();
    body.bSlopeSlip = true;
    setStateShadowCaster(model, false);
    if (_sSerial::_sSceneDatabase* database = bankScene(model))
        tree.initialize(getSceneManager(), database);
    tree.update();
    body.setCollisionMode(kCollideLand);
    const _sSceneNode* rollNode = tree.getNodeByName("R");
    body.fCollisionR = rollNode ? std::fabs(rollNode->mtxW.translation().y) : radius;
    shotTimer = cueTimer = 0;
    shotInterval = kShotIntervalDefault;
    cueInterval = kCueIntervalDefault;
    attachMode = ATTACHMODE_CAP;
    firing = true;
    muzzle = _sMatrix34::unit;
    taskId = getTaskId();
    nameAfterTask();
}

TaskHandle TObjArms::setAttach(const _sMatrix34* matrix, TaskHandle target) {
    body.setAttach(matrix, target);
    return taskId;
}

void TObjArms::calc() {
    if (alivetimer()) {
        body.calc();
        if (body.bLand || body.bWall || body.bWater)
            body.setSphereRotate(); // rolls like a ball of the roll radius
        targetLost = body.bAttachEnd;
        if (firing)
            procShot();
        offerCameraPoint(*this, body.position());
    }
    // Also on the frame on which the weapon ends.
    tree.mtxRoot = body.mPosW;
    tree.update();
}

void TObjArms::procShot() {
    shotTimer -= kFrameSeconds;
    cueTimer -= kFrameSeconds;
    if (shotTimer <= 0) {
        shotTimer = _sRandom::getRandMT_F32() * kShotJitter + shotInterval;
        startMuzzleEffect();
    }
    if (cueTimer <= 0) {
        cueTimer = cueInterval;
        g_NewObjSound(taskId, &body.mPosW, kCueShot, kCueLife);
    }
}

void TObjArms::startMuzzleEffect() {
    if (!g_pFandrell)
        return;
    const _sMatrix34 at = body.mPosW * muzzle;
    const int32_t slot = g_pFandrell->set(g_pFandrell->machineGunDataNo, at.translation(),
                                          at.axisZ() * kMuzzleReach, hvzFandrell::MOVE_POS_DIR, 0);
    // The bridge may give the slot up when slots run short.
    if (SEffectSlot* started = g_pFandrell->slotAt(slot))
        started->persistent = 0;
}

void TObjArms::draw() {
    if (s_bDrawAll)
        tree.addScene();
}
