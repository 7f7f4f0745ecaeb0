#pragma once

#include <cstdint>

// Who asks for sounds. Every request to start a sound names, by a default argument, the source
// file of the code that makes it; the folder of that file below the root of the source tree
// ("game/enemy/" of ".../game/enemy/frog/frog.cpp") tells the family of the caller, wherever the
// tree is checked out. A shared helper counts for its own folder: the placed sounds that enemies
// leave behind count as objects.

enum class SoundRequester : int32_t {
    Ride,      ///< The ride's engine, footsteps and cries.
    Direction, ///< The direction manager's items, the stage scripts and their callbacks.
    Prompt,    ///< The action sequences' prompts.
    Enemy,     ///< The enemies, their attacks and their cries.
    Player,    ///< The players' guns, shots and lives.
    Effect,    ///< The effects' impacts and messages.
    Object,    ///< Props, allies, characters and placed sounds.
    Music,     ///< Background and multi-track music, whoever asks.
    Other,     ///< The screens, the coins and the cut scenes.
};
inline constexpr int32_t kSoundRequesterCount = 9;

/// As reports name it: "ride", "direction", "prompt", "enemy", "player", "effect", "object",
/// "music", "other".
const char* hvzSound_getRequesterName(SoundRequester requester);

/// The family of the code in `sourceFile`, a path as `__builtin_FILE` gives it, or one from the
/// root of the source tree. A path outside the tree is of no family of the game's and counts as
/// other.
SoundRequester hvzSound_getRequesterOf(const char* sourceFile);

/// The requests to start a sound that the family has made since the program started, whether they
/// were heard or not. A request that can start nothing, as of cue 0 or an empty name, is not one.
int64_t hvzSound_getRequestCount(SoundRequester requester);

/// Counts one request.
void hvzSound_countRequest(SoundRequester requester);
void hvzSound_countRequest(const char* sourceFile);
