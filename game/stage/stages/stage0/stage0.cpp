// The practice stretches of the how-to-play demonstration: five straight walks, one for each
// lesson, with nothing to meet on the way.

#include "game/core/how_to.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/stages/stages.h"

void describeStage0(StageBuilder& stage) {
    for (int32_t lesson = 0; lesson < HowToSeq::kLessonCount; ++lesson) {
        stage.area(HowToSeq::partOf(lesson)).script().speed(HowToSeq::kWalkingSpeed);
    }
}
