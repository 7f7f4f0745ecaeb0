#include "engine/records/shape.h"

#include "engine/records/library.h"
#include "engine/records/state.h"
#include "foundation/object/reflect.h"

namespace _sSerial {

PELTRANO_DEFINE_CLASS(_sSerial::_sShape, Lib_sSerial) {
    PELTRANO_FIELD(state);
}

} // namespace _sSerial
