/*
 * Registers the font library through an object built during static initialisation.
 */
#include "engine/font/font_def.h"

#include "foundation/object/self_register.h"

namespace _sFontDef {
namespace {

const peltrano::SelfRegister Lib_sFontDefRegister(Lib_sFontDef::registerLibrary);

} // namespace
} // namespace _sFontDef
