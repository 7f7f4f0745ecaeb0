#pragma once

#include "foundation/platform.h"

#include <cstdlib>
#include <string>

namespace kit {

/// Ends the program with a message when a builder is asked for something that makes no valid file.
inline void require(bool holds, const std::string& name, const char* what) {
    if (!holds) {
        kiv::Platform::refuse("builder: \"%s\" %s\n", name.c_str(), what);
        std::abort();
    }
}

} // namespace kit
