#pragma once

#include "engine/math/fwd.h"

#include <cstdint>

// Named files from "data/adx/": on the eleven file voices, as background music and as multi-track
// music. See sound.h for what holds for all of them. A null name counts as empty. `askedIn` is
// counted by requesters.h.

inline constexpr int32_t kVoiceCount = 11;
inline constexpr int32_t kNoVoice = -1;

/// Volumes are in tenths of a decibel.
inline constexpr int32_t kVolumeFull = 0;
inline constexpr int32_t kVolumeSilent = -960;

/// The `loop` argument: follow the file's loop points, if it has any, or play it through once.
inline constexpr int32_t kLoopAsFile = -1;
inline constexpr int32_t kLoopNever = 0;

/// The `routing` argument: the speakers to play on. Any other value means all.
inline constexpr int32_t kRoutingFront = 0;
inline constexpr int32_t kRoutingRear = 1;
inline constexpr int32_t kRoutingLeft = 4;
inline constexpr int32_t kRoutingRight = 5;
inline constexpr int32_t kRoutingAll = 6;

/// Plays a file on the first voice that is neither reserved nor playing. False when there is none,
/// the name is empty, sound is not allowed, or a cut scene is playing and `force` is not set.
bool test_request_adx(const char* name, int32_t loop = kLoopAsFile, int32_t routing = kRoutingFront,
                      int32_t volume = kVolumeFull, bool force = false,
                      const char* askedIn = __builtin_FILE());

/// The same for a spoken line, which plays only while voices are enabled. Lines are spoken one at
/// a time: while one is, the next waits for it, behind at most three others; once the next line
/// has waited 0.4 s the one being spoken gives way to it. True also when it waits.
bool test_request_adx_check_voice(const char* name, int32_t loop = kLoopAsFile,
                                  int32_t routing = kRoutingFront, int32_t volume = kVolumeFull,
                                  bool force = false, const char* askedIn = __builtin_FILE());

/// The same, panned from a world position.
bool test_request3d_adx(const char* name, int32_t loop, int32_t volume, bool force,
                        const _sVector3d& position, const char* askedIn = __builtin_FILE());

/// Stops the voices whose file names begin with the first `length` characters of `name`; with
/// length 0, those that play exactly that file.
void test_stop_se(const char* name, uint32_t length = 0);

/// The volume of the first voice that `test_stop_se` would stop; above 0 when there is none.
int32_t test_get_volume(const char* name, uint32_t length = 0);
void test_set_volume(const char* name, int32_t volume, uint32_t length = 0);

/// Frames for which the file has been playing, on a voice or as music; -1 when it is not playing.
int32_t test_get_playtime(const char* name, bool = false);

/// Reserves the last free voice; `kNoVoice` when there is none.
int32_t test_get_adx_handle();

/// Stops and frees a reserved voice. Here and below, a number that is no voice does nothing.
void test_release_adx_handle(int32_t voice);

/// Plays a file on a reserved voice, in place of what it plays; an empty name stops it. False when
/// the voice is not reserved, or the request is refused as by `test_request_adx`. A file of the
/// table of spoken lines waits for the line being spoken, as `test_request_adx_check_voice` says.
/// A loop that replaces another loop fades in over 0.4 s while that one fades out beside it; a loop
/// that is stopped dies away over 50 ms.
bool test_request_adx_locked(int32_t voice, const char* name, int32_t loop = kLoopAsFile,
                             int32_t routing = kRoutingFront, int32_t volume = kVolumeFull,
                             bool force = false, const char* askedIn = __builtin_FILE());

bool test_adx_check_play(int32_t voice);
int32_t test_get_volume_ch(int32_t voice);
void test_set_volume_ch(int32_t voice, int32_t volume);

/// Pans what a voice plays from a world position, in place of its routing.
void test_update3d_pos(int32_t voice, const _sVector3d& position);

/// A fade of half a second.
inline constexpr int32_t kFadeDefault = -1;
/// The frames of that fade.
inline constexpr int32_t kDefaultFadeFrames = 30;

/// Fades the background music out and the named file in, each over so many frames; an empty name
/// only fades out. With `loop` not 0 the file's loop points hold. Cut scenes do not hold music
/// back.
void test_request_bgm(const char* name, int32_t fadeOutFrames = kFadeDefault,
                      int32_t fadeInFrames = 0, int32_t loop = 1);

/// Plays a multi-track file from its beginning, in place of the one before; an empty name stops it.
/// Its tracks start muted and come up over the first frames.
void test_request_aix(const char* name);
