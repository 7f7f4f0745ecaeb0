#pragma once

#include "engine/math/matrix34.h"
#include "game/direction/callbacks.h"
#include "game/direction/entries.h"
#include "game/direction/items/environments.h"
#include "game/direction/items/timed_items.h"
#include "game/direction/prompt/prompt_displays.h"
#include "game/player/player_types.h"

#include <initializer_list>

/// The words in which the direction script is written. Each makes its items at once; durations and
/// delays are seconds from the start of the entry.
namespace direction_script {

struct Entry {
    DirectionEntry number;
    void (*run)();
};

extern const std::span<const Entry> kStage1Entries, kStage2Entries, kStage3Entries, kStage5Entries,
    kStage6Entries;

// Speech. A line's number is also that of its voice.

void subtitle(int32_t line, float duration, float delay = 0);
void voice(int32_t line, float duration, float delay = 0);
/// Both.
void say(int32_t line, float duration, float delay = 0);
/// One of four lines, by `Mood`.
void sayByMood(int32_t firstLine, float duration, float delay = 0);

struct Line {
    int32_t number;
    float duration;
};

/// Lines that follow one another, with a breath between them.
void talk(std::initializer_list<Line> lines, float delay = 0);
/// The same without voices: a cut scene has its own sound.
void subtitles(std::initializer_list<Line> lines, float delay = 0);

// Pictures.

void show(const char* file, int32_t line, float duration, float delay = 0);
/// A fade over the play view that leads into a cut scene: past its duration its last picture
/// holds until the scene's first picture, for at most half a second.
void fadeIntoScene(const char* file, float duration);
/// Loads the panel, and shows it in place of the life gauges.
void instruct(const Instruction& instruction, float duration, float delay = 0);
void load(const char* path);

// Sound.

void soundFile(const char* name, float duration, float delay = 0);
void cue(CueId id, float duration, float delay = 0);
void cueAt(CueId id, const _sMatrix34& place, float duration, float delay = 0);
void fadeOutFiles(std::initializer_list<int32_t> files, int32_t frames);

// The players.

struct ArmMotions {
    int32_t left = 0;
    int32_t right = 0;
    int32_t item = 0;
};

/// `mode` is an `ArmMode`.
void arms(Side side, int32_t mode, const ArmMotions& motions = {}, float delay = 0);
void elephant(int32_t act, int32_t motion, float delay = 0);
void call(TDirectionCall::Function function, float delay = 0);
/// The weapons are down for so long.
void scriptedView(float duration);
void prompts(ActionSequenceNo sequence, float delay = 0);

// The view.

/// Plays a path up to that frame, with the weapons down.
void cameraPath(const char* file, float endFrame);
/// Turns towards a point in the camera's own axes, where -z is ahead.
void lookAt(const _sVector3d& point, float duration, float delay = 0, int32_t group = 5);

/// Starts the first, and queues the others.
void playScenes(std::initializer_list<int32_t> scenes);
/// Whether this is the first that the players have chosen of stages 2 and 3.
bool isFirstOfThePair();

/// The ride's place, moved in its own axes.
_sMatrix34 nearRide(const _sVector3d& offset);
/// Draws x, then y, then z.
_sVector3d randomPoint(const _sVector3d& low, const _sVector3d& high);

} // namespace direction_script
