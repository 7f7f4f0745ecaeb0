#pragma once

#include "engine/math/vector.h"
#include "game/player/ride/ride_kind.h"
#include "game/stage/event.h"

#include <optional>

enum class ScriptedMusic;

/// Reads back what a `Script` asked for from the rows that it wrote, for whatever checks a stage's
/// script from outside it. Each reader answers nothing for a row that the step does not write, and
/// for a row that only counts steps.
namespace event_row {

/// p1 of a direction entry that reports its end to the script, which waits for it.
inline constexpr int32_t kReportsItsEnd = 1;

/// From `Script::speed` and `Script::stop`.
struct SpeedChange {
    float target = 0; ///< 216 is one frame of the course in each frame of the game.
    float rampFrames = 0;

    bool operator==(const SpeedChange&) const = default;
};
std::optional<SpeedChange> speedChange(const SM_EVENT_DATA_TBL& row);

/// The frames of `Script::holdRide`.
std::optional<int32_t> rideHold(const SM_EVENT_DATA_TBL& row);

/// From `Script::ride`.
struct RideChange {
    RideKind kind = kRideWalk;
    int32_t subMode = 0;

    bool operator==(const RideChange&) const = default;
};
std::optional<RideChange> rideChange(const SM_EVENT_DATA_TBL& row);

/// From `Script::rideSound`: the numbers of `ride_sound`.
struct RideSoundChange {
    int32_t engine = 0;
    int32_t oneShot = 0;
    int32_t footsteps = 0;

    bool operator==(const RideSoundChange&) const = default;
};
std::optional<RideSoundChange> rideSound(const SM_EVENT_DATA_TBL& row);

/// From `Script::direct`, `Script::directAndWait` and `Script::wait`.
struct DirectionStart {
    int32_t entry = 0;
    bool isAwaited = false; ///< The entry reports its end, and the script waits for it.
    float seconds = 0;      ///< How long an awaited entry lasts; 0 for one that is not.

    bool operator==(const DirectionStart&) const = default;
};
std::optional<DirectionStart> directionStart(const SM_EVENT_DATA_TBL& row);

/// The file of `Script::surroundings`.
std::optional<int32_t> surroundings(const SM_EVENT_DATA_TBL& row);

/// From `Script::soundAt` and `Script::soundOff`.
struct CueInPlace {
    uint32_t cue = 0;
    bool stops = false; ///< Written by `soundOff`; it has no place.
    float x = 0;        ///< Of the area in which the row was written.
    float z = 0;

    bool operator==(const CueInPlace&) const = default;
};
std::optional<CueInPlace> cueInPlace(const SM_EVENT_DATA_TBL& row);

/// From `Script::stageMusic`, `Script::bossMusic` and `Script::musicOff`, and the music that
/// `Script::waitForPromptScenes` asks for again.
std::optional<ScriptedMusic> music(const SM_EVENT_DATA_TBL& row);

/// From `Script::jolt` and `Script::sway`.
struct Shake {
    bool sways = false; ///< Else it jolts.
    int32_t frames = 0;
    _sVector3d amplitude; ///< Along the view's right, up and back, in world units.
    float frequency = 0;  ///< Half waves a second, of a sway.

    bool operator==(const Shake&) const = default;
};
std::optional<Shake> shake(const SM_EVENT_DATA_TBL& row);

} // namespace event_row
