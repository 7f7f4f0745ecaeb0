/*
 * Builds the definitions of the listed stages together on the first lookup and answers from them
 * by stage number. A replacement is checked at each lookup and wins over the built definition;
 * only its pointer is kept, so its owner must keep it alive while it is in place.
 */
#include "game/stage/stage_definition.h"

#include "game/core/stage_number.h"
#include "game/stage/script/stage_builder.h"
#include "game/stage/stages/stages.h"

namespace {

constexpr struct {
    StageNumber number;
    void (*describe)(StageBuilder&);
} kStages[] = {
    {kStage0, describeStage0}, {kStage1, describeStage1}, {kStage2, describeStage2},
    {kStage3, describeStage3}, {kStage5, describeStage5}, {kStage6, describeStage6},
};

struct GameStages {
    GameStages() {
        for (const auto& [number, describe] : kStages) {
            StageBuilder builder(number, definitions[number]);
            describe(builder);
        }
    }

    // A stage that kStages does not list keeps the default definition, whose area list is just the
    // terminating null.
    std::array<StageDefinition, kStageCount> definitions;
    StageDefinition none;
};

std::array<const StageDefinition*, kStageCount> g_replacements{};

} // namespace

const StageDefinition& stageDefinition(int32_t stage) {
    static const GameStages stages;
    if (stage < 0 || stage >= kStageTableSize) {
        return stages.none;
    }
    // The table's entries beyond the last stage repeat the unused one.
    const int32_t number = stage < kStageCount ? stage : kStage4;
    return g_replacements[number] ? *g_replacements[number] : stages.definitions[number];
}

void replaceStageDefinition(int32_t stage, const StageDefinition* definition) {
    // A number outside the array throws std::out_of_range; a negative one turns into a huge index.
    g_replacements.at(static_cast<size_t>(stage)) = definition;
}

AreaList tbl_stage(int32_t stage) {
    return stageDefinition(stage).areaList.data();
}
