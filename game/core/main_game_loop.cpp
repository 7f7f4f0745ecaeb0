/*
 * Builds a stage in three layers, course, inhabitants and direction, runs it frame by frame, and
 * takes the layers down in reverse order. The layers are reached through global pointers, which
 * are cleared as their objects go, so that the next `init` can build afresh. `exec` needs those
 * pointers set and is therefore only for the time between `init` and `finish`.
 */
#include "game/core/main_game_loop.h"

#include "game/collision/bullet_mark.h"
#include "game/collision/collision_manager.h"
#include "game/core/application.h"
#include "game/core/backup.h"
#include "game/core/debug_context.h"
#include "game/core/game_state.h"
#include "game/core/outputs.h"
#include "game/core/task_system.h"
#include "game/direction/action_sequence.h"
#include "game/direction/direction_manager.h"
#include "game/enemy/enemy_lifecycle.h"
#include "game/object/event_manager.h"
#include "game/object/prop/set_piece_manager.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/render/backdrop.h"
#include "game/render/light_manager.h"
#include "game/render/post_effects.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/score/fake_stage.h"
#include "game/sound/sound.h"
#include "game/stage/load_request.h"
#include "game/stage/placed_objects.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_ratio.h"

#include <utility>

namespace {

template <class Manager>
void destroy(Manager*& global) {
    delete global;
    global = nullptr;
}

// For objects that are ended through their own `terminate` instead of being deleted here. The
// global is cleared at once, so a second call does nothing.
template <class Task>
void terminate(Task*& global) {
    if (global != nullptr) {
        global->terminate();
        global = nullptr;
    }
}

// The stage manager and the vehicle are both constructed before either is initialised, so each
// `init` finds both globals set.
void createCourse() {
    g_pStageManager = new HVZStageManager;
    g_pVehicle = new acpVehicle;
    g_pStageManager->init(currentStage(), g_Progress.startArea);
    g_pVehicle->init();
    g_pStage = new acpStage;
    g_pStage->init(currentStage());
}

void createInhabitants() {
    HVZEnemyInit();
    new_BulletMarkManager();
    new_EnemyManager();
    new_HVZEnemySetup();
    new_HVZArrangeObjectManagerOrtha();
    new_FakeStage();
}

void createDirection() {
    g_pFDScene->game_on();
    g_pLoadRequest->game_on();
    g_pAutoCamera = new HVZAutoCamera;
    g_pStageRatio = new HVZStageRatio;
    g_pActionSequence = new hvzActionSequence;
    // This manager and the two below are kept if they exist already, and a direction manager that
    // is kept is not initialised again.
    if (g_pOsoManager == nullptr) {
        g_pOsoManager = new HVZOsoManager;
    }
    if (g_pDirectionManager == nullptr) {
        g_pDirectionManager = new HvzDirectionManager;
        g_pDirectionManager->init();
    }
    if (g_pObjEventManager == nullptr) {
        g_pObjEventManager = new HvzObjEventManager;
    }
}

void deleteDirection() {
    g_pFDScene->game_off();
    g_pLoadRequest->game_off();
    // Finished while the event manager, the action sequence and the tasks terminated below still
    // exist.
    g_pDirectionManager->finish();
    destroy(g_pDirectionManager);
    destroy(g_pObjEventManager);
    destroy(g_pActionSequence);
    terminate(g_pOsoManager);
    terminate(g_pStageRatio);
    terminate(g_pAutoCamera);
}

void deleteInhabitants() {
    delete_FakeStage();
    delete_HVZArrangeObjectManagerOrtha();
    delete_HVZEnemySetup();
    delete_EnemyManager();
    delete_BulletMarkManager();
    // Ends whatever tasks are left while the stage, the vehicle and the stage manager are still
    // there, since `deleteCourse` frees those next.
    _acpTaskManager::current()->terminateAll();
}

// The stage manager goes last: every event module is linked into it.
void deleteCourse() {
    destroy(g_pStage);
    destroy(g_pVehicle);
    destroy(g_pStageManager);
}

} // namespace

void MainGameLoop::init() {
    cameraManager()->init();
    lightManager()->setStageDefault(currentStage(), g_Progress.startArea);
    init_sub();
    g_pFandrell->setVirtualResource(currentStage());
    cameraManager()->change(kCameraGame);
    g_pShader->setFrameClear(true);
    running_ = true;
}

void MainGameLoop::init_sub() {
    createCourse();
    createInhabitants();
    createDirection();
}

void MainGameLoop::exec() {
    // A continue or debug pause stops only the steps of the vehicle and the stage manager. Both
    // are still put every frame, and the calls after them run in a pause too.
    const bool moving = !g_bContinuePause && !g_ctxDebug.isPaused();
    if (moving) {
        g_pVehicle->exec();
    }
    g_pVehicle->put();
    if (moving) {
        g_pStageManager->exec();
    }
    g_pStageManager->put();
    g_pStage->exec();
    g_pActionSequence->exec();
    g_pDirectionManager->calc();
    g_pObjEventManager->calc();
}

void MainGameLoop::finish() {
    // Clearing the flag as it is tested makes a repeated call, or one before `init`, return before
    // it touches globals that are null.
    if (!std::exchange(running_, false)) {
        return;
    }
    deleteDirection();
    deleteInhabitants();
    deleteCourse();
    // Replaced, not just deleted, so that a new collision manager is in place once the stage has
    // gone.
    delete_CollisionManager();
    new_CollisionManager();

    g_pFandrell->effectDelete();
    cameraManager()->init();
    // The tune of the stage's result is still playing as the stage goes, and fades out under the
    // screen that comes next.
    hvzSound_stopAllFadingTheMusic();
    // Clears all eight bits, so a gun motor that was on when the stage ended does not keep
    // running.
    setJvsOutputOff(kOutputAll);
}

void acpBackup::add_set_playerdead_area() {
    // Without a stage manager the death is counted for area 0.
    addDeath(currentStage(), g_pStageManager != nullptr ? g_pStageManager->getAreaIndex() : 0);
}
