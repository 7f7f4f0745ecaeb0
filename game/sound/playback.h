#pragma once

#include "engine/math/vector3.h"
#include "game/sound/sound_library.h"

#include <string_view>

/// One sound as the game sees it: it plays for as many frames as it is long, whatever the device
/// does meanwhile.
class Playback {
public:
    explicit Playback(platform::audio::Mixer& mixer) : mixer_(mixer), channel_(mixer) {}

    /// Start in place of what plays, at the volume and place set before. With `loop` the sound
    /// follows its loop points, if it has any.
    void start(const SoundLibrary::Variant& variant, bool loop);
    void start(const SoundLibrary::File& file, bool loop);

    void stop();

    /// Leaves the loop: the sound goes on to its end.
    void finish();

    /// One frame has passed.
    void advance();

    bool isPlaying() const { return playing_; }
    /// Whether it plays a sound that goes round its loop points.
    bool isLooping() const { return playing_ && looping_; }
    int32_t frames() const { return frames_; }

    /// The name of the file that plays; empty for a cue and for nothing.
    std::string_view fileName() const { return playing_ ? fileName_ : std::string_view(); }

    /// Tenths of a decibel, held to `kVolumeSilent` .. `kVolumeFull`.
    void setVolume(int32_t volume);
    int32_t volume() const { return volume_; }

    /// A linear factor on top of the volume.
    void setFade(float fade);
    float fade() const { return fade_; }

    void route(platform::audio::Routing routing);

    /// Pans and attenuates for a position in the listener's axes.
    void place(const _sVector3d& fromListener);

    /// Trades what plays, and how, with another playback of the same mixer.
    void swap(Playback& other) noexcept;

private:
    void applyGain();

    platform::audio::Mixer& mixer_;
    platform::audio::Channel channel_;
    platform::audio::SoundFormat format_;
    std::string_view fileName_;
    bool playing_ = false;
    bool looping_ = false;
    int32_t frames_ = 0;
    uint64_t position_ = 0; // In sixtieths of a sample, so that a frame adds the sample rate.
    int32_t volume_ = 0;
    float fade_ = 1;
    float attenuation_ = 1;
};
