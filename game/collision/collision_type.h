#pragma once

#include <bit>
#include <cstdint>
#include <optional>

/// The collision type word: a surface number, kind bits and special bits. A query's mask finds
/// every word with which it shares a bit, the surface's bits included.
namespace colli {

/// Bits 0 to 7.
enum Surface : int32_t {
    kNoSurface,
    kGrass,
    kSoil,
    kLeaf,
    kTree,
    kBlock,
    kWaterSurface,
    kBody,
    kIron,
    kSand,
    kBlock2,
    kFlower,
    kStalk,
    kMushroom,
    kWoodGate,
};

// Kinds
inline constexpr int32_t kLand = 0x100;
inline constexpr int32_t kWall = 0x200;
inline constexpr int32_t kEnemy = 0x400;
inline constexpr int32_t kItem = 0x800;
inline constexpr int32_t kWater = 0x1000;
inline constexpr int32_t kEnemyLand = 0x2000;
inline constexpr int32_t kEnemyWall = 0x4000;
inline constexpr int32_t kCameraLand = 0x8000;

// Specials
inline constexpr int32_t kThrough = 0x10000; ///< A query reports the hit and goes on.
inline constexpr int32_t kLand360 = 0x20000; ///< Can be walked on at any angle.
inline constexpr int32_t kDummy2 = 0x40000;
inline constexpr int32_t kDummy3 = 0x80000;

inline constexpr int32_t kUndefined = -1;

// Masks
inline constexpr int32_t kAll = -1;
/// Everything but the invisible guides for enemies and the camera.
inline constexpr int32_t kShotMask = ~(kEnemyLand | kEnemyWall | kCameraLand);

/// A grid cell keeps its shapes in chains by the one kind that they can answer, so that a query
/// passes over the chains that its mask cannot see. Class 0 holds every other shape.
inline constexpr int32_t kSightClasses = 9;

/// The class of a shape that answers only these types: that of its kind when it has one kind
/// and no surface, else 0.
constexpr int32_t sightClassOf(int32_t types) {
    const auto kinds = uint32_t(types) & 0xFF00;
    if ((types & 0xFF) != 0 || !std::has_single_bit(kinds))
        return 0;
    return std::countr_zero(kinds) - 7;
}

/// A mask that shares no bit with this sees nothing of the class.
constexpr int32_t sightOfClass(int32_t sightClass) {
    return sightClass == 0 ? kAll : (kLand << (sightClass - 1)) | ~0xFFFF;
}

constexpr Surface surfaceOf(int32_t type) {
    return Surface(type & 0xFF);
}

/// The material code under which files store a type word; only some words have one.
std::optional<uint32_t> materialCodeOf(int32_t type);

} // namespace colli

/// Replaces a stored material code by its type word, and answers 1. An unknown code is reported
/// and becomes soil without a kind.
int32_t hvzSetColliMaskType(int32_t* code);

// The names of a type word's three fields, for diagnostics.
const char* hvzGetColliTypeStr(int32_t type);
const char* hvzGetColliKindStr(int32_t type);
const char* hvzGetColliSpecStr(int32_t type);
