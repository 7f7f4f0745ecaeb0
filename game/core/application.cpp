/*
 * Creates the game's managers, steps them once a frame and takes them down again. The managers
 * belong to one private struct, while other code reaches several of them through global or member
 * pointers, so each pointer has to be set and cleared together with its manager. A frame runs from
 * input through cameras, lights and views to the loop and its tasks, then to output and sound.
 * After a close request the loop and tasks give way to a wind-down that may last several frames.
 */
#include "game/core/application.h"

#include "engine/render/scene/primitive.h"
#include "engine/runtime/interface.h"
#include "engine/runtime/interface_jvs.h"
#include "foundation/platform.h"
#include "game/core/arcade_system.h"
#include "game/core/attract_loop.h"
#include "game/core/backup.h"
#include "game/core/closing_scene.h"
#include "game/core/coin.h"
#include "game/core/console.h"
#include "game/core/credit_display.h"
#include "game/core/debug_context.h"
#include "game/core/game_loop.h"
#include "game/core/game_param.h"
#include "game/core/loop_manager.h"
#include "game/core/outputs.h"
#include "game/enemy/enemy_lifecycle.h"
#include "game/object/character.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/render/light_manager.h"
#include "game/render/post_effects.h"
#include "game/render/scene_views.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/score/text_queue.h"
#include "game/sound/sound.h"
#include "game/stage/bank_manager.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace {

// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr uint32_t kPrimitiveBufferBytes = 4 << 20;
constexpr uint32_t kPrimitiveAttributes = 8192;

/// Set while the game hears the diagnoses.
std::optional<kiv::Platform::DiagnosisHandler> outerDiagnosisHandler;

// A file that the foundation or the engine refuses is an error of the run, as the game's own are.
void hearDiagnosis(kiv::Platform::Severity severity, const char* text) {
    // Errors end here and are not passed on to the outer handler; the other severities go to it.
    if (severity == kiv::Platform::Severity::Error) {
        // The text goes in as an argument, so a percent sign in it is not read as a format.
        g_dbgConsole.errPrintf("%s", text);
    } else if (outerDiagnosisHandler && *outerDiagnosisHandler) {
        (*outerDiagnosisHandler)(severity, text);
    } else {
        // Reached also when the outer handler was saved but is itself empty.
        std::fprintf(stderr, "%s", text);
    }
}

} // namespace

// Members are destroyed in reverse order, so the two task systems, declared first, outlive the
// rest.
struct acpMain::Managers {
    _acpTaskManager objectTasks{_acpTaskManager::kSystemObjects};
    _acpTaskManager effectTasks{_acpTaskManager::kSystemEffects};
    std::unique_ptr<acpCameraManager> cameras;
    std::unique_ptr<acpLightManager> lights;
    std::unique_ptr<HVZSceneManager> views;
    std::unique_ptr<acpShader> shader;
    mtrLoopManager loops;
    std::unique_ptr<hvzFont> font;
    std::unique_ptr<hvzFandrell> effects;
    std::unique_ptr<gsysCoin> coin;
    CreditDisplay credits;
};

// Meant for one object at a time: a second would take over the global pointer, and the destructor
// of either would clear it.
acpMain::acpMain() {
    g_pAcpMain = this;
}

// The pointer is cleared last, because a loop that is finishing may still ask for managers through
// it.
acpMain::~acpMain() {
    terminate();
    g_pAcpMain = nullptr;
}

mtrLoopManager& acpMain::getLoopManager() {
    return managers_->loops;
}

void acpMain::initialize(const GameLaunch& launch) {
    g_dbgConsole.clear();
    // Saved only once. On a second call the current handler would be hearDiagnosis itself, which
    // would then call itself without end.
    if (!outerDiagnosisHandler) {
        outerDiagnosisHandler = kiv::Platform::setDiagnosisHandler(hearDiagnosis);
    }
    g_ctxDebug.init();
    resetGameState();
    g_GameParam.init();
    acpSystem::initialize();
    acpBackup::initialize();
    setJvsOutputOff(kOutputAll);
    HVZEnemyStaticValueInit();
    TObjAiAM::initStatics();

    // The struct has to exist before the create methods run, since they fill in its members.
    managers_ = std::make_unique<Managers>();
    createRenderManagers();
    new_SoundSystem();
    hvzSound_setCutSceneProbe(isCutScenePlaying);
    new_BankManager(false);
    managers_->font = std::make_unique<hvzFont>();
    g_pHVZFont = managers_->font.get();
    managers_->effects = std::make_unique<hvzFandrell>();
    g_pFandrell = managers_->effects.get();
    managers_->coin = std::make_unique<gsysCoin>();
    new_Player();
    createLoops(launch);
}

// Each raw pointer is set before the manager's init, so that code called from there can already
// find the manager.
void acpMain::createRenderManagers() {
    managers_->cameras = std::make_unique<acpCameraManager>();
    pCameraManager = managers_->cameras.get();
    pCameraManager->init();

    managers_->lights = std::make_unique<acpLightManager>();
    pLightManager = managers_->lights.get();
    pLightManager->init();

    managers_->views = std::make_unique<HVZSceneManager>();
    g_pSceneManager = managers_->views.get();
    _sPrimitive::initializeWorkBuffer(kPrimitiveBufferBytes, kPrimitiveAttributes);
    managers_->shader = std::make_unique<acpShader>();
    g_pShader = managers_->shader.get();
    g_pShader->initialize();
}

// Both loops keep a reference to the loop manager that owns them. Without launch.attract no mode
// is chosen here.
void acpMain::createLoops(const GameLaunch& launch) {
    mtrLoopManager& loops = managers_->loops;
    loops.add(mtrLoopManager::kAttract, std::make_unique<usrAdvLoop>(loops));
    loops.add(mtrLoopManager::kGame, std::make_unique<usrGameLoop>(loops, launch));
    if (launch.attract) {
        loops.setMode(mtrLoopManager::kAttract);
    }
}

void acpMain::terminate() {
    // Done before the check for managers, because initialize installs the handler before it
    // creates them. The exchange empties the saved value, so a repeated call does not restore it
    // twice.
    if (outerDiagnosisHandler) {
        kiv::Platform::setDiagnosisHandler(*std::exchange(outerDiagnosisHandler, std::nullopt));
    }
    // Makes a repeated call harmless: the destructor calls terminate again after an explicit one.
    if (!managers_) {
        return;
    }
    // The loop finishes while the tasks, the player, the sound and the banks still exist.
    managers_->loops.finish();
    managers_->objectTasks.terminateAll();
    managers_->effectTasks.terminateAll();
    delete_Player();
    managers_->coin.reset();
    managers_->effects.reset();
    g_pFandrell = nullptr;
    managers_->font.reset();
    g_pHVZFont = nullptr;
    delete_BankManager(false);
    hvzSound_setCutSceneProbe(nullptr);
    delete_SoundSystem();

    managers_->shader.reset();
    g_pShader = nullptr;
    _sPrimitive::resetCurrentState();
    _sPrimitive::terminateWorkBuffer();
    // Deletes what is left, the views before the lights and the lights before the cameras. The
    // pointers to them are cleared only afterwards.
    managers_.reset();
    g_pSceneManager = nullptr;
    pLightManager = nullptr;
    pCameraManager = nullptr;

    setJvsOutputOff(kOutputAll);
    // No endFrame follows to make the request, so it is made here.
    _sInterfaceJvs::request();
    acpBackup::terminate();
    resetGameState();
}

// Needs the managers, so initialize must have run. The cameras move in beginFrame, before the
// loop, and so follow what the previous frame left. A close request replaces only the game's part:
// the frame is still begun and ended.
void acpMain::execute() {
    pCameraManager->start();
    receiveInput();
    beginFrame();
    if (_sSystem::isCloseRequested()) {
        windDown();
    } else {
        runGame();
    }
    endFrame();
}

void acpMain::receiveInput() {
    _sInterfaceJvs::receive();
    managers_->coin->receive();
    acpBackup::exec();
    _sInterface::update();
}

void acpMain::beginFrame() {
    g_pFDScene->setCamMode();
    pCameraManager->attach();
    pCameraManager->exec();
    {
        // The inner braces end the guard right after preexec, before the lights and views are run.
        const ClosingSceneGuard guard;
        g_pFDScene->preexec();
    }
    pLightManager->exec();
    managers_->views->begin();
    g_pBankManager->calc();
    managers_->shader->execute();
    _sPrimitive::pSceneManagerCurrent = mainView();
}

// The loop goes first, so the lamps, the credit display and the tasks come after its changes of
// this frame.
void acpMain::runGame() {
    managers_->loops.exec();
    managers_->coin->updateLamps();
    managers_->credits.draw();
    managers_->objectTasks.execute();
    {
        // The effects run and draw with their own task system selected. The scope ends before that
        // system's tasks are executed.
        const ScopedTaskSystem effectSystem(_acpTaskManager::kSystemEffects);
        managers_->effects->exec();
        managers_->effects->draw();
    }
    managers_->effectTasks.execute();
}

// The loop goes first, so that nothing asks for more files while the loads are being stopped.
void acpMain::windDown() {
    // Every frame after the close request comes through here, and terminate finishes the loops
    // once more, so finishing must bear repetition.
    managers_->loops.finish();
    g_Progress.phase = GamePhase::ShuttingDown;
    // Asked again each frame until the loads have stopped; only then is the engine told to end.
    if (g_pBankManager->stopLoad()) {
        _sSystem::terminate();
    }
}

void acpMain::endFrame() {
    managers_->font->exec();
    managers_->views->exec();
    managers_->views->end();
    _sPrimitive::resetCurrentState();

    // Uses the camera as beginFrame placed it, so the sound is heard from where this frame was
    // seen.
    hvzSound_setListener(pCameraManager->current().getWorldMatrix());
    hvzSound_update();
    if (!g_ctxDebug.isPaused()) {
        ++frameCounter;
    }
    // Pairs with the receive that opens the next frame.
    _sInterfaceJvs::request();
}

// Static, and does nothing when no task system is current. The draw mask is switched off
// afterwards whatever it was before, so a caller's own mask does not survive the call.
void acpMain::calcFandrellTask() {
    const ScopedTaskSystem effects(_acpTaskManager::kSystemEffects);
    if (_sTaskManager* tasks = _acpTaskManager::current()) {
        tasks->setProcMask(_sTask::kProcDraw, true);
        tasks->execute();
        tasks->setProcMask(_sTask::kProcDraw, false);
    }
}
