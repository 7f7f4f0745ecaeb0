#include "game/stage/load_request.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "game/stage/stages/stages.h"

#include <vector>

using namespace forest;

void describeStage1(StageBuilder& stage) {
    stage.preloadAll(kPreloadStage1, {"stage1:"});
    std::vector<AreaBuilder> areas;
    for (const char* part : kParts) {
        areas.push_back(stage.area(part).castsShadows());
    }
    AreaBuilder& loopNorth = areas[2];
    AreaBuilder& loopSouth = areas[4];
    AreaBuilder& afterLoop = areas[5];
    loopSouth.leadsTo(loopNorth);
    for (size_t i = 2; i <= 4; ++i) {
        areas[i].exitsTo(afterLoop);
    }

    areas[0].script().progress(0).speed(216);
    loopSouth.script().loopUntilCleared(3);
    areas[16].script().rebase().speed(216);
    areas.back().script().at(60).stop(90);
}
