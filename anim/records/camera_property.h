#pragma once

#include "anim/records/scene_element_property.h"

namespace oxa {

/// The motion of one camera, or a route stored as one. `CameraAnimator` applies it.
class CameraProperty : public SceneElementProperty {
    PELTRANO_CLASS(CameraProperty, SceneElementProperty);

public:
    /// The first curve slot of each channel.
    enum Slot : size_t {
        kPositionSlot = 0,
        kUpSlot = 3,
        kTargetSlot = 6,
        kFovYSlot = 9,
        kSlotCount
    };

    _sVector3d calcPosition(float frame) const { return valueOf(kPositionSlot, frame, _position); }
    _sVector3d calcUpVector(float frame) const { return valueOf(kUpSlot, frame, _upVector); }
    _sVector3d calcTarget(float frame) const { return valueOf(kTargetSlot, frame, _target); }
    float calcFovY(float frame) const { return valueOf(kFovYSlot, frame, _fovY); }

    _sVector3d _position;
    _sVector3d _upVector;
    _sVector3d _target;
    float _fovY = 0.0f; ///< The vertical field of view, in radians.
};

} // namespace oxa
