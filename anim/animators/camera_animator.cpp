/*
 * Samples a camera record at one frame into an engine camera, then derives the view direction from
 * the new eye and target.
 */
#include "anim/animators/camera_animator.h"

#include "anim/records/camera_property.h"
#include "engine/render/scene/camera.h"

namespace oxa {

void CameraAnimator::update(float frame) {
    if (!property_ || !camera_)
        return;
    camera_->vEye = property_->calcPosition(frame);
    camera_->vUp = property_->calcUpVector(frame);
    camera_->vTarget = property_->calcTarget(frame);
    camera_->setPerspective(property_->calcFovY(frame), camera_->fAspect, camera_->fNear,
                            camera_->fFar);

    const _sVector3d sightLine = camera_->vTarget - camera_->vEye;
    const float length = sightLine.length();
    // Dividing by a zero length would give an invalid direction, so the view is rebuilt only for a
    // real sight line.
    if (length > 0.0f) {
        camera_->vDirection = sightLine / length;
        camera_->setLookAt();
    }
}

bool CameraAnimator::hasAnim() const {
    return property_ && property_->hasAnim();
}

} // namespace oxa
