#include "game/stage/load_request.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/stages/stages.h"

void describeStage5(StageBuilder& stage) {
    stage.preloadAll(kPreloadStage5, {"stage5:"});
}
