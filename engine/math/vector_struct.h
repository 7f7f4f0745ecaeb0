#pragma once

#include <cstdint>

/// Bare components, as vertex records hold them: no arithmetic and no initialisation.
namespace _sSerial {

struct _sVectorStruct2d {
    float x, y;
    bool operator==(const _sVectorStruct2d&) const = default;
};

struct _sVectorStruct3d {
    float x, y, z;
    bool operator==(const _sVectorStruct3d&) const = default;
};

struct _sVectorStruct4d {
    float x, y, z, w;
    bool operator==(const _sVectorStruct4d&) const = default;
};

struct _sShortVectorStruct2d {
    int16_t x, y;
    bool operator==(const _sShortVectorStruct2d&) const = default;
};

struct _sShortVectorStruct3d {
    int16_t x, y, z;
    int16_t w; ///< Means nothing, but is kept in memory and in files.
    bool operator==(const _sShortVectorStruct3d&) const = default;
};

struct _sShortVectorStruct4d {
    int16_t x, y, z, w;
    bool operator==(const _sShortVectorStruct4d&) const = default;
};

static_assert(sizeof(_sVectorStruct2d) == 8 && sizeof(_sVectorStruct3d) == 12 &&
              sizeof(_sVectorStruct4d) == 16);
static_assert(sizeof(_sShortVectorStruct2d) == 4 && sizeof(_sShortVectorStruct3d) == 8 &&
              sizeof(_sShortVectorStruct4d) == 8);

} // namespace _sSerial
