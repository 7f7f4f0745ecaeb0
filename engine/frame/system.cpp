/*
 * Takes the program from start to exit: boot resets the state and starts the engine, runFrame
 * handles window events and runs one frame, and shutDown takes everything down and gives the exit
 * status. The parts signal each other through flags, so a request to stop takes effect at the end
 * of the frame under way. A frame draws first and runs the game after, so it shows what the
 * previous game phase left.
 */
#include "engine/runtime/system.h"

#include "engine/database/scene_database.h"
#include "engine/render/scene/scene.h"
#include "engine/runtime/fix.h"
#include "engine/runtime/interface.h"
#include "engine/runtime/interface_jvs.h"
#include "engine/runtime/matrix_stack.h"
#include "engine/runtime/window.h"
#include "foundation/object/system.h"
#include "foundation/thread/thread_pool.h"
#include "platform/cabinet/cabinet.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr int kWorkerCount = 3;

GameHooks game;
int storedStatus = EXIT_SUCCESS;
uint32_t drawsSkipped = 0; ///< In a row, up to the frame under way.
bool sceneStarted = false;
std::optional<peltrano::System> objectSystem;
std::atomic<bool> closeRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

void setDefaults(_sSystem::Screen screen) {
    // Replaces the whole flag word, so stop and failure flags from an earlier run do not carry
    // over.
    _sSystem::ulFlags = screen == _sSystem::Screen::Full ? _sSystem::kFlagFullScreen : 0;
    _sSystem::ulWindowSizeX = platform::kScreenWidth;
    _sSystem::ulWindowSizeY = platform::kScreenHeight;
    _sSystem::ulIntervalCount = 1;
    _sSystem::ulCount = 0;
    _sSystem::ulDrawnCount = 0;
    drawsSkipped = 0;
    _sSystem::ulFrameTime = _sSystem::getTime();
    _sSystem::ulWaitFrameEndTime = _sSystem::getTimeHighPrec();
    storedStatus = EXIT_SUCCESS;
}

bool requireEngineShaders() {
    const char* dataRoot = std::getenv("KIV_DIR");
    const std::string shaders = std::string(dataRoot != nullptr ? dataRoot : "") + "/shader/Cg";
    return _sSystem::requireData(shaders.c_str());
}

bool startGraphics() {
    _sSceneInitParam parameters;
    _sScene::initializeGraph(&parameters);
    // A failure of initializeGraph is read from the stop flag, which setDefaults has cleared
    // before.
    if (!_sSystem::hasFlag(_sSystem::kFlagStop)) {
        return true;
    }
    std::fputs(g_pDisplay == nullptr
                   ? "hvzgame: cannot open the X display; start the game from a desktop session, "
                     "or set DISPLAY\n"
                   : "hvzgame: the display has no usable OpenGL; install its graphics driver, or "
                     "Mesa (libgl1-mesa-dri)\n",
               stderr);
    return false;
}

// A close request ends the program by itself only when the game has no execute hook; with one, the
// hook has to ask isCloseRequested and decide.
void executeGame() {
    if (game.userExecute != nullptr) {
        game.userExecute();
    } else if (_sSystem::isCloseRequested()) {
        _sSystem::terminate();
    }
}

void stopScene() {
    _sFix::terminate();
    if (sceneStarted) {
        _sScene::terminate();
        _sScene::terminateShader();
        sceneStarted = false;
    }
    if (g_hWin != 0) {
        _sScene::terminateGraph();
    }
}

// Drawing that is too slow for the display must not slow the game down: frames skip their draw,
// never their game phase, until the game is back on time.
bool skipsDraw() {
    // The count bounds the run of skipped draws, so the picture still moves when every frame is
    // late: with a limit of 2 the frames go skip, skip, draw. Requiring that drawing is enabled
    // means execute does not switch on a draw that was already off when the frame began.
    const bool skips = _sScene::isDrawEnabled() && _sScene::isFrameLate() &&
                       drawsSkipped < _sSystem::kMostDrawsSkipped;
    drawsSkipped = skips ? drawsSkipped + 1 : 0;
    return skips;
}

} // namespace

bool _sSystem::boot(const GameHooks& hooks, Screen screen) {
    game = hooks;
    objectSystem.emplace();
    setDefaults(screen);
    // The hook replaces the engine's own start; boot does not call initialize as well.
    const bool started = game.userInitialize != nullptr ? game.userInitialize() : initialize();
    setFlag(kFlagsStartFailed, !started);
    return started;
}

bool _sSystem::initialize() {
    if (!requireEngineShaders() || !startGraphics()) {
        return false;
    }
    pThreadPool = new tovel::ThreadPool(kWorkerCount);
    _sScene::initialize();
    // Set before the shaders are tried, so that stopScene also takes the scene down when they
    // fail.
    sceneStarted = true;
    if (!_sScene::initializeShader()) {
        return false;
    }
    _sMatrixStack::initialize();
    _sInterface::initialize();
    _sInterfaceJvs::initialize();
    _sFix::initialize();
    return true;
}

bool _sSystem::runFrame() {
    if (!hasFlag(kFlagStop)) {
        sWinProc_DrainEvents();
        execute();
    }
    // Tested again so that the frame which called terminate already answers false.
    return !hasFlag(kFlagStop);
}

void _sSystem::execute() {
    const bool skipped = skipsDraw();
    if (skipped) {
        _sScene::setDrawEnabled(false);
    } else if (_sScene::isDrawEnabled()) {
        ++ulDrawnCount;
    }

    _sScene::beginGraph();
    _sScene::executeStart();
    _sScene::execute();
    _sScene::executeEnd();
    _sScene::endGraph();

    ulFrameTime = getTime();
    // Lines from the last game phase are kept through the scene phase above and dropped just
    // before the game puts new ones.
    _sFix::clear();
    executeGame();

    // Once the program is ending, it neither checks for databases to kill nor waits for the
    // display.
    if (!hasFlag(kFlagEnding)) {
        _sSerial::_sSceneDatabase::checkKill();
        _sScene::waitFrame();
    }
    if (skipped) {
        _sScene::setDrawEnabled(true);
    }
}

// Returns to its caller, and the current frame runs on; the status is held for shutDown.
void _sSystem::terminate(int exitStatus) {
    storedStatus = exitStatus;
    setFlag(kFlagStop | kFlagEnding, true);
}

int _sSystem::shutDown() {
    if (game.userTerminate != nullptr) {
        // The game's hook runs first, while the pool, the scene and the window still exist.
        game.userTerminate();
    }
    game = {};
    if (pThreadPool != nullptr) {
        pThreadPool->waitIdle(); // A job may still be filling a scene database.
    }
    stopScene();
    delete pThreadPool;
    pThreadPool = nullptr;
    sWinProc_DestroyWindow();
    objectSystem.reset();
    // Otherwise a later boot without an execute hook would end in its first frame.
    closeRequested = false;
    // The failure flag outweighs any status given to terminate.
    return hasFlag(kFlagFailed) ? EXIT_FAILURE : storedStatus;
}

void _sSystem::requestClose() {
    closeRequested = true;
}

bool _sSystem::isCloseRequested() {
    return closeRequested;
}
