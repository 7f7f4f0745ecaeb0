#pragma once

#include "anim/animators/animator.h"
#include "engine/math/quaternion.h"

class _sSceneNode;

namespace oxa {

struct SkeletonFilter;

/// A node's transform relative to its parent: scale first, then rotation, then translation.
struct NodePose {
    _sVector3d translation;
    _sQuaternion rotation;
    _sVector3d scale;
};

/// Writes the local matrix of one node from a node record of either form. `swapLR` mirrors the
/// record across the XY plane and turns a root to face the same way again. `filter` may be null.
template <class Record>
class NodeAnimator : public Animator {
public:
    NodeAnimator(const Record* record, _sSceneNode* node) : record_(record), node_(node) {}

    void update(float frame) override { update(frame, false, nullptr); }
    virtual void update(float frame, bool swapLR, const SkeletonFilter* filter);
    /// Gives the node this pose; the rotation is not normalised.
    void update(const _sVector3d& translation, const _sQuaternion& rotation,
                const _sVector3d& scale);
    bool hasAnim() const override;

    /// The pose that `update` would write.
    NodePose poseAt(float frame, bool swapLR, const SkeletonFilter* filter) const;

    /// Each mixes this record's value at `frame` into `running`: a rate of 0 keeps it, 1 replaces
    /// it, and other rates interpolate or extrapolate.
    void calcTranslation(_sVector3d& running, float frame, float rate, bool swapLR,
                         const SkeletonFilter* filter) const;
    void calcQuaternion(_sQuaternion& running, float frame, float rate, bool swapLR) const;
    void calcScale(_sVector3d& running, float frame, float rate) const;

    _sSceneNode* getNode() const { return node_; }

protected:
    const Record* getRecord() const { return record_; }
    _sQuaternion rotationAt(float frame, bool swapLR) const;

private:
    _sVector3d translationAt(float frame, bool swapLR, const SkeletonFilter* filter) const;
    _sVector3d scaleAt(float frame) const;

    const Record* record_;
    _sSceneNode* node_;
};

/// Spherical interpolation from `b` at t = 0 to `a` at t = 1 along whichever arc their signs give.
/// The two must not be parallel.
_sQuaternion slerp_no_invert(const _sQuaternion& a, const _sQuaternion& b, float t);

} // namespace oxa
