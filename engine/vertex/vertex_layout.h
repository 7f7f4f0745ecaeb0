#pragma once

#include <cstdint>
#include <string_view>

/// A vertex layout is a set of element bits, as a geometry's `vertexDesc` holds it.
namespace _sSerial::VertexLayout {

inline constexpr uint32_t kPosition = 0x1;
inline constexpr uint32_t kNormal = 0x2;
inline constexpr uint32_t kShortNormal = 0x2000;
inline constexpr uint32_t kTangent = 0x4;
inline constexpr uint32_t kShortTangent = 0x4000;
inline constexpr uint32_t kColor = 0x8;
inline constexpr uint32_t kTexCoord0 = 0x20;
inline constexpr uint32_t kTexCoord1 = 0x40;
inline constexpr uint32_t kTexCoord2 = 0x80;
inline constexpr uint32_t kTexCoord3 = 0x100;
// A skin word serves two bones, and is present only with both of its bits.
inline constexpr uint32_t kWeight0 = 0x200 | 0x400;
inline constexpr uint32_t kWeight1 = 0x800 | 0x1000;

struct Element {
    uint32_t bits;
    uint32_t size; ///< Bytes.
};

/// In the order in which they lie in a vertex, without gaps.
inline constexpr Element kElements[] = {
    {kPosition, 12},    {kNormal, 12},   {kShortNormal, 8}, {kTangent, 16},
    {kShortTangent, 8}, {kColor, 4},     {kTexCoord0, 8},   {kTexCoord1, 8},
    {kTexCoord2, 8},    {kTexCoord3, 8}, {kWeight0, 4},     {kWeight1, 4},
};

constexpr bool has(uint32_t layout, uint32_t element) {
    return (layout & element) == element;
}

/// The byte at which an element lies, or would lie, in a vertex.
constexpr uint32_t offsetOf(uint32_t layout, uint32_t element) {
    uint32_t offset = 0;
    for (const Element& earlier : kElements) {
        if (earlier.bits == element) {
            break;
        }
        offset += has(layout, earlier.bits) ? earlier.size : 0;
    }
    return offset;
}

/// The bytes of one vertex.
constexpr uint32_t strideOf(uint32_t layout) {
    constexpr uint32_t kPastTheLast = 0;
    return offsetOf(layout, kPastTheLast);
}

/// The layout that a format's letters spell, such as "PnCT2W4": P position, N normal, B normal and
/// tangent, n and b the same in 16 bits, C colour, T and T2 texture coordinates, W2 and W4
/// skinning.
constexpr uint32_t fromLetters(std::string_view letters) {
    constexpr struct {
        std::string_view letter;
        uint32_t bits;
    } kLetters[] = {
        {"P", kPosition},
        {"N", kNormal},
        {"n", kShortNormal},
        {"B", kNormal | kTangent},
        {"b", kShortNormal | kShortTangent},
        {"C", kColor},
        {"T", kTexCoord0},
        {"T2", kTexCoord1},
        {"W", kWeight0},
        {"W4", kWeight1},
    };
    uint32_t layout = 0;
    for (const auto& [letter, bits] : kLetters) {
        if (letters.find(letter) != std::string_view::npos) {
            layout |= bits;
        }
    }
    return layout;
}

} // namespace _sSerial::VertexLayout
