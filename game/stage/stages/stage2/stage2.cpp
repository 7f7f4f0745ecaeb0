#include "game/stage/load_request.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/stages/stages.h"

void describeStage2(StageBuilder& stage) {
    stage.preloadAll(kPreloadStage2, {"stage2:"});
}
