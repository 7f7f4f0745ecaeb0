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

/// p0 of an ordinary event to "hvzShader".
namespace shader_event {

inline constexpr int32_t kWater = 1;     ///< The water preset p1.
inline constexpr int32_t kSpotLight = 2; ///< The spot light's reach goes to p4 over p1 frames.
inline constexpr int32_t kLights = 3;    ///< The light manager's stage event p1.

} // namespace shader_event
