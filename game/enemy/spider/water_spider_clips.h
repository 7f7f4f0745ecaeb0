/*
 * Pairs the clip table of a water spider model with an enum that numbers its rows, so that
 * sequence tables can name a clip instead of counting. Both spiders that use the model read the
 * same array.
 */
#pragma once

#include "game/object/sequence_tables.h"

/// The clips of water spider A's model, which water spider C plays too.
inline constexpr SAnimationTable Animation_SpiderWC[] = {
    {"kw_wspa_attack_01aa.oxa"}, {"kw_wspa_attack_01ab.oxa"}, {"kw_wspa_attack_02aa.oxa"},
    {"kw_wspa_attack_02ab.oxa"}, {"kw_wspa_atwait01.oxa"},    {"kw_wspa_atwait02.oxa"},
    {"kw_wspa_damage_p01.oxa"},  {"kw_wspa_damage_p02.oxa"},  {"kw_wspa_damage_p03.oxa"},
    {"kw_wspa_run01.oxa"},       {"kw_wspa_shattack01.oxa"},  {"kw_wspa_shattack02.oxa"},
    {"kw_wspa_shattack03.oxa"},  {"kw_wspa_shattack03a.oxa"}, {"kw_wspa_shattack03b.oxa"},
    {"kw_wspa_shattack03c.oxa"}, {"kw_wspa_shattack04a.oxa"}, {"kw_wspa_shattack04b.oxa"},
    {"kw_wspa_shattack04c.oxa"}, {"kw_wspa_shattack05a.oxa"}, {"kw_wspa_shattack05b.oxa"},
    {"kw_wspa_shattack05c.oxa"}, {"kw_wspa_shattack05d.oxa"}, {"kw_wspa_show01.oxa"},
    {"kw_wspa_show02.oxa"},      {"kw_wspa_show03.oxa"},      {"kw_wspa_show04.oxa"},
    {"kw_wspa_show05.oxa"},      {"kw_wspa_turn01.oxa"},      {"kw_wspa_wait01.oxa"},
    {"kw_wspa_walk01.oxa"},
};
// A reference and not a copy: a row changed for one spider changes for the other.
inline constexpr const auto& Animation_SpiderWA = Animation_SpiderWC;

namespace water_spider_clip {
// Each value is a row number: kWait01 is 29, as its clip is the thirtieth row. A new clip needs
// its enumerator at the same place.
enum : int32_t {
    kAttack01aa,
    kAttack01ab,
    kAttack02aa,
    kAttack02ab,
    kAtwait01,
    kAtwait02,
    kDamageP01,
    kDamageP02,
    kDamageP03,
    kRun01,
    kShattack01,
    kShattack02,
    kShattack03,
    kShattack03a,
    kShattack03b,
    kShattack03c,
    kShattack04a,
    kShattack04b,
    kShattack04c,
    kShattack05a,
    kShattack05b,
    kShattack05c,
    kShattack05d,
    kShow01,
    kShow02,
    kShow03,
    kShow04,
    kShow05,
    kTurn01,
    kWait01,
    kWalk01,
    kCount
};
} // namespace water_spider_clip

// Compares the counts only; two rows in swapped order would still pass.
static_assert(std::size(Animation_SpiderWC) == water_spider_clip::kCount);
