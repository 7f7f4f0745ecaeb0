#pragma once

#include <array>
#include <cstdint>

/// Development switches. The game never changes them; a debugger or a test may.
struct CDebugContext {
    /// Frames between two machine-gun shots, not counting the frame of the shot.
    int32_t shotInterval = 4;

    bool pause = false;
    bool singleStep = false; ///< Lets a paused game run.
    bool glare = true;
    bool mouseInput = false;  ///< The mouse stands in for the guns.
    bool promptSpeed = false; ///< Action prompts run at their development speed.

    bool debugCamera = false; ///< Shows the development camera.
    int32_t debugCameraMode = 0;

    /// Scratch values for tuning the ride.
    std::array<float, 5> vehicleTest{};

    void init() { *this = {}; }
    bool isPaused() const { return pause && !singleStep; }
};

inline CDebugContext g_ctxDebug;
