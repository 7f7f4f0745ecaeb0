/*
 * Registers the fields of the scalar parameters and of their named sets with `Liboxa`.
 */
#include "anim/records/custom_parameter.h"

#include "anim/library.h"
#include "foundation/object/reflect.h"

namespace oxa {

// Only the default is listed, since the parameter's name is inherited.
PELTRANO_DEFINE_CLASS(oxa::CustomParameter, Liboxa) {
    PELTRANO_FIELD(_defaultValue);
}

PELTRANO_DEFINE_CLASS(oxa::CustomParameterSetProperty, Liboxa) {
    PELTRANO_FIELD(_name);
    PELTRANO_FIELD(_customParameterVector);
}

} // namespace oxa
