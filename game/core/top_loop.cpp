/*
 * Sets up and tears down what a top-level loop plays in. open resets the game state before it
 * creates the task, score and collision managers, and close ends the stage before it frees them.
 * The raw globals g_pScoreManager and g_pRank only mirror the unique_ptrs held here, so they must
 * be set and cleared along with them.
 */
#include "game/core/top_loop.h"

#include "game/collision/collision_manager.h"
#include "game/core/application.h"
#include "game/core/arcade_system.h"
#include "game/core/debug_context.h"
#include "game/core/game_param.h"
#include "game/core/outputs.h"
#include "game/core/players.h"
#include "game/player/camera/camera_manager.h"
#include "game/render/post_effects.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/score/rank.h"
#include "game/score/score_manager.h"
#include "game/sound/sound.h"

TopLoop::TopLoop(mtrLoopManager& loops) : loops_(loops) {}

TopLoop::~TopLoop() = default;

void TopLoop::open() {
    resetGameState();
    g_GameParam.init();
    acpSystem::initialize();
    tasks_ = std::make_unique<_acpTaskManager>();
    scores_ = std::make_unique<ScoreManager>();
    g_pScoreManager = scores_.get();
    new_CollisionManager();
    cameraManager()->init();
    g_pShader->setFrameClear(true);
}

void TopLoop::close() {
    dismissPlayers();
    deleteRank();
    g_pFDScene->del();
    g_pFandrell->effectDelete();
    delete_CollisionManager();
    tasks_.reset();
    scores_.reset();
    g_pScoreManager = nullptr;
    hvzSound_stopAll();
    setJvsOutputOff(kOutputAll);
}

void TopLoop::dismissPlayers() {
    forBothPlayers(&acpPlayer::toOver);
    stage_.finish();
    g_bContinuePause = false;
    g_bStageScorePause = false;
}

void TopLoop::runPlayersAndTasks() {
    execPlayers();
    // Read after the players' frame, so a pause that begins there already holds the tasks in this
    // same frame. The tasks are still executed, with just these two passes masked.
    const bool held = isGamePaused() || g_ctxDebug.isPaused();
    tasks_->setProcMask(_sTask::kProcCtrl, held);
    tasks_->setProcMask(_sTask::kProcCalc, held);
    tasks_->execute();
}

void TopLoop::createRank() {
    rank_ = std::make_unique<acpRank>();
    g_pRank = rank_.get();
}

void TopLoop::deleteRank() {
    // close calls this whether or not a ranking is up, hence the test.
    if (rank_) {
        rank_->finish();
        rank_.reset();
        g_pRank = nullptr;
        g_pShader->setFrameClear(true);
    }
}
