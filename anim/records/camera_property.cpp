/*
 * Registers with `Liboxa` the four values that the camera's calc methods pass to `valueOf` beside
 * their curve slots.
 */
#include "anim/records/camera_property.h"

#include "anim/library.h"
#include "engine/records/math_fields.h"
#include "foundation/object/reflect.h"

namespace oxa {

PELTRANO_DEFINE_CLASS(oxa::CameraProperty, Liboxa) {
    PELTRANO_FIELD(_position);
    PELTRANO_FIELD(_upVector);
    PELTRANO_FIELD(_target);
    PELTRANO_FIELD(_fovY);
}

} // namespace oxa
