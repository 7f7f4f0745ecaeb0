#pragma once

#include "game/sound/cue_player.h"
#include "game/sound/music_player.h"

#include <deque>

/// The state behind the functions of sound.h, which is what the rest of the game includes.
struct SoundSystem {
    struct Voice {
        explicit Voice(platform::audio::Mixer& mixer) : playback(mixer) {}
        bool isFree() const { return !reserved && !playback.isPlaying(); }

        Playback playback;
        bool reserved = false;
        bool speaks = false; ///< What it plays is a spoken line.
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
