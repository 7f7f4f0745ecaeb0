#pragma once

// Everything that the game asks of the sound system. Main thread only.
//
// Whether a sound plays, and for how long it has, is counted in calls of `hvzSound_update`, so the
// game runs the same with any audio device or none. Without a sound system every request starts
// nothing. A file or cue that is missing or broken is reported once and starts nothing.

#include "engine/math/fwd.h"
#include "game/sound/cues.h"
#include "game/sound/sound_files.h"
#include "game/sound/voices.h"

/// Opens the audio device and reads every file in "csb" and "adx" under the directory.
void new_SoundSystem(const char* dataDirectory = "data");
void delete_SoundSystem();

/// Ends the frame's sound work: moves all play times on by one frame.
void hvzSound_update();

/// Where positional sounds are heard from: the camera's world matrix, looking along its -z axis.
void hvzSound_setListener(const _sMatrix34& cameraWorld);

/// While sound is not allowed, no request starts anything, forced or not. It is allowed at first.
void hvzSound_setAllowed(bool allowed);

/// Whether `test_request_adx_check_voice` plays spoken lines. It does at first.
void hvzSound_setVoicesEnabled(bool enabled);

/// Names the function that tells whether a cut scene is playing, during which only forced requests
/// and music start. Null, as at first, means that none ever is.
void hvzSound_setCutSceneProbe(bool (*isCutScenePlaying)());

/// Stops every cue, file and piece of music. Kept handles and reserved voices stay with their
/// owners.
void hvzSound_stopAll();

/// The same, but the music fades out as a change of music to nothing fades it, rather than
/// stopping dead: for an end that the next screen's music, or its silence, takes over from.
void hvzSound_stopAllFadingTheMusic();

/// Kept handles plus reserved voices, for finding owners that never release theirs.
int32_t hvzSound_getHeldCount();
