/*
 * Compares the cut-scene queue when a guard is built and when it is destroyed. A listed scene that
 * was queued before and is gone after, in the main game and with no stage end requested, makes the
 * guard request one.
 */
#include "game/core/closing_scene.h"

#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/score/cut_scene_player.h"

#include <algorithm>

namespace {

constexpr int32_t kClosingScenes[] = {22, 23, 40, 41, 69, 98, 110, 112};

bool isClosingSceneQueued() {
    const auto first = std::begin(g_pFDScene->queue);
    // An idle player counts as an empty queue, whatever entries its array still holds.
    const auto last = first + (g_pFDScene->idle ? 0 : g_pFDScene->queueLength);
    return std::find_first_of(first, last, std::begin(kClosingScenes), std::end(kClosingScenes)) !=
           last;
}

} // namespace

ClosingSceneGuard::ClosingSceneGuard() : wasQueued_(isClosingSceneQueued()) {}

ClosingSceneGuard::~ClosingSceneGuard() {
    if (wasQueued_ && !isClosingSceneQueued() && g_Progress.mainGame &&
        !g_Progress.stageEndRequest) {
        g_dbgConsole.errPrintf("the closing scene of stage %d has no data\n", currentStage());
        g_Progress.stageEndRequest = true;
    }
}
