#pragma once

#include "game/object/counted.h"
#include "game/object/object_base.h"
#include "game/object/physics/physics_core.h"
#include "game/sound/cues.h"
#include "game/sound/voices.h"

/// A sound at a place in the world: a kept cue that follows the object, or a named file on a voice
/// of its own, panned from the object's position. The sound is requested once, after the start
/// delay, and stopped when the object ends. A request that fails leaves the object silent.
class TObjSound : public TObjBase, public Counted<TObjSound> {
public:
    enum Kind : int32_t { kKindCue = 0, kKindFile = 1 };
    /// `handle` before the request.
    static constexpr int32_t kNotRequested = -1;
    static constexpr size_t kFileNameSize = 256;

    /// The body follows `matrix` while the task `target` lives; `kNoTask` and null leave it free.
    TObjSound(TaskHandle target, const _sMatrix34* matrix, CueId cue);
    /// The name is cut to 255 characters.
    TObjSound(TaskHandle target, const _sMatrix34* matrix, const char* file);
    ~TObjSound() override;

    void calc() override;
    /// Stops the sound. It is released once; the object stays silent afterwards.
    void finish();
    void setForcedAttachOff() { body.setForcedAttachOff(); }

    HvzObjModulePhysicsCore body;
    Kind kind;
    /// For a cue, the kept handle (`kNoSound` when the request failed); for a file, 1 when it
    /// started and 0 otherwise.
    int32_t handle = kNotRequested;
    CueId cueId;
    char fileName[kFileNameSize] = "";
    float startDelay = 0; ///< Seconds.

private:
    void init(TaskHandle target, const _sMatrix34* matrix);
    void request(const _sVector3d& position);
    void follow(const _sVector3d& position);

    int32_t voice_ = kNoVoice; ///< The reserved voice that plays the file.
};

/// Plays a cue at the matrix for `life` seconds (-1: until something ends it).
TObjSound* g_NewObjSound(const _sMatrix34& matrix, CueId cue, float life);
TObjSound* g_NewObjSound(const _sMatrix34& matrix, const char* file, float life);

/// The same for a cue or a file, following the matrix for as long as the task `target` lives.
TObjSound* g_NewObjSound(TaskHandle target, const _sMatrix34* matrix, CueId cue, float life);
TObjSound* g_NewObjSound(TaskHandle target, const _sMatrix34* matrix, const char* file, float life);
