#pragma once

#include "foundation/object/library.h"

namespace oxa {

/// The type library of everything that an animation file holds. The files' extension is bound by
/// `AnimDatabase::initialize`.
class Liboxa : public peltrano::Library<Liboxa> {
public:
    static constexpr int32_t kVersion = 1002;
    static constexpr int32_t kOldestVersion = 1001;

    Liboxa() : Library("oxa", kVersion) {}

    bool testVersion(int version) const override {
        return version >= kOldestVersion && version <= kVersion;
    }
};

} // namespace oxa
