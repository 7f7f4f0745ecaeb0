/*
 * Small constexpr builders for the spiders' sequence tables, so that a table can be written as a
 * compile-time constant. An option made by opt goes into a named array, a step made by once or
 * loop points at that array, and a category helper wraps the steps into a sequence. The arrays at
 * the end are sets that several tables can share.
 */
#pragma once

// Shorthands for the spiders' sequence tables.

#include "game/enemy/so_module.h"
#include "game/enemy/spider/spider_base.h"

namespace spider_table {

using Opt = TEnemySpiderBase::OptionKind;

constexpr SAnimOptionData opt(Opt kind, float value = 0, uint32_t parameter = 0,
                              const void* data = nullptr) {
    // The structure begins with the value and then the kind, the reverse of the parameters, so the
    // order here matters.
    return {value, kind, parameter, data};
}

// The step keeps a span, not a copy, so the options must be an array that lives as long as the
// table, like those below.
constexpr SSequenceStep once(int32_t clip, std::span<const SAnimOptionData> options = {},
                             int32_t blend = kDefaultBlend, float speed = 1) {
    // Speed comes before blend in the structure but after it in the parameters; both are numbers,
    // so a swap could pass unnoticed.
    return {clip, speed, blend, options, false};
}

constexpr SSequenceStep loop(int32_t clip, std::span<const SAnimOptionData> options = {},
                             int32_t blend = kDefaultBlend, float speed = 1) {
    return {clip, speed, blend, options, true};
}

constexpr SSequence normal(std::initializer_list<SSequenceStep> steps) {
    return enemySequence(kSequenceNormal, steps);
}
constexpr SSequence appear(std::initializer_list<SSequenceStep> steps) {
    return enemySequence(kSequenceAppear, steps);
}
// The category has an effect beyond sorting: attackJump does not aim the player's camera while a
// sequence of this one runs.
constexpr SSequence appearAttack(std::initializer_list<SSequenceStep> steps) {
    return enemySequence(kSequenceAppearAttack, steps);
}
constexpr SSequence attack(std::initializer_list<SSequenceStep> steps) {
    return enemySequence(kSequenceAttack, steps);
}
constexpr SSequence damage(std::initializer_list<SSequenceStep> steps) {
    return enemySequence(kSequenceDamage, steps);
}
constexpr SSequence death(std::initializer_list<SSequenceStep> steps) {
    return enemySequence(kSequenceDeath, steps);
}

// Option sets that every table uses.
inline constexpr SAnimOptionData kRun[] = {opt(Opt::OPT_RUN_MARK)};
// The mark has no case of its own in ebProcessAnimOptionDataFunc, so running it there changes
// nothing.
inline constexpr SAnimOptionData kDamageMark[] = {opt(Opt::OPT_DAMAGE_MARK)};
inline constexpr SAnimOptionData kDamageSlide[] = {opt(Opt::OPT_DAMAGE_MARK),
                                                   opt(Opt::OPT_HIT_SLIDE)};
// The 20 is the height above the ground at which waitForLanding already lets the sequence go on.
inline constexpr SAnimOptionData kLanding[] = {opt(Opt::OPT_WAIT_FOR_LANDING, 20)};
inline constexpr SAnimOptionData kCoast[] = {opt(Opt::OPT_COAST)};
inline constexpr SAnimOptionData kDeath[] = {opt(Opt::OPT_DEATH_TUMBLE)};
// With values of 0 the turn and the flight both start on the clip's first frame, and without data
// the target may lie anywhere in the attack area.
inline constexpr SAnimOptionData kCatch[] = {opt(Opt::OPT_FACE_CAMERA), opt(Opt::OPT_ATTACK_JUMP)};
inline constexpr SAnimOptionData kHit[] = {opt(Opt::OPT_HOLD_TO_CAMERA),
                                           opt(Opt::OPT_HIT_PLAYER_NOW)};
inline constexpr SAnimOptionData kRelease[] = {opt(Opt::OPT_RELEASE)};
inline constexpr SAnimOptionData kFallOff[] = {opt(Opt::OPT_FALL_OFF_VEHICLE)};
inline constexpr SAnimOptionData kFaceWait[] = {opt(Opt::OPT_FORCE_LANDING),
                                                opt(Opt::OPT_FACE_PLAYER)};
inline constexpr SAnimOptionData kSideStep[] = {opt(Opt::OPT_SIDE_DAMPING),
                                                opt(Opt::OPT_FACE_CAMERA)};
inline constexpr SAnimOptionData Sequence_COMMON_force_onground_optionData[] = {
    opt(Opt::OPT_FORCE_LANDING)};
inline constexpr const auto& kForceLanding = Sequence_COMMON_force_onground_optionData;
inline constexpr SAnimOptionData kHoldUntilSeen[] = {opt(Opt::OPT_HOLD_UNTIL_SEEN, 30)};
inline constexpr SAnimOptionData kHoldUntilShown[] = {opt(Opt::OPT_HOLD_UNTIL_SEEN, 0)};
// The impulse comes on the first frame; the coast then carries the spider on until it lands, even
// if the clip is over sooner.
inline constexpr SAnimOptionData kJump[] = {opt(Opt::OPT_JUMP_IMPULSE), opt(Opt::OPT_COAST)};

} // namespace spider_table
