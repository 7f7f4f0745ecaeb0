#include "platform/audio/clip.h"
#include "platform/audio/mixer.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include <AL/al.h>
#include <AL/alext.h>

namespace platform::audio {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

/// Half the angle between the two channels of a stereo sound.
constexpr float kStereoSpread = std::numbers::pi_v<float> / 6;

/// A loop that starts later than this joins in where it would be by now; one that is less late
/// starts from its beginning, out of time by less than is heard.
constexpr float kUnnoticedDelay = 0.1f;

} // namespace

Channel::Channel(Mixer& mixer) : mixer_(&mixer) {
    if (mixer.device_) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    }
}

Channel::~Channel() {
    if (source_ == 0) {
        return;
    }
    if (clip_ && !waiting_) {
        mixer_->fadeOut(source_, std::move(clip_)); // and deletes the source with the mixer
        return;
    }
    stop();
    alDeleteSources(1, &source_);
}

void Channel::play(std::shared_ptr<const Clip> clip, bool loop) {
    stop();
    if (source_ == 0 || !clip) {
        return;
    }
    clip_ = std::move(clip);
    waiting_ = true;
    looping_ = loop;
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    resume(0);
}

// A late loop joins in where it would be had it started on time: the game counts a sound's playing
// time from its request, and what follows that count, as a cut scene follows its surroundings,
// stays with what is heard. The device brings in a sound that it starts over its first stretch of
// mixing, so joining a wave in its middle gives no step. A one-shot sound, an effect or a spoken
// line, starts from its beginning and runs on past the game's count by as much as it was late:
// without its attack or its first syllables it would be another sound.
void Channel::resume(float secondsLate) {
    if (!waiting_ || clip_->buffer() == 0) {
        return;
    }
    waiting_ = false;
    const bool catchesUp = looping_ && secondsLate >= kUnnoticedDelay;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->buffer()));
    alSourcef(source_, AL_SEC_OFFSET, catchesUp ? secondsLate : 0);
    alSourcePlay(source_);
}

void Channel::stop() {
    if (clip_ && !handOver()) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
    }
    clip_.reset();
    waiting_ = false;
}

// The fading sound keeps its source; the channel goes on with another, set as its own was.
bool Channel::handOver() {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (waiting_ || state != AL_PLAYING) {
        return false;
    }
    const uint32_t next = mixer_->spareSource();
    if (next == 0) {
        return false;
    }
    ALfloat gain = 1;
    std::array<ALfloat, 3> position = {};
    std::array<ALfloat, 2> angles = {};
    alGetSourcef(source_, AL_GAIN, &gain);
    alGetSourcefv(source_, AL_POSITION, position.data());
    alGetSourcefv(source_, AL_STEREO_ANGLES, angles.data());
    alSourcef(next, AL_GAIN, gain);
    alSourcefv(next, AL_POSITION, position.data());
    alSourcefv(next, AL_STEREO_ANGLES, angles.data());
    alSourcei(next, AL_SOURCE_RELATIVE, AL_TRUE);
    mixer_->fadeOut(std::exchange(source_, next), std::move(clip_));
    return true;
}

void Channel::leaveLoop() {
    looping_ = false;
    if (clip_) {
        alSourcei(source_, AL_LOOPING, AL_FALSE);
    }
}

void Channel::swap(Channel& other) noexcept {
    std::swap(source_, other.source_);
    std::swap(clip_, other.clip_);
    std::swap(waiting_, other.waiting_);
    std::swap(looping_, other.looping_);
}

void Channel::setGain(float gain) {
    if (source_ != 0) {
        alSourcef(source_, AL_GAIN, gain);
    }
}

void Channel::setRouting(Routing routing) {
    switch (routing) {
    case Routing::Front:
        setDirection(0, 0, -1);
        break;
    case Routing::Rear:
        place(0, 0, 1, 2 * kQuarterTurn - kStereoSpread, kStereoSpread - 2 * kQuarterTurn);
        break;
    case Routing::Left:
        setDirection(-1, 0, 0);
        break;
    case Routing::Right:
        setDirection(1, 0, 0);
        break;
    case Routing::All:
    default:
        place(0, 1, 0, kQuarterTurn,
              -kQuarterTurn); // Overhead is as near to one speaker as to any.
        break;
    }
}

void Channel::setDirection(float x, float y, float z) {
    const float leftward = std::atan2(-x, -z);
    place(x, y, z, leftward + kStereoSpread, leftward - kStereoSpread);
}

// A mono clip follows the position, a stereo clip the angles (counter-clockwise from the front).
void Channel::place(float x, float y, float z, float leftAngle, float rightAngle) {
    if (source_ != 0) {
        const ALfloat angles[] = {leftAngle, rightAngle};
        alSource3f(source_, AL_POSITION, x, y, z);
        alSourcefv(source_, AL_STEREO_ANGLES, angles);
    }
}

} // namespace platform::audio
