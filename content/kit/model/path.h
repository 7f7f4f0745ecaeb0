#pragma once

#include "content/kit/basics.h"

#include <vector>

namespace kit {

/// A smooth curve through points, measured by length: a road, a river, a flight, a vine.
class Path {
public:
    /// Takes two points or more. A closed path runs on from the last to the first.
    Path(const std::vector<Vec3>& points, bool closed = false);

    float length() const { return distances_.back(); }
    /// The point `distance` units from the start. Beyond its ends an open path goes straight on,
    /// and a closed one goes round again.
    Vec3 at(float distance) const;
    /// The unit vector of travel there.
    Vec3 direction(float distance) const;
    /// A frame at that point whose z axis is the direction and whose x axis is level, to the left.
    Matrix frame(float distance) const;
    /// The point `left` units to the left of the path there and `up` units above it.
    Vec3 beside(float distance, float left, float up = 0) const;
    /// How far from the start the path comes nearest to `point`, seen from above.
    float nearest(const Vec3& point) const;

private:
    std::vector<Vec3> samples_;
    std::vector<float> distances_;
    bool closed_;
};

} // namespace kit
