/*
 * Sets up and draws the scenery behind a cut scene. Building starts from a clean state, reads the
 * matrices of marker models in the scene's effect trunk, and has plants arranged at each marker.
 * Unless it is a verdict scene, trees are then grown on the same matrices, and a sky and perhaps
 * one extra model are added. After that, placing moves the sky to the camera and putting hands
 * trees and models to the main view. The steps share the list of parts, which must stay in the
 * order of the scene's table.
 */
#include "game/score/cut_scene/backdrop.h"

#include "anim/scene_object.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_object3d.h"
#include "engine/database/scene_database.h"
#include "engine/records/skeleton.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/tree.h"
#include "game/core/game_state.h"
#include "game/core/views.h"
#include "game/player/vehicle.h"
#include "game/render/backdrop.h"
#include "game/render/shadow_flags.h"
#include "game/score/bridge/main_camera.h"
#include "game/stage/area.h"
#include "game/stage/bank_manager.h"
#include "game/stage/name_match.h"
#include "game/stage/placed_objects.h"
#include "game/stage/script/stage_builder.h"

#include <string_view>

namespace {

constexpr int32_t kSetWaves = 1;

// Pairs a range of scenes with a wave preset; a single number in the table below stands for a
// range of one scene.
struct SceneWaves {
    SceneRange scenes;
    int32_t preset;
};

constexpr SceneWaves kSceneWaves[] = {{{0, 1}, 6}, {{25, 26}, 1},      {{42, 43}, 5},
                                      {70, 7},     {99, 10},           {101, 11},
                                      {102, 10},   {kVerdictScenes, 0}};

/// The river's water changes along its course.
constexpr std::pair<std::string_view, int32_t> kRiverWaves[] = {{"parts01a", 1}, {"parts03b", 3}};

/// These bring a piece of scenery along, as the first leaf of this branch.
constexpr SceneRange kOwnSceneryScenes{37, 38};
// The trunk branch on which build looks for the scenery that such a scene brings along.
constexpr int32_t kOwnSceneryBranch = 3;

constexpr SceneRange kRiverTitleScene = 25;
constexpr SceneRange kNightScenes{kFirstNightScene, 98};
/// Seen from the air, the parts after the first cast no shadows.
constexpr SceneRange kTakeOffScenes{65, 66};
// setTakeOffShadows counts parts from 0 and works on 1 to 3, so parts_ needs at least four places.
constexpr int32_t kLastShadowlessPart = 3;

/// Null when the leaf is no model with nodes.
_sTree* treeOfLeaf(const FdkTrunk& trunk, int32_t branch, int32_t leaf) {
    // A leaf can fail in three ways: no object, an object without a tree, or a tree without a root
    // node. All give null, so callers may read pRootNode without testing it.
    const TkObject3D* object = trunk.searchTkObject3D(branch, leaf);
    _sTree* tree = object ? object->sceneObject().getTree() : nullptr;
    return tree && tree->pRootNode ? tree : nullptr;
}

void setWavesOfScene(int32_t scene) {
    // The loop does not stop at a match, so with overlapping ranges the later row would win. A
    // scene outside the table leaves the waves as they were.
    for (const auto& [scenes, preset] : kSceneWaves) {
        if (scenes.holds(scene)) {
            setWaterWave(kSetWaves, preset);
        }
    }
}

void setWavesOfPart(std::string_view part) {
    // Runs after setWavesOfScene, so on the river a part's preset replaces the scene's: scene 25
    // asks for 1, and a part named "parts03b" would then make it 3.
    for (const auto& [name, preset] : kRiverWaves) {
        if (currentStage() == kStage2 && part == name) {
            setWaterWave(kSetWaves, preset);
        }
    }
}

// The scene number matters in the fifth stage alone, where evening turns to night at
// kFirstNightScene.
SkyKind skyOf(int32_t scene) {
    switch (currentStage()) {
    case kStage5:
        return scene >= kFirstNightScene ? kSkyNight : kSkyEvening;
    case kStage6:
        return kSkyDawn;
    default:
        return kSkyDay;
    }
}

/// "part__ssp__anything"
bool isPlacedOn(std::string_view bone, std::string_view part) {
    // The first "__" ends the part's name, so a part name must not contain one. "parts01a__ssp__x"
    // is placed on "parts01a"; "parts01a__x" lacks the "ssp" tag, and "parts01ab__ssp__x" has
    // another name.
    const size_t separator = bone.find("__");
    return separator != bone.npos && bone.substr(0, separator) == part &&
           bone.substr(separator).starts_with("__ssp__");
}

} // namespace

SceneBackdrop::SceneBackdrop() = default;
SceneBackdrop::~SceneBackdrop() = default;

// Drops the trees of all places in parts_, not just the first partCount_. Other loops rely on
// that, as they run over places the current scene may not use.
void SceneBackdrop::clear() {
    for (Part& part : parts_) {
        part.trees.clear();
    }
    partCount_ = 0;
    sky_.reset();
    extraModel.reset();
    scene_ = hvzFDScene::kNoScene;
}

void SceneBackdrop::build(int32_t scene, const FdkTrunk& trunk) {
    clear();
    scene_ = scene;
    setWavesOfScene(scene);
    // Scenery that came inside the effect is not grown here, so its shadow flag is set on its own
    // database.
    if (const _sTree* scenery = treeOfLeaf(trunk, kOwnSceneryBranch, 0);
        scenery && kOwnSceneryScenes.holds(scene)) {
        setStateShadowReceiver(scenery->pDatabase, true);
    }
    setAddParts_DummyStage(trunk);
    // A verdict scene keeps its plants and waves but gets no trees and no sky, and place() then
    // has nothing to do.
    if (scene_tbl[scene].stage != kVerdictStage) {
        setmodel();
    }
}

// Records where each part stands. The marker's leaf number and the index into parts_ are the same
// partCount_, so part i belongs to row i of the scene's table, which setmodel depends on.
void SceneBackdrop::setAddParts_DummyStage(const FdkTrunk& trunk) {
    for (const BackdropPart& source : backdropPartsOf(scene_)) {
        const _sTree* marker = treeOfLeaf(trunk, kBackdropBranch, partCount_);
        // The first missing marker ends the list. Skipping it instead would shift later parts
        // against their rows.
        if (marker == nullptr) {
            return;
        }
        Part& part = parts_[partCount_++];
        // The matrix must be stored before the plants are made, as they are given a pointer to it.
        part.matrix = marker->pRootNode->mtxW;
        gFDSceneMakePlant(currentStage(), source.name, &part.matrix);
        setWavesOfPart(source.name);
    }
    gOrthaCreateArrangeObjectDone();
}

// The trees have to exist before the last step, which takes the shadows away again from some of
// them in the take-off scenes.
void SceneBackdrop::setmodel() {
    for (int32_t i = 0; i < partCount_; ++i) {
        growTrees(parts_[i], backdropPartsOf(scene_)[i]);
    }
    acpStage::setSky(&sky_.emplace(), skyOf(scene_));
    addExtraModel();
    setTakeOffShadows(false);
}

// Grows the trees of one part from the scene file of the stage's first area. Skeletons of the same
// name are taken as a run: a first number of 12 and a count of 3 give 12, 13 and 14. Those beyond
// kMaxTreesPerPart are left out.
void SceneBackdrop::growTrees(Part& part, const BackdropPart& source) {
    const _sm_stage_data_tbl* firstArea = tbl_stage(currentStage())[0];
    auto* database = firstArea ? bankScene(firstArea->sceneFile.c_str()) : nullptr;
    const int32_t first = getSkeletonNo(database, source.name);
    const int32_t count = std::min(getSkeletonNum(database, source.name), kMaxTreesPerPart);
    for (int32_t i = 0; i < count; ++i) {
        auto tree = std::make_unique<_sTree>();
        // A tree that cannot be initialised is dropped and the rest still grow, so a part may end
        // up with fewer trees than counted.
        if (!tree->initialize(mainView(), database, database->getSkeleton(first + i))) {
            continue;
        }
        if (source.castsShadows) {
            setStateShadowCasterReceiver(tree.get(), true);
        } else {
            setStateShadowReceiver(tree.get(), true);
        }
        // The root matrix is set before the update, so that the update works from the part's place
        // in the scene.
        tree->mtxRoot = part.matrix;
        tree->update();
        part.trees.push_back(std::move(tree));
    }
}

void SceneBackdrop::addExtraModel() {
    const char* file = kRiverTitleScene.holds(scene_)
                           ? "stage2:stage2/model/plants/st2_title_kusa/st2_title_kusa.zfo"
                       : kNightScenes.holds(scene_) ? "sky04b.zfo"
                                                    : nullptr;
    // The model is created first because bankModel fills it in. If that fails, or the scene has no
    // file, the reset leaves extraModel empty, so a filled one is known to have loaded.
    if (file && bankModel(extraModel.emplace(), file)) {
        setStateShadowCasterReceiver(&*extraModel, true);
    } else {
        extraModel.reset();
    }
}

void SceneBackdrop::setTakeOffShadows(bool cast) {
    // The scene test stands in the loop condition, so outside the take-off scenes no round is run.
    // Part 0 keeps its shadows, and unused parts have no trees to visit.
    for (int32_t i = 1; kTakeOffScenes.holds(scene_) && i <= kLastShadowlessPart; ++i) {
        for (const auto& tree : parts_[i].trees) {
            if (cast) {
                setStateShadowCasterReceiver(tree.get(), true);
            } else {
                setStateShadowReceiver(tree.get(), true);
            }
        }
    }
}

// Makes the trees of parts 1 to 3 cast again, whatever castsShadows said in their rows. Outside
// the take-off scenes it changes nothing.
void SceneBackdrop::restoreShadows() {
    setTakeOffShadows(true);
}

void SceneBackdrop::place() {
    const _sCamera* camera = mainViewCamera();
    if (!sky_ || camera == nullptr || currentStage() == kStage6) {
        return;
    }
    // Centring the sky on the eye keeps the camera from ever coming nearer to it, so this must be
    // repeated as the camera moves. The sixth stage's sky is left where it is.
    sky_->mtxWorld = _sMatrix34::fromTranslation(camera->vEye);
    // The night model belongs to the sky and travels with it. The river title's model is scenery
    // and stays put.
    if (extraModel && kNightScenes.holds(scene_)) {
        extraModel->mtxWorld = sky_->mtxWorld;
    }
}

void SceneBackdrop::put() {
    for (const Part& part : parts_) {
        for (const auto& tree : part.trees) {
            tree->addScene();
        }
    }
    for (std::optional<_sStandardModel>* model : {&sky_, &extraModel}) {
        // A model is added when it exists and has a shape; an empty one is skipped, as is
        // everything here while there is no main view.
        if (*model && (*model)->getShapeHeader() && mainView()) {
            mainView()->addModel(&**model);
        }
    }
}

// Looks through the stage's arrangement file for bones whose names place them on this part, and
// creates an object for each, relative to the given matrix. A file that is not loaded means no
// plants and no report.
void gFDSceneMakePlant(int32_t stage, const char* part, const _sMatrix34* matrix) {
    const std::string name = StageBuilder::arrangementFile(stage);
    auto* database =
        g_pBankManager ? g_pBankManager->getSceneDatabase(name.c_str(), kLookupProbe) : nullptr;
    if (database == nullptr) {
        return;
    }
    for (const auto& skeleton : database->skeleton) {
        for (size_t i = 0; skeleton && i < skeleton->bone.size(); ++i) {
            _sSerial::_sBone* bone = skeleton->bone[i].get();
            if (bone && isPlacedOn(bone->name, part)) {
                // The default matrix is taken from the local one before the object is created from
                // the bone.
                bone->mtxDefault = bone->mtxLocal;
                gOrthaCreateArrangeObject(bone, matrix);
            }
        }
    }
}
