#pragma once

#include "engine/math/quaternion.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace kit {

enum class Interpolation {
    Smooth, ///< A spline through the keys that never overshoots them.
    Linear, ///< Straight from key to key; rotations turn at a steady rate.
    Step,   ///< Each key holds until the next.
};

/// One animatable value of a clip: a constant, keys, or a function of the frame.
///
///     arm.translation = {0, 1.4f, 0};
///     arm.rotation.key(0, down).key(10, up).key(20, down);
///     arm.scale.sample([](float frame) { return _sVector3d::one * (1 + frame / 30); });
template <class T>
class Channel {
public:
    struct Key {
        int frame;
        T value;
    };

    explicit Channel(const T& constant) : constant_(constant) {}

    /// Makes the channel a constant.
    Channel& operator=(const T& constant) { return *this = Channel(constant); }

    /// Adds or replaces a key; any order will do. The first and last keys hold outside their span.
    Channel& key(int frame, const T& value) {
        const auto at = std::lower_bound(keys_.begin(), keys_.end(), frame,
                                         [](const Key& key, int f) { return key.frame < f; });
        if (at != keys_.end() && at->frame == frame)
            at->value = value;
        else
            keys_.insert(at, {frame, value});
        return *this;
    }

    /// How the keys are joined; smooth unless told otherwise.
    Channel& linear() { return interpolate(Interpolation::Linear); }
    Channel& step() { return interpolate(Interpolation::Step); }
    Channel& interpolate(Interpolation interpolation) {
        interpolation_ = interpolation;
        return *this;
    }

    /// Takes the value of every whole frame from `valueAt`, in place of keys. It is called when the
    /// clip is built, so what it captures must live until then.
    Channel& sample(std::function<T(float frame)> valueAt) {
        function_ = std::move(valueAt);
        return *this;
    }

    bool isAnimated() const { return function_ || !keys_.empty(); }
    const T& constant() const { return constant_; }
    const std::vector<Key>& keys() const { return keys_; }
    Interpolation interpolation() const { return interpolation_; }
    const std::function<T(float)>& function() const { return function_; }

private:
    T constant_;
    std::vector<Key> keys_;
    Interpolation interpolation_ = Interpolation::Smooth;
    std::function<T(float)> function_;
};

} // namespace kit
