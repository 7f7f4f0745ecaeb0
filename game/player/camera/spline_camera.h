#pragma once

#include "game/player/camera/camera.h"
#include "game/player/camera/camera_path.h"

/// Plays an authored path in the ride's frame, then glides into the game camera and hands the view
/// back to it.
///
/// Call `setCamSplineFile` and `setOffset`, then `acpCameraManager::change(kCameraSpline)`, and
/// watch `isFinished`. Without its file it finishes at once.
class acpCameraSpline : public acpCamera {
public:
    void init() override;
    void exec() override;

    /// Also clears the offset.
    void setCamSplineFile(const char* name);

    /// Moves the whole path, in the ride's frame.
    void setOffset(const _sVector3d& offset) { offset_ = offset; }

    /// Leaves the path after its next frame: gliding back, or with a cut.
    void setSplineEnd(bool smoothReturn);

    /// While held, the path's frame stands.
    void setHold(bool hold) { isHeld_ = hold; }
    bool isHeld() const { return isHeld_; }

    /// The path's frame; during the return, the fraction of it that is done.
    float getSplineFrame() const { return frame_; }
    float getSplineLength() const { return path_.length(); }

    /// The view is the game camera's again.
    bool isFinished() const { return isFinished_; }

    /// Writes the path's position and unit direction at `frame`.
    void getCamSplinePos(float frame, _sVector3d* position, _sVector3d* direction);

private:
    enum class State { Start, Path, Return };

    void start();
    void followPath();
    _sVector3d levelledUp() const;
    void glideBack();
    void finish();

    CameraPath path_;
    State state_ = State::Start;
    bool isFinished_ = false;
    bool isEndRequested_ = false;
    bool isReturnSmooth_ = true;
    bool isHeld_ = false;
    float frame_ = 0;
    float blendRate_ = 0;
    _sMatrix34 rotation_;    ///< The ride's with a lag; during the return, the camera's own.
    _sVector3d localEye_;    ///< In the ride's frame.
    _sVector3d localTarget_; ///< Likewise.
    _sVector3d offset_;
};
