#pragma once

#include "engine/math/matrix.h"

#include <array>
#include <span>
#include <vector>

/// Whether a value is too small to divide by.
inline bool isAlmostZero(float value) {
    return std::abs(value) < 0x1p-69f;
}

/// What a projection matrix lets through.
struct hvzFrustum {
    /// A corner whose planes do not meet keeps its value.
    void set(const _sMatrix44& m);

    /// Right, left, top, bottom, far and near, with unit normals that point inwards.
    std::array<_sVector4d, 6> planes;
    /// Bit 0 of the index: far; bit 1: bottom; bit 2: right.
    std::array<_sVector3d, 8> corners;
};

/// Eight corners, in any order.
struct hvzBox {
    void transform(const _sMatrix34& m);

    std::array<_sVector3d, 8> corners;
};

/// Starts empty.
struct hvzBoundingBox {
    void add(const _sVector3d& point) {
        min = componentMin(min, point);
        max = componentMax(max, point);
    }
    void add(const hvzBox& box);
    _sVector3d size() const { return max - min; }
    hvzBox toBox() const;

    /// Tries the faces in the order -x, +x, -y, +y, -z, +z and takes the first that the ray hits,
    /// which from outside need not be the nearest. An origin in the plane of a face is a hit that
    /// leaves `*t` as it stands.
    bool Intersect(float* t, const _sVector3d* origin, const _sVector3d* dir) const;

    _sVector3d min{1e33f, 1e33f, 1e33f};
    _sVector3d max{-1e33f, -1e33f, -1e33f};
};

/// The bounds of `in` under the affine part of `m`. `out` may be `in`.
void XFormBoundingBox(hvzBoundingBox* out, const hvzBoundingBox* in, const _sMatrix44* m);

/// Allocates only when it is made.
class hvzBoxList {
public:
    explicit hvzBoxList(int32_t capacity);

    /// Appends a copy, unless the list is full.
    void set(const hvzBox* box);
    void clean();
    std::span<const hvzBox> boxes() const { return {boxes_.data(), count_}; }

private:
    size_t count_ = 0;
    std::vector<hvzBox> boxes_;
};
