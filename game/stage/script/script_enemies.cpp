// The steps that the enemy set-up carries out.

#include "game/enemy/enemy_events.h"
#include "game/stage/script/stage_builder.h"

using namespace enemy_event;
using namespace event_module;

namespace {

// Counts 60 frames to the second and adds half a frame before the conversion, so 4 seconds hands
// 240.5 to toInt.
int32_t framesOf(float seconds) {
    return _sMath::toInt(seconds * 60 + 0.5f);
}

} // namespace

Script& Script::spawn(const EnemySpawn& order) {
    return step(kEnemySetup, pack(order), enemiesKind_);
}

// The order is taken by value, so the caller's copy keeps its own point. The key is turned into a
// data id while the script is being written, and that id replaces the point the order came with.
Script& Script::spawn(EnemySpawn order, const std::string& key) {
    order.point = stage_.key(order.kind, key);
    return spawn(order);
}

// The values go out as condition, number that may remain, kind, group and time limit in frames;
// waitFrames fills the same five places.
Script& Script::waitUntilCleared(const EnemyWait& wait) {
    const int32_t condition = wait.countsDying ? kWatchGone : kWatchAlive;
    return sendAndWait(
        kEnemyWatch,
        {condition, wait.mayRemain, int32_t(wait.kind), wait.group, framesOf(wait.atMostSeconds)},
        enemiesKind_);
}

Script& Script::waitFrames(int32_t frames) {
    return sendAndWait(kEnemyWatch, {kWatchTime, 0, kAnyEnemyKind, kAnyEnemyGroup, frames},
                       enemiesKind_);
}

// Sends nothing itself. spawn, waitUntilCleared and waitFrames read enemiesKind_ when they are
// called, so only steps written after this one take the new kind.
Script& Script::fightsEndWithPrompts() {
    enemiesKind_ = kKindWhilePrompts;
    return *this;
}

Script& Script::enemyCommand(EnemyKind kind, int32_t command, int32_t first, int32_t second,
                             const _sVector3d& values) {
    return send(kEnemySetupCom0, {kind, command, first, second, values.x, values.y, values.z});
}

Script& Script::attackLimit(int32_t attackers, int32_t approachers) {
    return enemyCommand(kAnyEnemyKind, kAttackLimits, attackers, approachers);
}

Script& Script::attackInterval(int32_t frames) {
    return enemyCommand(kAnyEnemyKind, kAttackInterval, frames, frames);
}

Script& Script::formation(AttackFormation side, int32_t distance) {
    return enemyCommand(kAnyEnemyKind, kFormation, side, distance);
}

// The group goes out before the priority, the reverse of the parameters: lookAtEnemies(5, 2) sends
// 2, then 5.
Script& Script::lookAtEnemies(int32_t priority, int32_t group) {
    return enemyCommand(kAnyEnemyKind, kCameraPriority, group, priority);
}

Script& Script::enemyScale(float scale) {
    return enemyCommand(kAnyEnemyKind, kScale, 0, 0, {scale, 0, 0});
}

// The kind to kill travels as the command's first number, while the leading place stays at
// kAnyEnemyKind.
Script& Script::killEnemies(EnemyKind kind, int32_t group) {
    return enemyCommand(kAnyEnemyKind, kKill, kind, group);
}

Script& Script::removeEnemies(EnemyKind kind, int32_t group) {
    return enemyCommand(kAnyEnemyKind, kRemove, kind, group);
}

// Sent directly because enemyCommand has no place for an eighth value, the yaw. The 1 after the
// ring offset tells this call from backdropOff, which sends 0 there.
Script& Script::backdrop(int32_t ringOffset, const _sVector3d& offset, float yaw) {
    return send(kEnemySetupCom0,
                {kAnyEnemyKind, kBackdrop, ringOffset, 1, offset.x, offset.y, offset.z, yaw});
}

Script& Script::backdropOff() {
    return enemyCommand(kAnyEnemyKind, kBackdrop, 0, 0);
}

Script& Script::cue(uint32_t id) {
    return send(kSound, {kSoundCue, int32_t(id)});
}

Script& Script::say(int32_t line) {
    return send(kSound, {kSoundLine, line});
}

Script& Script::ambience(int32_t file) {
    return send(kSound, {kSoundAmbience, file});
}

Script& Script::stageMusic(int32_t fadeFrames) {
    return music(ScriptedMusic::Stage, fadeFrames);
}

Script& Script::bossMusic(int32_t fadeFrames) {
    return music(ScriptedMusic::Boss, fadeFrames);
}

Script& Script::musicOff(int32_t fadeFrames) {
    return music(ScriptedMusic::Off, fadeFrames);
}

// The stage notes the choice as the script is written, not when the step runs, and does so for
// steps sent aside too. A value other than Stage or Boss ends up as kSoundMusicOff.
Script& Script::music(ScriptedMusic music, int32_t fadeFrames, bool aside) {
    stage_.setMusic(music);
    const int32_t command = music == ScriptedMusic::Stage  ? kSoundStageMusic
                            : music == ScriptedMusic::Boss ? kSoundBossMusic
                                                           : kSoundMusicOff;
    const Values call = {command, fadeFrames, 0};
    return aside ? sendAside(kSound, call) : send(kSound, call);
}
