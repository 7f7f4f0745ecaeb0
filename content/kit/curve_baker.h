#pragma once

#include "anim/curves/curve_primitive.h"
#include "content/kit/channel.h"
#include "content/kit/motion/key_fitting.h"

namespace kit {

/// Turns the animated channels of one clip into the curves that an animation file can hold.
class CurveBaker {
public:
    using Scalar = std::variant<oxa::AnimCurveFloatPrimitive, oxa::AnimCurveFloatPlotPrimitive>;

    CurveBaker(int frameCount, bool loops, Compaction compaction = Compaction::None)
        : frameCount_(frameCount), loops_(loops), compaction_(compaction) {}

    /// Smooth and stepped keys stay keys. A key has one slope for both sides and so cannot make a
    /// corner: linear keys, like functions, become a sample per frame.
    Scalar bake(const Channel<float>& channel) const;
    oxa::AnimCurveVec3Compound bake(const Channel<_sVector3d>& channel) const;
    /// Always a unit quaternion per frame, because playback does not normalise.
    oxa::AnimCurveQuaternionCompound bake(const Channel<_sQuaternion>& channel) const;

    /// The curve of a compact track. Without compaction, or for a step or a clip of one frame,
    /// that of `bake`; otherwise fitted keys within `tolerance` of every frame, in the units of
    /// the channel (a rotation's in those of its components).
    oxa::AnimCurveDelegater track(const Channel<float>& channel) const;
    oxa::AnimCurveDelegater track(const Channel<_sVector3d>& channel, float tolerance) const;
    oxa::AnimCurveDelegater track(const Channel<_sQuaternion>& channel, float tolerance) const;

    /// `scale` on the frames that are `visible`, and zero on the others.
    Channel<_sVector3d> hide(const Channel<_sVector3d>& scale, const Channel<bool>& visible) const;

private:
    template <class T>
    std::vector<typename Channel<T>::Key> closedKeys(const Channel<T>& channel) const;
    template <class T>
    std::vector<T> everyFrame(const Channel<T>& channel) const;

    oxa::AnimCurveFloatPrimitive spline(const Channel<float>& channel) const;
    std::vector<_sQuaternion> smoothRotations(const Channel<_sQuaternion>& channel) const;
    std::vector<_sQuaternion> rotations(const Channel<_sQuaternion>& channel) const;
    template <class T>
    bool fits(const Channel<T>& channel) const;

    int frameCount_;
    bool loops_;
    Compaction compaction_;
};

} // namespace kit
