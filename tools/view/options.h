#pragma once

#include "engine/math/vector3.h"

#include <optional>
#include <string>
#include <vector>

namespace view {

extern const char* const kUsage;

/// The command line, as `kUsage` explains it.
struct Options {
    std::string output;
    std::vector<std::string> patterns;
    std::vector<std::string> clips;
    std::string course;
    std::string only;
    std::vector<int> trunks;
    std::vector<int> branches;
    float time = 0;
    int frames = 5;
    int views = 1;
    int size = 0;
    int columns = 0;
    float yaw = 35;
    float pitch = 18;
    float zoom = 1;
    float height = 0;
    std::optional<_sVector3d> eye;
    _sVector3d target;
    bool together = false;
    bool mirror = false;

    /// Nothing for a command line that makes no sense.
    static std::optional<Options> parse(int argc, const char* const* argv);
};

} // namespace view
