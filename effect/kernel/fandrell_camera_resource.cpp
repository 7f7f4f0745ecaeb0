/*
 * Registers the camera's fields with the reflection macros, listing the width and height before
 * the perspective flag although the class declares that flag first, so the two orders differ.
 */
#include "effect/kernel/fandrell_camera_resource.h"

#include "engine/records/math_fields.h"
#include "foundation/object/reflect.h"

namespace fandrell_kiv {

PELTRANO_DEFINE_CLASS(fandrell_kiv::FandrellCameraResource, Libfandrell_kiv) {
    PELTRANO_FIELD(_cameraID);
    PELTRANO_FIELD(_position);
    PELTRANO_FIELD(_target);
    PELTRANO_FIELD(_upVector);
    PELTRANO_FIELD(_fFovY);
    PELTRANO_FIELD(_fAspect);
    PELTRANO_FIELD(_fNear);
    PELTRANO_FIELD(_fFar);
    PELTRANO_FIELD(_width);
    PELTRANO_FIELD(_height);
    PELTRANO_FIELD(_bPerspective);
}

} // namespace fandrell_kiv
