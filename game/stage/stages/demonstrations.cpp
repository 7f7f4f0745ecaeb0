/*
 * Registers the given file pattern under the preload event of each demonstration set in the stage
 * being described.
 */
#include "game/stage/stages/demonstrations.h"

#include "game/stage/script/stage_builder.h"

void preloadDemonstrations(StageBuilder& stage, const char* pattern) {
    for (const Demonstration& demonstration : kDemonstrations) {
        if (demonstration.stage == stage.number()) {
            stage.preloadAll(demonstration.preloadEvent, {pattern});
        }
    }
}
