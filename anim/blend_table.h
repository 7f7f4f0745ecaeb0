#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace oxa {

class Animation;

/// One animation staged for this frame's blend.
struct BlendEntry {
    Animation* animation = nullptr;
    float frame = 0.0f;
    /// Rate slot of node 0, whichever tree a node is in: that of the tree named last.
    uint32_t boneOffset = 0;
    std::vector<float> rates;
};

/// The staged entries of a scene object, in groups. All storage is made at construction.
class BlendTable {
public:
    BlendTable() = default;
    BlendTable(uint16_t groupCount, uint16_t entriesPerGroup, uint16_t ratesPerEntry);

    uint16_t groupCount() const { return static_cast<uint16_t>(groups_.size()); }

    /// The used entries of an existing group; the first is the base pose.
    std::span<const BlendEntry> staged(uint16_t group) const {
        return {groups_[group].entries.data(), groups_[group].used};
    }

    /// The entry that `commit` would add; null when the group does not exist or is full.
    BlendEntry* nextFree(uint16_t group);
    /// Counts the entry that `nextFree` gave as used.
    void commit(uint16_t group) { ++groups_[group].used; }
    /// Empties every used entry, apart from its bone offset.
    void clear();

    /// Takes every entry of `animation` out, the later ones moving up.
    void remove(const Animation* animation);

    /// Replaces the animation of every entry that has one by `replacement(animation)`.
    template <class Replacement>
    void remap(Replacement replacement) {
        for (Group& group : groups_)
            for (BlendEntry& entry : group.entries)
                if (entry.animation)
                    entry.animation = replacement(*entry.animation);
    }

private:
    struct Group {
        std::vector<BlendEntry> entries;
        size_t used = 0;
    };

    std::vector<Group> groups_;
};

} // namespace oxa
