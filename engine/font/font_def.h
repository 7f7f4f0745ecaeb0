#pragma once

#include "foundation/object/library.h"

namespace _sFontDef {

/// The type library of the font layer's value types. It has no classes and binds no extension.
class Lib_sFontDef : public peltrano::Library<Lib_sFontDef> {
public:
    Lib_sFontDef() : Library("_sFontDef", 0) {}
};

} // namespace _sFontDef
