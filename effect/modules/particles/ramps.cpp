/*
 * Turns lists of keys into a colour or a scale for a given age. `ColorRamp` walks its keys anew on
 * each call and mixes the two around the time. `ScaleRamp` prepares a line or a spline in
 * `_CreateSplineObject`, which has to run before `at` is asked.
 */
#include "effect/modules/particles/ramps.h"

#include "effect/modules/geometry.h"

namespace fdm {

ColorRamp::ColorRamp(const FdkKeys<ColorKey>& keys) : keys_(keys) {
    for (const ColorKey& key : keys) {
        sound_ &= key.duration >= 0;
        length_ += key.duration;
    }
}

// From the second key on, a duration is the time taken to reach that key from the one before. With
// durations 5, 10 and 20, time 15 passes key 1 with 5 left and gives a quarter of the way to key
// 2.
TkColorReal ColorRamp::at(float time) const {
    const TkColorReal* before = &first();
    for (uint32_t i = 1; i < keys_.size(); ++i) {
        const ColorKey& key = keys_[i];
        if (time < key.duration) {
            return _sMath::lerp(*before, key.color, time / key.duration);
        }
        time -= key.duration;
        before = &key.color;
    }
    return *before;
}

void ScaleRamp::_CreateSplineObject(const FdkKeys<ScaleKey>& keys) {
    if (keys.size() == 2) {
        const ScaleKey& end = keys[1];
        length_ = keys[0].duration + end.duration;
        start_ = {keys[0].x, keys[0].y};
        slope_ = end.duration != 0 ? (_sVector2d(end.x, end.y) - start_) / end.duration
                                   : _sVector2d::zero;
        return;
    }
    std::vector<WdInterpolationKBSpline::Key> points;
    points.reserve(keys.size());
    length_ = 0;
    for (const ScaleKey& key : keys) {
        length_ += key.duration;
        points.push_back(splineKey(length_, {key.x, key.y, 0}, key.shape));
    }
    spline_.Create(points.data(), keys.size());
}

_sVector2d ScaleRamp::at(float time) const {
    if (spline_.GetState() == 0) {
        return _GetLinearScale(time);
    }
    const Vec3 point = spline_.positionAt(time);
    return {point.x, point.y};
}

} // namespace fdm
