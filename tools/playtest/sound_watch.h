#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace playtest {

class Json;

/// What the players hear while a stage is played, read frame by frame from what the sound layer
/// plays. The layer plays every request for as long as its loaded data lasts, device or none, so
/// the figures are the same without one.
///
/// Music is what the background music player plays: stage and boss music, and jingles. A line is
/// a file of the spoken lines' table, on any voice. A scene's loop is what the multi-track player
/// plays, but for the swarm's sound.
class SoundWatch {
public:
    /// What the game shows besides its sound, after the frame just run.
    struct Moment {
        int32_t stage = 0;
        /// The stage is played: neither its loading nor its result, nor a continue countdown.
        bool inPlay = false;
        /// A cut scene plays, or a sequence of prompts is under way: its scenes, and the checks
        /// between them, which the scene before still sounds under.
        bool isScenePlaying = false;
        /// The script steps that have silenced the music so far, all stages together.
        int64_t musicOffSteps = 0;
    };

    /// Of one stage, over every time that it was played. In frames.
    struct Figures {
        /// The longest stretch of play without music, but for what a script step silenced. A
        /// scene's time is none of it: the scene sounds its own.
        int64_t longestSilentFrames = 0;
        /// Each stretch of play outside scenes that a script step's silence lasted, in order.
        std::vector<int64_t> musicOffFrames;
        /// Play with a scene's loop going on after its scene, or outside any scene.
        int64_t sceneLoopFrames = 0;
        /// Lines that began while another line played.
        int32_t voiceOverlaps = 0;
    };

    SoundWatch();

    /// After each frame.
    void observe(const Moment& moment);

    /// By stage, those that were played; a silence still under way counts as far as it has come.
    std::map<int32_t, Figures> byStage() const;

    /// As {"stage":{"music_silent_s":..,"music_off_s":[..],"scene_loops_in_play_s":..,
    /// "voice_overlaps":..},...}, in seconds.
    void write(Json& out) const;

private:
    struct Voice {
        std::string line; ///< Empty when the voice plays no line.
        int32_t frames = 0;
    };

    void noteMusic(const Moment& moment, bool musicPlays);
    /// Counts the silence under way into `figures`.
    void addSilence(std::map<int32_t, Figures>& figures) const;
    void noteLines(const Moment& moment);

    std::vector<std::string> lineNames_; ///< Sorted.
    std::map<int32_t, Figures> byStage_;
    std::vector<Voice> voices_;
    int64_t musicOffSteps_ = 0;
    int32_t silentStage_ = 0;     ///< Whose play the silence under way belongs to.
    int64_t silentFrames_ = 0;    ///< Of play, in the silence under way.
    bool isSilenceMeant_ = false; ///< A script step silenced the music, and none has come since.
};

} // namespace playtest
