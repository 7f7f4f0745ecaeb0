#pragma once

#include "game/collision/polygon_result.h"

#include <cstring>
#include <span>

// Polygon collision data is a file format of 32-bit words: a `Header`, then for each material a
// `GroupHeader` and its plane records. In a group with colours, three colour words follow each
// record.

/// One triangle. Its corners run clockwise when seen from the front.
struct tagNL_COLLI_PLANE {
    NlPlane plane;
    /// The inside test looks along this axis, on which the normal is not zero. With any value but
    /// 0, 1 and 2 the whole plane counts.
    int32_t axis = 0;
    _sVector3d corners[3];
};

namespace nl {

struct Box {
    _sVector3d min;
    _sVector3d max;

    /// Boxes that only touch overlap.
    bool overlaps(const Box& other) const {
        return !(min.x > other.max.x || other.min.x > max.x || min.z > other.max.z ||
                 other.min.z > max.z || min.y > other.max.y || other.min.y > max.y);
    }
};

struct Header {
    Box box;
    uint32_t groupCount = 0;
};

template <class T>
constexpr size_t kWordsOf = sizeof(T) / sizeof(int32_t);
constexpr size_t kHeaderWords = kWordsOf<Header>;
constexpr size_t kColorWords = 3;

struct GroupHeader {
    static constexpr uint32_t kConverted = 1u << 30;
    static constexpr uint32_t kHasColors = 1u << 31;

    uint32_t countAndFlags = 0;
    Box box;
    int32_t type = 0; ///< A material code, and once converted a type word.

    uint32_t count() const { return countAndFlags & (kConverted - 1); }
    bool isConverted() const { return countAndFlags & kConverted; }
    bool hasColors() const { return countAndFlags & kHasColors; }
    size_t recordWords() const {
        return kWordsOf<tagNL_COLLI_PLANE> + (hasColors() ? kColorWords : 0);
    }
    /// From this header to the next.
    size_t words() const { return kWordsOf<GroupHeader> + count() * recordWords(); }
};

static_assert(sizeof(Header) == 28 && sizeof(GroupHeader) == 32 && sizeof(tagNL_COLLI_PLANE) == 56);

template <class T>
T read(const int32_t* words) {
    T value;
    std::memcpy(static_cast<void*>(&value), words, sizeof value);
    return value;
}

/// Whether every group and record that the data counts lies inside it. The queries rely on that.
bool isWellFormed(std::span<const int32_t> words);

uint32_t polygonCount(const int32_t* data);

} // namespace nl

/// Hands the type field of each group that is not yet converted to `convert`, and marks the group
/// as converted unless that answers 0.
void nlSetColliMask(int32_t* data, int32_t (*convert)(int32_t* type));

/// The colour at a point of a triangle, mixed from those of its corners.
uint32_t GetPointColor(const _sVector3d& point, const _sVector3d corners[3],
                       const uint32_t colors[3]);
