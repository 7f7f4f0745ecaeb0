/*
 * Holds two constant tables, the random cue groups and the files of the named sheets, with a
 * lookup for each. The groups are found by binary search and depend on their order, while the
 * sheets are searched from the front. What the lookups return points to constant data and stays
 * valid for the whole run.
 */
#include "game/sound/cue_tables.h"

#include <algorithm>

namespace {

constexpr RandomCueGroup kRandomCueGroups[] = {
    {0xFF2009, "RT_RND_chicken_mv_flaps_A", 3}, {0xFF200A, "RT_RND_chicken_vo_cock_A", 3},
    {0xFF230C, "RT_RND_com_act_water_C", 3},    {0xFF2704, "RT_RND_flyflea_mv_unit_A", 3},
    {0xFF2708, "RT_RND_flea_act_hit_A", 5},     {0xFF2808, "RT_RND_flog_mv_unit_A", 3},
    {0xFF2F00, "RT_RND_tagame_act_hit_C", 3},   {0xFF4002, "RT_RND_frog_vo_attack_A", 3},
    {0xFF4003, "RT_RND_frog_vo_death_A", 3},    {0xFF400E, "RT_RND_frog_vo_wait_A", 3},
    {0xFF4504, "RT_RND_tagame_vo_death_A", 3},  {0xFF4802, "RT_RND_com_act_hit_A", 3},
};

struct NamedSheet {
    int32_t sheet;
    const char* file;
};

constexpr NamedSheet kNamedSheets[] = {
    {0x18, "JB_COM_ACT_AT.csb"}, {0x1C, "JC_BOS_ST2.csb"},     {0x20, "JC_CHICKEN.csb"},
    {0x23, "JC_COM_ACT_WT.csb"}, {0x28, "JC_EMY_FLOG.csb"},    {0x2F, "JC_EMY_TAGAME.csb"},
    {0x38, "JC_JEP.csb"},        {0x40, "JD_EMY_FLOG.csb"},    {0x45, "JD_EMY_TAGAME.csb"},
    {0x47, "JD_OILDRUM.csb"},    {0x48, "JE_COM_ACT_HIT.csb"}, {0x56, "WATARFALL.csb"},
};

// A group added out of order stops the build, where the binary search could otherwise miss
// entries.
static_assert(std::ranges::is_sorted(kRandomCueGroups, {}, &RandomCueGroup::cue));

} // namespace

std::span<const RandomCueGroup> randomCueGroups() {
    return kRandomCueGroups;
}

const RandomCueGroup* findRandomCueGroup(CueId cue) {
    const auto found = std::ranges::lower_bound(kRandomCueGroups, cue, {}, &RandomCueGroup::cue);
    // The search answers the first id not below `cue`: 0xFF2705 arrives at 0xFF2708, so the ids
    // must still be compared. Past the last group there is nothing to read.
    return found != std::end(kRandomCueGroups) && found->cue == cue ? found : nullptr;
}

const char* cueSheetFileName(int32_t sheet) {
    const auto found = std::ranges::find(kNamedSheets, sheet, &NamedSheet::sheet);
    return found != std::end(kNamedSheets) ? found->file : "";
}
