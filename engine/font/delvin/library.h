#pragma once

#include "foundation/object/library.h"

namespace delvin {

/// The type library of font files: "dfo", and "dfz" with LZW packing.
class Libdelvin : public peltrano::Library<Libdelvin> {
public:
    static constexpr int32_t kVersion = 0x20051031;
    static constexpr int32_t kOldestVersion = 0x20050323;

    Libdelvin() : Library("delvin", kVersion, {{"dfo"}, {"dfz", peltrano::Extension::Lzw}}) {}

    bool testVersion(int version) const override {
        return version >= kOldestVersion && version <= kVersion;
    }
};

} // namespace delvin
