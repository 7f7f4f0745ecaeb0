#pragma once

#include "engine/math/vector3.h"
#include "engine/runtime/id_manager.h"
#include "game/core/task.h"

#include <array>
#include <memory>

class HVZEventModule;
class acpCameraGame;

/// A target's flag: it is worth centring even when it is nearly there.
inline constexpr int32_t kAutoCamKeyTarget = 1;

/// Target types run from 0 up to this one, which hides all others; a higher type matters more.
inline constexpr int32_t kAutoCamExclusive = 5;

/// Steers the game camera: towards the targets that were registered since its last step, or home
/// when there are none. It sets `g_pAutoCamera` for its lifetime.
///
/// The objects made after the camera run after it in a frame, so that a step steers by what they
/// offered in the frame before (or, while the game camera was off, in all the frames since its
/// last step). A target that names the task offering it is forgotten once that task has ended, or
/// is an object that its next life step ends.
class HVZAutoCamera : public _acpTask<HVZAutoCamera> {
public:
    static constexpr int32_t kMaxTargets = 256;

    HVZAutoCamera();
    ~HVZAutoCamera() override;

    /// Asks for a world point to be in view, for one frame. The weight has no effect. A surplus
    /// target and one of an unknown type are dropped. A target of an `offerer` that has ended, or
    /// is an object about to end, by the next step does not count there.
    void setTarget(const _sVector3d& position, float weight, int32_t flags, int32_t type,
                   TaskHandle offerer = kNoTask);
    void setWatch(const _sVector3d& position, float weight, int32_t flags, int32_t type) {
        setTarget(position, weight, flags, type);
    }

    /// Where to look when there is no target. A yaw of 180 is ahead.
    void setHomeAngle(float pitchDegrees, float yawDegrees);
    /// The home's yaw from the ride, in radians: half a turn is ahead.
    float getHomeYaw() const { return homeYaw_; }

    /// Turns the game camera at once.
    void setAngle(float pitchDegrees, float yawDegrees);

    int32_t getTargetCount() const { return count_; }
    int32_t getPreviousCount() const { return previousCount_; }

    void check_event();
    void calc();
    void draw() {}

private:
    struct Target {
        _sVector3d position;
        int32_t flags = 0;
        int32_t type = 0;
        TaskHandle offerer = kNoTask;
    };

    /// Forgets the targets whose offerers have ended since they offered them, or are objects about
    /// to end; the step is then exclusive only if one of the rest is.
    void dropTargetsOfTheGone();
    void steerHome(acpCameraGame& camera);
    void steerToTargets(acpCameraGame& camera);
    void turn(acpCameraGame& camera) const;

    std::array<Target, kMaxTargets> targets_;
    int32_t count_ = 0;
    int32_t previousCount_ = 0;
    bool isExclusive_ = false;
    float yawVelocity_ = 0;   ///< Radians per frame, positive to the right.
    float pitchVelocity_ = 0; ///< Positive upwards.
    float homeYaw_ = _sMath::PI;
    float homePitch_ = 0;
    std::unique_ptr<HVZEventModule> events_;
};

inline HVZAutoCamera* g_pAutoCamera = nullptr;

// The same from anywhere; they do nothing without an automatic camera.
void hvzSetAutoCamTarget(const _sVector3d& position, float weight, int32_t flags, int32_t type,
                         TaskHandle offerer = kNoTask);
void hvzSetWatchCamTarget(const _sVector3d& position, float weight, int32_t flags, int32_t type);
void hvzSetAutoCamHomeAngle(float pitchDegrees, float yawDegrees);
void hvzSetAutoCamAngle(float pitchDegrees, float yawDegrees);
