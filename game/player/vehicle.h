#pragma once

#include "game/collision/body_module.h"
#include "game/collision/model_module.h"
#include "game/core/math_util.h"
#include "game/player/camera/camera_path.h"
#include "game/player/ride/course_speed.h"
#include "game/player/ride/eased_offset.h"
#include "game/player/ride/ground_probes.h"
#include "game/player/ride/inertia_spring.h"
#include "game/player/ride/ride_sound.h"

#include <memory>
#include <optional>

class Elephant;
class _sTree;

/// The ride: the one vehicle, animal or pair of legs that carries both players along the course
/// of each area. Its own axes are +z ahead and +y up; its angles are 65536 units per turn.
///
/// Make it after the stage manager and call `init` after that one's; then `exec` and `put` every
/// frame. It sets `g_pVehicle` for its lifetime. Without a course it stands still.
class acpVehicle {
public:
    acpVehicle();
    ~acpVehicle();
    acpVehicle(const acpVehicle&) = delete;
    acpVehicle& operator=(const acpVehicle&) = delete;

    /// Stands at the start of the course, with the model and the kind of the current stage.
    void init();

    /// Jumps to the current frame of the course, at rest. The speed ramp and the offsets stay; the
    /// eye follows at the next step.
    void reset();
    /// As `reset`, after `put`, where the world has just been moved by `move` under the ride: it
    /// keeps its height, carried with the world, and its tilt, so that a boat neither leaps from
    /// the water nor rights itself; the model drawn in this frame goes along with the world.
    void resetCarried(const _sMatrix34& move);
    /// Puts the eye, from which the game camera looks, where the ride now stands.
    void placeEye();

    /// Lets go of everything that the banks own.
    void terminate();

    /// One frame of movement. Passing the end of the course takes the stage to its next area.
    void exec();

    /// Draws the model, unless a cut scene plays.
    void put();

    // Where it is. The references stay valid, and follow the ride, for as long as it exists.

    const _sVector3d& getPos() const { return position_; }
    const _sVector3d& getPrevPos() const { return previousPosition_; }
    /// This frame's displacement.
    const _sVector3d& getVelocity() const { return velocity_; }
    void setVelocity(const _sVector3d& velocity) { velocity_ = velocity; }
    /// Where the players' eyes are.
    const _sVector3d& getEyePos() const { return eyePoint_; }
    /// Pitch, yaw and roll.
    const acpAngle& getAng() const { return angles_; }
    const acpAngle& getPrevAng() const { return previousAngles_; }
    const _sMatrix34& getRotation() const { return rotation_; }
    const _sMatrix34& getWorldMatrix() const { return world_; }
    const _sMatrix34& getPrevRotation() const { return previousRotation_; }
    /// A frame behind. The helicopter is drawn with it.
    const _sMatrix34& getPrevWorldMatrix() const { return previousWorld_; }
    /// These two are as of the last `init` or `reset`.
    const _sMatrix34& getInverseRotation() const { return inverseRotation_; }
    const _sMatrix34& getInverseWorldMatrix() const { return inverseWorld_; }

    /// 21.6 for each world unit per frame over the ground.
    float getGroundSpeed() const { return groundSpeed_; }
    /// In the units of `setTgtSpeed`; never negative.
    float getCourseSpeed() const { return courseSpeed_; }

    RideKind getKind() const { return kind_; }
    void setKind(RideKind kind) { kind_ = kind; }
    /// The walker's gait, or the seat on the elephant or in the helicopter.
    int32_t getSubMode() const { return subMode_; }
    void setSubMode(int32_t subMode) { subMode_ = subMode; }

    // The course: a camera animation, measured in its frames.

    /// Loads an area's course. The current frame stays.
    void setSplineFile(const char* name);
    void setSplineMem() {}
    /// Places the area's course in the world.
    void setAreaMatrix(const _sMatrix34& matrix) { areaMatrix_ = matrix; }
    const _sMatrix34& getAreaMatrix() const { return areaMatrix_; }

    float getFrame() const { return frame_; }
    float getPrevFrame() const { return previousFrame_; }
    float getCourseLength() const { return course_.length(); }
    /// Takes effect at the next `reset` or `exec`.
    void setFrame(float frame) { frame_ = previousFrame_ = frame; }

    /// Writes the course's world position at `frame` and its direction, of any length.
    void getSplinePos(float frame, _sVector3d* position, _sVector3d* direction);
    /// `up` is the vertical, in the side, up and back axes of the course there.
    void getSplinePos(float frame, _sVector3d* position, _sVector3d* direction, _sVector3d* up);

    /// Ramps to a speed at which 216 is one course frame per frame.
    void setTgtSpeed(float speed, float frames) { speed_.rampTo(speed, frames); }

    // Leaving the course. Each move takes so many frames, or goes at a speed in units or degrees
    // per frame. An offset's y raises only the eye.

    /// To an offset in world axes.
    void setOffsetPos(const _sVector3d& target, int32_t frames);
    void setOffsetPos(const _sVector3d& target, float speed);
    /// By so much more.
    void setOffsetNowPos(const _sVector3d& delta, int32_t frames);
    void setOffsetNowPos(const _sVector3d& delta, float speed);
    /// To an offset in the axes of the course's heading.
    void setOffsetSplinePos(const _sVector3d& local, int32_t frames);
    void setOffsetSplinePos(const _sVector3d& local, float speed);
    /// To a place in the area.
    void setOffsetStagePos(const _sVector3d& place, int32_t frames);
    void setOffsetStagePos(const _sVector3d& place, float speed);
    void setOffsetPosReset(int32_t frames);
    void setOffsetPosReset(float speed);
    /// Turned away from the course's heading, the shortest way.
    void setOffsetDegY(float degrees, int32_t frames);
    void setOffsetDegY(float degrees, float speed);
    /// Turned to a heading in the area.
    void setOffsetStageDegY(float degrees, int32_t frames);
    void setOffsetStageDegY(float degrees, float speed);
    void setOffsetDegReset(int32_t frames);
    void setOffsetDegReset(float speed);

    // Sound

    void sound_loop_adx(int32_t index) { sound_.playLoop(kind_, index); }
    void sound_1shot_adx(int32_t index) { RideSound::playOnce(index); }
    void sound_loop_audio(int32_t index) { sound_.selectFootsteps(index); }
    void soundEngineStop() { sound_.stopEngine(); }

    // The elephant. In a stage without one these do nothing.

    /// Asks for one of `Elephant::Act`, played with the motion `value`.
    void setAnimModeReq(int32_t mode, int32_t value);
    void setMotion(int32_t motion, bool interrupt);
    void stopMotion();
    bool isMotionEnd() const;
    bool getMotionStatus() const;
    /// Null without an elephant; else valid for as long as the ride exists.
    const _sMatrix34* getElephantNeckMatrix() const;

private:
    static constexpr int32_t kNoSubMode = -1;

    // What the ride stands on. Legs pass over the enemies' guides.
    static constexpr int32_t kWalkerGround = colli::kLand | colli::kCameraLand;
    static constexpr int32_t kGround = kWalkerGround | colli::kEnemyLand;
    static constexpr int32_t kGroundOrWater = kGround | colli::kWater;
    /// Not ground, though land too: what can be shot, such as a shot frog's falling body.
    static constexpr int32_t kNotGround = colli::kEnemy;
    static constexpr float kWaveLength = 70;

    struct Flotation {
        std::optional<float> level; ///< None over the void.
        bool isAground = false;
    };
    struct CourseSample {
        _sVector3d position;
        _sVector3d direction;
        _sVector3d up;
    };
    struct Events;

    // ride/vehicle.cpp
    void loadStageModels();
    void setBodyColRadius();
    void sampleCourse(float frame);
    int32_t courseHeading() const;
    void advanceOnCourse();
    void moveToCourse();
    void rebuildMatrices();
    /// `rebuildMatrices`, with the frame before and the inverses the same as now: at rest.
    void settleMatrices();

    // ride/vehicle_events.cpp
    void check_event();
    void check_shader_event();
    void takeKindEvent();
    void sound();

    // ride/vehicle_offsets.cpp
    _sVector3d turnedByHeading(const _sVector3d& local) const;
    _sVector3d offsetToPlace(const _sVector3d& place) const;
    float yawToHeading(float degrees) const;
    void turnTo(float radians, float rate);

    // ride/vehicle_kinds.cpp
    void calc_vehicle();
    void beginKind();
    void moveByKind(bool changed);
    void stepFootsteps();
    void stepBob(float speed, float stride, float height);
    void calc_walk();
    void calc_jeep();
    void calc_boat(bool changed);
    void calc_tube(bool changed);
    void calc_climb();
    void calc_heli();
    void calc_spline();
    void alignWithCourse(const _sVector3d& up);
    void blendSeats(float rate);

    // ride/vehicle_elephant.cpp
    void calc_elephant();
    bool moveElephantSeat();
    void execMotion();

    // ride/vehicle_ground.cpp
    void calc_ground(bool follow);
    void putOnTheWater();
    void standOnProbes(const GroundProbes::Points& points, const GroundProbes::Spring& spring,
                       float share);
    void floatOnProbes(const GroundProbes::Points& points);
    Flotation flotationAt(const _sVector3d& foot, const _sVector3d& local);
    void tiltTo(const GroundProbes::Points& feet);

    // ride/vehicle_drawing.cpp
    /// Moves the model that `put` has placed this frame by `move`; `drawnBehind` is where the
    /// elephant is now drawn, a frame behind the ride.
    void carryModel(const _sMatrix34& move, const _sMatrix34& drawnBehind);
    void put_jeep();
    void put_boat();
    void put_heli();
    void put_elephant();

    _sVector3d position_;
    _sVector3d previousPosition_;
    _sVector3d velocity_;
    float fallSpeed_ = 0; ///< Positive upwards.
    float groundSpeed_ = 0;
    float courseSpeed_ = 0;
    acpAngle angles_;
    acpAngle previousAngles_;
    _sMatrix34 rotation_;
    _sMatrix34 world_;
    _sMatrix34 previousRotation_;
    _sMatrix34 previousWorld_;
    _sMatrix34 inverseRotation_;
    _sMatrix34 inverseWorld_;

    _sVector3d eyeOffset_; ///< In the ride's axes.
    _sVector3d seatStart_; ///< The eye offset from which a change of seats began.
    _sVector3d seatTarget_;
    _sVector3d eyePoint_;

    CameraPath course_;
    _sMatrix34 areaMatrix_;
    CourseSample sample_;
    CourseSpeed speed_;
    float frame_ = 0;
    float previousFrame_ = 0;
    float advance_ = 0;
    float previousAdvance_ = 0;
    InertiaSpring inertia_;
    int32_t waitFrames_ = 0;
    EasedOffset<_sVector3d> offset_;
    EasedOffset<float> yawOffset_; ///< Radians.

    RideKind kind_ = kRideWalk;
    RideKind previousKind_ = kRideNone;
    /// The ride became what it is in this frame's step: the camera, a frame behind, still looks
    /// from the eyes of the one before.
    bool isNewKind_ = false;
    int32_t subMode_ = 0;
    int32_t previousSubMode_ = kNoSubMode;

    // The kinds share these, so each takes over where the one before left off.
    float phase_ = 0;  ///< Turns: of the step, the wave, the roll in the tube or the rotor.
    float phase2_ = 0; ///< The cross wave, the roll's speed or the progress of a change of seats.
    float bobHeight_ = 0;
    GroundProbes probes_;

    float boatSteer_ = 0; ///< Radians.
    int32_t elephantSteps_ = 0;

    HVZCollisionCheckModule checker_;
    HVZCollisionModelModule hull_{1};
    bool hasHull_ = false;
    HVZBodyCollisionModule body_;

    std::unique_ptr<_sTree> tree_;
    std::unique_ptr<Elephant> elephant_;
    std::unique_ptr<Events> events_;
    RideSound sound_;
    bool isSoundEnabled_ = false;
};

/// Null outside a stage.
inline acpVehicle* g_pVehicle = nullptr;

/// Zero without a ride.
inline _sVector3d rideVelocity() {
    return g_pVehicle ? g_pVehicle->getVelocity() : _sVector3d::zero;
}

/// With `mode` 1, gives the water the look of a preset: 0 to 3, 5 to 7, 10 or 11. Anything else
/// changes nothing.
void setWaterWave(int32_t mode, int32_t preset);
