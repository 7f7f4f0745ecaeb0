#pragma once

#include "anim/records/compact_track.h"
#include "engine/math/quaternion.h"

#include <array>

namespace oxa {

struct SkeletonFilter;

/// The motion of one node in compact form. `swapLR` mirrors a result across the XY plane.
class SceneNodePropertyPrimitive : public CompactTrack {
public:
    enum Channel : uint16_t { kTranslation = 1, kRotation = 2, kScale = 4 };

    void calcTranslation(_sVector3d& out, float frame, bool swapLR) const;
    /// The same plus the filter's offset for the node.
    void calcTranslation(_sVector3d& out, float frame, const SkeletonFilter* filter,
                         uint32_t nodeIndex, bool swapLR) const;
    /// Between whole frames, the blend of the two around `frame`. Not normalised.
    void calcQuaternion(_sQuaternion& out, float frame, bool swapLR) const;
    void calcScale(_sVector3d& out, float frame) const;

    SceneNodePropertyPrimitive& setHasTranslationAnim(bool on) { return with(kTranslation, on); }
    SceneNodePropertyPrimitive& setHasQuaternionAnim(bool on) { return with(kRotation, on); }
    SceneNodePropertyPrimitive& setHasScaleAnim(bool on) { return with(kScale, on); }

    /// The constant rotation, which is kept to 16 bits a component.
    _sQuaternion getRotation() const;
    void setRotation(const _sQuaternion& rotation);

    void write(peltrano::PrimitiveOperator& out) const;
    void read(peltrano::PrimitiveOperator& in);

    // The constants.
    _sVector3d translation;
    _sVector3d scale;
    std::array<int16_t, 4> rotationCodes = {};

private:
    SceneNodePropertyPrimitive& with(Channel channel, bool on) {
        setFlag(channel, on);
        return *this;
    }
};

PELTRANO_VALUE(oxa::SceneNodePropertyPrimitive, 0);

} // namespace oxa
