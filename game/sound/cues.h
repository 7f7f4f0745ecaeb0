#pragma once

#include "engine/math/fwd.h"

#include <cstdint>

// Short sounds from the cue sheets. See sound.h for what holds for all of them.
//
// A request starts its cue when sound is allowed; `force` is set or no cut scene is playing; fewer
// than 16 cues have started this frame, and not this one as a one-shot; the cue is below its own
// limit of instances; and a channel is free. A cue with loop points loops only while a handle keeps
// it. The second number of each request is not used; `askedIn` is counted by requesters.h.

/// Bits 0 to 7 are the cue, bits 8 to 15 its sheet; what lies above says how it plays. An id of a
/// random group (see `isRandomGroup`) plays a random one of the cue's alternatives, any other id
/// the first. Bit 31 stops the cue before it is played. 0 and `kNoCue` play nothing.
using CueId = uint32_t;
inline constexpr CueId kNoCue = 0xFFFFFFFF;
inline constexpr CueId kCueStopFirstBit = 1u << 31;

/// Bits 16 to 23 all set and bits 24 to 31 clear, as in 0xFF4802.
constexpr bool isRandomGroup(CueId cue) {
    return (cue & 0xFFFF0000) == 0x00FF0000;
}

// Cues of the game flow.
inline constexpr CueId kCueCoin = 0x1F010F00;
inline constexpr CueId kCueStart = 0x1F010F01;
inline constexpr CueId kCueSelect = 0x1F010F02;
inline constexpr CueId kCueTick = 0x1F010F06;

/// Keeps one cue at a time, until it is released. Every value below 1 means none, and a handle that
/// has been released touches nothing.
using SoundHandle = int32_t;
inline constexpr SoundHandle kNoSound = 0;

/// Plays a cue once, on the speakers that its sheet names. Answers whether it started.
bool hvzAudio_request_add_base(CueId cue, uint32_t = 0, bool force = false,
                               const char* askedIn = __builtin_FILE());

/// Plays a cue once at a world position. With `follow` it is panned anew every 4 frames, as the
/// listener moves.
bool hvzAudio_request3d_add_base(CueId cue, uint32_t, const _sVector3d& position,
                                 bool force = false, bool follow = false,
                                 const char* askedIn = __builtin_FILE());

/// How many times a cue has been asked for once, by either of the two above, since the program
/// started; whether it was heard or not.
int32_t hvzAudio_getRequestCount(CueId cue);

/// Plays a shot of the gun of `side` (0 or 1), chosen by the sight's height: 0 at the bottom of
/// the screen, 1000 at the top.
bool hvzAudio_request_add_gun_ics(int32_t height, int32_t side,
                                  const char* askedIn = __builtin_FILE());

/// Stops every instance of a cue; those that a handle keeps only with `includeKept`.
void test_audio_stop_cue_id(CueId cue, bool includeKept);

/// Plays a cue and keeps it; `kNoSound` when it did not start. Cue 0 only reserves a handle.
SoundHandle hvzAudio_request_keep_add_base(CueId cue, uint32_t = 0, bool = false,
                                           bool force = false,
                                           const char* askedIn = __builtin_FILE());
SoundHandle hvzAudio_request3d_keep_add_base(CueId cue, uint32_t, const _sVector3d& position,
                                             bool force = false, bool follow = false,
                                             const char* askedIn = __builtin_FILE());

/// A handle without a cue; `kNoSound` when all are taken.
SoundHandle hvzAudio_get3d_keep_add_base();

/// Plays a cue on a handle, in place of the one that it keeps. Answers whether it started.
bool hvzAudio_request_channel_add_base(SoundHandle handle, CueId cue, uint32_t = 0,
                                       bool force = false, const char* askedIn = __builtin_FILE());
bool hvzAudio_request3d_id_add_base(SoundHandle handle, CueId cue, uint32_t,
                                    const _sVector3d& position, bool force = false,
                                    bool follow = false, const char* askedIn = __builtin_FILE());

/// From now on the handle's positions are in the listener's axes: x right, y up, -z ahead.
void hvzAudio_change3d_id_type_3d_pan_local(SoundHandle handle);

/// Moves the handle's cue and pans it at once.
void hvzAudio_update3d_keep_add_base(SoundHandle handle, const _sVector3d& position);

bool hvzAudio_check_playing_handle(SoundHandle handle);

/// Stops the handle's cue; the handle stays.
void hvzAudio_stop_keep_add_base(SoundHandle handle);

/// Gives up a handle of either kind. Its cue stops, or with `let_finish` plays to its end.
void hvzAudio_release_keep_add_base(SoundHandle handle, bool let_finish = false);
void hvzAudio_release3d_keep_add_base(SoundHandle handle, bool let_finish = false);
