#pragma once

#include "game/core/views.h"

#include <cstdint>

class acpCameraManager;
class acpLightManager;
class acpMain;

/// Null outside the game's lifetime.
inline acpMain* g_pAcpMain = nullptr;

/// The game application: it creates the managers and calls them, in order, every frame.
///
/// An object that was never initialised has no managers, and a test may lend it some.
class acpMain {
public:
    acpMain() { g_pAcpMain = this; }
    ~acpMain() { g_pAcpMain = nullptr; }
    acpMain(const acpMain&) = delete;
    acpMain& operator=(const acpMain&) = delete;

    /// Runs the 2D effects' task system once, without drawing.
    static void calcFandrellTask();

    acpCameraManager* pCameraManager = nullptr;
    acpLightManager* pLightManager = nullptr;

    /// Frames since start-up, not counting those of a debug pause.
    int32_t frameCounter = 0;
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
