#pragma once

#include <cstdint>

/// Bits of a vertex description word, which says what inputs a shader pair expects. Materials store
/// it as `shaderDesc`. It is not the vertex element mask of a geometry.
namespace shader_desc {

inline constexpr uint32_t kPosition = 0x2; ///< set in every word that names a pair
inline constexpr uint32_t kWeightField = 0x1C;
inline constexpr uint32_t kNormal = 0x100;
inline constexpr uint32_t kNormalAlternative = 0x200; ///< selects the same pairs as kNormal
inline constexpr uint32_t kColor = 0x400;
inline constexpr uint32_t kOneUvSet = 0x10000;
inline constexpr uint32_t kTwoUvSets = 0x20000;
inline constexpr uint32_t kBump = 0x100000;
inline constexpr uint32_t kSkinVariant = 0x200000; ///< tolerated on lit, textured, skinned words

/// The weight field for 0 to 4 bones per vertex.
constexpr uint32_t weights(uint32_t bones) {
    return bones << 2;
}

} // namespace shader_desc
