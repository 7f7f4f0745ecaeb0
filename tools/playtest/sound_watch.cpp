#include "tools/playtest/sound_watch.h"

#include "game/sound/sound_files.h"
#include "game/sound/sound_system.h"
#include "tools/playtest/json.h"

#include <algorithm>
#include <string_view>

namespace playtest {
namespace {

constexpr double kFramesPerSecond = 60;

double seconds(int64_t frames) {
    return double(frames) / kFramesPerSecond;
}

} // namespace

SoundWatch::SoundWatch() {
    for (int32_t index = 0; index < kSpokenLineCount; ++index) {
        if (const std::string_view name = hvzSoundGetADXFileName(index); !name.empty()) {
            lineNames_.emplace_back(name);
        }
    }
    std::sort(lineNames_.begin(), lineNames_.end());
}

void SoundWatch::observe(const Moment& moment) {
    const SoundSystem* sound = g_pSoundSystem;
    if (moment.inPlay) {
        byStage_[moment.stage];
    }
    noteMusic(moment, sound != nullptr && sound->backgroundMusic.current().isPlaying());
    const std::string_view loop =
        sound != nullptr ? sound->multiTrack.current().fileName() : std::string_view();
    const bool isLoopLeft =
        !moment.isScenePlaying && !loop.empty() && loop != hvzSoundGetAIXFileName(kMultiTrackSwarm);
    if (moment.inPlay && isLoopLeft) {
        ++byStage_[moment.stage].sceneLoopFrames;
    }
    noteLines(moment);
}

// A silence ends where music plays again or play stops, and where a script step silences the
// music on purpose: from there on it is meant, until music comes back. A scene plays its own
// sound in its own time, the stage's opening as well: it ends a silence, and is none of it.
void SoundWatch::noteMusic(const Moment& moment, bool musicPlays) {
    const bool isStepNew = moment.musicOffSteps != musicOffSteps_;
    musicOffSteps_ = moment.musicOffSteps;
    const bool isPlayed = moment.inPlay && !moment.isScenePlaying;
    if (musicPlays || !isPlayed || moment.stage != silentStage_ ||
        (isStepNew && !isSilenceMeant_)) {
        addSilence(byStage_);
        silentFrames_ = 0;
    }
    if (musicPlays) {
        isSilenceMeant_ = false;
        return;
    }
    isSilenceMeant_ = isSilenceMeant_ || isStepNew;
    if (isPlayed) {
        silentStage_ = moment.stage;
        ++silentFrames_;
    }
}

void SoundWatch::addSilence(std::map<int32_t, Figures>& figures) const {
    if (silentFrames_ == 0) {
        return;
    }
    Figures& stage = figures[silentStage_];
    if (isSilenceMeant_) {
        stage.musicOffFrames.push_back(silentFrames_);
    } else {
        stage.longestSilentFrames = std::max(stage.longestSilentFrames, silentFrames_);
    }
}

std::map<int32_t, SoundWatch::Figures> SoundWatch::byStage() const {
    std::map<int32_t, Figures> figures = byStage_;
    addSilence(figures);
    return figures;
}

// A voice has begun a line when it plays one that it did not play the frame before, or plays it
// again from the start. Of lines that begin in the same frame with none going on, the first
// overlaps nothing.
void SoundWatch::noteLines(const Moment& moment) {
    const SoundSystem* sound = g_pSoundSystem;
    const size_t count = sound != nullptr ? sound->voices.size() : 0;
    voices_.resize(count);
    int32_t begun = 0;
    int32_t goingOn = 0;
    for (size_t number = 0; number < count; ++number) {
        const Playback& playback = sound->voices[number].playback;
        const std::string_view name = playback.fileName();
        const bool isLine = std::binary_search(lineNames_.begin(), lineNames_.end(), name);
        Voice& voice = voices_[number];
        if (isLine) {
            const bool isSame = voice.line == name && playback.frames() > voice.frames;
            ++(isSame ? goingOn : begun);
        }
        voice.line = isLine ? std::string(name) : std::string();
        voice.frames = playback.frames();
    }
    if (moment.inPlay && begun > 0) {
        byStage_[moment.stage].voiceOverlaps += begun - (goingOn == 0 ? 1 : 0);
    }
}

void SoundWatch::write(Json& out) const {
    out.beginObject();
    for (const auto& [stage, figures] : byStage()) {
        out.key(std::to_string(stage)).beginObject();
        out.key("music_silent_s").number(seconds(figures.longestSilentFrames), 1);
        out.key("music_off_s").beginArray();
        for (const int64_t frames : figures.musicOffFrames) {
            out.number(seconds(frames), 1);
        }
        out.end();
        out.key("scene_loops_in_play_s").number(seconds(figures.sceneLoopFrames), 1);
        out.key("voice_overlaps").number(int64_t(figures.voiceOverlaps));
        out.end();
    }
    out.end();
}

} // namespace playtest
