#pragma once

#include "game/stage/event.h"

// What a stage's script can tell the ride and the automatic camera. p0 to p7 are an event's
// parameters; p4 to p7 are floats.

/// To "hvzAutoCamera".
namespace auto_camera_event {

// p0 of an ordinary event. Both shake for p1 frames by (p4, p5, p6).
inline constexpr int32_t kWave = 1; ///< At the frequency p7.
inline constexpr int32_t kJolt = 2;

// With p0 = 0 the kind says what becomes of the pitch p4 and the yaw p5, in degrees.
inline constexpr int32_t kKindHome = kEventNormal;
inline constexpr int32_t kKindTurnAndHome = kEventSecond;
inline constexpr int32_t kKindTurn = kEventThird;

} // namespace auto_camera_event

/// To "hvzVehicle". ("hvzVehicleType" takes a `RideKind` p0 and a sub-mode p1; "hvzVehicleSound"
/// an engine loop p0, a one-shot p1 and footsteps p2.)
namespace ride_event {

inline constexpr int32_t kKindSpeed = kEventNormal; ///< To the speed p4 over p5 frames.
inline constexpr int32_t kKindWait = kEventThird;   ///< Stands for p0 frames.

} // namespace ride_event

/// The parameters of "hvzVehicleSound": an engine loop of the ride's kind, a one-shot, and a row of
/// footsteps, which the walking kinds play while they move.
namespace ride_sound {

/// Every kind's loop 0 stops its engine.
inline constexpr int32_t kEngineOff = 0;

// The jeep's loops.
inline constexpr int32_t kJeepLowSpeed = 1;
inline constexpr int32_t kJeepMidSpeed = 2;
inline constexpr int32_t kJeepHighSpeed = 3;
inline constexpr int32_t kJeepHillClimb = 4;

// The boat's.
inline constexpr int32_t kBoatHighSpeed = 1;
inline constexpr int32_t kBoatLowSpeed = 2;
inline constexpr int32_t kBoatRun = 4;
inline constexpr int32_t kBoatRunsAground = 5; ///< With a crash, and the engine dies.
inline constexpr int32_t kBoatStartRun = 6;

/// The tube's one: the water that carries it.
inline constexpr int32_t kTubeStream = 1;

// The helicopter's.
inline constexpr int32_t kHeliCockpit = 1;
inline constexpr int32_t kHeliFly = 2;
inline constexpr int32_t kHeliFlyDown = 3;
inline constexpr int32_t kHeliFlyUp = 4;
inline constexpr int32_t kHeliPowerDown = 5;
inline constexpr int32_t kHeliPowerUp = 6;

// One-shots.
inline constexpr int32_t kRevOn = 1;
inline constexpr int32_t kRevOff = 2;

// Rows of footsteps, by what is underfoot and how often a foot comes down.
inline constexpr int32_t kStepsNone = 0;
inline constexpr int32_t kStepsOnEarth = 4;       ///< Every 30 frames.
inline constexpr int32_t kStepsOnRock = 10;       ///< Every 30 frames.
inline constexpr int32_t kStepsOnRockHurried = 5; ///< Every 20 frames.
inline constexpr int32_t kStepsClimbing = 7;      ///< Every 60 frames.
inline constexpr int32_t kStepsOfTheElephant = 11;

} // namespace ride_sound

/// p0 of an ordinary event to "hvzShader".
namespace shader_event {

inline constexpr int32_t kWater = 1;     ///< The water preset p1.
inline constexpr int32_t kSpotLight = 2; ///< The spot light's reach goes to p4 over p1 frames.
inline constexpr int32_t kLights = 3;    ///< The light manager's stage event p1.

/// Water presets that have names: still by a bank, running under a boat, and white in rapids.
inline constexpr int32_t kWaterStill = 1;
inline constexpr int32_t kWaterRunning = 3;
inline constexpr int32_t kWaterRapids = 5;

} // namespace shader_event
