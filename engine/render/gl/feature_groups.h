#pragma once

#include "engine/render/gl/extensions.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace zn {

/// A feature of OpenGL. It is available when the implementation advertises it, by an extension name
/// or by its version, and has all its entry points.
struct FeatureGroup {
    static constexpr int32_t kNeverCore = INT32_MAX;

    bool glh_helper::*flag;
    const char* word;
    std::string_view extensions[2]; ///< either will do
    int32_t coreSince = kNeverCore; ///< as GlDescription::version
    std::string_view entryPoints;   ///< separated by blanks
};

/// Every feature that the engine asks about.
std::span<const FeatureGroup> featureGroups();

} // namespace zn
