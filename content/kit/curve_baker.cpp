/*
 * Turns channels of keys or functions into stored curves, by one of two routes. `bake` splits a
 * vector into scalar channels and makes each a spline or a sample per frame, while rotations are
 * first worked out whole for every frame and then split. `track` takes the frames that result and,
 * if the clip is compacted, fits new keys to each component, which `compactCurve` packs into one
 * record or stores one by one. `hide` works earlier, merging visibility into a scale channel that
 * can then be baked like another. The keyed paths need a channel with at least one key.
 */
#include "content/kit/curve_baker.h"

#include <optional>

namespace kit {
namespace {

using ScalarKey = Channel<float>::Key;

// This order is the order of the components in the curves, so baking and fitting must both go
// through this table.
constexpr float _sQuaternion::*kQuaternionParts[] = {&_sQuaternion::x, &_sQuaternion::y,
                                                     &_sQuaternion::z, &_sQuaternion::w};

/// One component of an animated channel.
template <class T, class Part>
Channel<float> project(const Channel<T>& channel, Part part) {
    Channel<float> result(0.0f);
    for (const auto& [frame, value] : channel.keys())
        result.key(frame, part(value));
    // The new function refers to `channel` instead of copying it, so the projection must not
    // outlive the channel that it came from.
    if (channel.function())
        result.sample([&channel, part](float frame) { return part(channel.function()(frame)); });
    // Carrying the interpolation over makes `bake` choose the same kind of curve for each
    // component as the whole channel asks for.
    return result.interpolate(channel.interpolation());
}

template <class T>
T mix(const T& from, const T& to, float t) {
    // A bool has nothing in between, so the earlier value holds until the next key even when the
    // channel is not stepped.
    if constexpr (std::is_same_v<T, bool>)
        return from;
    else if constexpr (std::is_same_v<T, _sQuaternion>)
        return slerp(from, to, t);
    else
        return _sMath::lerp(from, to, t);
}

/// The value at `frame` of keys that are joined by straight lines or by steps.
template <class Key>
auto between(const std::vector<Key>& keys, int frame, bool stepped) {
    // Finds the first key after `frame`, so a key on the frame itself counts as the previous one.
    // Keys must be in order of frame, and there must be at least one. Keys of 0 at frame 0 and 5
    // at frame 10 give t = 0.4 at frame 4, and so 2.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](int f, const Key& key) { return f < key.frame; });
    // Frames before the first key take its value. This must come before the look at `next[-1]`,
    // which would otherwise lie outside the list.
    if (next == keys.begin())
        return next->value;
    const Key& previous = next[-1];
    if (next == keys.end() || stepped)
        return previous.value;
    const float t = static_cast<float>(frame - previous.frame) / (next->frame - previous.frame);
    return mix(previous.value, next->value, t);
}

/// The slope where the segment that starts at `before` meets the one that starts at `after`: a
/// weighted harmonic mean of theirs, which keeps both from overshooting, and flat at a turn.
float slopeAtJoint(const ScalarKey* before, const ScalarKey* after) {
    // Each pointer stands for a key and the one after it. The two pairs need not be neighbours in
    // the list, which lets `spline` join the last segment to the first across the seam of a loop.
    const float spanBefore = before[1].frame - before[0].frame;
    const float spanAfter = after[1].frame - after[0].frame;
    const float slopeBefore = (before[1].value - before[0].value) / spanBefore;
    const float slopeAfter = (after[1].value - after[0].value) / spanAfter;
    // Covers a change of direction and a flat side alike, and keeps the divisions below from
    // meeting a slope of zero.
    if (slopeBefore * slopeAfter <= 0.0f)
        return 0.0f;
    // The shorter segment gets the greater weight. Slopes of 1 and 3 over equal spans of 10 have
    // weights of 30 each and give 60 / (30 + 10) = 1.5; if the second span is 20, the weights are
    // 50 and 40 and the result falls to about 1.42.
    const float weightBefore = spanBefore + 2.0f * spanAfter;
    const float weightAfter = spanAfter + 2.0f * spanBefore;
    return (weightBefore + weightAfter) / (weightBefore / slopeBefore + weightAfter / slopeAfter);
}

/// Every frame of each component of a channel, the frame after the last included.
template <size_t Components>
using Samples = std::array<std::vector<float>, Components>;

template <class Key, size_t Components>
using KeyLists = std::array<std::vector<Key>, Components>;

/// One record for the three components, which must have two keys each to make ranges.
std::optional<oxa::AnimCurveVec3Primitive> pack(const KeyLists<oxa::AnimSplineKey, 3>& keys) {
    oxa::AnimCurveVec3Primitive packed;
    for (const auto& component : keys) {
        // The ends are stored in 16 bits, so the total must fit as well. An empty result is no
        // error: `compactCurve` then stores the components separately.
        if (component.size() < 2 || packed.keys.size() + component.size() > UINT16_MAX)
            return std::nullopt;
        packed.keys.insert(packed.keys.end(), component.begin(), component.end());
    }
    // The ends are running totals, not counts: lists of 4, 2 and 5 keys give 4 and 6, and the
    // third component takes the rest.
    packed.xEnd = uint16_t(keys[0].size());
    packed.yEnd = uint16_t(keys[0].size() + keys[1].size());
    return packed;
}

std::optional<oxa::AnimCurveQuaternionPrimitive>
pack(const KeyLists<oxa::AnimSplineKeyShort, 4>& keys) {
    constexpr size_t kMostKeys = (1u << oxa::AnimCurveQuaternionPrimitive::kCountBits) - 1;
    oxa::AnimCurveQuaternionPrimitive packed;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Only the first three counts are packed into the limited bits, so the fourth list is
        // bound by the total alone.
        if (keys[i].size() < 2 || (i < 3 && keys[i].size() > kMostKeys) ||
            packed.keys.size() + keys[i].size() > UINT16_MAX)
            return std::nullopt;
        packed.keys.insert(packed.keys.end(), keys[i].begin(), keys[i].end());
    }
    packed.packedCounts = oxa::AnimCurveQuaternionPrimitive::packCounts(
        uint32_t(keys[0].size()), uint32_t(keys[1].size()), uint32_t(keys[2].size()));
    return packed;
}

/// The bytes that a key or a sample takes in a file.
template <class T>
constexpr size_t storedSize() {
    if constexpr (std::is_same_v<T, oxa::AnimSplineKey> ||
                  std::is_same_v<T, oxa::AnimSplineKeyShort>)
        return valueTypeOf(peltrano::TypeTag<T>{}).storageSize;
    else
        return sizeof(T);
}

/// Fitted keys: in one record when packed and possible, else a component each, keyed where the
/// keys take fewer bytes than the samples.
template <class Compound, class Keyed, class Plot, size_t Components>
oxa::AnimCurveDelegater compactCurve(const Samples<Components>& samples, float tolerance,
                                     Compaction compaction) {
    using Key = typename decltype(Keyed::keys)::value_type;
    using Sample = typename decltype(Plot::samples)::value_type;
    // Fits every component before choosing a form, because the packed record needs all the lists
    // at once.
    KeyLists<Key, Components> keys;
    for (size_t i = 0; i < Components; ++i)
        keys[i] = fitKeys<Key>(samples[i], tolerance);
    if (compaction == Compaction::PackedKeys) {
        if (const auto packed = pack(keys))
            return *packed;
    }
    Compound compound;
    for (size_t i = 0; i < Components; ++i) {
        // Decided for each component alone, so one curve may mix keys and samples; a tie goes to
        // the samples. If a key took four times the bytes of a sample, 61 samples would give way
        // to 15 keys but not to 16.
        if (keys[i].size() * storedSize<Key>() < samples[i].size() * storedSize<Sample>()) {
            compound.components[i] = Keyed(std::move(keys[i]));
        } else {
            Plot& plot = compound.components[i].template emplace<Plot>();
            for (const float sample : samples[i])
                plot.samples.push_back(oxa::encode<Sample>(sample));
        }
    }
    return compound;
}

} // namespace

template <class T>
std::vector<typename Channel<T>::Key> CurveBaker::closedKeys(const Channel<T>& channel) const {
    auto keys = channel.keys();
    // Only a last key before `frameCount_` calls for a closing one, so calling this on keys that
    // are already closed adds nothing. In a loop of 30 frames, keys at 0 and 15 gain a third at 30
    // with the value of the first.
    if (loops_ && keys.back().frame < frameCount_)
        keys.push_back({frameCount_, keys.front().value});
    return keys;
}

/// The values of the frames 0 to `frameCount_`, smooth keys being taken as linear. The last one is
/// never played, but a plot without it would turn back during the clip's last frame.
template <class T>
std::vector<T> CurveBaker::everyFrame(const Channel<T>& channel) const {
    std::vector<T> values(frameCount_ + 1, channel.constant());
    // A function takes precedence over keys. It is asked for frame `frameCount_` too, and looping
    // does not alter its answer, so a function has to close its own loop.
    if (channel.function()) {
        for (int frame = 0; frame <= frameCount_; ++frame)
            values[frame] = channel.function()(static_cast<float>(frame));
    } else if (channel.isAnimated()) {
        const auto keys = closedKeys(channel);
        for (int frame = 0; frame <= frameCount_; ++frame)
            values[frame] = between(keys, frame, channel.interpolation() == Interpolation::Step);
    }
    return values;
}

oxa::AnimCurveFloatPrimitive CurveBaker::spline(const Channel<float>& channel) const {
    const std::vector<ScalarKey> keys = closedKeys(channel);
    const size_t last = keys.size() - 1;
    const bool smooth = channel.interpolation() == Interpolation::Smooth;
    // The seam can be smooth only if the first key lies on frame 0; with a later one, the curve
    // holds still before it.
    const bool endsMeet = loops_ && keys[0].frame == 0 && last != 0;

    oxa::AnimCurveFloatPrimitive curve;
    for (size_t i = 0; i <= last; ++i) {
        float slope = 0.0f;
        // In a loop both end keys get the same slope, taken across the seam. Keys of 0, 3 and -3
        // at frames 0, 10 and 20, closed with 0 at 30, have segment slopes of 0.3, -0.6 and 0.3:
        // the ends get 0.3 and the inner keys, being turns, 0. Without a loop the ends are flat.
        if (smooth && i != 0 && i != last)
            slope = slopeAtJoint(&keys[i - 1], &keys[i]);
        else if (smooth && endsMeet)
            slope = slopeAtJoint(&keys[last - 1], &keys[0]);
        // A constant last key holds, where any other would lead back to the first.
        const auto attribute =
            smooth && i != last ? oxa::AnimSplineKey::kSPLINE : oxa::AnimSplineKey::kCONSTANT;
        // Frames are held within 16 bits, so a key before frame 0 lands on 0.
        curve.keys.emplace_back(std::clamp(keys[i].frame, 0, UINT16_MAX), keys[i].value, slope,
                                attribute);
    }
    return curve;
}

CurveBaker::Scalar CurveBaker::bake(const Channel<float>& channel) const {
    // The function is tested first because such a channel need not have keys, and `spline` cannot
    // do without them.
    if (channel.function() || channel.interpolation() == Interpolation::Linear)
        return oxa::AnimCurveFloatPlotPrimitive(everyFrame(channel));
    return spline(channel);
}

oxa::AnimCurveVec3Compound CurveBaker::bake(const Channel<_sVector3d>& channel) const {
    oxa::AnimCurveVec3Compound curve;
    for (int i = 0; i < 3; ++i)
        curve.components[i] = bake(project(channel, [i](const _sVector3d& v) { return v[i]; }));
    return curve;
}

// Runs a separate spline through each of the four components. What comes out is not of unit
// length, which `rotations` puts right.
std::vector<_sQuaternion> CurveBaker::smoothRotations(const Channel<_sQuaternion>& channel) const {
    Channel<_sQuaternion> aligned(_sQuaternion::unit);
    _sQuaternion previous = channel.keys().front().value;
    for (const auto& [frame, value] : closedKeys(channel)) {
        // A quaternion and its negative are the same rotation, but splines through the components
        // would swing the long way round between them. Each key therefore takes the sign nearer to
        // the key before: after (0, 0, 0, 1), a key of (0, 0, 0, -1) is negated.
        previous = dot(previous, value) < 0.0f ? -value : value;
        aligned.key(frame, previous);
    }

    std::vector<_sQuaternion> rotations(frameCount_ + 1);
    for (const auto part : kQuaternionParts) {
        const auto curve = spline(project(aligned, [part](const auto& q) { return q.*part; }));
        // Each pass fills one component of every rotation, so the rotations are complete only
        // after the fourth.
        for (int frame = 0; frame <= frameCount_; ++frame)
            curve.calcValue(static_cast<float>(frame), &(rotations[frame].*part));
    }
    return rotations;
}

std::vector<_sQuaternion> CurveBaker::rotations(const Channel<_sQuaternion>& channel) const {
    // Smooth keys need their own path, since `everyFrame` would join them as if they were linear.
    const bool smooth = !channel.function() && channel.interpolation() == Interpolation::Smooth;
    std::vector<_sQuaternion> rotations = smooth ? smoothRotations(channel) : everyFrame(channel);
    for (_sQuaternion& rotation : rotations)
        rotation = rotation.normalized();
    return rotations;
}

oxa::AnimCurveQuaternionCompound CurveBaker::bake(const Channel<_sQuaternion>& channel) const {
    const auto everyRotation = rotations(channel);
    oxa::AnimCurveQuaternionCompound curve;
    for (size_t i = 0; i < curve.components.size(); ++i) {
        auto& plot = curve.components[i].emplace<oxa::AnimCurveShortPlotPrimitive>();
        for (const _sQuaternion& rotation : everyRotation)
            plot.samples.push_back(oxa::encode<int16_t>(rotation.*kQuaternionParts[i]));
    }
    return curve;
}

template <class T>
bool CurveBaker::fits(const Channel<T>& channel) const {
    // From `frameCount_` 1 on there are at least two samples, a start and an end to fit between.
    // Steps stay out because their jumps have to fall exactly on a frame.
    return compaction_ != Compaction::None && frameCount_ >= 1 &&
           channel.interpolation() != Interpolation::Step;
}

// Scalar channels are never fitted, whatever the compaction; this just wraps the curve that `bake`
// chose.
oxa::AnimCurveDelegater CurveBaker::track(const Channel<float>& channel) const {
    return std::visit([](const auto& curve) { return oxa::AnimCurveDelegater(curve); },
                      bake(channel));
}

oxa::AnimCurveDelegater CurveBaker::track(const Channel<_sVector3d>& channel,
                                          float tolerance) const {
    // The samples are read back from the baked curve and not from `everyFrame`, so that smooth
    // keys keep their spline shape in the fitted result.
    const oxa::AnimCurveVec3Compound sampled = bake(channel);
    if (!fits(channel))
        return sampled;
    Samples<3> samples;
    for (int frame = 0; frame <= frameCount_; ++frame) {
        float value[3];
        sampled.calcValue(static_cast<float>(frame), value);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i].push_back(value[i]);
    }
    return compactCurve<oxa::AnimCurveVec3Compound, oxa::AnimCurveFloatPrimitive,
                        oxa::AnimCurveFloatPlotPrimitive>(samples, tolerance, compaction_);
}

oxa::AnimCurveDelegater CurveBaker::track(const Channel<_sQuaternion>& channel,
                                          float tolerance) const {
    if (!fits(channel))
        return bake(channel);
    // Each component is fitted on its own, so neighbouring frames must not flip between the two
    // signs of one rotation.
    Samples<4> samples;
    // Starting from the unit rotation gives the first frame a w that is not negative; each later
    // frame then follows the sign of the one before it.
    _sQuaternion previous = _sQuaternion::unit;
    for (const _sQuaternion& rotation : rotations(channel)) {
        previous = dot(previous, rotation) < 0.0f ? -rotation : rotation;
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i].push_back(previous.*kQuaternionParts[i]);
    }
    return compactCurve<oxa::AnimCurveQuaternionCompound, oxa::AnimCurveShortPrimitive,
                        oxa::AnimCurveShortPlotPrimitive>(samples, tolerance, compaction_);
}

Channel<_sVector3d> CurveBaker::hide(const Channel<_sVector3d>& scale,
                                     const Channel<bool>& visible) const {
    // Constant visibility needs no sampling: the scale passes through with its keys and
    // interpolation, or becomes a constant zero.
    if (!visible.isAnimated())
        return visible.constant() ? scale : Channel<_sVector3d>(_sVector3d::zero);

    const std::vector<bool> shown = everyFrame(visible);
    // The empty curve is a mere placeholder. It is never evaluated, as the loop asks for a value
    // only if the scale is animated.
    const auto curve = scale.isAnimated() ? bake(scale) : oxa::AnimCurveVec3Compound();
    Channel<_sVector3d> result(_sVector3d::zero);
    for (int frame = 0; frame <= frameCount_; ++frame) {
        float v[3] = {scale.constant().x, scale.constant().y, scale.constant().z};
        if (scale.isAnimated())
            curve.calcValue(static_cast<float>(frame), v);
        const _sVector3d value = shown[frame] ? _sVector3d(v[0], v[1], v[2]) : _sVector3d::zero;
        // A key is written only where the value changes; frame 0 is tested first because there is
        // no last key yet. A constant scale of one that is hidden on frames 5 to 9 gives keys at
        // 0, 5 and 10.
        if (frame == 0 || value != result.keys().back().value)
            result.key(frame, value);
    }
    // Each value must hold until the next key, or a bone would shrink gradually towards the frame
    // where it vanishes. Being stepped, the result is also left unfitted by `track`.
    return result.step();
}

} // namespace kit
