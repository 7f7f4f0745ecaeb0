#pragma once

#include "anim/curves/curve_primitive.h"

#include <vector>

namespace kit {

/// How a clip stores the channels of its bones and colours that change every frame.
enum class Compaction {
    /// A sample per frame: exact, and the largest.
    None,
    /// A few keys fitted to the frames, each component keyed on its own, or sampled where that
    /// takes fewer bytes.
    Keys,
    /// The same keys with all the components of a vector or a rotation in one record: the
    /// smallest, for the clips of enemies that come in numbers.
    PackedKeys,
};

/// Keys on whole frames whose curve, as the animation library evaluates it, passes within
/// `tolerance` of every sample, sample k being the value at frame k. The first key is on frame 0
/// and the last, which holds, on the last sample's frame. `Key` is `oxa::AnimSplineKey`, or
/// `oxa::AnimSplineKeyShort` for samples from -1 to 1.
template <class Key>
std::vector<Key> fitKeys(const std::vector<float>& samples, float tolerance);

extern template std::vector<oxa::AnimSplineKey> fitKeys(const std::vector<float>&, float);
extern template std::vector<oxa::AnimSplineKeyShort> fitKeys(const std::vector<float>&, float);

} // namespace kit
