/*
 * Plays one sound for a task object that steps its own body and pans the sound from that body's
 * position. The factories build the object and set its lifetime; calc then waits out the start
 * delay, requests the sound once and afterwards only moves it. The value of handle separates the
 * two stages: kNotRequested leads to request, anything else to follow. Cues and files take
 * separate paths through request, follow and finish, and the destructor calls finish, so a sound
 * does not outlive its object.
 */
#include "game/object/sound_object.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

/// Cues whose panning is worked out anew while they play, because their sources move.
constexpr std::array<CueId, 3> kMovingSourceCues = {
    0x774700,   // the rolling oil drum
    0x1F531C10, // the second boss
    0x3F005600, // the waterfall
};

bool isMovingSource(CueId cue) {
    return std::ranges::find(kMovingSourceCues, cue) != kMovingSourceCues.end();
}

TObjSound* withLife(TObjSound* sound, float life) {
    sound->lifeTimer = life;
    return sound;
}

} // namespace

TObjSound::TObjSound(TaskHandle target, const _sMatrix34* matrix, CueId cue)
    : kind(kKindCue), cueId(cue) {
    init(target, matrix);
}

TObjSound::TObjSound(TaskHandle target, const _sMatrix34* matrix, const char* file)
    : kind(kKindFile), cueId(kNoCue) {
    // A null name becomes an empty one. copy writes no terminator; the array starts out zeroed and
    // its last byte is never written, so the name always ends.
    std::string_view(file ? file : "").copy(fileName, kFileNameSize - 1);
    init(target, matrix);
}

void TObjSound::init(TaskHandle target, const _sMatrix34* matrix) {
    body.init();
    body.bSlopeSlip = false;
    body.setCollisionMode(kCollideNothing);
    body.setAttach(matrix, target);
    body.vGravity = {};
    handle = kNotRequested;
    startDelay = 0;
    attachMode = ATTACHMODE_END;
    taskId = getTaskId();
    nameAfterTask();
}

TObjSound::~TObjSound() {
    finish();
}

void TObjSound::calc() {
    if (!alivetimer())
        return;
    // Taken before the step, so a lost target ends the object a frame later.
    targetLost = body.bAttachEnd;
    body.calc();
    const _sVector3d position = body.position();
    // The body has already moved, so a delayed sound starts where the object is by then. A delay
    // of two frames makes two calls return here, and the third requests the sound.
    if (startDelay > 0) {
        startDelay -= kFrameSeconds;
        return;
    }
    if (handle == kNotRequested)
        request(position);
    else
        follow(position);
}

// For a file the handle becomes 1 or 0, never kNotRequested, so a failed start is not tried again
// in the next frame.
void TObjSound::request(const _sVector3d& position) {
    if (kind == kKindCue) {
        handle = hvzAudio_request3d_keep_add_base(cueId, 0, position, false, isMovingSource(cueId));
        return;
    }
    // A voice of its own, so that only that voice is moved and stopped.
    voice_ = test_get_adx_handle();
    const bool started =
        voice_ != kNoVoice &&
        test_request_adx_locked(voice_, fileName, kLoopAsFile, kRoutingAll, kVolumeFull, false);
    if (started) {
        test_update3d_pos(voice_, position);
    } else if (voice_ != kNoVoice) {
        // Gives the reserved voice back at once when the file does not start. With kNoVoice
        // stored, follow and finish then leave it alone.
        test_release_adx_handle(voice_);
        voice_ = kNoVoice;
    }
    handle = started ? 1 : 0;
}

void TObjSound::follow(const _sVector3d& position) {
    if (kind == kKindCue)
        hvzAudio_update3d_keep_add_base(handle, position);
    else if (voice_ != kNoVoice)
        test_update3d_pos(voice_, position);
}

// May be called before the destructor calls it again. Clearing voice_ keeps the second call from
// releasing a voice that may by then belong to another sound.
void TObjSound::finish() {
    if (kind == kKindCue) {
        hvzAudio_release3d_keep_add_base(handle, false);
    } else if (voice_ != kNoVoice) {
        test_release_adx_handle(voice_);
        voice_ = kNoVoice;
    }
    // Not -1, which would request the sound again.
    handle = kNoSound;
}

TObjSound* g_NewObjSound(const _sMatrix34& matrix, CueId cue, float life) {
    auto* sound = new TObjSound(kNoTask, nullptr, cue);
    // Copies the matrix after construction, since nothing is attached that would place the body.
    // The caller's matrix is not needed afterwards.
    sound->body.mPosW = matrix;
    return withLife(sound, life);
}

TObjSound* g_NewObjSound(const _sMatrix34& matrix, const char* file, float life) {
    auto* sound = new TObjSound(kNoTask, nullptr, file);
    sound->body.mPosW = matrix;
    return withLife(sound, life);
}

// Hands the pointer on for the body to follow, where the overloads above copy the matrix once.
TObjSound* g_NewObjSound(TaskHandle target, const _sMatrix34* matrix, CueId cue, float life) {
    return withLife(new TObjSound(target, matrix, cue), life);
}

TObjSound* g_NewObjSound(TaskHandle target, const _sMatrix34* matrix, const char* file,
                         float life) {
    return withLife(new TObjSound(target, matrix, file), life);
}
