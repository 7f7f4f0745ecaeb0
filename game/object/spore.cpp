/*
 * Moves and draws small spores that float around the camera. Each one alternates between drifting,
 * where sine waves and a pull towards a point ahead of the camera drive its acceleration, and a
 * short rest. A frame runs in calc: the current mode steps the body and rebuilds the model matrix,
 * then the camera distance is corrected and the matrix is scaled for growing and fading. A spore
 * made by new_ObjSporeCamera can create its successor when its life ends, within limits shared by
 * all spores.
 */
#include "game/object/spore.h"

#include "engine/math/random.h"
#include "engine/render/scene/scene_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/object/physics/surroundings.h"
#include "game/sound/cues.h"
#include "game/stage/bank_manager.h"

#include <array>
#include <cmath>

namespace {

constexpr char kModel[] = "mn_houshi_model.zfo";

constexpr _sVector3d kGravity{0, -24.5f, 0};
constexpr float kDamping = 0.1f;
constexpr float kRebound = 0.1f;
constexpr float kRadius = 5;
constexpr CueId kCueDeath = 0xFF4802; // never heard: a spore does not die

constexpr std::array<_sSerial::_sColor8, 4> kTints = {{
    {255, 255, 255, 255},
    {255, 200, 128, 255},
    {200, 255, 128, 255},
    {255, 255, 0, 255},
}};
constexpr float kTransparency = 0.8f;
constexpr float kFadeSeconds = 0.2f;
// More than the longest starting life of 5 seconds, so a single frame off screen takes the timer
// below zero.
constexpr float kOffScreenPenalty = 10; ///< Seconds taken off a spore that left the screen.

// Around the camera.
constexpr float kNearest = 20;
// Stronger than the pull, so close to the camera the push wins even where the two oppose each
// other.
constexpr float kPush = 30;
constexpr float kPull = 10;
constexpr float kPullAhead = 80;
constexpr float kSpawnStep = 10;

float random01() {
    return _sRandom::getRandMT_F32();
}

_sVector3d viewPoint() {
    return gEnemyManager_getViewMatrixInv().translation();
}

} // namespace

TObjSpore::TObjSpore(const char* modelName) {
    init(modelName);
}

void TObjSpore::init(const char* modelName) {
    initBody(-1, kCueDeath);
    body.vGravity = kGravity;
    body.fDampV = kDamping;
    body.fRebound = kRebound;
    bankModel(model, modelName, 0);
    initCollision(kRadius, kCollideSphere);
    mode = kModeNormal;
    previousMode = modeBefore = 0;
    modeChanged = false;
    modeTime = 0;
    // Between 1 and 5 seconds.
    lifeTimer = 1 + 4 * random01();
    tint = kTints[(_sRandom::getRandMT_U32() & 0xFFFF) % kTints.size()];
    size = 0.5f + random01();
    body.vModelOffset = {};
    modelMatrix = _sMatrix34::unit;
    sphereMatrix = body.mPosW;
    // Only new_ObjSporeCamera sets this to 1, after construction, so spores made in another way
    // leave no successor.
    rebornByFactory = 0;
    grow = 0;
    nameAfterTask();
}

// The shared flag stops rebirth while the spores die off. Clearing it with the last one lets later
// spores be reborn again.
TObjSpore::~TObjSpore() {
    if (s_iCount == 1)
        s_bAllDeath = false; // this is the last one
}

void TObjSpore::calc() {
    if (!alivetimer()) {
        // The count still holds this spore.
        if (!s_bAllDeath && !s_bTerminateAll && s_iCount < s_iRebirthMax && rebornByFactory != 0)
            new_ObjSporeCamera();
        return;
    }
    targetLost = body.bAttachEnd;
    stepMode();
    // The else matters: a rest that ends sets the mode to normal, and a second plain test would
    // step the body twice in that frame.
    if (mode == kModeRest)
        procAiModeRest();
    else if (mode == kModeNormal)
        procAiModeNormal();
    takeHits();
    body.setLookAtCamera(0.9f, 0.1f);
    linkSphere(size * body.fCollisionR);
    // Follows the body's step, so the push acts in the next one.
    keepOffCamera();
    showModel();
    if (!isInScreen(body.position(), 0, 0))
        lifeTimer -= kOffScreenPenalty;
}

void TObjSpore::startDrift() {
    // Counted in periods, from 8 to 15. With periods of 0.2 to 1 second, a drift lasts between 1.6
    // and 15 seconds and may outlast the spore.
    driftLength = float(8 + (_sRandom::getRandMT_U32() & 7));
    period = 0.2f + 0.8f * random01();
    driftSign = (_sRandom::getRandMT_U32() & 0xFFFF) % 2 == 0 ? -1.0f : 1.0f;
    pulse = 0.2f + 0.10000001f * random01();
    // From -15 to 5, so about a quarter of the drifts have a gentle upward pull in place of
    // gravity.
    body.vGravity.y = -15 + 20 * random01();
}

void TObjSpore::procAiModeNormal() {
    constexpr float kPi = _sMath::PI;
    if (modeChanged)
        startDrift();
    const float t = modeTime;
    const float k = period;
    // With a length of 10 and a period of 0.5, the rest follows after 5 seconds. The new mode is
    // only acted on in the next frame.
    if (t >= driftLength * k)
        mode = kModeRest;
    // Each line draws a number of its own; y replaces what the camera push left.
    body.vA.y = std::sin(2 * t * 0.75f * kPi) * driftSign * (10 + 20 * random01());
    body.vA.z += std::sin((2 * t * k * 0.05f + k) * kPi) * driftSign * (30 + 30 * random01());
    body.vA.x += std::sin((2 * t * k * 0.08f + k) * kPi) * driftSign * (30 + 20 * random01());
    const _sMatrix34 ahead =
        gEnemyManager_getViewMatrixInv() * _sMatrix34::fromTranslation({0, 0, -kPullAhead});
    // Normalized, so the pull has the same strength however far away the point is.
    body.vA += (ahead.translation() - body.position()).normalized() * kPull;
    body.calc();
    // One pulse per period: size 1 and pulse 0.25 swing the scale between 0.75 and 1.25.
    placeModel(std::sin(2 * t / k * kPi) * size * pulse + size);
}

void TObjSpore::procAiModeRest() {
    // Borrows period for the length of the rest, 0.2 to 1 second; startDrift draws it anew.
    if (modeChanged)
        period = 0.2f + 0.8f * random01();
    if (period <= modeTime)
        mode = kModeNormal;
    body.calc();
    placeModel(size);
}

void TObjSpore::placeModel(float scale) {
    // Built afresh from the body each frame, so the scaling in showModel does not pile up.
    modelMatrix = bodyModelMatrix().scaled({scale, scale, scale});
}

void TObjSpore::keepOffCamera() {
    const _sVector3d toCamera = viewPoint() - body.position();
    if (toCamera.lengthSquared() < kNearest * kNearest)
        body.vA += toCamera.normalized() * -kPush;
}

void TObjSpore::showModel() {
    // Grows from nothing to full size in about one second.
    if (grow < 1) {
        modelMatrix = modelMatrix.scaled({grow, grow, grow});
        grow += kFrameSeconds;
    }
    if (lifeTimer < kFadeSeconds) {
        // The factor is 1 / kFadeSeconds and must change with it: 0.1 seconds left gives half the
        // size.
        const float fade = lifeTimer * 5;
        modelMatrix = modelMatrix.scaled({fade, fade, fade});
    }
    model.enableFilterColor(true);
    model.setFilterColor(tint);
    model.enableForcedBlendMode(true);
    model.setBlendMode(_sScene::BLEND_MODE(0));
    model.enableForcedAlpha(true);
    model.setTransparency(kTransparency);
    model.setWorldMatrix(modelMatrix);
}

void TObjSpore::draw() {
    if (s_bDrawAll && getSceneManager())
        getSceneManager()->addModel(&model);
}

TObjSpore* new_ObjSporeCamera() {
    auto* spore = new TObjSpore(kModel);
    spore->body.vModelOffset = {};
    if (const _sMatrix34* camera = gameCameraMatrix())
        spore->body.mPosW = *camera;
    // The offset is in the camera's own axes: up to 70 to either side and along its depth, and
    // from 10 below to 20 above.
    const float x = -70 + 140 * random01();
    const float y = -10 + 30 * random01();
    const float z = -70 + 140 * random01();
    _sMatrix34& place = spore->body.mPosW;
    place.setTranslation(place.translation() + place.transformDirection({x, y, z}));
    const _sVector3d fromCamera = place.translation() - viewPoint();
    // One step outwards, not a guarantee: a spore 15 away lands at 25, but one 5 away only at 15.
    // keepOffCamera then pushes it further.
    if (fromCamera.lengthSquared() < kNearest * kNearest)
        spore->body.move(fromCamera.normalized() * kSpawnStep);
    spore->rebornByFactory = 1;
    return spore;
}
