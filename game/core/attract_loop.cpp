#include "game/core/attract_loop.h"

#include "game/core/application.h"
#include "game/core/backup.h"
#include "game/core/coin.h"
#include "game/core/front_screens.h"
#include "game/core/game_param.h"
#include "game/core/loop_manager.h"
#include "game/core/players.h"
#include "game/core/title_screen.h"
#include "game/direction/action_sequence.h"
#include "game/enemy/enemy_lifecycle.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/camera/game_camera.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/render/light_manager.h"
#include "game/render/light_params.h"
#include "game/render/post_effects.h"
#include "game/score/rank.h"
#include "game/sound/sound.h"
#include "game/stage/load_request.h"
#include "game/stage/stages/demonstrations.h"
#include "platform/cabinet/backup_memory.h"
#include "platform/cabinet/cabinet.h"

namespace {

constexpr int32_t kPromptFrame = usrAdvLoop::kDemonstrationFrames / 2;
constexpr int32_t kDemonstratedSequence = 0;
constexpr float kPromptStopFrames = 40;
/// Down the ride's way.
constexpr acpAngle kLookingAhead{0, _sMath::kHalfTurn, 0};

struct FrontStep {
    usrAdvLoop::Step step;
    FrontScreen screen;
    int32_t frames;
};

/// In the order in which they come; the title follows the last.
constexpr FrontStep kFrontSteps[] = {
    {usrAdvLoop::Step::Warning, FrontScreen::Warning, usrAdvLoop::kWarningFrames},
    {usrAdvLoop::Step::Logo, FrontScreen::Logo, usrAdvLoop::kLogoFrames},
    {usrAdvLoop::Step::Rating, FrontScreen::Rating, usrAdvLoop::kRatingFrames},
    {usrAdvLoop::Step::Notice, FrontScreen::Notice, usrAdvLoop::kNoticeFrames},
};

const FrontStep* frontStepOf(usrAdvLoop::Step step) {
    for (const FrontStep& front : kFrontSteps) {
        if (front.step == step) {
            return &front;
        }
    }
    return nullptr;
}

platform::BackupMemory& backup() {
    return platform::cabinet().backup();
}

const Demonstration& demonstrationOf(int32_t round) {
    return kDemonstrations[static_cast<size_t>(round) % std::size(kDemonstrations)];
}

} // namespace

void usrAdvLoop::init() {
    pAdvLoop = this;
    open();
    leavePlay();
    beginFrontScreen(backup().hasMark(kWarningMark) ? Step::Logo : Step::Warning);
}

void usrAdvLoop::finish() {
    howTo_.finish();
    close();
    pAdvLoop = nullptr;
}

void usrAdvLoop::exec() {
    if (step_ != Step::Title && acpBackup::getCredits() > 0) {
        beginTitle();
    }
    ++framesInStep_;
    switch (step_) {
    case Step::Warning:
    case Step::Logo:
    case Step::Rating:
    case Step::Notice:
        runFrontScreen();
        break;
    case Step::Title:
        runTitle();
        break;
    case Step::LoadingHowTo:
        runLoadingHowTo();
        break;
    case Step::HowTo:
        runHowTo();
        break;
    case Step::Loading:
        runLoading();
        break;
    case Step::Demonstration:
        runDemonstration();
        break;
    case Step::Ranking:
        runRanking();
        break;
    }
    if (isTitleShown()) {
        drawTitleScreen(titleFrames_++);
    }
    g_pCoin->check();
    if (g_pCoin->isStartWanted()) {
        loops_.setMode(mtrLoopManager::kGame);
    }
    runPlayersAndTasks();
}

void usrAdvLoop::enter(Step step) {
    step_ = step;
    framesInStep_ = 0;
}

bool usrAdvLoop::isTitleShown() const {
    return g_Progress.phase == GamePhase::Title && frontStepOf(step_) == nullptr;
}

void usrAdvLoop::putUpTitle() {
    if (!isTitleShown()) {
        titleFrames_ = 0;
        test_request_bgm(kBgmTitle);
    }
    g_Progress.phase = GamePhase::Title;
}

void usrAdvLoop::leavePlay() {
    howTo_.finish();
    howToShown_ = false;
    dismissPlayers();
    endRecordedInput();
    deleteRank();
    loader_.begin(StageLoader::kNothing);
}

// To the rest of the game they are the title's: a credit ends them, and the stage banks are given
// back meanwhile. They are silent.
void usrAdvLoop::beginFrontScreen(Step step) {
    test_request_bgm("");
    if (step == Step::Warning) {
        backup().setMark(kWarningMark);
    } else if (step == Step::Logo) {
        cycle_.passLogo();
    }
    g_Progress.phase = GamePhase::Title;
    enter(step);
}

// Each screen ends on a frame gone black, which the next comes up out of; the title takes over the
// picture in the frame the last one ends instead. Drawn together, the black would lie over the
// title's backdrop, in its layer, and the title's controls panel would stand over both on black.
void usrAdvLoop::runFrontScreen() {
    loader_.step();
    const FrontStep& front = *frontStepOf(step_);
    const bool ends = framesInStep_ >= front.frames;
    if (ends && &front == std::end(kFrontSteps) - 1) {
        beginTitle();
        return;
    }
    drawFrontScreen(front.screen, framesInStep_, front.frames);
    if (ends) {
        beginFrontScreen((&front + 1)->step);
    }
}

void usrAdvLoop::beginTitle() {
    if (frontStepOf(step_) == nullptr) {
        leavePlay();
    }
    if (!isTitleShown()) {
        lightManager()->setStageDefault(currentStage(), g_Progress.startArea);
    }
    putUpTitle();
    enter(Step::Title);
}

void usrAdvLoop::runTitle() {
    loader_.step();
    if (framesInStep_ >= kTitleFrames && acpBackup::getCredits() == 0) {
        beginLoading();
    }
}

// The title stays up while the demonstration loads; after the how-to it comes back for that.
void usrAdvLoop::beginLoading() {
    if (!howToShown_ && round_ % kRoundsPerHowTo == 0) {
        beginLoadingHowTo();
        return;
    }
    putUpTitle();
    const Demonstration& demonstration = demonstrationOf(round_);
    g_Progress.stage = demonstration.stage;
    g_Progress.startArea = demonstration.startArea;
    loader_.begin(demonstration.preloadEvent);
    enter(Step::Loading);
}

// It also covers the stage's first frame, in which the game camera has not moved yet, and stays up
// over the demonstration's first.
void usrAdvLoop::runLoading() {
    if (loader_.step()) {
        drawTitleScreen(titleFrames_);
        beginDemonstration();
    }
}

// The practice stretches are always loaded, but the players walk them with the forest's ride, so
// the how-to loads what a game loads for the forest's entry.
void usrAdvLoop::beginLoadingHowTo() {
    howToShown_ = true;
    g_Progress.stage = kStage0;
    g_Progress.startArea = 0;
    loader_.begin(StageLoader::entryEventOf(kStage0));
    enter(Step::LoadingHowTo);
}

void usrAdvLoop::runLoadingHowTo() {
    if (loader_.step()) {
        drawTitleScreen(titleFrames_);
        beginHowTo();
    }
}

void usrAdvLoop::beginPlay() {
    g_GameParam.init();
    g_GameStatus = kGameStatusPlay;
    forBothPlayers(&acpPlayer::init);
    stage_.init();
    // The game camera starts looking behind the ride and turns ahead only slowly. A game's stage
    // opens on a scene that covers the turn; the how-to and the demonstrations open on the ride.
    if (acpCameraGame* camera = gameCamera()) {
        camera->setAng(kLookingAhead, true);
    }
}

// The guns are read as in a game, and the title's music plays on.
void usrAdvLoop::beginHowTo() {
    beginPlay();
    forBothPlayers(&acpPlayer::initStage);
    forBothPlayers(&acpPlayer::setStartReq);
    howTo_.init();
    g_Progress.phase = GamePhase::HowTo;
    enter(Step::HowTo);
}

void usrAdvLoop::runHowTo() {
    if (howTo_.ended) {
        dismissPlayers();
        beginLoading();
        return;
    }
    stage_.exec();
    // As over the demonstration's first frame, the title stays up while the game camera still
    // stands where the ride was before it took its place.
    if (framesInStep_ == 1) {
        drawTitleScreen(titleFrames_);
        return;
    }
    howTo_.exec();
}

void usrAdvLoop::beginDemonstration() {
    beginPlay();
    setPlayerInputBuffer(true);
    setLightParams(demonstrationLightsOf(currentStage()), false);
    forBothPlayers(&acpPlayer::initStage);
    forBothPlayers(&acpPlayer::setStartReq);
    test_request_bgm(hvzSoundGetStageBGMFileName(currentStage()));
    g_Progress.phase = GamePhase::Demonstration;
    ++round_;
    enter(Step::Demonstration);
}

// The demonstration plays on recorded input; every other step that reads the guns reads them as
// they are, also the how-to that follows a demonstration.
void usrAdvLoop::endRecordedInput() {
    setPlayerInputBuffer(false);
}

void usrAdvLoop::runDemonstration() {
    if (framesInStep_ >= kDemonstrationFrames) {
        // The board takes over the picture in this frame, which the demonstration no longer draws.
        beginRanking();
        runRanking();
        return;
    }
    // The ride stops for the prompt, as it does in a game, so that the road ahead does not start
    // its own scenes and cameras over the prompt's.
    if (framesInStep_ == kPromptFrame && demonstrationOf(round_ - 1).showsPrompt) {
        gEnemyManager_killEnemyAll(nullptr);
        g_pActionSequence->start(kDemonstratedSequence);
        if (g_pVehicle) {
            g_pVehicle->setTgtSpeed(0, kPromptStopFrames);
        }
    }
    stage_.exec();
    // The cameras move before the loops, so in this first frame the game camera still followed a
    // ride that had not taken its place yet and looked from the origin: the title stays up over
    // it, until the camera follows the ride.
    if (framesInStep_ == 1) {
        drawTitleScreen(titleFrames_);
        return;
    }
    drawDemonstrationOverlay();
}

void usrAdvLoop::beginRanking() {
    dismissPlayers();
    endRecordedInput();
    loader_.begin(StageLoader::kNothing);
    createRank();
    if (cycle_.showsTwoPlayerRanking()) {
        g_pRank->setRanking2PMode();
    } else {
        g_pRank->setRanking1PMode();
    }
    g_pShader->setFrameClear(true);
    test_request_bgm(kBgmRanking);
    g_Progress.phase = GamePhase::Ranking;
    enter(Step::Ranking);
}

void usrAdvLoop::runRanking() {
    if (g_pRank->ended) {
        leavePlay();
        beginFrontScreen(Step::Logo);
    } else if (loader_.step()) {
        g_pRank->exec();
    }
}
