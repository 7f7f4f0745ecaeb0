#pragma once

#include "game/enemy/enemy_kind.h"
#include "game/stage/area.h"

#include <deque>

/// All that the code knows of one stage. A `StageBuilder` writes it.
struct StageDefinition {
    /// Selects points of the arrangement by a part of their names.
    struct ArrangeKey {
        std::string key = "none data";
        int32_t value = -1; ///< What it means is up to the enemy.
    };
    struct Preload {
        int32_t event;
        std::string pattern;
        bool takesAllMatches;
    };

    StageDefinition() = default;
    StageDefinition(const StageDefinition&) = delete;
    StageDefinition& operator=(const StageDefinition&) = delete;

    std::deque<_sm_stage_data_tbl> areas;
    std::vector<const _sm_stage_data_tbl*> areaList{nullptr};
    /// By enemy kind, then by data id less one.
    std::array<std::deque<ArrangeKey>, kEnemyKindCount> strEnemyArrangeData;
    std::vector<Preload> preloads;
};

/// An empty definition for a number that is no stage's.
const StageDefinition& stageDefinition(int32_t stage);

/// Puts another definition in a stage's place; null brings back the game's own. For tests.
void replaceStageDefinition(int32_t stage, const StageDefinition* definition);
