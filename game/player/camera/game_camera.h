#pragma once

#include "game/core/math_util.h"
#include "game/player/camera/camera.h"
#include "game/player/camera/camera_shake.h"

/// What the players see while they ride. It sits at the ride's eye point, follows the ride's
/// rotation with a lag, and is turned from there by the automatic camera. Without a ride it stands.
class acpCameraGame : public acpCamera {
public:
    /// How the view reels when a player is hurt. Any other value turns it.
    enum SHAKE_TYPE : int32_t { kShakeAll = 0, kShakeNod = 1, kShakeTurn = 2 };

    void init() override;
    void exec() override;
    /// The lag behind the ride's rotation turns with the world, so that the view does not swing.
    void carry(const _sMatrix34& by) override;

    /// Pitch (x, positive up) and yaw (y, growing to the left) relative to the ride. A yaw of half
    /// a turn looks ahead.
    const acpAngle& getAng() const { return angles_; }

    /// Without `force` it is ignored until the camera has run once.
    void setAng(const acpAngle& angles, bool force);

    /// The orientation of the view without its shakes: shots are aimed through it.
    const _sMatrix34& getBaseRotation() const { return baseRotation_; }

    /// Where the camera stands without its shakes: the ride's eye point as the camera last took it,
    /// which is as the frame began.
    const _sVector3d& getSteadyEye() const { return steadyEye_; }

    /// The ride's rotation, as far as the camera has followed it.
    const _sMatrix34& getRideRotation() const { return rideRotation_; }

    /// The fraction of its lag that the camera makes up per frame.
    void setFollowRate(float rate) { followRate_ = rate; }

    // A request replaces the running shake of its kind.
    void requestShake(int32_t frames, const _sVector3d& amplitude);
    void requestShakeWave(int32_t frames, float frequency, const _sVector3d& amplitude);
    void requestShakeSwing(int32_t frames, float frequency, const _sVector3d& amplitudeDegrees);
    void resetShakeSwing() { swing_ = {}; }

private:
    _sMatrix34 baseRotation_;
    _sMatrix34 rideRotation_;
    _sVector3d steadyEye_;
    acpAngle angles_;
    bool isRunning_ = false;
    CCameraShake shake_;
    CCameraShakeWave wave_;
    CCameraShakeSwing swing_;
    float followRate_ = 0;
};

// The same requests from anywhere; they do nothing without a camera manager.
void set_CameraGameShake(int32_t frames, const _sVector3d& amplitude);
void set_CameraGameShakeWave(int32_t frames, float frequency, const _sVector3d& amplitude);
void set_CameraGameShakeSwing(int32_t frames, float frequency, const _sVector3d& amplitudeDegrees);

/// A swing that is longer, slower and wider from a damage of 10 on, and again from 30 on.
void set_CameraGameShakeDamage(acpCameraGame::SHAKE_TYPE type, float damage);
