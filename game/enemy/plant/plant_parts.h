#pragma once

#include "engine/math/vector3.h"
#include "game/object/sequence_tables.h"

#include <span>
#include <string_view>

/// Whether either player is in play.
bool plantAnyPlayerInPlay();
/// Whether both are.
bool plantBothPlayersInPlay();
/// The middle of the window, in pixels from its top left corner.
_sVector3d plantScreenCentre();

/// Whether each animation file is its short name between a prefix and ".oxa": the first
/// `firstCount` files take `firstPrefix`, the others `restPrefix`. The short names end with
/// "END" after the last file.
constexpr bool plantAnimationsFollowShortNames(std::span<const SAnimationTable> files,
                                               std::span<const char* const> names,
                                               std::string_view firstPrefix, size_t firstCount,
                                               std::string_view restPrefix) {
    if (names.size() != files.size() + 1 || std::string_view(names.back()) != "END")
        return false;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string_view prefix = i < firstCount ? firstPrefix : restPrefix;
        const std::string_view name = names[i];
        const std::string_view file = files[i].file;
        if (file.size() != prefix.size() + name.size() + 4 || !file.starts_with(prefix) ||
            file.substr(prefix.size(), name.size()) != name || !file.ends_with(".oxa"))
            return false;
    }
    return true;
}
