/*
 * Runs an animated plant: tests it against the screen, poses it, checks it for shots and bodies,
 * and draws it, within budgets that apply on top of the shared ones. ctrlFunc() settles inScreen_,
 * and calcFunc() and drawFunc() rely on it, so it has to run before them. The base class only
 * offers hooks for the hits; TAOGrass fills them by changing the clip of its PlantPose, and goes
 * back to the loop when that clip has run out.
 */
#include "game/stage/placed/plant.h"

#include "engine/database/scene_database.h"
#include "engine/render/scene/scene_manager.h"
#include "game/core/console.h"
#include "game/core/views.h"
#include "game/enemy/enemy_view.h"
#include "game/render/shadow_flags.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/cues.h"
#include "game/stage/bank_manager.h"

#include <algorithm>

namespace {
constexpr float kMaxBodyScale = 4.0f;
constexpr CueId kCueRustle = 0xFF2201;
constexpr int32_t kRustleFrames = 60;
} // namespace

HVZArrangeObjectPlant::HVZArrangeObjectPlant(int32_t number, HVZArrangeArrayElem& element,
                                             const SArrangeObject& record,
                                             const _sMatrix34& placement,
                                             _sSerial::_sSceneDatabase& scene,
                                             const PlantPose& pose)
    : HVZArrangeObjectBase(element, number, placement), record_(record), pose_(pose) {
    staticCtrl();
    initObject(scene);
    initCollision();
    // Replaces the rest pose with the loop's first frame, and fills the saved joints from which a
    // first blend starts.
    pose_.updateMatrix(matrix);
}

void HVZArrangeObjectPlant::initObject(_sSerial::_sSceneDatabase& scene) {
    model_.initialize(&scene, 0);
    // The model is given the addresses of modelMatrix_ and of the palette once; later steps just
    // rewrite the palette in place.
    model_.entryWorldMatrix(&modelMatrix_);
    model_.setVertexBlendMtx(pose_.palette.data(), pose_.paletteCount);
    setStateShadowCasterReceiver(&model_, true);
    pose_.setDefault(-1, matrix);
}

void HVZArrangeObjectPlant::initCollision() {
    // With no file, or one that fails to load, the shot test is left out, but the body sphere
    // still works.
    hasModelCollision_ = record_.collisionFile && shotShape_.loadObject(record_.collisionFile, 0);
    shotShape_.setMatrixPtr(&matrix, 0);
    shotShape_.m_bAutoClear = false;

    moved();
    body_.setMatrixPtr(record_.bodyOffset == _sVector3d::zero ? &matrix : &bodyMatrix_);
    body_.initSphere(scale() * record_.bodyRadius);
    body_.setPriority(HVZBodyCollisionModule::kPrioPlant);
}

float HVZArrangeObjectPlant::scale() const {
    // Diagonals of 0.5, 2.5 and 6 give 1, 2.5 and 4. Rotation is not taken out: a plant of scale 2
    // turned by 90 degrees about y still gives 2, from matrix(1, 1).
    return std::min(std::max({1.0f, matrix(0, 0), matrix(1, 1), matrix(2, 2)}), kMaxBodyScale);
}

// The shot shape and a standing plant's body follow the matrix itself; a hanging one's body sits
// below its point.
void HVZArrangeObjectPlant::moved() {
    bodyMatrix_ = matrix.withTranslation(matrix.transformPoint(record_.bodyOffset * scale()));
}

bool HVZArrangeObjectPlant::isInScreen() const {
    return EnemyView::isInScreen(matrix.translation(), matrix.meanScale() * record_.screenRadius);
}

int32_t HVZArrangeObjectPlant::ctrlFunc() {
    inScreen_ = isInScreen();
    return 0;
}

bool HVZArrangeObjectPlant::calcFunc() {
    if (!inScreen_ || s_iCntCalc >= s_iCntCalcMax) {
        return false;
    }
    ++s_iCntCalc;
    // The pose is built before time moves on, so a clip that a hit changes below shows from the
    // next step.
    pose_.updateMatrix(matrix);
    pose_.updateFrame();
    if (!isCutScenePlaying()) {
        updateCollision();
    }
    return true;
}

void HVZArrangeObjectPlant::updateCollision() {
    if (hasModelCollision_) {
        shotShape_.calc();
        // The shape does not clear its hit by itself, so the flag is taken down here; otherwise
        // one shot would count again in each step.
        if (std::exchange(shotShape_.m_bHit, false)) {
            getHitFunc();
        }
    }
    body_.calc();
    if (body_.m_vecPush != _sVector3d::zero) {
        getBodyHitFunc();
        body_.m_vecLastPush = std::exchange(body_.m_vecPush, _sVector3d::zero);
    }
}

bool HVZArrangeObjectPlant::drawFunc() {
    if (!inScreen_ || s_iCntDraw > s_iCntDrawMax) {
        return false;
    }
    ++s_iCntDraw;
    if (_sSceneManager* view = mainView()) {
        view->addModel(&model_);
    }
    return true;
}

// Checks model, skeleton and clips before it constructs anything, because the constructor already
// enters the plant in the element.
TAOGrass* TAOGrass::create(int32_t number, HVZArrangeArrayElem& element,
                           const SArrangeObject& record, const _sMatrix34& placement) {
    _sSerial::_sSceneDatabase* scene = bankScene(record.modelFile);
    if (!scene) {
        return nullptr;
    }
    const _sSerial::_sSkeleton* skeleton = scene->getSkeletonByName(record.skeletonName);
    if (!skeleton) {
        g_dbgConsole.errPrintf("ARRANGE:%s has no skeleton %s\n", record.modelFile,
                               record.skeletonName);
        return nullptr;
    }
    const std::optional<PlantPose> pose = PlantPose::bind(record, *skeleton);
    return pose ? new TAOGrass(number, element, record, placement, *scene, *pose) : nullptr;
}

bool TAOGrass::calcFunc() {
    const bool worked = HVZArrangeObjectPlant::calcFunc();
    soundWait_ = std::max(soundWait_ - 1, 0);
    // Lets a shot or crush clip play through once. setAnimID() clears the wrap, so this does not
    // fire again during the blend back.
    if (getPose().hasWrapped() && getPose().getAnimID() != kPlantLoop) {
        setAnimID(kPlantLoop, true);
    }
    return worked;
}

void TAOGrass::getHitFunc() {
    // A crush outranks a shot, while a second shot during the shot clip jolts that clip.
    if (getPose().getAnimID() != kPlantCrush) {
        setAnimID(kPlantShot, true);
    }
}

void TAOGrass::getBodyHitFunc() {
    if (getPose().getAnimID() == kPlantCrush) {
        return;
    }
    if (record_.rustles && soundWait_ == 0) {
        hvzAudio_request3d_add_base(kCueRustle, 0, matrix.translation());
        soundWait_ = kRustleFrames;
    }
    setAnimID(kPlantCrush, true);
}
