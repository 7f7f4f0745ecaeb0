#include "game/stage/load_request.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/stages/stages.h"

void describeStage3(StageBuilder& stage) {
    stage.preloadAll(kPreloadStage3, {"stage3:"});
}
