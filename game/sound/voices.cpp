#include "game/sound/voices.h"

#include "game/sound/requesters.h"
#include "game/sound/sound_files.h"
#include "game/sound/sound_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using platform::audio::Routing;
using Voice = SoundSystem::Voice;

static_assert(Routing{kRoutingFront} == Routing::Front && Routing{kRoutingRear} == Routing::Rear &&
              Routing{kRoutingLeft} == Routing::Left && Routing{kRoutingRight} == Routing::Right &&
              Routing{kRoutingAll} == Routing::All);

constexpr int32_t kVolumeOfNoVoice = 1;
constexpr int32_t kTrackUnmuteFrames = 4;

/// How long one loop of a reserved voice takes to give way to the next. A change of an engine's
/// speed takes a few tenths of a second; much quicker is heard as a cut from one note to another,
/// much slower as two engines at once.
constexpr float kLoopChangeFrames = 24;
/// A loop that is stopped dies away over so many frames, as a sound cut off at once clicks.
constexpr float kLoopStopFrames = 3;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

/// Lines that wait for their turn to be spoken. The next one waits for the line before it no
/// longer than this, and that line then gives way: a line starts with its subtitle, and a short
/// wait keeps it within the subtitle's time.
constexpr size_t kMostWaitingLines = 4;
constexpr int32_t kMostLineWaitFrames = 24;

std::string_view textOf(const char* name) {
    return name != nullptr ? name : "";
}

/// The file, when the request may go ahead.
const SoundLibrary::File* admit(const char* name, bool force) {
    const bool open = !textOf(name).empty() && isSoundGateOpen(force);
    return open ? g_pSoundSystem->library.findFile(name) : nullptr;
}

Voice* voiceAt(int32_t number) {
    const bool exists = g_pSoundSystem != nullptr && number >= 0 && number < kVoiceCount;
    return exists ? &g_pSoundSystem->voices[static_cast<size_t>(number)] : nullptr;
}

Voice* reservedVoiceAt(int32_t number) {
    Voice* voice = voiceAt(number);
    return voice != nullptr && voice->reserved ? voice : nullptr;
}

template <class Test>
int32_t findVoice(Test test) {
    for (int32_t number = 0; voiceAt(number) != nullptr; ++number) {
        if (test(*voiceAt(number))) {
            return number;
        }
    }
    return kNoVoice;
}

int32_t firstFreeVoice() {
    return findVoice([](const Voice& voice) { return voice.isFree(); });
}

/// Whether the file is the named one or, with a length, begins as it does.
bool isNamed(std::string_view file, const char* name, uint32_t length) {
    const size_t compared = length != 0 ? length : std::string_view::npos;
    return !file.empty() && file.substr(0, compared) == textOf(name).substr(0, compared);
}

bool playsFile(const Playback& playback, const char* name, uint32_t length) {
    return isNamed(playback.fileName(), name, length);
}

int32_t voicePlaying(const char* name, uint32_t length) {
    return findVoice([&](const Voice& voice) { return playsFile(voice.playback, name, length); });
}

bool play(Voice* voice, const SoundLibrary::File* file, int32_t loop, int32_t routing,
          int32_t volume) {
    if (voice == nullptr || file == nullptr) {
        return false;
    }
    voice->stop();
    voice->playback.route(Routing{routing});
    voice->playback.setVolume(volume);
    voice->playback.start(*file, loop != kLoopNever);
    return true;
}

/// An empty name plays nothing, so it is no request of a sound.
void countRequest(const char* name, SoundRequester requester) {
    if (!textOf(name).empty()) {
        hvzSound_countRequest(requester);
    }
}

bool playOnFreeVoice(const char* name, int32_t loop, int32_t routing, int32_t volume, bool force) {
    return play(voiceAt(firstFreeVoice()), admit(name, force), loop, routing, volume);
}

bool isSpeaking(const Voice& voice) {
    return voice.speaks && voice.playback.isPlaying();
}

bool isLineSpoken() {
    return findVoice(isSpeaking) != kNoVoice;
}

void stopSpokenLines() {
    while (Voice* voice = voiceAt(findVoice(isSpeaking))) {
        voice->playback.stop();
    }
}

/// A file of the table of spoken lines, wherever it is asked for.
bool isSpokenLine(std::string_view file) {
    static const std::vector<std::string_view> lines = [] {
        std::vector<std::string_view> names;
        names.reserve(kSpokenLineCount);
        for (int32_t index = 0; index < kSpokenLineCount; ++index) {
            names.emplace_back(textOf(hvzSoundGetADXFileName(index)));
        }
        std::sort(names.begin(), names.end());
        return names;
    }();
    return std::binary_search(lines.begin(), lines.end(), file);
}

bool speak(const SoundSystem::WaitingLine& line) {
    Voice* voice = line.voice == kNoVoice ? voiceAt(firstFreeVoice()) : reservedVoiceAt(line.voice);
    if (!play(voice, line.file, line.loop, line.routing, line.volume)) {
        return false;
    }
    voice->speaks = true;
    return true;
}

/// Two lines are never spoken at once: a line waits for the one before it.
bool speakOrWait(const SoundSystem::WaitingLine& line) {
    std::deque<SoundSystem::WaitingLine>& waiting = g_pSoundSystem->waitingLines;
    if (waiting.empty() && !isLineSpoken()) {
        return speak(line);
    }
    if (waiting.size() >= kMostWaitingLines) {
        return false;
    }
    waiting.push_back(line);
    return true;
}

void forgetWaitingLinesOf(int32_t voice) {
    std::erase_if(g_pSoundSystem->waitingLines,
                  [&](const SoundSystem::WaitingLine& line) { return line.voice == voice; });
}

int32_t fadeLength(int32_t frames) {
    return frames < 0 ? kDefaultFadeFrames : frames;
}

} // namespace

// A change that comes before the last one is over neither jumps up nor drops far. Back to the
// loop that is leaving, the two turn round where they are.
void Voice::changeLoop(const SoundLibrary::File& file, int32_t routing, int32_t volume) {
    speaks = false;
    if (leaving.isPlaying() && leaving.fileName() == file.first) {
        const float coming = playback.isPlaying() ? playback.fade() : 0;
        const float going = leaving.fade();
        leaving.swap(playback);
        angleStep_ = kQuarterTurn / kLoopChangeFrames;
        angle_ = std::asin(std::min(going, 1.0f));
        leavingLevel_ = std::cos(angle_) > 0 ? std::min(coming / std::cos(angle_), 1.0f) : 0;
        playback.route(Routing{routing});
        playback.setVolume(volume);
        applyChange();
        return;
    }
    leaveLoop(kLoopChangeFrames);
    playback.route(Routing{routing});
    playback.setVolume(volume);
    applyChange();
    playback.start(file, true);
}

void Voice::stopLoop() {
    speaks = false;
    leaveLoop(kLoopStopFrames);
    applyChange();
}

// Of the loop that plays and the one that is leaving, the louder fades out from where it is and
// the other is cut.
void Voice::leaveLoop(float frames) {
    const float coming = playback.isPlaying() ? playback.fade() : 0;
    const float going = leaving.isPlaying() ? leaving.fade() : 0;
    if (coming >= going) {
        leaving.stop();
        leaving.swap(playback);
    }
    playback.stop();
    leavingLevel_ = std::max(coming, going);
    angle_ = 0;
    angleStep_ = kQuarterTurn / frames;
}

// The loop that leaves is silent for a frame before it stops, so that the device has followed it
// down.
void Voice::advance() {
    playback.advance();
    leaving.advance();
    if (angle_ < kQuarterTurn) {
        angle_ = std::min(angle_ + angleStep_, kQuarterTurn);
        applyChange();
    } else {
        leaving.stop();
    }
}

/// Each loop's level follows a quarter of a sine, so that the two, which are no copies of each
/// other, sum to a steady loudness.
void Voice::applyChange() {
    playback.setFade(std::sin(angle_));
    leaving.setFade(std::max(leavingLevel_ * std::cos(angle_), 0.0f));
}

void Voice::stop() {
    speaks = false;
    playback.stop();
    leaving.stop();
    angle_ = kQuarterTurn;
    playback.setFade(1);
}

void Voice::setVolume(int32_t volume) {
    playback.setVolume(volume);
    leaving.setVolume(volume);
}

void Voice::place(const _sVector3d& fromListener) {
    playback.place(fromListener);
    leaving.place(fromListener);
}

bool test_request_adx(const char* name, int32_t loop, int32_t routing, int32_t volume, bool force,
                      const char* askedIn) {
    countRequest(name, hvzSound_getRequesterOf(askedIn));
    return playOnFreeVoice(name, loop, routing, volume, force);
}

bool test_request_adx_check_voice(const char* name, int32_t loop, int32_t routing, int32_t volume,
                                  bool force, const char* askedIn) {
    countRequest(name, hvzSound_getRequesterOf(askedIn));
    if (g_pSoundSystem == nullptr || !g_pSoundSystem->voicesEnabled) {
        return false;
    }
    const SoundSystem::WaitingLine line = {admit(name, force), loop, routing, volume};
    return line.file != nullptr && speakOrWait(line);
}

void speakWaitingLines() {
    std::deque<SoundSystem::WaitingLine>& waiting = g_pSoundSystem->waitingLines;
    if (!g_pSoundSystem->voicesEnabled) {
        waiting.clear();
    }
    if (waiting.empty()) {
        return;
    }
    // Only the next line waits for the one being spoken; those behind it wait their turn.
    const bool late = ++waiting.front().waitedFrames >= kMostLineWaitFrames;
    if (late) {
        stopSpokenLines();
    }
    // A line that finds no voice when its turn has come is not kept any longer.
    if (!isLineSpoken() && (speak(waiting.front()) || late)) {
        waiting.pop_front();
    }
}

bool test_request3d_adx(const char* name, int32_t loop, int32_t volume, bool force,
                        const _sVector3d& position, const char* askedIn) {
    countRequest(name, hvzSound_getRequesterOf(askedIn));
    const int32_t voice = firstFreeVoice();
    if (!play(voiceAt(voice), admit(name, force), loop, kRoutingAll, volume)) {
        return false;
    }
    test_update3d_pos(voice, position);
    return true;
}

void test_stop_se(const char* name, uint32_t length) {
    while (Voice* voice = voiceAt(voicePlaying(name, length))) {
        voice->playback.stop();
    }
    if (g_pSoundSystem != nullptr) {
        for (Voice& voice : g_pSoundSystem->voices) {
            if (playsFile(voice.leaving, name, length)) {
                voice.leaving.stop();
            }
        }
        std::erase_if(g_pSoundSystem->waitingLines, [&](const SoundSystem::WaitingLine& line) {
            return isNamed(line.file->first, name, length);
        });
    }
}

int32_t test_get_volume(const char* name, uint32_t length) {
    return test_get_volume_ch(voicePlaying(name, length));
}

void test_set_volume(const char* name, int32_t volume, uint32_t length) {
    test_set_volume_ch(voicePlaying(name, length), volume);
}

int32_t test_get_playtime(const char* name, bool) {
    if (g_pSoundSystem == nullptr) {
        return -1;
    }
    for (const MusicPlayer* music :
         {&g_pSoundSystem->multiTrack, &g_pSoundSystem->backgroundMusic}) {
        if (playsFile(music->current(), name, 0)) {
            return music->current().frames();
        }
    }
    const Voice* voice = voiceAt(voicePlaying(name, 0));
    return voice != nullptr ? voice->playback.frames() : -1;
}

int32_t test_get_adx_handle() {
    for (int32_t number = kVoiceCount - 1; voiceAt(number) != nullptr; --number) {
        if (voiceAt(number)->isFree()) {
            voiceAt(number)->reserved = true;
            return number;
        }
    }
    return kNoVoice;
}

void test_release_adx_handle(int32_t voice) {
    if (Voice* reserved = reservedVoiceAt(voice)) {
        forgetWaitingLinesOf(voice);
        reserved->stop();
        reserved->reserved = false;
    }
}

bool test_request_adx_locked(int32_t voice, const char* name, int32_t loop, int32_t routing,
                             int32_t volume, bool force, const char* askedIn) {
    countRequest(name, hvzSound_getRequesterOf(askedIn));
    Voice* reserved = reservedVoiceAt(voice);
    if (reserved == nullptr) {
        return false;
    }
    forgetWaitingLinesOf(voice);
    if (textOf(name).empty()) {
        if (reserved->soundsLoop()) {
            reserved->stopLoop();
        } else {
            reserved->stop();
        }
        return true;
    }
    const SoundLibrary::File* file = admit(name, force);
    if (file != nullptr && isSpokenLine(file->first)) {
        reserved->stop();
        return speakOrWait({file, loop, routing, volume, voice});
    }
    const bool changesLoop = file != nullptr && loop != kLoopNever &&
                             file->second->format().loops() && reserved->soundsLoop() &&
                             reserved->playback.fileName() != file->first;
    if (changesLoop) {
        reserved->changeLoop(*file, routing, volume);
        return true;
    }
    return play(reserved, file, loop, routing, volume);
}

bool test_adx_check_play(int32_t voice) {
    return voiceAt(voice) != nullptr && voiceAt(voice)->playback.isPlaying();
}

int32_t test_get_volume_ch(int32_t voice) {
    return voiceAt(voice) != nullptr ? voiceAt(voice)->playback.volume() : kVolumeOfNoVoice;
}

void test_set_volume_ch(int32_t voice, int32_t volume) {
    if (voiceAt(voice) != nullptr) {
        voiceAt(voice)->setVolume(volume);
    }
}

void test_update3d_pos(int32_t voice, const _sVector3d& position) {
    if (voiceAt(voice) != nullptr) {
        voiceAt(voice)->place(g_pSoundSystem->worldToListener.transformPoint(position));
    }
}

void test_request_bgm(const char* name, int32_t fadeOutFrames, int32_t fadeInFrames, int32_t loop) {
    countRequest(name, SoundRequester::Music);
    if (g_pSoundSystem != nullptr) {
        g_pSoundSystem->backgroundMusic.change(admit(name, true), fadeLength(fadeOutFrames),
                                               fadeLength(fadeInFrames), loop != 0);
    }
}

void test_request_aix(const char* name) {
    countRequest(name, SoundRequester::Music);
    if (g_pSoundSystem != nullptr) {
        g_pSoundSystem->multiTrack.change(admit(name, true), 0, kTrackUnmuteFrames, true);
    }
}
