#pragma once

#include <cstdint>

/// A game plays 1, then 2 and 3 in either order, then 5 and 6. Nothing starts stages 0 and 4.
enum StageNumber : int32_t {
    kStage0 = 0,
    kStage1 = 1, ///< Forest.
    kStage2 = 2, ///< River.
    kStage3 = 3, ///< Cave and valley.
    kStage4 = 4,
    kStage5 = 5, ///< Village and ruin.
    kStage6 = 6, ///< Ocean.
};

inline constexpr int32_t kStageCount = 7;
inline constexpr int32_t kLastStage = kStage6;

constexpr bool isPlayableStage(int32_t stage) {
    return stage >= kStage1 && stage <= kLastStage && stage != kStage4;
}

/// The one name by which every screen calls a stage: its title, the stage select, the loading
/// screen and the boards. Empty for those that are never played.
constexpr const char* stageName(int32_t stage) {
    constexpr const char* kNames[kStageCount] = {"", "FOREST", "RIVER", "CAVE",
                                                 "", "PARK",   "OCEAN"};
    return isPlayableStage(stage) ? kNames[stage] : "";
}
