#pragma once

#include "engine/runtime/id_manager.h"
#include "game/stage/event_module.h"

#include <optional>

/// Turns the stage's direction events into direction items. The items outlive it.
class HvzDirectionManager {
public:
    /// As an event's kind, beside `kEventNormal`: the item first waits until no enemy is alive.
    static constexpr int32_t kEventAfterEnemies = 0;

    /// Listens to the current stage from `init` to `finish`.
    void init();
    void finish();
    /// Once a frame, after the stage manager.
    void calc();
    void draw() {}

    /// Tells the stage that the entry which it waits for is over.
    void completeStep();

    /// Remembers an item by its work id; `getWorkDirection` answers whether that still lives.
    void setWorkDirection(TaskHandle workId) { workDirection_ = workId; }
    bool getWorkDirection() const;

    /// Moves the clocks of all live items on, to keep up with a cut scene that has run ahead.
    static void countupDirectionAll(float seconds);

private:
    void checkSound();
    void checkFandrell();
    void checkStage();

    std::optional<HVZEventModule> stageEvents_;
    std::optional<HVZEventModule> subtitleEvents_;
    std::optional<HVZEventModule> soundEvents_;
    TaskHandle workDirection_ = kNoTask;
};

/// p7 of an event to "hvzDirectionSound", read as a float, says what it plays.
namespace direction_sound_event {
/// A file's surroundings: p0 the file, p1 its routing, p2 frames of fade-in, p3 the volume.
inline constexpr float kFileEnvironment = 1.0f;
/// A cue's surroundings: p0 the cue, p1 its type, p2 frames of delay, p4 and p5 the place.
inline constexpr float kCueEnvironment = -1.0f;
} // namespace direction_sound_event

/// Set by the stage's loop; null outside a stage.
inline HvzDirectionManager* g_pDirectionManager = nullptr;
