#pragma once

#include "foundation/object/library.h"

namespace _sSerial {

/// The type library of everything that a scene file holds. It binds the scene files' extensions.
class Lib_sSerial : public peltrano::Library<Lib_sSerial> {
public:
    static constexpr int32_t kVersion = 0x20050222;

    Lib_sSerial()
        : Library("_sSerial", kVersion, {{"zfo"}, {"zfs"}, {"zfz", peltrano::Extension::Lzw}}) {}
};

} // namespace _sSerial
