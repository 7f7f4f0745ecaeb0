/*
 * Lists the stored fields of a bone for the type library. The included headers supply what the
 * list needs: the stream operators of the matrices, vectors and quaternion, and the shape header
 * type that the bone's own header only declares.
 */
#include "engine/records/bone.h"

#include "engine/database/shape_header.h"
#include "engine/records/library.h"
#include "engine/records/math_fields.h"
#include "foundation/object/reflect.h"

namespace _sSerial {

PELTRANO_DEFINE_CLASS(_sSerial::_sBone, Lib_sSerial) {
    // The only field here that isn't marked optional.
    PELTRANO_FIELD(shapeHeader);
    PELTRANO_OPTIONAL_FIELD(parentName);
    PELTRANO_OPTIONAL_FIELD(vertexBlendTarget);
    PELTRANO_OPTIONAL_FIELD(mtxLocal);
    PELTRANO_OPTIONAL_FIELD(mtxDefault);
    PELTRANO_OPTIONAL_FIELD(parentIndex);
    PELTRANO_OPTIONAL_FIELD(blendIndex);
    PELTRANO_OPTIONAL_FIELD(shapeHeaderIndex);
    PELTRANO_OPTIONAL_FIELD(isInstance);
    PELTRANO_OPTIONAL_FIELD(parent);
    PELTRANO_OPTIONAL_FIELD(child);
    PELTRANO_OPTIONAL_FIELD(sibling);
    PELTRANO_OPTIONAL_FIELD(userParameter);
    PELTRANO_OPTIONAL_FIELD(scale);
    PELTRANO_OPTIONAL_FIELD(rotation);
    PELTRANO_OPTIONAL_FIELD(quaternion);
    PELTRANO_OPTIONAL_FIELD(translation);
}

} // namespace _sSerial
