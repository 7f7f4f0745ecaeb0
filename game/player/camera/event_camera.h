#pragma once

#include "game/player/camera/camera.h"

/// Swings from the game camera's view to one that looks back at the players from ahead.
class acpCameraGameEvent : public acpCamera {
public:
    void init() override;
    void exec() override;

private:
    /// Coming from the game camera, the whole swing travels with the ride.
    static bool swingsWithRide();

    _sVector3d startEye_;
    _sVector3d startTarget_;
    _sVector3d startUp_;
    _sMatrix34 rideRotation_; ///< A frame behind.
    float framesLeft_ = 0;
};
