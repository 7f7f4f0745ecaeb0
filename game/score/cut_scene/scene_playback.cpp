// A cut scene from its beginning to its end.

#include "effect/kernel/fdk_trunk.h"
#include "game/core/coin.h"
#include "game/core/console.h"
#include "game/core/debug_context.h"
#include "game/core/game_state.h"
#include "game/direction/direction_manager.h"
#include "game/direction/entries.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/render/light_params.h"
#include "game/score/bridge/main_camera.h"
#include "game/score/cut_scene/backdrop.h"
#include "game/score/cut_scene/decorations.h"
#include "game/score/cut_scene/overlays.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/cut_scene/staff_roll.h"
#include "game/sound/voices.h"
#include "game/stage/placed_objects.h"
#include "game/stage/stage_manager.h"

namespace {

/// The last frame of these stands behind the stage's result.
constexpr SceneRange kStageEndings[] = {{22, 23}, {40, 41}, 69, 98};
// These request the stage's end too, but unlike the ones above they do not set g_bStageScorePause.
constexpr SceneRange kGameEndings[] = {110, 112};

/// One scene changes its light on the way.
constexpr int32_t kRelitScene = 97;
constexpr int32_t kRelitFrame = 366;

void selectCamera(CameraSlot slot) {
    // Keeps the slot that is being left, so it must come before the new one is written.
    cameraManager()->frameStartSlot = cameraManager()->currentSlot;
    cameraManager()->currentSlot = slot;
}

void returnToGameCamera() {
    if (cameraManager()) {
        cameraManager()->get(kCameraScene).setEnabled(false);
        selectCamera(kCameraGame);
    }
}

void hideStage(bool hidden) {
    if (g_pStageManager) {
        g_pStageManager->cutScenePlaying = hidden;
    }
}

void setArmsInFront(bool inFront) {
    for (const Side side : kSides) {
        if (acpPlayer* player = playerOf(side)) {
            player->setUdeDepthBias(inFront);
        }
    }
}

} // namespace

FdkTrunk* hvzFDScene::sceneTrunk() const {
    const SEffectSlot* slot = effectSlot(sceneSlot);
    return slot ? slot->trunk : nullptr;
}

// False as well when there is no trunk, so an idle player never counts as finished.
bool hvzFDScene::hasReachedEnd() const {
    return sceneTrunk() && sceneTrunk()->elapsedTime() >= static_cast<float>(endFrame);
}

void hvzFDScene::setCamMode() {
    if (cameraManager() == nullptr) {
        return;
    }
    // `beginScene` replaces kStarting by kPlaying, so a start is seen here only before the
    // `preexec` that begins the scene.
    if (state == kStarting) {
        selectCamera(kCameraScene);
        cameraManager()->current().setEnabled(true);
    }
    // Only the last scene of the queue gives the camera back; between two scenes it stays with
    // them.
    if (queueLength == 1 && hasReachedEnd()) {
        returnToGameCamera();
    }
}

void hvzFDScene::preexec() {
    // Ending comes first, so that a following scene which is ready to start can begin in the same
    // frame.
    if (hasReachedEnd()) {
        endScene();
    }
    if (state == kStarting && !beginScene()) {
        return;
    }
    catchUpFrames = 0;
    caughtUpFrames = 0;
    if (state == kPlaying) {
        announceStageEnd();
        evaluateScene();
    }
    hideStage(state == kPlaying);
    applyStartLight();
    checkSlot();
}

void hvzFDScene::endScene() {
    // Taken before `dropCurrent` changes which scene is current; its closing light is needed
    // further down.
    const SceneRecord& ended = scene_tbl[currentScene()];
    trace(queueLength > 1 ? "SCENE CHANGE %d\n" : "SCENE END %d\n");
    // The decorations point into the figures' trees, so they go before the effect that owns the
    // figures.
    delAddParts();
    deleteSceneEffect();
    // When another scene follows, the closing light and the end of the music are left out.
    if (dropCurrent()) {
        load(currentScene());
        return;
    }
    setLightParams(ended.lightEnd, false);
    endMultiTrack();
    becomeIdle();
}

void hvzFDScene::deleteSceneEffect() {
    // A slot that somebody has freed may be another's by now.
    const SEffectSlot* slot = effectSlot(sceneSlot);
    if (slot && slot->moveType == hvzFandrell::MOVE_SCENE) {
        g_pFandrell->del(sceneSlot);
    }
    sceneSlot = kNoEffect;
}

void hvzFDScene::becomeIdle() {
    queue.fill(kNoScene);
    queueLength = 0;
    state = kIdle;
    idle = true;
    // The camera may have been given back already. Doing it again would overwrite `frameStartSlot`
    // with the game camera.
    if (cameraManager() && cameraManager()->currentSlot == kCameraScene) {
        returnToGameCamera();
    }
    switchStartLampsOff();
    hideStage(false);
    g_pFandrell->effectDispON();
    setArmsInFront(true);
}

/// False, and the whole queue is given up, when the scene's file is missing.
bool hvzFDScene::beginScene() {
    const SceneRecord& scene = scene_tbl[currentScene()];
    trace("SCENE START %d\n");
    // Makes `postexec` build the backdrop once for this scene, and keeps `putmodel` from queuing
    // the previous one until then.
    partsReady = false;
    const int32_t data = hvzFandrell::getDataNo(sceneFileOf(scene.stage));
    // The stage's numbered models are selected before the effect that names them is created.
    g_pFandrell->setVirtualResource(scene.stage);
    sceneSlot = g_pFandrell->set(data, hvzFandrell::MOVE_SCENE, scene.trunkNo);
    if (sceneTrunk() == nullptr) {
        sceneSlot = kNoEffect;
        becomeIdle();
        return false;
    }
    if (scene.stage == kVerdictStage) {
        sceneTrunk()->SleepBranch(kVerdictCastBranch);
    }
    g_pFandrell->effectDispOFF();
    state = kPlaying;
    g_bSetStartLight = true;
    setArmsInFront(false);
    if (g_bStageScorePause) {
        multiTrackName = "";
    } else {
        DirectionRequest();
        BGMRequest();
        SERequest(false);
    }
    endFrame = g_pFandrell->getEndTime(sceneSlot);
    return true;
}

void hvzFDScene::announceStageEnd() {
    // With an end at 300 this is frame 299. One frame later `preexec` would already have ended the
    // scene.
    const bool isLastFrame = g_pFandrell->getNowTime(sceneSlot) == endFrame - 1;
    if (isLastFrame && !g_bStageScorePause && isCoinGame()) {
        g_bStageScorePause = isAmong(currentScene(), kStageEndings);
        // Scene 69 sets the pause and the request, scene 110 only the request.
        if (g_bStageScorePause || isAmong(currentScene(), kGameEndings)) {
            g_Progress.stageEndRequest = true;
        }
    }
    if (g_bStageScorePause) {
        frame_->delWaku();
        startWait = false;
    }
}

void hvzFDScene::evaluateScene() {
    FdkTrunk& trunk = *sceneTrunk();
    // Read before the trunk advances, so that the test below sees both sides of the step.
    const int32_t frame = g_pFandrell->getNowTime(sceneSlot);
    pointEffectsAtMainCamera();
    followMusic(trunk);
    if (!g_ctxDebug.isPaused() && !isGamePaused()) {
        trunk.ServerExec(0); // The views take the camera before the bridge runs the scene.
    }
    // Catches the change even when frames are skipped: a step from 364 to 367 starts no later than
    // 366 and ends after 365.
    if (currentScene() == kRelitScene && frame <= kRelitFrame &&
        trunk.elapsedTime() > kRelitFrame - 1) {
        setLightParams(KTP_ST5_ENDING_E2, true);
    }
}

void hvzFDScene::applyStartLight() {
    // The request is used up even when there is no scene to light.
    if (!std::exchange(g_bSetStartLight, false) || currentScene() == kNoScene) {
        return;
    }
    // The shadow camera runs again at once, so that it does not lag a frame behind the new light.
    if (setLightParams(scene_tbl[currentScene()].lightStart, true) && cameraManager()) {
        cameraManager()->get(kCameraShadow).exec();
    }
}

void hvzFDScene::checkSlot() {
    const SEffectSlot* slot = effectSlot(sceneSlot);
    // The slot no longer holds this scene's effect, so the whole queue is given up.
    if (slot && (slot->moveType != hvzFandrell::MOVE_SCENE || slot->dataNo == 0)) {
        g_dbgConsole.errPrintf("************************ SCENE DELETE ***********************\n");
        del();
    }
}

// Breaks off the scene and drops the rest of the queue, where `endScene` would go on to the next.
// The current scene must be read before `becomeIdle` empties the queue. The verdict scenes leave
// the music alone.
void hvzFDScene::del() {
    trace("DEL SCENE %d\n");
    new_DirectionStageEvent(kEntryClear);
    delAddParts();
    frame_->delWaku();
    if (!kVerdictScenes.holds(currentScene())) {
        test_request_bgm("", kFadeDefault, kFadeDefault, 1);
    }
    SERequest(true);
    deleteSceneEffect();
    returnToGameCamera();
    becomeIdle();
    g_pFandrell->effectDelete();
}

void hvzFDScene::delAddParts() {
    // Only the materials are restored here. The backdrop's models stay until `putmodel` clears
    // them, since a view may still hold them.
    backdrop_->restoreShadows();
    decorations_->clear();
    gOrthaDeleteArrangeObject();
}

void hvzFDScene::postexec() {
    const int32_t scene = currentScene();
    if (SceneFrame::isAround(scene) && isCoinGame()) {
        frame_->setWaku(scene);
    } else {
        frame_->delWaku();
    }
    if (state != kPlaying) {
        return;
    }
    const FdkTrunk& trunk = *sceneTrunk();
    // True only in the first pass of a scene. By then `preexec` has gone through `evaluateScene`,
    // so the trunk is there to build from.
    if (!std::exchange(partsReady, true)) {
        if (kStaffRollScenes.holds(scene)) {
            new_StuffRoll();
        }
        backdrop_->build(scene, trunk);
    }
    if (effectSlot(sceneSlot)->state == SEffectSlot::kLive) {
        decorations_->update(scene, trunk);
    } else {
        decorations_->clear(); // The models went with the effect's end.
    }
    if (s_bfollow_adx) {
        // Comes after `update`, which may have just replaced the head that is followed.
        decorations_->followHead(caughtUpFrames);
    }
    backdrop_->place();
    if (!g_bStageScorePause) {
        frame_->update(scene);
    }
}

void hvzFDScene::putmodel() {
    if (state == kPlaying && partsReady) {
        backdrop_->put();
    } else {
        backdrop_->clear(); // Only now is it certain that no view holds its models.
    }
}
