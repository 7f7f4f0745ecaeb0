#pragma once

#include "engine/math/vector3.h"

#include <cstdint>
#include <vector>

namespace oxa {

/// Offsets added to the animated translation of a skeleton's nodes.
struct SkeletonFilter {
    /// By a node's number in its tree.
    std::vector<_sVector3d> offsets;

    /// Zero for a node beyond the table.
    _sVector3d offsetOf(uint32_t nodeIndex) const {
        return nodeIndex < offsets.size() ? offsets[nodeIndex] : _sVector3d::zero;
    }
};

} // namespace oxa
