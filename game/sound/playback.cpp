/*
 * Counts a sound's play time in game frames and passes its clip, position, direction and gain to
 * one mixer channel. Starting resets the counters; each advance moves the position on, wraps it at
 * the loop end and decides whether the sound still plays. Volume, fade and attenuation outlast a
 * start and are multiplied into one gain whenever one of them is set.
 */
#include "game/sound/playback.h"

#include "game/sound/voices.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr uint64_t kFramesPerSecond = 60;

/// Within this distance a sound is at its full level; beyond, it halves as the distance doubles.
constexpr float kFullLevelDistance = 80;

constexpr float kVolumeStepsPerDecade = 200;

} // namespace

void Playback::start(const SoundLibrary::Variant& variant, bool loop) {
    format_ = variant.format;
    fileName_ = {};
    playing_ = true;
    looping_ = loop && format_.loops();
    frames_ = 0;
    position_ = 0;
    channel_.play(variant.clip, looping_);
}

void Playback::start(const SoundLibrary::File& file, bool loop) {
    const auto& [name, sound] = file;
    start({sound->format(), mixer_.load(*sound)}, loop);
    // Set last, because the other overload clears the name.
    fileName_ = name;
}

void Playback::stop() {
    playing_ = false;
    channel_.stop();
}

void Playback::finish() {
    looping_ = false;
    channel_.leaveLoop();
}

// At its end a sound is not cut off: the device, which lags a little, is left to finish it.
void Playback::advance() {
    if (!playing_) {
        return;
    }
    channel_.resume(static_cast<float>(position_) /
                    static_cast<float>(kFramesPerSecond * format_.sampleRate));
    frames_ += frames_ < INT32_MAX ? 1 : 0;
    position_ += format_.sampleRate;
    if (looping_ && position_ >= kFramesPerSecond * format_.loopEnd) {
        const uint64_t start = kFramesPerSecond * format_.loopStart;
        // Keeps the overshoot, so that the loop does not drift. With a loop from sample 1000 to
        // 5000, a position of 5200 samples is 200 past the end and becomes 1200.
        position_ = start + (position_ - start) % (kFramesPerSecond * format_.loopEnd - start);
    }
    playing_ = position_ < kFramesPerSecond * format_.length;
}

void Playback::setVolume(int32_t volume) {
    volume_ = std::clamp(volume, kVolumeSilent, kVolumeFull);
    applyGain();
}

void Playback::setFade(float fade) {
    fade_ = fade;
    applyGain();
}

void Playback::route(platform::audio::Routing routing) {
    channel_.setRouting(routing);
    attenuation_ = 1;
    applyGain();
}

void Playback::place(const _sVector3d& fromListener) {
    const float distance = fromListener.length();
    // Without a usable distance there is no direction to pan to, so the sound plays unattenuated
    // on the full routing.
    if (!std::isfinite(distance) || distance == 0) {
        route(platform::audio::Routing::All);
        return;
    }
    channel_.setDirection(fromListener.x, fromListener.y, fromListener.z);
    // A distance of 160 gives 80 / 160 = 0.5; 80 or nearer gives 1.
    attenuation_ = kFullLevelDistance / std::max(distance, kFullLevelDistance);
    applyGain();
}

void Playback::swap(Playback& other) noexcept {
    channel_.swap(other.channel_);
    std::swap(format_, other.format_);
    std::swap(fileName_, other.fileName_);
    std::swap(playing_, other.playing_);
    std::swap(looping_, other.looping_);
    std::swap(frames_, other.frames_);
    std::swap(position_, other.position_);
    std::swap(volume_, other.volume_);
    std::swap(fade_, other.fade_);
    std::swap(attenuation_, other.attenuation_);
}

void Playback::applyGain() {
    // A volume of -60 gives 10^(-60 / 200), about 0.5. Silence is a case of its own because the
    // power never comes down to 0.
    const float level = volume_ == kVolumeSilent
                            ? 0
                            : std::pow(10.0f, static_cast<float>(volume_) / kVolumeStepsPerDecade);
    channel_.setGain(level * fade_ * attenuation_);
}
