#pragma once

// What the parameters of the enemies' stage events mean. Scripts write them through `Script`.

#include "game/enemy/enemy_registry.h"
#include "game/stage/event.h"

namespace enemy_event {

/// For "hvzEnemySetup" and "hvzEnemySetupSub": kind, count and group as the low three bytes of the
/// first parameter; then point, variety, sequence, the offset's three floats and the value.
EventParameters pack(const EnemySpawn& spawn);
/// None for what is no order.
std::optional<EnemySpawn> unpackSpawn(const EventParameters& parameters);

/// "hvzEnemySetupCom0" and "hvzEnemySetupCom1" take a kind, a command of that kind's, two integers
/// and three floats. These are the commands for `kAnyEnemyKind`.
enum Command : int32_t {
    kAttackLimits = 1,   ///< Attackers and approachers at once, for present and future enemies.
    kAttackInterval = 2, ///< Frames between two attacks, and between two approaches.
    kFormation = 3,      ///< An `AttackFormation` and its distance.
    kCameraPriority = 4, ///< Group and priority.
    kKill = 5,           ///< Kind and group.
    kRemove = 6,         ///< Kind and group; they vanish without dying.
    kScale = 7,          ///< The first float scales future enemies.
    /// Shows the first area's scenery again, as a backdrop to the area at the ring offset of the
    /// first integer; the second integer 0 takes it away. The floats and the event's last
    /// parameter, a float too, place it in that area: x, y, z, and a turn in degrees to the left.
    kBackdrop = 8,
};

/// "hvzEnemyWatch" takes a condition, how many may be left, a kind, a group, and the frames after
/// which it gives up (0: never). It replies when the condition holds or the time is over.
enum Watch : int32_t {
    kWatchAlive = 1, ///< No more are alive, and their kinds are not busy.
    kWatchGone = 2,  ///< The same, counting the dying too.
    kWatchTime = 3,  ///< Only the time.
};
/// An event of this kind ends the watch that is under way.
inline constexpr EventKind kKindEndWatch = kEventSecond;
/// Orders and watches of this kind belong to the sequence of action prompts that runs, and end
/// with it: "hvzEnemyWatch" is over with such a watch once no sequence runs (at once, if none runs
/// as it comes), and "hvzEnemySetup" and "hvzEnemySetupSub" make nothing of such an order then.
inline constexpr EventKind kKindWhilePrompts = kEventThird;

/// "hvzSound" takes one of these and its arguments.
enum Sound : int32_t {
    kSoundCue = 1,          ///< A cue id.
    kSoundStageMusic = 2,   ///< Frames of fade-out and of fade-in.
    kSoundBossMusic = 3,    ///< The same.
    kSoundMusicOff = 4,     ///< Frames of fade-out.
    kSoundLine = 5,         ///< A spoken line's number.
    kSoundAmbience = 6,     ///< A sound file's number, in place of the one before; -1 is none.
    kSoundEffectPreset = 7, ///< Preset and value.
};

} // namespace enemy_event
