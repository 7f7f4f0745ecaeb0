/*
 * Registers the font type library during static initialization, through a file-local object.
 */
#include "engine/font/delvin/library.h"

#include "foundation/object/self_register.h"

namespace delvin {
namespace {

const peltrano::SelfRegister LibdelvinRegister(Libdelvin::registerLibrary);

} // namespace
} // namespace delvin
