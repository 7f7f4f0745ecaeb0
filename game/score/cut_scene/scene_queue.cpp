// The cut-scene player's queue, and what fills and empties it.

#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/core/outputs.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/render/light_params.h"
#include "game/score/cut_scene/backdrop.h"
#include "game/score/cut_scene/decorations.h"
#include "game/score/cut_scene/overlays.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/stage/bank_manager.h"
#include "game/stage/load_request.h"

#include <algorithm>

namespace {

/// Frames for which skipping must have been possible before it is offered.
constexpr int32_t kSkipDelay = 3;

bool isOpening(int32_t scene) {
    return std::any_of(std::begin(kOpenings), std::end(kOpenings),
                       [scene](const Opening& opening) { return opening.scenes.holds(scene); });
}

// Vertical speed is left out, so a ride that only moves up or down counts as at rest.
bool isRideAtRest() {
    const _sVector3d velocity = rideVelocity();
    return velocity.x == 0 && velocity.z == 0;
}

bool isRequest(int32_t kind) {
    return kind == kEventNormal || kind == kEventCountDown;
}

} // namespace

hvzFDScene::hvzFDScene()
    : gFDSkipTimer(kSkipDelay), backdrop_(std::make_unique<SceneBackdrop>()),
      decorations_(std::make_unique<SceneDecorations>()), frame_(std::make_unique<SceneFrame>()),
      prompt_(std::make_unique<SkipPrompt>()) {
    // `queue` has no initialiser in the class, and `currentScene` reads entry 0 even before the
    // first scene is loaded.
    queue.fill(kNoScene);
    s_bfollow_adx = true;
    g_pFDScene = this;
}

hvzFDScene::~hvzFDScene() {
    g_pFDScene = nullptr;
}

void hvzFDScene::game_on() {
    if (!sceneModule) {
        sceneModule = std::make_unique<HVZEventModule>(event_module::kFDScene);
        watchModule = std::make_unique<HVZEventModule>(event_module::kFDSceneWatch);
    }
}

void hvzFDScene::game_off() {
    sceneModule.reset();
    watchModule.reset();
    // An armed watch belongs to the module just freed. Left set, it would complete the next
    // stage's module without a request.
    watchArmed = false;
    if (state != kIdle) {
        del();
    }
}

void hvzFDScene::start(int32_t scene, int32_t length) {
    if (state == kIdle && kAllScenes.holds(scene)) {
        // The length reserves places: `start(5, 3)` makes the queue 5, -1, -1, so a later `add(9)`
        // lands in the fourth entry.
        queueLength = std::clamp(length, 1, kQueueSize);
        load(scene);
    }
}

void hvzFDScene::add(int32_t scene) {
    if (queueLength == 0) {
        start(scene, 1);
    } else if (queueLength < kQueueSize && kAllScenes.holds(scene)) {
        queue[queueLength++] = scene;
    }
}

void hvzFDScene::load(int32_t scene) {
    queue[0] = scene;
    state = kStarting;
    sceneSlot = kNoEffect;
    idle = false;
}

/// Answers whether another scene follows. `start` may have left entries empty.
bool hvzFDScene::dropCurrent() {
    // Needs at least one queued scene, as the length is lowered before it is tested. With 5, -1,
    // -1, 9 and length 4, three turns bring 9 to the front and the answer is true; without the 9,
    // the length runs from 3 to 0 and the answer is false.
    do {
        std::rotate(queue.begin(), queue.begin() + 1, queue.end());
        queue.back() = kNoScene;
    } while (--queueLength > 0 && queue[0] == kNoScene);
    return queueLength > 0;
}

void hvzFDScene::trace(const char* format) const {
    if (kVerdictScenes.holds(currentScene())) {
        g_dbgConsole.printf(format, currentScene());
    }
}

void hvzFDScene::exec() {
    if (checkSkip()) {
        skip();
    } else {
        prompt_->hide();
    }
    if (sceneModule) {
        // Scenes come first: a request that starts one clears `idle`, so a watch request of the
        // same frame waits for that scene, unless the score pause is on.
        pollSceneModule();
        pollWatchModule();
    }
}

bool hvzFDScene::checkSkip() {
    const bool possible = state == kPlaying && isOpening(currentScene()) &&
                          !g_pBankManager->isLoading() && g_Progress.mainGame && isRideAtRest();
    // Read before the timer moves: three possible frames take it from 3 to 0, and the fourth
    // offers the skip. One impossible frame puts it back to 3.
    const bool offered = possible && gFDSkipTimer == 0;
    gFDSkipTimer = possible ? std::max(gFDSkipTimer - 1, 0) : kSkipDelay;
    return offered;
}

void hvzFDScene::skip() {
    if (!g_Progress.gameLoop) {
        return;
    }
    prompt_->show();
    for (const Side side : kSides) {
        const acpPlayer* player = playerOf(side);
        if (player && (player->isInPlay() || player->getStatus() == kPlayerEntering)) {
            setJvsOutputStartButton(side, 1);
        }
    }
    if (checkPlayerTrgOnStartBOrtha()) {
        // The light is looked up while the skipped scene is still at the front of the queue, which
        // `del` ends.
        setLightParams(scene_tbl[currentScene()].lightSkip, false);
        del();
    }
}

void hvzFDScene::pollSceneModule() {
    const int32_t kind = sceneModule->take();
    if (isRequest(kind)) {
        switchStartLampsOff();
        // While scenes play, the first of the run is dropped.
        const int32_t first = std::min(sceneModule->param(0), kSceneCount);
        // The caps keep `first + i` from overflowing; `start` and `add` refuse numbers beyond the
        // last scene. A count of 0 still starts the first scene.
        const int32_t count = std::min(sceneModule->param(1), kSceneCount);
        start(first, 1);
        for (int32_t i = 1; i < count; ++i) {
            add(first + i);
        }
    }
    // Must follow `start`, which clears `idle`: a count-down request that starts a scene keeps the
    // wait, while one refused by an idle player drops it.
    startWait = (startWait || kind == kEventCountDown) && !idle;
}

void hvzFDScene::pollWatchModule() {
    if (isRequest(watchModule->take())) {
        watchArmed = true;
    }
    const bool isLoading = g_pLoadRequest && g_pLoadRequest->isRequestActive();
    if (watchArmed && (idle || g_bStageScorePause) && !isLoading) {
        watchModule->complete();
        watchArmed = false;
    }
}
