/*
 * Runs one camera direction per item, either a flight along a spline file or an aim at a point.
 * The setters fill in the details before the item acts. calc then waits for the timer, calls begin
 * when the pending start is taken, and afterwards follows the path or renews the aim. finish gives
 * the weapons back if the item was to hold them.
 */
#include "game/direction/items/camera_item.h"

#include "game/core/game_state.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/camera/spline_camera.h"

#include <utility>

namespace {

constexpr float kWholePath = 9999.9f;
/// Seconds that are left for the way back to the game camera.
constexpr float kReturnTime = 3;
constexpr float kTargetWeight = 5;

acpCameraSpline* pathCamera() {
    return cameraManager() ? &cameraManager()->spline() : nullptr;
}

} // namespace

TDirectionCamera::TDirectionCamera(Kind kind, float length, float delay, bool holdsPlayers,
                                   bool smoothReturn)
    : kind_(kind), holdsPlayers_(holdsPlayers), smoothReturn_(smoothReturn) {
    startDelay = delay;
    if (kind == kPath) {
        // Frames counted as seconds: the end of the path ends the item long before its time does.
        endDone_ = length < 0;
        // A length of 120 with a delay of 2 leaves the path at frame 120 and sets a life of 2 +
        // 120 + 3 = 125. For a negative length endDone_ is true from the start, so followPath
        // never cuts the path short.
        endFrame_ = endDone_ ? kWholePath : length;
        lifeTime = endDone_ ? delay + kWholePath : delay + length + kReturnTime;
    } else if (kind == kTarget) {
        lifeTime = length + delay;
    }
}

void TDirectionCamera::setSplineFile(const char* name) {
    pathName_ = name ? name : "";
    offset_ = _sVector3d::zero;
}

void TDirectionCamera::setPausePoint(float frame, int32_t frames) {
    if (kind_ == kPath && pathCamera()) {
        pathCamera()->setHold(false);
        pauseFrame_ = frame;
        // At least 1, since followPath reads 0 as no countdown and would not lift the hold.
        pauseFrames_ = frames == 0 ? 1 : frames;
    }
}

void TDirectionCamera::setTargetCam(const _sVector3d& point, int32_t duration, int32_t group) {
    target_ = point;
    targetDuration_ = duration;
    targetGroup_ = group;
}

void TDirectionCamera::calc() {
    if (!alivetimer() || (kind_ != kPath && kind_ != kTarget)) {
        return;
    }
    if (takePending()) {
        begin();
    } else if (kind_ == kPath && pathCamera()) {
        followPath(*pathCamera());
    }
    if (kind_ == kTarget) {
        hvzSetAutoCamTarget(target_, kTargetWeight, targetDuration_, targetGroup_);
    }
}

void TDirectionCamera::begin() {
    if (kind_ == kPath && pathCamera()) {
        pathCamera()->setCamSplineFile(pathName_.c_str());
        pathCamera()->setOffset(offset_);
        cameraManager()->change(kCameraSpline);
    } else if (kind_ == kTarget && gameCamera()) {
        // Overwrites the camera-space point with its world position, so this must run just once,
        // and before calc passes the point on.
        target_ = gameCamera()->getWorldMatrix().transformPoint(target_);
    }
    if (holdsPlayers_) {
        g_GameStatus = kGameStatusHeld;
    }
}

void TDirectionCamera::followPath(acpCameraSpline& camera) {
    if (!endDone_ && camera.getSplineFrame() >= endFrame_) {
        camera.setSplineEnd(smoothReturn_);
        endDone_ = true;
    }
    // Counted down before a new hold is set, so the call that sets it is not counted: a pause of 3
    // is lifted on the third call after it.
    if (paused_ && pauseFrames_ != 0 && --pauseFrames_ <= 0) {
        paused_ = false;
        camera.setHold(false);
    }
    if (pauseFrame_ >= 0 && camera.getSplineFrame() > pauseFrame_) {
        paused_ = true;
        camera.setHold(true);
        pauseFrame_ = kNoPause;
    }
    if (camera.isFinished()) {
        terminate();
    }
}

void TDirectionCamera::finish() {
    // The exchange lets the destructor call finish again without setting the status a second time.
    if (std::exchange(holdsPlayers_, false)) {
        g_GameStatus = kGameStatusPlay;
    }
}
