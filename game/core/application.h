#pragma once

#include "game/core/views.h"

#include <cstdint>
#include <memory>

class acpCameraManager;
class acpLightManager;
class acpMain;
class mtrLoopManager;
struct GameLaunch;

/// Null outside the game's lifetime.
inline acpMain* g_pAcpMain = nullptr;

/// The game application: it creates the managers and calls them, in order, every frame.
///
/// An object that was never initialised has no managers, and a test may lend it some.
class acpMain {
public:
    acpMain();
    ~acpMain();
    acpMain(const acpMain&) = delete;
    acpMain& operator=(const acpMain&) = delete;

    /// Creates the managers and starts the attract sequence. The engine must be running.
    void initialize(const GameLaunch& launch);

    /// The game phase of one frame. Some frames after a close request it ends the program.
    void execute();

    /// Finishes the current loop, whatever it is doing, and deletes the managers.
    void terminate();

    /// Exists between `initialize` and `terminate`.
    mtrLoopManager& getLoopManager();

    /// Runs the 2D effects' task system once, without drawing.
    static void calcFandrellTask();

    acpCameraManager* pCameraManager = nullptr;
    acpLightManager* pLightManager = nullptr;

    /// Frames since start-up, not counting those of a debug pause.
    int32_t frameCounter = 0;

private:
    struct Managers;

    void createRenderManagers();
    void createLoops(const GameLaunch& launch);
    void receiveInput();
    void beginFrame();
    void runGame();
    void windDown();
    void endFrame();

    std::unique_ptr<Managers> managers_;
};

/// Each is null, or 0, while there is no application.
inline acpCameraManager* cameraManager() {
    return g_pAcpMain != nullptr ? g_pAcpMain->pCameraManager : nullptr;
}
inline acpLightManager* lightManager() {
    return g_pAcpMain != nullptr ? g_pAcpMain->pLightManager : nullptr;
}
inline int32_t gameFrame() {
    return g_pAcpMain != nullptr ? g_pAcpMain->frameCounter : 0;
}
