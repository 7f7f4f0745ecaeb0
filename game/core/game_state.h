#pragma once

#include "game/core/side.h"
#include "game/core/stage_number.h"

#include <cstdint>

/// Whether the stage lets the players act. Any value but the first keeps entering players waiting.
enum GameStatus : int32_t {
    kGameStatusPlay = 0,
    kGameStatusHeld = 1,      ///< Withdrawn by the stage direction, or after the last shot.
    kGameStatusCutScene = 2,  ///< Withdrawn until the cut scene is over.
    kGameStatusWithdrawn = 3, ///< Withdrawn by the stage direction.
    kGameStatusStarting = 4,  ///< A game has begun, but not yet its stage.
};

inline GameStatus g_GameStatus = kGameStatusPlay;

/// Set while nobody is left in play and a continue is on offer.
inline bool g_bContinuePause = false;

/// Set from the last frame of a stage's closing cut scene until its result screen is over.
inline bool g_bStageScorePause = false;

/// When not 0, stages 2 and 3 play the cut scenes of the second stage of the pair even as the
/// first. The game leaves it at 0.
inline int32_t g_iSelectStageType = 0;

/// What is on the screen.
enum class GamePhase {
    None,
    Title, ///< With the screens that come before it: the warning, the logo, the rating, the notice.
    HowTo, ///< The attract sequence's lessons, on the practice range.
    Demonstration,
    Ranking,
    Loading, ///< Before a stage or the final result.
    Stage,
    StageResult,
    StageSelect,
    Ending, ///< The last stage is cleared; its remaining scenes and the staff roll play.
    FinalResult,
    NameEntry, ///< With the ranking board that follows it.
    ShuttingDown,
};

/// Where the game or the demonstration stands. The loops write it; a test may too.
struct GameProgress {
    GamePhase phase = GamePhase::None;
    int32_t stage = kStage1;
    int32_t startArea = 0; ///< 0 but in demonstrations.

    /// How many stages were cleared before this one: 1 in the first of the two selectable stages,
    /// 2 in the second.
    int32_t route = 0;

    bool gameLoop = false;      ///< The current loop is "game", not the attract sequence.
    bool mainGame = false;      ///< The game loop is playing a stage, not showing a screen.
    bool twoPlayerGame = false; ///< Both players have been in play together in this game.

    /// Raised by a stage's closing cut scene, and taken by the game loop.
    bool stageEndRequest = false;
};

inline GameProgress g_Progress;

inline int32_t currentStage() {
    return g_Progress.stage;
}

/// Whether the continue screen or a stage's result holds the game.
inline bool isGamePaused() {
    return g_bContinuePause || g_bStageScorePause;
}

/// Puts all of the above to its first value.
inline void resetGameState() {
    g_GameStatus = kGameStatusPlay;
    g_bContinuePause = false;
    g_bStageScorePause = false;
    g_iSelectStageType = 0;
    g_Progress = {};
}

/// Whether both players were in play or held when this frame began.
bool IsBothPlayerInPlay();

/// Whether the side's player is anything but idle. False while there are no players.
bool IsPlayerInGame(int32_t side);

/// Whether the side's player has been in play at some time in this game.
bool WasPlayerInGame(int32_t side);

/// Withdraws the offer to continue from both players, as the last stage nears its end.
void LastStageContinueStop();
