/*
 * Lists a shape's two links as stored fields, with the headers that complete their types.
 */
#include "engine/records/shape.h"

#include "engine/database/display_list.h"
#include "engine/records/library.h"
#include "engine/records/state.h"
#include "foundation/object/reflect.h"

namespace _sSerial {

PELTRANO_DEFINE_CLASS(_sSerial::_sShape, Lib_sSerial) {
    PELTRANO_FIELD(state);
    PELTRANO_FIELD(displayList);
}

} // namespace _sSerial
