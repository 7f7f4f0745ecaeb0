/*
 * Lists for reflection the fields that describe one draw call: the kind of primitive, the range of
 * indices and the vertices that it spans.
 */
#include "engine/database/primitive_list.h"

#include "engine/records/library.h"
#include "foundation/object/reflect.h"

namespace _sSerial {

PELTRANO_DEFINE_CLASS(_sSerial::_sPrimitiveList, Lib_sSerial) {
    PELTRANO_OPTIONAL_FIELD(primitiveType);
    PELTRANO_OPTIONAL_FIELD(primitiveNumber);
    PELTRANO_OPTIONAL_FIELD(indexStart);
    PELTRANO_OPTIONAL_FIELD(indexNumber);
    PELTRANO_OPTIONAL_FIELD(startNumber);
    PELTRANO_OPTIONAL_FIELD(endNumber);
    PELTRANO_OPTIONAL_FIELD(vertexNumber);
}

} // namespace _sSerial
