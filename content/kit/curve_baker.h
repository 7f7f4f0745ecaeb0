#pragma once

#include "anim/curves/curve_primitive.h"
#include "content/kit/channel.h"

namespace kit {

/// Turns the animated channels of one clip into the curves that an animation file can hold.
class CurveBaker {
public:
    using Scalar = std::variant<oxa::AnimCurveFloatPrimitive, oxa::AnimCurveFloatPlotPrimitive>;

    CurveBaker(int frameCount, bool loops) : frameCount_(frameCount), loops_(loops) {}

    /// Smooth and stepped keys stay keys. A key has one slope for both sides and so cannot make a
    /// corner: linear keys, like functions, become a sample per frame.
    Scalar bake(const Channel<float>& channel) const;
    oxa::AnimCurveVec3Compound bake(const Channel<_sVector3d>& channel) const;
    /// Always a unit quaternion per frame, because playback does not normalise.
    oxa::AnimCurveQuaternionCompound bake(const Channel<_sQuaternion>& channel) const;

    /// `scale` on the frames that are `visible`, and zero on the others.
    Channel<_sVector3d> hide(const Channel<_sVector3d>& scale, const Channel<bool>& visible) const;

private:
    template <class T>
    std::vector<typename Channel<T>::Key> closedKeys(const Channel<T>& channel) const;
    template <class T>
    std::vector<T> everyFrame(const Channel<T>& channel) const;

    oxa::AnimCurveFloatPrimitive spline(const Channel<float>& channel) const;
    std::vector<_sQuaternion> smoothRotations(const Channel<_sQuaternion>& channel) const;

    int frameCount_;
    bool loops_;
};

} // namespace kit
