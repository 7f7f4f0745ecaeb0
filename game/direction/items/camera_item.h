#pragma once

#include "engine/math/vector3.h"
#include "game/direction/items/item.h"

#include <string>

class acpCameraSpline;

/// Takes the view along a path, or turns it towards a point.
class TDirectionCamera : public TDirection {
public:
    enum Kind : int32_t { kPath, kTarget };

    /// `length` is the frame at which a path is left, negative to play all of it; for a target it
    /// is the duration. `holdsPlayers` keeps the weapons down until the item ends.
    TDirectionCamera(Kind kind, float length, float delay, bool holdsPlayers, bool smoothReturn);
    ~TDirectionCamera() override { TDirectionCamera::finish(); }

    /// Also clears the offset.
    void setSplineFile(const char* name);
    void setPosOffset(const _sVector3d& offset) { offset_ = offset; }
    /// Stands still for `frames`, at least one, once the path has passed `frame`.
    void setPausePoint(float frame, int32_t frames);

    /// `point` is in the game camera's axes at the moment when the item acts. The two numbers are
    /// the flags and the type of `hvzSetAutoCamTarget`.
    void setTargetCam(const _sVector3d& point, int32_t duration, int32_t group);

    void calc() override;
    void finish() override;

private:
    static constexpr float kNoPause = -1;

    void begin();
    void followPath(acpCameraSpline& camera);

    Kind kind_;
    bool holdsPlayers_;
    bool smoothReturn_;

    std::string pathName_;
    _sVector3d offset_;
    float endFrame_ = 0;
    bool endDone_ = false;
    bool paused_ = false;
    float pauseFrame_ = kNoPause;
    int32_t pauseFrames_ = 0;

    _sVector3d target_;
    int32_t targetDuration_ = 0;
    int32_t targetGroup_ = 0;
};
