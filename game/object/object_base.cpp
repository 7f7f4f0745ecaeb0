/*
 * Gives game objects their life cycle, and helpers for cameras and screen projection. The
 * constructor attaches calcBase() and drawBase() to the task, and these wrap the overridable
 * calc() and draw(). A derived calc() is expected to call alivetimer() first and return on false,
 * since terminate() has then been called. Lost targets, the global end, cut scenes and the timer
 * all meet in that one check.
 */
#include "game/object/object_base.h"

#include "engine/render/scene/scene_manager.h"
#include "engine/runtime/system.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene_player.h"

#include <cstdio>

namespace {

constexpr float kDepthRange = 16777215;

_sViewport viewport() {
    if (const _sSceneManager* view = mainView())
        return view->getViewport();
    return {.width = _sSystem::ulWindowSizeX, .height = _sSystem::ulWindowSizeY};
}

// Keeps divisions finite. A tiny negative depth also becomes +EPSILON, while larger negative ones
// keep their sign, which callers use to tell what lies behind the camera.
float awayFromZero(float depth) {
    return std::fabs(depth) <= _sMath::EPSILON ? _sMath::EPSILON : depth;
}

} // namespace

TObjBase::TObjBase() : TObjBase(kLINK_END, nullptr) {}

TObjBase::TObjBase(_sTask* parent) : TObjBase(kLINK_AFTER, parent) {}

TObjBase::TObjBase(TASK_LINK_METHOD method, _sTask* parent) : _acpTask(method, parent) {
    attachProc(kProcCalc, &TObjBase::calcBase);
    attachProc(kProcDraw, &TObjBase::drawBase);
    init();
    ++s_iCountAllObj;
    ++s_iCountAllObjSum;
}

TObjBase::~TObjBase() {
    --s_iCountAllObj;
}

void TObjBase::init() {
    stopMode = kStopNever;
    taskId = getTaskId();
    lifeTimer = kUnlimited;
    lifeCap = 1;
    terminateRequested = false;
    attachMode = ATTACHMODE_END;
    targetLost = false;
    endsWithCutScene = false;
    cameraGroup = -1;
    cameraMatrix = nullptr;
    cameraTimed = false;
    cameraDelay = cameraDuration = -1;
    calcEnabled = calculated = drawEnabled = drawn = true;
}

void TObjBase::nameAfterTask() {
    std::snprintf(name, sizeof name, "%d", getTaskId());
}

// Works on references so that endsInNextLifeStep() can try it on copies. With a cap of 1, a life
// of 5 or an unlimited one becomes 1, and 0.4 stays, so repeating it each step never prolongs a
// life.
void TObjBase::applyAttachMode(float& life, bool& ends) const {
    if (!targetLost || attachMode == ATTACHMODE_KEEP)
        return;
    if (attachMode != ATTACHMODE_CAP)
        ends = true;
    else if (life == kUnlimited || life > lifeCap)
        life = lifeCap;
}

void TObjBase::procAttachCheck() {
    applyAttachMode(lifeTimer, terminateRequested);
}

bool TObjBase::isEndedByAll() const {
    return s_bTerminateAll || (endsWithCutScene && isCutScenePlaying());
}

// Call it once per step, as each call uses up a frame of life. The attach check comes first, so a
// newly capped life already loses its first frame here. A timer that reaches exactly 0 ends the
// object.
bool TObjBase::alivetimer() {
    procAttachCheck();
    if (isEndedByAll())
        terminateRequested = true;

    if (!terminateRequested) {
        if (lifeTimer == kUnlimited)
            return true;
        lifeTimer -= kFrameSeconds;
        if (lifeTimer > 0)
            return true;
        terminateRequested = true;
    }
    terminate();
    return false;
}

// Foretells the result of the next alivetimer() without changing anything. The two must apply the
// same rules, so change them together.
bool TObjBase::endsInNextLifeStep() const {
    float life = lifeTimer;
    bool ends = terminateRequested || isEndedByAll();
    applyAttachMode(life, ends);
    return ends || (life != kUnlimited && life - kFrameSeconds <= 0);
}

void TObjBase::offerCameraTarget(float weight) {
    if (!cameraMatrix || cameraGroup <= 0)
        return;
    // The delay runs out before the duration starts, and the step that uses up the delay still
    // offers nothing. A delay of two frames and a duration of three give two silent steps, then
    // three with a point. A timed target with the default duration of -1 offers none.
    if (cameraTimed) {
        if (cameraDelay > 0) {
            cameraDelay -= kFrameSeconds;
            return;
        }
        if (cameraDuration <= 0)
            return;
        cameraDuration -= kFrameSeconds;
    }
    hvzSetAutoCamTarget(cameraMatrix->translation(), weight, 0, cameraGroup, getTaskId());
}

void TObjBase::calcBase() {
    // Keeps the flag as it was on entry, because calc() or the stop below may change it.
    calculated = calcEnabled;
    calc();
    if (stopsAfterStep())
        calcEnabled = false;
}

void TObjBase::drawBase() {
    drawn = drawEnabled;
    draw();
    if (stopsAfterStep())
        drawEnabled = false;
}

_sSceneManager* TObjBase::getSceneManager() {
    return mainView();
}

acpCamera* TObjBase::getCamera(int32_t slot) {
    // The range is checked before the cast, so an invalid slot gives null instead of a bad index.
    const bool exists = cameraManager() && slot >= 0 && slot < kCameraCount;
    return exists ? &cameraManager()->get(CameraSlot(slot)) : nullptr;
}

float TObjBase::getProjectLength(const _sVector3d* point, float length, const _sMatrix34* matrix) {
    const acpCamera* camera = gameCamera();
    if (!camera)
        return 0;
    // The view looks along -z, so the sign is turned to make depth positive in front. With a
    // height of 720, a field of view of 90 degrees and a depth of 10, a length of 2 covers 360 /
    // (1 * 10) * 2 = 72 pixels.
    const float depth = -camera->mtxView.transformPoint(matrix->transformPoint(*point)).z;
    return float(viewport().height) * 0.5f /
           (_sMath::tan(camera->fFov * 0.5f) * awayFromZero(depth)) * length;
}

// The matrix is ignored, so `point` must already be in world space. In a 1280 by 720 view, x/w =
// y/w = 0.5 gives (960, 180), as y is flipped to run downwards. The third component keeps the sign
// of w.
void TObjBase::getProject(_sVector3d* out, const _sVector3d* point, const _sMatrix34*) {
    if (!cameraManager()) {
        *out = {};
        return;
    }
    const acpCamera& camera = cameraManager()->sceneryCamera(cameraManager()->currentSlot);
    const _sVector4d clip = camera.mtxProj * _sVector4d(camera.mtxView.transformPoint(*point), 1);
    const float w = awayFromZero(clip.w);
    const float halfWidth = float(viewport().width) / 2;
    const float halfHeight = float(viewport().height) / 2;
    *out = {halfWidth * (clip.x / w) + halfWidth, halfHeight * (-clip.y / w) + halfHeight,
            w / kDepthRange};
}

bool TObjBase::isInScreen(const _sVector3d& point, int32_t marginX, int32_t marginY) {
    _sVector3d screen;
    getProject(&screen, &point, &_sMatrix34::unit);
    const _sViewport view = viewport();
    const auto within = [](float value, int32_t start, int32_t size, int32_t margin) {
        return float(start + margin) < value && value < float(start + size - margin);
    };
    // Dividing by a negative w mirrors points behind the camera into the view, so the depth has to
    // be tested too. The bounds are exclusive: a margin of 10 in a width of 1280 starting at 0
    // accepts 10 < x < 1270, and a negative margin widens the area.
    return screen.z >= 0 && within(screen.x, view.x, view.width, marginX) &&
           within(screen.y, view.y, view.height, marginY);
}
