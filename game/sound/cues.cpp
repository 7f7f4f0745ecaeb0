/*
 * The free functions through which the game plays cues and handles them. Those that start a cue
 * count the request, ask the sound gate and then pass it to the sound system's `CuePlayer`. Those
 * that only work on a handle skip the gate and do nothing while there is no sound system. A handle
 * returned here takes up one of the player's slots until its owner releases it.
 */
#include "game/sound/cues.h"

#include "game/sound/requesters.h"
#include "game/sound/sound_system.h"

#include <algorithm>
#include <map>

namespace {

// Each side's gun has a random group of shots for each band of the screen, from the bottom up.
constexpr CueId kLowestGunCue[] = {0xFF0600, 0xFF1200};
constexpr int32_t kGunBandCount = 3;
constexpr int32_t kTopOfScreen = 1000;

// Counts one-shot requests by their whole id, so the same cue with bit 31 set has a count of its
// own.
std::map<CueId, int32_t> requestCounts;

// Needs an existing sound system; the functions that do not ask the gate test the pointer first.
CuePlayer& player() {
    return g_pSoundSystem->cues;
}

SoundHandle playAndKeep(const CuePlayer::Request& request, bool force) {
    if (!isSoundGateOpen(force)) {
        return kNoSound;
    }
    const SoundHandle handle = player().reserve();
    // With every handle taken, `reserve` answers `kNoSound`, which `playOn` refuses and `release`
    // ignores. For cue 0 it is returned as it is.
    if (request.cue == 0 || player().playOn(handle, request)) {
        return handle;
    }
    // Without this the slot would stay held by a handle that no caller ever received.
    player().release(handle, false);
    return kNoSound;
}

/// Cue 0 and `kNoCue` play nothing, so they are no request of a sound.
void countRequest(CueId cue, const char* askedIn) {
    if (cue != 0 && cue != kNoCue) {
        hvzSound_countRequest(askedIn);
    }
}

} // namespace

bool hvzAudio_request_add_base(CueId cue, uint32_t, bool force, const char* askedIn) {
    ++requestCounts[cue];
    countRequest(cue, askedIn);
    return isSoundGateOpen(force) && player().play({.cue = cue});
}

bool hvzAudio_request3d_add_base(CueId cue, uint32_t, const _sVector3d& position, bool force,
                                 bool follow, const char* askedIn) {
    ++requestCounts[cue];
    countRequest(cue, askedIn);
    return isSoundGateOpen(force) && player().play({cue, position, follow});
}

int32_t hvzAudio_getRequestCount(CueId cue) {
    // `find` is used because the index operator would add an entry for every cue merely asked
    // about.
    const auto found = requestCounts.find(cue);
    return found == requestCounts.end() ? 0 : found->second;
}

bool hvzAudio_request_add_gun_ics(int32_t height, int32_t side, const char* askedIn) {
    // Integer division makes the bands 0 to 333, 334 to 666 and 667 upwards: 333 * 3 / 1000 is 0,
    // 334 * 3 / 1000 is 1. The clamp turns 1000 into 999, which would otherwise give band 3, one
    // past the last.
    const int32_t band = std::clamp(height, 0, kTopOfScreen - 1) * kGunBandCount / kTopOfScreen;
    // Side 1 at height 700 gives 0xFF1200 + 2. `askedIn` is handed on so that the caller's file is
    // counted and not this one.
    return hvzAudio_request_add_base(kLowestGunCue[side == 0 ? 0 : 1] + static_cast<CueId>(band), 0,
                                     false, askedIn);
}

void test_audio_stop_cue_id(CueId cue, bool includeKept) {
    if (g_pSoundSystem != nullptr) {
        player().stopCue(cue, includeKept);
    }
}

SoundHandle hvzAudio_request_keep_add_base(CueId cue, uint32_t, bool, bool force,
                                           const char* askedIn) {
    countRequest(cue, askedIn);
    return playAndKeep({.cue = cue}, force);
}

SoundHandle hvzAudio_request3d_keep_add_base(CueId cue, uint32_t, const _sVector3d& position,
                                             bool force, bool follow, const char* askedIn) {
    countRequest(cue, askedIn);
    return playAndKeep({cue, position, follow}, force);
}

SoundHandle hvzAudio_get3d_keep_add_base() {
    // The gate is not asked, so a handle can be reserved while sound is not allowed and get its
    // cue later.
    return g_pSoundSystem != nullptr ? player().reserve() : kNoSound;
}

bool hvzAudio_request_channel_add_base(SoundHandle handle, CueId cue, uint32_t, bool force,
                                       const char* askedIn) {
    countRequest(cue, askedIn);
    // After a refusal the handle still belongs to the caller, unlike in `playAndKeep`.
    return isSoundGateOpen(force) && player().playOn(handle, {.cue = cue});
}

bool hvzAudio_request3d_id_add_base(SoundHandle handle, CueId cue, uint32_t,
                                    const _sVector3d& position, bool force, bool follow,
                                    const char* askedIn) {
    countRequest(cue, askedIn);
    return isSoundGateOpen(force) && player().playOn(handle, {cue, position, follow});
}

void hvzAudio_change3d_id_type_3d_pan_local(SoundHandle handle) {
    if (g_pSoundSystem != nullptr) {
        player().makeLocal(handle);
    }
}

void hvzAudio_update3d_keep_add_base(SoundHandle handle, const _sVector3d& position) {
    if (g_pSoundSystem != nullptr) {
        player().move(handle, position);
    }
}

bool hvzAudio_check_playing_handle(SoundHandle handle) {
    return g_pSoundSystem != nullptr && player().isPlaying(handle);
}

void hvzAudio_stop_keep_add_base(SoundHandle handle) {
    if (g_pSoundSystem != nullptr) {
        player().stop(handle);
    }
}

void hvzAudio_release_keep_add_base(SoundHandle handle, bool let_finish) {
    // Destructors such as that of `ScreenSound` end up here, also with `kNoSound`, which the
    // player ignores.
    if (g_pSoundSystem != nullptr) {
        player().release(handle, let_finish);
    }
}

void hvzAudio_release3d_keep_add_base(SoundHandle handle, bool let_finish) {
    // Both kinds of handle come from the same slots, so one release serves both.
    hvzAudio_release_keep_add_base(handle, let_finish);
}
