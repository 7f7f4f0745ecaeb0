#pragma once

#include "game/player/ride/ride_kind.h"
#include "game/sound/voices.h"

/// The ride's engine loop and footsteps. Indices that name nothing are ignored.
class RideSound {
public:
    RideSound() = default;
    ~RideSound() { release(); }
    RideSound(const RideSound&) = delete;
    RideSound& operator=(const RideSound&) = delete;

    /// Starts silent, with a voice reserved for the engine.
    void init();
    void release();

    /// Switches to one of the kind's loops; loop 0 is silence.
    void playLoop(RideKind kind, int32_t index);
    /// How many loops `playLoop` knows for the kind, loop 0 among them; 0 for a kind without an
    /// engine.
    static int32_t loopCount(RideKind kind);
    void stopEngine();
    static void playOnce(int32_t index);

    /// 0 and below are silent.
    void selectFootsteps(int32_t index);
    /// How many rows of footsteps `selectFootsteps` knows, the silent row 0 among them.
    static int32_t footstepsCount();

    /// One frame on foot.
    void stepFootsteps(bool isMoving);

private:
    static constexpr int32_t kNone = -1;

    int32_t voice_ = kNoVoice;
    int32_t loop_ = kNone;
    int32_t footsteps_ = kNone;
    int32_t framesSinceStep_ = 0;
    bool isSecondFoot_ = false;
};
