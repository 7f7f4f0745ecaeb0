/*
 * Plays the ride's sounds: an engine loop on a reserved voice, single sounds, and timed footsteps.
 * `loop_` remembers what the voice plays, so `playLoop` can be asked for the same loop repeatedly
 * without restarting it. `selectFootsteps` chooses a row and `stepFootsteps`, called once per
 * frame, sounds it.
 */
#include "game/player/ride/ride_sound.h"

#include "game/sound/cues.h"

#include <iterator>
#include <span>

namespace {

struct Footsteps {
    CueId first;
    CueId second;
    int32_t interval; ///< Frames.
};

// Row 0 is never sounded, because `stepFootsteps` returns for it; its interval of 0 would
// otherwise give a step in every frame.
constexpr Footsteps sound_1shot_table[] = {
    {0xFF0B00, 0xFF0B00, 0},  {0xFF0B00, 0xFF0B00, 45}, {0xFF0B07, 0xFF0B07, 60},
    {0xFF0B0E, 0xFF0B0E, 75}, {0xFF0B13, 0xFF0B13, 30}, {0xFF0C00, 0xFF0C00, 20},
    {0xFF0C1B, 0xFF0C1B, 15}, {0xFF0C0E, 0xFF0C0E, 60}, {0xFF0C00, 0xFF0C00, 20},
    {0xFF0C00, 0xFF0C00, 15}, {0xFF0C00, 0xFF0C00, 30}, {0x4680300, 0x4680301, 30},
};

// The empty name stops a voice.
constexpr const char* sound_label_vehicle[] = {"",
                                               "car_lowspeed.adx",
                                               "car_midspeed.adx",
                                               "car_highspeed.adx",
                                               "car_hillclimb.adx",
                                               "car_downhill.adx",
                                               "car_downhill2.adx"};
constexpr const char* sound_label_boat[] = {"",
                                            "boat_high_speed.adx",
                                            "boat_low_speed.adx",
                                            "boat_revers.adx",
                                            "boat_run.adx",
                                            "boat_run_stop.adx",
                                            "boat_start_run.adx"};
constexpr const char* sound_label_tube[] = {"", "stream.adx"};
constexpr const char* sound_label_heli[] = {"",
                                            "cockpit_heli_sound.adx",
                                            "heli_fly.adx",
                                            "heli_fly_down.adx",
                                            "heli_fly_up.adx",
                                            "heli_power_down.adx",
                                            "heli_power_up.adx"};
constexpr const char* sound_label_1shot[] = {"", "rev_on.adx", "rev_off.adx"};

constexpr int32_t kBoatRunsAground = 5;

// The empty span for other kinds puts every index out of range in `playLoop` and makes `loopCount`
// 0.
std::span<const char* const> loopsOf(RideKind kind) {
    switch (kind) {
    case kRideJeep:
        return sound_label_vehicle;
    case kRideBoat:
        return sound_label_boat;
    case kRideTube:
        return sound_label_tube;
    case kRideHelicopter:
        return sound_label_heli;
    default:
        return {};
    }
}

} // namespace

void RideSound::init() {
    // Gives back the voice of an earlier `init` before a new one is reserved.
    release();
    voice_ = test_get_adx_handle();
    loop_ = footsteps_ = kNone;
    framesSinceStep_ = 0;
    isSecondFoot_ = false;
}

void RideSound::release() {
    test_release_adx_handle(voice_);
    // Forgotten, so that no later call uses a voice that has been given back; `playLoop` reserves
    // another when it needs one.
    voice_ = kNoVoice;
}

void RideSound::playLoop(RideKind kind, int32_t index) {
    // Stands ahead of the check for an unchanged loop, so each request for this index sounds the
    // crash, even while its loop is already playing.
    if (kind == kRideBoat && index == kBoatRunsAground) {
        test_request_adx("boat_crash.adx");
    }
    const auto loops = loopsOf(kind);
    if (index < 0 || index >= std::ssize(loops) || index == loop_) {
        return;
    }
    if (voice_ == kNoVoice) {
        voice_ = test_get_adx_handle();
    }
    // The index is kept only when the request succeeds. After a failure the same loop can be asked
    // for again and is not taken for the current one.
    if (test_request_adx_locked(voice_, loops[index], kLoopAsFile, kRoutingRear)) {
        loop_ = index;
    }
}

int32_t RideSound::loopCount(RideKind kind) {
    return int32_t(loopsOf(kind).size());
}

void RideSound::stopEngine() {
    test_request_adx_locked(voice_, "");
    // With no loop remembered, the next `playLoop` starts even the one that was just stopped.
    loop_ = kNone;
    framesSinceStep_ = 0;
}

void RideSound::playOnce(int32_t index) {
    if (index >= 0 && index < std::ssize(sound_label_1shot)) {
        test_request_adx(sound_label_1shot[index]);
    }
}

void RideSound::selectFootsteps(int32_t index) {
    // An index past the table leaves the current row in place, while 0 and negative ones are
    // stored and silence the steps.
    if (index < std::ssize(sound_1shot_table)) {
        footsteps_ = index;
    }
}

int32_t RideSound::footstepsCount() {
    return int32_t(std::size(sound_1shot_table));
}

void RideSound::stepFootsteps(bool isMoving) {
    if (footsteps_ <= 0) {
        return;
    }
    const Footsteps& steps = sound_1shot_table[footsteps_];
    // At an interval of 30, thirty moving frames fill the count and the next call sounds the step.
    // Standing still keeps the count, so a step that was nearly due comes soon after the walk
    // resumes.
    if (framesSinceStep_ >= steps.interval) {
        hvzAudio_request_add_base(isSecondFoot_ ? steps.second : steps.first);
        framesSinceStep_ = 0;
        isSecondFoot_ = !isSecondFoot_;
    }
    if (isMoving) {
        ++framesSinceStep_;
    }
}
