/*
 * Lists both names of a resource as optional stored fields in the type library.
 */
#include "engine/records/resource.h"

#include "engine/records/library.h"
#include "foundation/object/reflect.h"

namespace _sSerial {

PELTRANO_DEFINE_CLASS(_sSerial::_sResource, Lib_sSerial) {
    PELTRANO_OPTIONAL_FIELD(name);
    PELTRANO_OPTIONAL_FIELD(fullName);
}

} // namespace _sSerial
