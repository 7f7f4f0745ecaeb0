#include "game/core/game_loop.h"

#include "game/core/backup.h"
#include "game/core/coin.h"
#include "game/core/front_draw.h"
#include "game/core/game_param.h"
#include "game/core/loop_manager.h"
#include "game/core/players.h"
#include "game/core/stage_number.h"
#include "game/player/player.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/score/rank.h"
#include "game/score/result_stage.h"
#include "game/score/score_manager.h"
#include "game/score/score_over.h"
#include "game/sound/sound.h"
#include "game/stage/bank_manager.h"

#include <string>

namespace {

/// The stages cleared before each one, when a game begins there.
constexpr int32_t kRouteAtStart[kStageCount] = {0, 0, 1, 1, 0, 3, 4};
constexpr int32_t kRouteSecondOfPair = 2;

/// The two travellers of the compatibility scenes, which bind only what is loaded.
constexpr const char* kVerdictModels[] = {"/si_grem.zfo", "/si_brel.zfo"};

constexpr int32_t kAllStages = -1;

bool isAnyoneInGame() {
    return IsPlayerInGame(kSide1P) || IsPlayerInGame(kSide2P);
}

/// The last scene queued is at its last frame, where a stage's closing scene waits for its result.
bool isHeldUnderTheResult() {
    const hvzFDScene& scenes = *g_pFDScene;
    return !scenes.idle && scenes.queueLength == 1 && scenes.sceneSlot != kNoEffect &&
           g_pFandrell->getNowTime(scenes.sceneSlot) >= scenes.endFrame - 1;
}

} // namespace

usrGameLoop::usrGameLoop(mtrLoopManager& loops, const GameLaunch& launch)
    : TopLoop(loops), launch_(launch) {}

usrGameLoop::~usrGameLoop() = default;

void usrGameLoop::init() {
    const int32_t firstStage = isPlayableStage(launch_.firstStage) ? launch_.firstStage : kStage1;
    open();
    g_Progress.gameLoop = true;
    g_Progress.route = kRouteAtStart[firstStage];
    g_GameParam.gunSetPending.fill(true);
    loadStage(firstStage);
    forBothPlayers(&acpPlayer::init);
    setPlayerInputBuffer(false);
    g_pCoin->beginGame();
}

void usrGameLoop::finish() {
    stageResult_.reset();
    finalResult_.reset();
    close();
    g_pCoin->endGame();
    g_Progress.gameLoop = false;
    g_Progress.mainGame = false;
}

void usrGameLoop::exec() {
    while (!runMode()) {}
    if (acceptsPlayers()) {
        g_pCoin->check();
    }
    runPlayersAndTasks();
}

// From the ending on there is nothing left to play, so a credit is kept for the next game.
bool usrGameLoop::acceptsPlayers() const {
    return mode_ < Mode::Ending;
}

void usrGameLoop::enter(Mode mode, GamePhase phase) {
    mode_ = mode;
    g_Progress.phase = phase;
    g_Progress.mainGame = mode == Mode::Stage;
}

bool usrGameLoop::runMode() {
    switch (mode_) {
    case Mode::Loading:
        return runLoading();
    case Mode::Stage:
        return runStage();
    case Mode::StageResult:
        return runStageResult();
    case Mode::StageOutro:
        return runStageOutro();
    case Mode::StageSelect:
        return runStageSelect();
    case Mode::Ending:
        return runEnding();
    case Mode::Unloading:
        return runUnloading();
    case Mode::FinalResult:
        return runFinalResult();
    case Mode::NameEntry:
        return runNameEntry();
    }
    return true;
}

void usrGameLoop::loadStage(int32_t stage) {
    g_Progress.stage = stage;
    g_GameStatus = kGameStatusStarting;
    loader_.begin(StageLoader::entryEventOf(stage));
    test_request_bgm("");
    enter(Mode::Loading, GamePhase::Loading);
}

// The first frame of a stage stays covered: its opening scene and its camera start in the next.
bool usrGameLoop::runLoading() {
    front::drawLoadingScreen(("THE " + std::string(stageName(currentStage()))).c_str());
    if (loader_.step()) {
        beginStage();
    }
    return true;
}

void usrGameLoop::beginStage() {
    g_pScoreManager->setPlayStage(currentStage());
    // Before the stage is built, which may already ask for its end.
    g_Progress.stageEndRequest = false;
    stage_.init();
    forBothPlayers(&acpPlayer::initStage);
    forBothPlayers(&acpPlayer::initScore);
    g_pFandrell->preSetVirtualResource(currentStage());
    g_GameStatus = kGameStatusPlay;
    musicStarted_ = false;
    enter(Mode::Stage, GamePhase::Stage);
}

bool usrGameLoop::runStage() {
    if (g_Progress.stageEndRequest) {
        clearStage();
        return false;
    }
    if (!isAnyoneInGame()) {
        g_pScoreManager->setResultStageClear(g_Progress.twoPlayerGame);
        endGame();
        return false;
    }
    startStageMusic();
    if (g_GameStatus == kGameStatusPlay && g_pFDScene->idle && !isGamePaused()) {
        g_GameParam.DifficultyAdjustUp();
    }
    stage_.exec();
    return true;
}

// Skipping an opening stops all music, so the stage's own waits for the opening to be over.
void usrGameLoop::startStageMusic() {
    if (!musicStarted_ && g_pFDScene->idle) {
        musicStarted_ = true;
        test_request_bgm(hvzSoundGetStageBGMFileName(currentStage()));
    }
}

void usrGameLoop::clearStage() {
    g_pScoreManager->setResultStageClear(g_Progress.twoPlayerGame);
    g_GameStatus = kGameStatusStarting;
    if (currentStage() == kLastStage) {
        enter(Mode::Ending, GamePhase::Ending);
        return;
    }
    g_bStageScorePause = true;
    forBothPlayers(&acpPlayer::ToResultStage);
    stageResult_ = std::make_unique<ResultStage>();
    stageResult_->init();
    enter(Mode::StageResult, GamePhase::StageResult);
}

// What follows the result draws its first picture in the frame in which the result ends.
bool usrGameLoop::runStageResult() {
    stage_.exec();
    stageResult_->exec();
    if (!stageResult_->isEnd()) {
        return true;
    }
    stageResult_.reset();
    forBothPlayers(&acpPlayer::ToNextStage);
    enter(Mode::StageOutro, GamePhase::StageResult);
    return false;
}

bool usrGameLoop::runStageOutro() {
    g_bStageScorePause = false;
    // The scene that closed the stage holds its last frame under the result, and goes with it:
    // that frame, seen after the result, would come between it and the next screen.
    if (isHeldUnderTheResult()) {
        g_pFDScene->del();
    }
    if (!g_pFDScene->idle) {
        stage_.exec();
        return true;
    }
    if (launch_.singleStage) {
        endGame();
    } else {
        stage_.finish();
        chooseNextStage();
    }
    return false;
}

void usrGameLoop::chooseNextStage() {
    ++g_Progress.route;
    if (currentStage() == kStage1) {
        select_ = {};
        test_request_bgm(kBgmStageSelect);
        enter(Mode::StageSelect, GamePhase::StageSelect);
    } else if (g_Progress.route == kRouteSecondOfPair) {
        loadStage(currentStage() == kStage2 ? kStage3 : kStage2);
    } else {
        loadStage(currentStage() == kStage5 ? kStage6 : kStage5);
    }
}

bool usrGameLoop::runStageSelect() {
    if (select_.isEnd()) {
        loadStage(select_.getStage());
        return false;
    }
    select_.exec();
    return true;
}

bool usrGameLoop::runEnding() {
    if (g_pFDScene->idle) {
        // Only a player who is not held by a scene has the play time booked.
        forBothPlayers(&acpPlayer::ToResultStage);
        endGame();
        return false;
    }
    stage_.exec();
    return true;
}

void usrGameLoop::endGame() {
    g_pScoreManager->setTotalScore(g_Progress.twoPlayerGame, kAllStages);
    for (const Side side : kSides) {
        playerOf(side)->Totals();
        playerOf(side)->toOver();
    }
    dismissPlayers();
    loader_.begin(StageLoader::kNothing);
    enter(Mode::Unloading, GamePhase::Loading);
}

bool usrGameLoop::runUnloading() {
    if (!loader_.step()) {
        return true;
    }
    beginFinalResult();
    return false;
}

void usrGameLoop::beginFinalResult() {
    const bool twoPlayers = g_Progress.twoPlayerGame;
    if (twoPlayers) {
        for (const char* model : kVerdictModels) {
            bankScene(model);
        }
    }
    finalResult_ = std::make_unique<ScoreOver>();
    finalResult_->init();
    // The results' tune comes up over the half second in which the one before it fades out, and
    // loops under the boards and the name entry for as long as they last.
    test_request_bgm(kBgmResult, kFadeDefault, kFadeDefault, 1);
    rankIn_ = acpBackup::getRankIn(twoPlayers, g_pScoreManager->totalScoreAll);
    if (rankIn_ != acpBackup::kNotRanked) {
        createRank();
        g_pRank->NameEntryStart(twoPlayers, rankIn_);
        g_pRank->request_load_stage_zfo();
    }
    enter(Mode::FinalResult, GamePhase::FinalResult);
}

bool usrGameLoop::runFinalResult() {
    const bool ranked = rankIn_ != acpBackup::kNotRanked;
    if (!finalResult_->isEnd()) {
        finalResult_->exec(!ranked || g_pRank->is_load_stage_zfo(), rankIn_);
    }
    // What follows the last board draws its first picture in the frame the board goes.
    if (!finalResult_->isEnd()) {
        return true;
    }
    if (!ranked) {
        loops_.setMode(mtrLoopManager::kAttract);
        return true;
    }
    finalResult_.reset();
    enter(Mode::NameEntry, GamePhase::NameEntry);
    return false;
}

bool usrGameLoop::runNameEntry() {
    g_pRank->exec();
    if (g_pRank->ended) {
        loops_.setMode(mtrLoopManager::kAttract);
    }
    return true;
}
