#pragma once

#include "game/sound/cue_player.h"
#include "game/sound/music_player.h"

#include <deque>
#include <numbers>

/// The state behind the functions of sound.h, which is what the rest of the game includes.
struct SoundSystem {
    /// A loop that replaces another on a reserved voice comes in while the one before it fades
    /// out beside it, as one engine changing its speed: a cut from one note to the next would jump.
    /// A loop that is stopped there fades out too, as quickly as it can without a click.
    struct Voice {
        explicit Voice(platform::audio::Mixer& mixer) : playback(mixer), leaving(mixer) {}
        bool isFree() const { return !reserved && !playback.isPlaying() && !leaving.isPlaying(); }
        /// Whether a loop plays, or one that was stopped or replaced still dies away.
        bool soundsLoop() const { return playback.isLooping() || leaving.isPlaying(); }

        /// Plays the looping file in place of the loop that plays or still dies away, fading from
        /// one to the other.
        void changeLoop(const SoundLibrary::File& file, int32_t routing, int32_t volume);
        /// Lets the loop that plays die away.
        void stopLoop();
        /// One frame has passed.
        void advance();
        void stop();
        void setVolume(int32_t volume);
        void place(const _sVector3d& fromListener);

        Playback playback;
        Playback leaving; ///< The loop that `playback` replaces, while it fades out.
        bool reserved = false;
        bool speaks = false; ///< What it plays is a spoken line.

    private:
        void leaveLoop(float frames);
        void applyChange();

        /// How far the change has come: from 0 to a quarter turn, where it ends.
        float angle_ = std::numbers::pi_v<float> / 2;
        float angleStep_ = 0;    ///< Each frame.
        float leavingLevel_ = 0; ///< Where the fade of `leaving` began.
    };

    /// A spoken line that waits for the one before it to end.
    struct WaitingLine {
        const SoundLibrary::File* file;
        int32_t loop;
        int32_t routing;
        int32_t volume;
        int32_t voice = -1; ///< A reserved voice to say it on; -1 for the first free one.
        int32_t waitedFrames = 0;
    };

    explicit SoundSystem(const std::string& dataDirectory);

    platform::audio::Mixer mixer; // First, because all below hold its clips and channels.
    SoundLibrary library;
    _sMatrix34 worldToListener;
    CuePlayer cues{library, mixer, worldToListener};
    std::deque<Voice> voices;
    std::deque<WaitingLine> waitingLines;
    MusicPlayer backgroundMusic{mixer};
    MusicPlayer multiTrack{mixer};
    bool allowed = true;
    bool voicesEnabled = true;
};

/// Null while there is no sound system.
extern SoundSystem* g_pSoundSystem;

/// Whether there is a sound system and its gates let a request through.
bool isSoundGateOpen(bool force);

/// Once a frame, after the voices have moved on: the next waiting line is spoken when the line
/// before it has ended.
void speakWaitingLines();
