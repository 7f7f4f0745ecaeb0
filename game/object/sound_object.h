#pragma once

#include "game/object/object_base.h"
#include "game/sound/cues.h"

/// A sound at a place in the world.
class TObjSound : public TObjBase {
public:
    float startDelay = 0; ///< Seconds.
};

/// Plays a cue at the matrix for at most `life` seconds.
TObjSound* g_NewObjSound(const _sMatrix34& matrix, CueId cue, float life);

/// The same for a cue or a file, following the matrix for as long as the task `target` lives.
TObjSound* g_NewObjSound(TaskHandle target, const _sMatrix34* matrix, CueId cue, float life);
TObjSound* g_NewObjSound(TaskHandle target, const _sMatrix34* matrix, const char* file, float life);
