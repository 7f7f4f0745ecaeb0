/*
 * Builds an area's event rows from a chain of calls. Every step ends in `addRow`, which stamps the
 * row with the percentage and wait mode in force, and the forms differ in which counting rows they
 * put around the module's row. `at` and `passing` set that state for all calls after them, so the
 * order of calls is the order and the meaning of the script. The waits happen when the rows are
 * played, not while these methods run.
 */
#include "game/stage/script/script.h"

#include "game/direction/direction_manager.h"
#include "game/direction/items/environments.h"
#include "game/player/stage_events.h"
#include "game/sound/voices.h"
#include "game/stage/load_request.h"
#include "game/stage/script/event_row.h"
#include "game/stage/script/stage_builder.h"

#include <algorithm>

using namespace event_module;

namespace {

constexpr int32_t kNoFade = 0;

/// A direction entry that does nothing, and so is just a timer.
constexpr int32_t kEmptyEntry = 24;
/// An entry must last until it has started.
constexpr float kShortestEntrySeconds = 0.2f;
/// Without a turn the game camera looks back along the course.
constexpr float kYawAhead = 180.0f;
/// The ride never stands at 100 percent: it is in the next area by then.
constexpr float kLastPercent = 99.9f;

} // namespace

EventParameters Script::parametersOf(Values values) {
    EventParameters parameters{};
    // Positions that are not given stay 0, and values beyond the array's size are dropped without
    // a word.
    for (size_t i = 0; i < std::min(values.size(), parameters.size()); ++i) {
        parameters[i] = values.begin()[i].bits;
    }
    return parameters;
}

void Script::addRow(EventWait wait, const char* module, const EventParameters& parameters,
                    int32_t kind) {
    // The row keeps the pointer to the module's name and not a copy, so the name must outlive the
    // table. The row goes to the end, and its place there is its place in the script.
    rows_.push_back({.state = wait,
                     .waitMode = wait,
                     .triggerPercent = percent_,
                     .name = module,
                     .parameters = parameters,
                     .kind = kind});
}

Script& Script::step(const char* module, const EventParameters& parameters, int32_t kind) {
    // While passing, a step is one row that neither waits for the queue nor counts.
    if (!queued_) {
        addRow(kEventOnce, module, parameters, kind);
        return *this;
    }
    addRow(kEventAfterSteps, module, parameters, kind);
    // This row is the step's own reply: nobody else answers a step that does not wait, so without
    // it the count raised below would never come down. `at(50).speed(216)` thus writes three rows,
    // all at 50 percent: the command, the count down and the count up.
    addRow(kEventAfterSteps, nullptr, {}, kEventCountDown);
    return waitForSignal();
}

Script& Script::awaitedStep(const char* module, const EventParameters& parameters, int32_t kind) {
    // Has no count-down row, because the module's reply completes the step; a module that never
    // replies would hold up the queue for good. It joins the queue even after `passing`.
    addRow(kEventAfterSteps, module, parameters, kind);
    return waitForSignal();
}

Script& Script::waitForSignal() {
    addRow(kEventOnce, nullptr, {}, kEventCountUp);
    return *this;
}

Script& Script::send(const char* module, Values values, int32_t kind) {
    return step(module, parametersOf(values), kind);
}

Script& Script::sendAndWait(const char* module, Values values, int32_t kind) {
    return awaitedStep(module, parametersOf(values), kind);
}

Script& Script::sendAside(const char* module, Values values) {
    // No counting rows in either mode, which is why it takes no step.
    addRow(queued_ ? kEventAfterSteps : kEventOnce, module, parametersOf(values), kEventNormal);
    return *this;
}

Script& Script::at(float percent) {
    // `at(100)` becomes 99.9 and a negative percentage becomes 0.
    percent_ = std::clamp(percent, 0.0f, kLastPercent);
    queued_ = true;
    return *this;
}

Script& Script::passing(float percent) {
    // Must come before the flag is cleared, since `at` sets it.
    at(percent);
    queued_ = false;
    return *this;
}

Script& Script::wait(float seconds) {
    return directAndWait(kEmptyEntry, seconds);
}

Script& Script::speed(float target, float rampFrames) {
    // The four zeros push the floats to positions 4 and 5, where `event_row::speedChange` reads
    // them. A value must have the type that its module reads: an integer 60 in a float's place
    // would arrive as a number close to 0.
    return send(kVehicle, {0, 0, 0, 0, target, rampFrames}, ride_event::kKindSpeed);
}

Script& Script::holdRide(int32_t frames) {
    return send(kVehicle, {frames}, ride_event::kKindWait);
}

Script& Script::ride(RideKind kind, int32_t subMode) {
    return send(kVehicleType, {kind, subMode});
}

Script& Script::rideSound(int32_t engine, int32_t oneShot, int32_t footsteps) {
    return sendAside(kVehicleSound, {engine, oneShot, footsteps});
}

Script& Script::surroundings(int32_t file) {
    return sendAside(kDirectionSound, {file, kRoutingRear, kNoFade, kVolumeFull, 0, 0, 0,
                                       direction_sound_event::kFileEnvironment});
}

Script& Script::soundAt(uint32_t cue, float x, float z) {
    // The cue goes in as a signed integer because `EventValue` takes only `int32_t` and `float`;
    // the bits stay the same.
    return sendAside(kDirectionSound, {int32_t(cue), TDirectionAudioEnv::kInAreaFollowed, 0, 0, x,
                                       z, 0, direction_sound_event::kCueEnvironment});
}

Script& Script::soundOff(uint32_t cue) {
    return sendAside(kDirectionSound, {int32_t(cue), TDirectionAudioEnv::kStop, 0, 0, 0.0f, 0.0f, 0,
                                       direction_sound_event::kCueEnvironment});
}

Script& Script::leaveLoop() {
    return send(kCourseChange, {});
}

Script& Script::loopUntilCleared(int32_t atMostAreas) {
    // Zero and negative limits count as one area.
    return sendAndWait(kStageCourseNext, {std::max(atMostAreas, 1)}, course_event::kKindCountAreas);
}

Script& Script::rebase() {
    return send(kStageCourseNext, {}, course_event::kKindRebase);
}

Script& Script::lookHome(float pitch, float yaw) {
    // A yaw of 30 degrees to the left is sent as 210, and straight ahead as 180. `look` and
    // `glance` send the same values and differ only in the kind.
    return send(kAutoCamera, {0, 0, 0, 0, pitch, kYawAhead + yaw}, auto_camera_event::kKindHome);
}

Script& Script::look(float pitch, float yaw) {
    return send(kAutoCamera, {0, 0, 0, 0, pitch, kYawAhead + yaw},
                auto_camera_event::kKindTurnAndHome);
}

Script& Script::glance(float pitch, float yaw) {
    return send(kAutoCamera, {0, 0, 0, 0, pitch, kYawAhead + yaw}, auto_camera_event::kKindTurn);
}

Script& Script::jolt(int32_t frames, const _sVector3d& amplitude) {
    // Shares module and kind with `sway`; the first parameter tells them apart, and only `sway`
    // fills position 7.
    return send(kAutoCamera,
                {auto_camera_event::kJolt, frames, 0, 0, amplitude.x, amplitude.y, amplitude.z});
}

Script& Script::sway(int32_t frames, const _sVector3d& amplitude, float frequency) {
    return send(kAutoCamera, {auto_camera_event::kWave, frames, 0, 0, amplitude.x, amplitude.y,
                              amplitude.z, frequency});
}

Script& Script::direct(int32_t entry) {
    // The second value is 0, so the entry does not report its end and `step` completes the count
    // itself.
    return send(kDirectionStage, {entry, 0, 0, 0, kShortestEntrySeconds});
}

Script& Script::directAndWait(int32_t entry, float seconds) {
    // Shorter times are raised to 0.2 seconds, so `wait(0)` still takes that long.
    return sendAndWait(kDirectionStage, {entry, event_row::kReportsItsEnd, 0, 0,
                                         std::max(seconds, kShortestEntrySeconds)});
}

Script& Script::cutScenes(int32_t first, int32_t count) {
    return send(kFDScene, {first, count}).waitForCutScenes();
}

Script& Script::actionSequence(int32_t sequence) {
    // The wait comes first because a sequence is refused while another runs. It also resets the
    // kind of the enemy rows, so `fightsEndWithPrompts` has to be called after this.
    return waitForActionSequence().startActionSequence(sequence).waitForCutScenes();
}

Script& Script::startActionSequence(int32_t sequence) {
    return send(kActionSequence, {sequence});
}

Script& Script::waitForActionSequence() {
    // What comes after the prompts is no longer theirs: the fly-off after a fight that ended with
    // them is sent as any other wave.
    enemiesKind_ = kEventNormal;
    return sendAndWait(kActionSequenceWatch, {});
}

Script& Script::waitForCutScenes() {
    return sendAndWait(kFDSceneWatch, {});
}

Script& Script::waitForPromptScenes() {
    waitForCutScenes();
    // Read while the script is being written: it is the music last asked for at this point of the
    // script, not what happens to play in the game.
    const ScriptedMusic asked = stage_.music();
    return asked == ScriptedMusic::Off ? *this : music(asked, kMusicFadeFrames, true);
}

Script& Script::progress(int32_t percent) {
    return send(kStageRatio, {percent});
}

Script& Script::show(int32_t ahead, int32_t behind, bool farModels) {
    // Spelled out as 1 or 0, as the module gets its flag in an integer parameter.
    return send(kStageDisp, {ahead, behind, farModels ? 1 : 0});
}

Script& Script::lights(int32_t set) {
    // `lights`, `water` and `spotLight` go to one module, which the first parameter tells what to
    // change.
    return send(kShader, {shader_event::kLights, set});
}

Script& Script::water(int32_t preset) {
    return send(kShader, {shader_event::kWater, preset});
}

Script& Script::spotLight(float reach, int32_t frames) {
    // `reach` is a float and so sits at position 4, behind two unused integers. Fewer than one
    // frame is sent as 1.
    return send(kShader, {shader_event::kSpotLight, std::max(frames, 1), 0, 0, reach});
}

Script& Script::scattering(int32_t table, int32_t entry) {
    return send(kShaderLS, {table, entry});
}

Script& Script::preload(int32_t event) {
    return send(kLoadRequest, {event, kPreloadGradually});
}

Script& Script::waitUntilLoaded() {
    return sendAndWait(kLoadCheck, {kPreloadGradually});
}
