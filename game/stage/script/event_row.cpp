/*
 * Decodes rows of the event table into small typed values. Each reader first has the row's module
 * name and kind checked by a shared helper, then picks integers directly and floats by their bits
 * from fixed positions. Those positions mirror the order in which `Script` lists its values, so
 * the two must change together. Where several steps share a module and kind, a parameter tells
 * them apart.
 */
#include "game/stage/script/event_row.h"

#include "game/direction/direction_manager.h"
#include "game/direction/items/environments.h"
#include "game/enemy/enemy_events.h"
#include "game/player/stage_events.h"
#include "game/stage/script/script.h"

#include <bit>
#include <cstring>

using namespace event_module;

namespace event_row {

namespace {

// Where the rows keep their floats.
constexpr size_t kSpeedTarget = 4;
constexpr size_t kSpeedRampFrames = 5;
constexpr size_t kEntrySeconds = 4;
constexpr size_t kPlaceX = 4;
constexpr size_t kPlaceZ = 5;
// The positions 4, 5 and 6 hold x, y and z.
constexpr size_t kAmplitude = 4; ///< Then the two other axes.
constexpr size_t kSwayFrequency = 7;
// The same position as `kSwayFrequency`, but in rows of another module.
constexpr size_t kSurroundingsKind = 7;

/// The parameters of a row that `module` takes as `kind`; none for a row that only counts.
const EventParameters* parametersFor(const SM_EVENT_DATA_TBL& row, const char* module,
                                     int32_t kind = kEventNormal) {
    // The null test must come first: the rows that only count have no name, and `strcmp` needs
    // one.
    if (row.name == nullptr || std::strcmp(row.name, module) != 0 || row.kind != kind) {
        return nullptr;
    }
    return &row.parameters;
}

float floatAt(const EventParameters& p, size_t index) {
    // The parameter holds the float's bits, not its value rounded. 216.0f is stored as 1129840640,
    // which an ordinary conversion would turn into about 1.1 billion.
    return std::bit_cast<float>(p[index]);
}

/// What a row of the surroundings plays: a file above 0, a cue below.
float surroundingsKind(const EventParameters& p) {
    return floatAt(p, kSurroundingsKind);
}

} // namespace

// A row from `Script::stop` is read here too, as a target of 0.
std::optional<SpeedChange> speedChange(const SM_EVENT_DATA_TBL& row) {
    const EventParameters* p = parametersFor(row, kVehicle, ride_event::kKindSpeed);
    if (!p) {
        return std::nullopt;
    }
    return SpeedChange{.target = floatAt(*p, kSpeedTarget),
                       .rampFrames = floatAt(*p, kSpeedRampFrames)};
}

std::optional<int32_t> rideHold(const SM_EVENT_DATA_TBL& row) {
    // Speed changes use the same module; only the kind keeps the two readers apart.
    const EventParameters* p = parametersFor(row, kVehicle, ride_event::kKindWait);
    return p ? std::optional((*p)[0]) : std::nullopt;
}

std::optional<RideChange> rideChange(const SM_EVENT_DATA_TBL& row) {
    const EventParameters* p = parametersFor(row, kVehicleType);
    if (!p) {
        return std::nullopt;
    }
    return RideChange{.kind = RideKind((*p)[0]), .subMode = (*p)[1]};
}

std::optional<RideSoundChange> rideSound(const SM_EVENT_DATA_TBL& row) {
    const EventParameters* p = parametersFor(row, kVehicleSound);
    if (!p) {
        return std::nullopt;
    }
    return RideSoundChange{.engine = (*p)[0], .oneShot = (*p)[1], .footsteps = (*p)[2]};
}

std::optional<DirectionStart> directionStart(const SM_EVENT_DATA_TBL& row) {
    const EventParameters* p = parametersFor(row, kDirectionStage);
    if (!p) {
        return std::nullopt;
    }
    // `Script::direct` also writes a duration, but nobody waits for it, so it is left out and
    // `seconds` stays 0. `Script::wait(3)` reads back as entry 24, awaited, 3 seconds.
    const bool awaited = (*p)[1] == kReportsItsEnd;
    return DirectionStart{.entry = (*p)[0],
                          .isAwaited = awaited,
                          .seconds = awaited ? floatAt(*p, kEntrySeconds) : 0};
}

std::optional<int32_t> surroundings(const SM_EVENT_DATA_TBL& row) {
    const EventParameters* p = parametersFor(row, kDirectionSound);
    // Written as a negated comparison so that 0 and NaN are turned away as well. `cueInPlace`
    // tests the other sign, so no row is answered by both.
    if (!p || !(surroundingsKind(*p) > 0)) {
        return std::nullopt;
    }
    return (*p)[0];
}

std::optional<CueInPlace> cueInPlace(const SM_EVENT_DATA_TBL& row) {
    const EventParameters* p = parametersFor(row, kDirectionSound);
    if (!p || !(surroundingsKind(*p) < 0)) {
        return std::nullopt;
    }
    // The cue was cast to a signed integer when written; casting back restores it, even above the
    // signed range.
    return CueInPlace{.cue = uint32_t((*p)[0]),
                      .stops = (*p)[1] == TDirectionAudioEnv::kStop,
                      .x = floatAt(*p, kPlaceX),
                      .z = floatAt(*p, kPlaceZ)};
}

std::optional<ScriptedMusic> music(const SM_EVENT_DATA_TBL& row) {
    const EventParameters* p = parametersFor(row, kSound);
    if (!p) {
        return std::nullopt;
    }
    switch ((*p)[0]) {
    case enemy_event::kSoundStageMusic:
        return ScriptedMusic::Stage;
    case enemy_event::kSoundBossMusic:
        return ScriptedMusic::Boss;
    case enemy_event::kSoundMusicOff:
        return ScriptedMusic::Off;
    // Other commands to the same sound module are no music.
    default:
        return std::nullopt;
    }
}

std::optional<Shake> shake(const SM_EVENT_DATA_TBL& row) {
    const EventParameters* p = parametersFor(row, kAutoCamera);
    // The automatic camera takes other commands as well, so the first parameter has to be one of
    // the two shakes.
    if (!p || ((*p)[0] != auto_camera_event::kWave && (*p)[0] != auto_camera_event::kJolt)) {
        return std::nullopt;
    }
    const bool sways = (*p)[0] == auto_camera_event::kWave;
    // A jolt has no frequency, so its position is not read.
    return Shake{.sways = sways,
                 .frames = (*p)[1],
                 .amplitude = {floatAt(*p, kAmplitude), floatAt(*p, kAmplitude + 1),
                               floatAt(*p, kAmplitude + 2)},
                 .frequency = sways ? floatAt(*p, kSwayFrequency) : 0};
}

} // namespace event_row
