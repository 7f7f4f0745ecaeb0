/*
 * Chooses, loads and places the sky and far scenery of a stage. `init` picks both by stage number,
 * and `changeSky` may later swap them. `exec` then moves them along with the vehicle each frame
 * and hands them to the main view, unless a cut scene is running. The river is the exception: it
 * stays where `setFarModelMat` put it, so both methods ask `showsRiver` first.
 */
#include "game/render/backdrop.h"

#include "engine/database/shape_header.h"
#include "engine/records/state.h"
#include "engine/render/scene/scene_manager.h"
#include "game/core/application.h"
#include "game/core/coin.h"
#include "game/core/game_state.h"
#include "game/player/vehicle.h"
#include "game/render/draw_callbacks.h"
#include "game/render/light_manager.h"
#include "game/render/shadow_flags.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/bank_manager.h"
#include "game/stage/name_match.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage2/river_areas.h"

#include <algorithm>

namespace {

/// The sky is drawn after everything solid, and so only where it shows.
constexpr uint16_t kLastSortGroup = 0xFFFF;
/// Where the demonstration that shows no sky starts in stage 2.
constexpr auto kSkylessDemonstrationArea = int32_t(river::kFloatingArea);

struct FarScenery {
    int32_t stage;
    const char* file;
    const char* shapeNamePart;
};

constexpr FarScenery kFarScenery[] = {
    {kStage3, "stage3.zfo", "st3_parts04_far"},
    {kStage5, "stage5.zfo", "river01"},
    {kStage6, "stage6.zfo", "ocean01"},
};

SkyKind skyKindOf(int32_t stage) {
    if (stage == kStage5) {
        return kSkyEvening;
    }
    return stage == kStage6 ? kSkyDawn : kSkyDay;
}

const char* skyFileOf(int32_t kind) {
    switch (kind) {
    case kSkyEvening:
        return "sky02.zfo";
    case kSkyDawn:
        return "sky03.zfo";
    case kSkyNight:
        return "sky04.zfo";
    default:
        return "sky01.zfo";
    }
}

_sMatrix34 areaTurn() {
    return _sMatrix34::rotationY(lightManager() ? lightManager()->areaYaw : 0);
}

// The rule for demonstrations is asked only outside a coin game, but the stage manager can hide
// the sky in either case.
bool showsSky() {
    return g_pStageManager && g_pStageManager->showsSky() &&
           (isCoinGame() || isSkyShownInDemonstration(currentStage(), g_Progress.startArea));
}

void queue(_sModel& model) {
    if (_sSceneManager* view = mainView()) {
        view->addModel(&model);
    }
}

} // namespace

bool isSkyShownInDemonstration(int32_t stage, int32_t startArea) {
    return stage != kStage3 && (stage != kStage2 || startArea != kSkylessDemonstrationArea);
}

void acpStage::setSky(_sStandardModel* model, int32_t kind) {
    bankModel(*model, skyFileOf(kind));
    setStateCallBackByModel(model, kind == kSkyNight ? procCallBackSkyDomeN : procCallBackSkyDome,
                            nullptr, nullptr);
    model->setSortGroup(kLastSortGroup);
    // A model without a shape header is left alone, as are shapes without a state. The fill type
    // does not make the sky test alpha, because `drawSky` turns punch-through off itself.
    if (_sSerial::_sShapeHeader* header = model->getShapeHeader()) {
        for (const auto& shape : header->shape) {
            if (shape && shape->state) {
                shape->state->fillType = _sSerial::_sState::kPunchThrough;
            }
        }
        header->initialize();
    }
}

void acpStage::init(int32_t stage) {
    skyKind = skyKindOf(stage);
    setSky(&skyModel, skyKind);
    // Stages without an entry in the table never reach `loadFarModels`, so without this reset they
    // would go on showing the far models of the stage before.
    farLoaded = false;
    farCount = 0;
    propsCastShadow = stage != kStage3;

    const auto* const scenery = std::ranges::find(kFarScenery, stage, &FarScenery::stage);
    if (scenery != std::end(kFarScenery)) {
        const _sSerial::_sSceneDatabase* const database = bankScene(scenery->file);
        loadFarModels(scenery->file, getShapeNo(database, scenery->shapeNamePart),
                      getShapeNum(database, scenery->shapeNamePart));
    }
}

void acpStage::changeSky(int32_t kind) {
    skyKind = kind;
    // Other kinds change the sky alone and leave the far models as they are. The kind is stored
    // before this, and on stage 5 it also stops `showsRiver` from treating the new far model as
    // the river.
    if (kind == kSkyNight) {
        loadFarModels("sky04b.zfo", 0, 1);
    }
    setSky(&skyModel, kind);
}

void acpStage::loadFarModels(const char* file, int32_t first, int32_t count) {
    // The array holds five, so a file with seven matching shapes yields the first five. With a
    // count of 0 the loop does not run and `farLoaded` keeps its earlier value.
    farCount = std::min(count, kMaxFarModels);
    for (int32_t i = 0; i < farCount; ++i) {
        farLoaded = bankModel(farModel[i], file, first + i);
        if (farLoaded) {
            setStateShadowCasterReceiver(&farModel[i], true);
        } else {
            farModel[i].initialize(nullptr);
        }
    }
}

bool acpStage::showsRiver() const {
    return currentStage() == kStage5 && skyKind != kSkyNight;
}

void acpStage::exec() {
    if (g_pFDScene && !g_pFDScene->idle) {
        return;
    }
    const _sVector3d ride = g_pVehicle ? g_pVehicle->getPos() : _sVector3d::zero;
    const _sMatrix34 turn = areaTurn();
    // The sky is centred on the vehicle, so riding never brings it nearer. It is placed even in
    // frames that do not show it.
    skyModel.setWorldMatrix(turn.withTranslation(ride));
    if (showsSky()) {
        queue(skyModel);
    }
    if (!farLoaded) {
        return;
    }
    // On stage 6 the vehicle's height is left out, so the far models do not rise and sink with the
    // ride.
    const _sVector3d centre = currentStage() == kStage6 ? ride.horizontal() : ride;
    for (_sStandardModel& model : std::span(farModel).first(farCount)) {
        if (!showsRiver()) {
            model.setWorldMatrix(turn.withTranslation(centre));
        }
        if (g_pStageManager && g_pStageManager->showsFarModels()) {
            queue(model);
        }
    }
}

void acpStage::setFarModelMat(_sMatrix34 matrix) {
    for (_sStandardModel& model : std::span(farModel).first(farCount)) {
        // The product turns the position as well as the model, whereas `exec` turns the model in
        // place. For models other than the river, the next `exec` that gets past its early returns
        // replaces this matrix.
        model.setWorldMatrix(showsRiver() ? matrix : areaTurn() * matrix);
    }
}
