#pragma once

#include "anim/animators/animator.h"

#include <memory>

class _sCamera;

namespace oxa {

class CameraProperty;

/// Drives an engine camera from a camera record. Also serves to follow a route stored as one.
class CameraAnimator : public Animator {
public:
    /// With a null record or camera the animator does nothing.
    CameraAnimator(const CameraProperty* property, _sCamera* camera)
        : property_(property), camera_(camera) {}

    /// Sets eye, up, target, direction, projection and view; aspect ratio, near and far stay.
    /// While the eye is on the target, direction and view stay as they were.
    void update(float frame) override;
    bool hasAnim() const override;

    std::unique_ptr<CameraAnimator> clone() const {
        return std::make_unique<CameraAnimator>(*this);
    }

private:
    const CameraProperty* property_;
    _sCamera* camera_;
};

} // namespace oxa
