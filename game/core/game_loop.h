#pragma once

#include "game/core/game_state.h"
#include "game/core/launch.h"
#include "game/core/stage_select.h"
#include "game/core/top_loop.h"

class ResultStage;
class ScoreOver;

/// A coin game, from its first stage to the ranking, after which it returns to the attract loop.
class usrGameLoop final : public TopLoop {
public:
    usrGameLoop(mtrLoopManager& loops, const GameLaunch& launch);
    ~usrGameLoop() override;

    void init() override;
    void exec() override;
    void finish() override;

private:
    enum class Mode {
        Loading,
        Stage,
        StageResult,
        StageOutro, ///< The cut scenes that were queued behind the closing one.
        StageSelect,
        Ending,
        Unloading,
        FinalResult,
        NameEntry,
    };

    void enter(Mode mode, GamePhase phase);

    /// False when the mode has changed without drawing, and the new one is to run in this frame.
    bool runMode();
    bool runLoading();
    bool runStage();
    bool runStageResult();
    bool runStageOutro();
    bool runStageSelect();
    bool runEnding();
    bool runUnloading();
    bool runFinalResult();
    bool runNameEntry();

    void loadStage(int32_t stage);
    void beginStage();
    void clearStage();
    void chooseNextStage();
    void endGame();
    void beginFinalResult();
    void startStageMusic();

    bool acceptsPlayers() const;

    GameLaunch launch_;
    Mode mode_ = Mode::Loading;
    bool musicStarted_ = false;
    int32_t rankIn_ = 0;
    StageSelect select_;
    std::unique_ptr<ResultStage> stageResult_;
    std::unique_ptr<ScoreOver> finalResult_;
};
