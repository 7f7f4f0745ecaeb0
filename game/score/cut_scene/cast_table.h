#pragma once

#include "game/score/cut_scene/scene_table.h"

#include <optional>

/// What swings on a figure of a cut scene.
enum class Decoration {
    Strands, ///< All of its loose joints.
    Hair,
    Earrings,
    Fur,
    MantisAntenna,
    LeftButterflyAntenna,
    RightButterflyAntenna,
};

/// Where a figure is in the trunks of some scenes. Branch 0 means that it is in none of them.
struct Appearance {
    SceneRange scenes;
    int32_t branch = 0;
    int32_t leaf = 0;
};

/// One decoration, and the figure that wears it in each scene.
struct PartSlot {
    /// Nothing when the figure is not in the scene.
    std::optional<Appearance> appearanceIn(int32_t scene) const;

    Decoration decoration;
    const char* bone;                        ///< From which it hangs; null for strands.
    std::span<const Appearance> appearances; ///< The first that holds the scene counts.
};

inline constexpr int32_t kPartSlotCount = 22;

/// In the order in which they are made.
extern const std::array<PartSlot, kPartSlotCount> kPartSlots;
