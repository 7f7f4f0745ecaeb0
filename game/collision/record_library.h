#pragma once

#include "foundation/object/library.h"

namespace HVZPlt {

/// The type library of the game's own records. Its files are plain ".pbo" object files.
class LibHVZPlt : public peltrano::Library<LibHVZPlt> {
public:
    LibHVZPlt() : Library("HVZPlt", 1000) {}
};

} // namespace HVZPlt
