/*
 * Recycles a fixed stock of blend entries. The used ones sit at the front of each group; a caller
 * fills the entry from `nextFree` and then commits it, and clearing or removing returns entries
 * with their rate storage intact.
 */
#include "anim/blend_table.h"

#include <algorithm>

namespace oxa {
namespace {

// The rates are zeroed in place, so their number stays as constructed. The bone offset is kept.
void reset(BlendEntry& entry) {
    entry.animation = nullptr;
    entry.frame = 0.0f;
    std::fill(entry.rates.begin(), entry.rates.end(), 0.0f);
}

} // namespace

BlendTable::BlendTable(uint16_t groupCount, uint16_t entriesPerGroup, uint16_t ratesPerEntry) {
    BlendEntry empty;
    empty.rates.resize(ratesPerEntry);
    groups_.assign(groupCount, Group{std::vector<BlendEntry>(entriesPerGroup, empty)});
}

BlendEntry* BlendTable::nextFree(uint16_t group) {
    if (group >= groups_.size())
        return nullptr;
    auto& [entries, used] = groups_[group];
    return used < entries.size() ? &entries[used] : nullptr;
}

void BlendTable::clear() {
    for (auto& [entries, used] : groups_) {
        std::for_each_n(entries.begin(), used, reset);
        used = 0;
    }
}

void BlendTable::remove(const Animation* animation) {
    // Each group is walked from the back, so closing a gap shifts only entries already examined
    // and none is skipped.
    for (auto& [entries, used] : groups_) {
        // Unused entries are looked at too: a per-bone setting may be open on one.
        for (size_t i = entries.size(); i-- > 0;) {
            if (entries[i].animation != animation)
                continue;
            reset(entries[i]);
            if (i < used) {
                const auto removed = entries.begin() + static_cast<ptrdiff_t>(i);
                // The whole tail rotates, not just the used part, so an entry being filled stays
                // the next free one. With 3 used and entry 3 open, removing entry 1 moves the open
                // one to 2, which is also the new used count.
                std::rotate(removed, removed + 1, entries.end());
                --used;
            }
        }
    }
}

} // namespace oxa
