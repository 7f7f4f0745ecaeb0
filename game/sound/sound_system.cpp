/*
 * Owns the one global sound system and drives it frame by frame. Creating, updating and deleting
 * it go through a global pointer, and the functions here do nothing or return zero while that is
 * null. Requests made elsewhere pass the gate here before they start a sound.
 */
#include "game/sound/sound_system.h"

#include "game/sound/sound.h"

#include <algorithm>

SoundSystem* g_pSoundSystem = nullptr;

namespace {

// Kept outside the sound system, so it outlasts deleting and creating one.
bool (*cutSceneProbe)() = nullptr;

} // namespace

SoundSystem::SoundSystem(const std::string& dataDirectory) : library(dataDirectory, mixer) {
    // The deque builds each voice in place and does not move it as it grows.
    while (voices.size() < kVoiceCount) {
        voices.emplace_back(mixer);
    }
}

// Force overrides only the cut scene; it does not open the gate when sound is not allowed.
bool isSoundGateOpen(bool force) {
    return g_pSoundSystem != nullptr && g_pSoundSystem->allowed &&
           (force || cutSceneProbe == nullptr || !cutSceneProbe());
}

void new_SoundSystem(const char* dataDirectory) {
    // The old system goes first, so two never exist at once.
    delete_SoundSystem();
    g_pSoundSystem = new SoundSystem(dataDirectory);
}

void delete_SoundSystem() {
    delete g_pSoundSystem;
    g_pSoundSystem = nullptr;
}

void hvzSound_update() {
    if (SoundSystem* sound = g_pSoundSystem) {
        sound->cues.update();
        for (SoundSystem::Voice& voice : sound->voices) {
            voice.advance();
        }
        // After the voices have advanced, so a line that ended in this frame makes room for the
        // next at once. The mixer comes last, after all changes of the frame.
        speakWaitingLines();
        sound->backgroundMusic.update();
        sound->multiTrack.update();
        sound->mixer.update();
    }
}

void hvzSound_setListener(const _sMatrix34& cameraWorld) {
    if (g_pSoundSystem != nullptr) {
        // The camera matrix leads from the camera to the world; positions of sounds need the way
        // back.
        g_pSoundSystem->worldToListener = cameraWorld.inverseRigid();
    }
}

void hvzSound_setAllowed(bool allowed) {
    if (g_pSoundSystem != nullptr) {
        g_pSoundSystem->allowed = allowed;
    }
}

void hvzSound_setVoicesEnabled(bool enabled) {
    if (g_pSoundSystem != nullptr) {
        g_pSoundSystem->voicesEnabled = enabled;
    }
}

void hvzSound_setCutSceneProbe(bool (*isCutScenePlaying)()) {
    cutSceneProbe = isCutScenePlaying;
}

namespace {

void stopAllButTheMusic(SoundSystem& sound) {
    sound.cues.stopAll();
    for (SoundSystem::Voice& voice : sound.voices) {
        voice.stop();
    }
    // Otherwise the next update would speak a line that was still waiting.
    sound.waitingLines.clear();
}

} // namespace

void hvzSound_stopAll() {
    if (SoundSystem* sound = g_pSoundSystem) {
        stopAllButTheMusic(*sound);
        sound->backgroundMusic.stop();
        sound->multiTrack.stop();
    }
}

void hvzSound_stopAllFadingTheMusic() {
    if (SoundSystem* sound = g_pSoundSystem) {
        stopAllButTheMusic(*sound);
        for (MusicPlayer* music : {&sound->backgroundMusic, &sound->multiTrack}) {
            // With a null file, change only sets the playing deck fading; later updates carry the
            // fade out and stop it.
            music->change(nullptr, kDefaultFadeFrames, 0, false);
        }
    }
}

int32_t hvzSound_getHeldCount() {
    const SoundSystem* sound = g_pSoundSystem;
    if (sound == nullptr) {
        return 0;
    }
    const auto reserved = std::count_if(sound->voices.begin(), sound->voices.end(),
                                        [](const auto& voice) { return voice.reserved; });
    return sound->cues.heldCount() + static_cast<int32_t>(reserved);
}
