#pragma once

#include <array>
#include <cstdint>
#include <span>

/// A model that scene files name by number, in place of holding it.
struct VirtualResource {
    /// Scenery also takes the haze and the spot light; a figure does not shadow itself.
    enum Shadow { kNoShadow, kCasts, kReceivesScenery, kBoth, kBothScenery, kFigure };

    const char* file;
    Shadow shadow;
};

inline constexpr int32_t kVirtualResourceCount = 95;

/// By virtual resource number.
extern const std::array<VirtualResource, kVirtualResourceCount> virtual_resource_tbl;

/// The numbers that are bound into a stage's scene file.
std::span<const int32_t> virtualResourcesOf(int32_t stage);

/// The gate that the first boss breaks is bound into the effect of its rising.
inline constexpr int32_t kBossGateResource = 14;
inline constexpr char kBossGateEffect[] = "mn_spiderrising.fdr";
