#pragma once

#include <map>
#include <string>

namespace kit::fx {
class EffectFile;
}

// Two effect files hold displays of many parts of the game. Each topic adds its own trunks and
// text tables to them, from a file of its own:
//
//     HVZ_GAME_DISPLAYS(bossMeter) {
//         file.screen(game_trunk::kLifeFrame).panel(...);
//     }

namespace content {

/// By name, so that they run in the same order in every build.
using DisplayMakers = std::map<std::string, void (*)(kit::fx::EffectFile& file)>;

inline DisplayMakers& gameDisplays() {
    static DisplayMakers makers;
    return makers;
}

inline DisplayMakers& systemDisplays() {
    static DisplayMakers makers;
    return makers;
}

} // namespace content

#define HVZ_DISPLAYS_IN(makers, name)                                                              \
    static void name##Displays(::kit::fx::EffectFile& file);                                       \
    [[maybe_unused]] static const bool name##AreListed =                                           \
        ::content::makers().emplace(#name, name##Displays).second;                                 \
    static void name##Displays(::kit::fx::EffectFile& file)

/// Each begins a function, whose parameter is `file`: "ok_game.fdr" or "ok_system.fdr".
#define HVZ_GAME_DISPLAYS(name) HVZ_DISPLAYS_IN(gameDisplays, name)
#define HVZ_SYSTEM_DISPLAYS(name) HVZ_DISPLAYS_IN(systemDisplays, name)
