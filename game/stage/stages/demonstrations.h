#pragma once

#include "game/core/stage_number.h"
#include "game/stage/load_request.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "game/stage/stages/stage3/cave_areas.h"

class StageBuilder;

/// One of the attract's demonstrations: a game of two players in a stage, begun in one of its
/// areas, whose files load under a preload event of its own.
struct Demonstration {
    int32_t stage;
    int32_t startArea;
    int32_t preloadEvent;
    bool showsPrompt = false; ///< Halfway through it changes to the first action sequence.
};

/// In the order in which they come round.
inline constexpr Demonstration kDemonstrations[] = {
    {kStage1, forest::kFirstBendArea, kPreloadFirstDemo},
    {kStage2, river::kRaftInSightArea, kPreloadFirstDemo + 1},
    {kStage3, cave::kDeepGalleriesArea, kPreloadFirstDemo + 3},
    {kStage1, forest::kFirstBendArea, kPreloadFirstDemo + 5, true},
    {kStage2, river::kFloatingArea, kPreloadFirstDemo + 2},
    {kStage3, cave::kLedgeArea, kPreloadFirstDemo + 4},
};

/// Adds the files whose names contain `pattern` to the preload of each of the stage's
/// demonstrations.
void preloadDemonstrations(StageBuilder& stage, const char* pattern);
