#pragma once

#include "game/sound/playback.h"

#include <array>

/// Plays one piece at a time, fading from each into the next.
class MusicPlayer {
public:
    explicit MusicPlayer(platform::audio::Mixer& mixer) : decks_{Deck(mixer), Deck(mixer)} {}

    /// A piece that is still fading out is cut off when a third needs its place. A null file only
    /// fades out.
    void change(const SoundLibrary::File* file, int32_t fadeOutFrames, int32_t fadeInFrames,
                bool loop);

    void stop();
    void update();

    /// The piece last asked for.
    const Playback& current() const { return decks_[current_].playback; }

private:
    struct Deck {
        explicit Deck(platform::audio::Mixer& mixer) : playback(mixer) {}

        Playback playback;
        float level = 0;
        float step = 0; // Per frame.
    };

    std::array<Deck, 2> decks_;
    size_t current_ = 0;
};
