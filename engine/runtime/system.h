#pragma once

#include <cstdint>

namespace tovel {
class ThreadPool;
}

/// What a game gives the engine. A hook may be null.
struct GameHooks {
    /// Sets the window values, calls `_sSystem::initialize` and builds the game. False, after one
    /// line on standard error that says why, ends the program with status 1. When null, the engine
    /// starts with its defaults.
    bool (*userInitialize)() = nullptr;

    /// The game phase of one frame. It reads the controls (`_sInterfaceJvs::receive`,
    /// `_sInterface::update`), watches `_sSystem::isCloseRequested` and in the end calls
    /// `_sSystem::terminate`. When null, frames are empty and a close request ends them.
    void (*userExecute)() = nullptr;

    /// Deletes the game, while the engine still runs. Also called after a failed `userInitialize`.
    void (*userTerminate)() = nullptr;
};

/// The engine's start-up, frame and shut-down, and the values that all its layers share.
///
/// `runProgram` drives it for a player. A test drives it itself, under its own cabinet and clock:
///
///     _sSystem::boot(hooks);
///     while (_sSystem::runFrame()) { ... }
///     const int status = _sSystem::shutDown();
///
/// Under a `platform::VirtualClock` frames are unpaced, and `_sScene::setDrawEnabled` turns drawing
/// off. Main thread only, apart from the time.
///
/// Every layer of the engine reads the values. Start-up, the frame and shut-down call the layers
/// above the runtime, so they are defined on top of them all, in `engine/frame/`.
class _sSystem {
public:
    // Bits of `ulFlags`.
    static constexpr uint32_t kFlagStop = 0x2;   ///< No further frame runs.
    static constexpr uint32_t kFlagEnding = 0x4; ///< The frame under way is the last.
    static constexpr uint32_t kFlagFailed = 0x8; ///< The program ends with status 1.
    static constexpr uint32_t kFlagsStartFailed = kFlagStop | kFlagEnding | kFlagFailed;
    static constexpr uint32_t kFlagFullScreen = 0x40;
    static constexpr uint32_t kFlagNoFrameTimer = 0x80;
    static constexpr uint32_t kFlagGraphicsReady = 0x100;
    static constexpr uint32_t kFlagTextOverlay = 0x200;
    static constexpr uint32_t kFlagTransparentPass = 0x400;
    static constexpr uint32_t kFlagNoTimerSleep = 0x4000;
    static constexpr uint32_t kFlagNoStencilDefaults = 0x10000;
    static constexpr uint32_t kFlagMicrosecondClock = 0x20000;
    static constexpr uint32_t kFlagNoStencilBits = 0x80000;
    static constexpr uint32_t kFlagShareTextures = 0x400000;
    static constexpr uint32_t kFlagReuseDatabases = 0x800000;
    static constexpr uint32_t kFlagIndexRestart = 0x1000000;

    static constexpr uint32_t kSceneGraphCount = 48;

    static inline uint32_t ulFlags = 0;
    /// Not the window's size, despite the names: the size of the game's picture in pixels, which
    /// every layer draws and aims in. How the picture lies on a window of another size is the
    /// business of `WindowPicture` alone.
    static inline uint32_t ulWindowSizeX = 1360;
    static inline uint32_t ulWindowSizeY = 768;
    static inline const char* pWindowTitle = "HVZ";
    static inline uint32_t ulIntervalCount = 1; ///< Sixtieths of a second per frame; 0 is unpaced.
    static inline uint32_t ulCount = 0;         ///< Frames since `boot`.
    static inline uint32_t ulDrawnCount = 0;    ///< Of them, those whose draw phase drew.

    /// A frame that comes late skips its draw, and so do those after it until the game is back on
    /// time, but no more than this many in a row. The game phase runs in every frame.
    static constexpr uint32_t kMostDrawsSkipped = 10;

    // Timings of the previous frame in microseconds, written by the scene layer.
    static inline uint32_t ulSceneGraphTime[kSceneGraphCount] = {};
    static inline uint32_t ulPrevCPUTime = 0;
    static inline uint32_t ulPrevGPUTime = 0;
    static inline uint32_t ulWaitFrameEndTime = 0;

    /// The workers for all background jobs; null while the engine is not running.
    static inline tovel::ThreadPool* pThreadPool = nullptr;

    /// Whether any of the bits is set in `ulFlags`.
    static bool hasFlag(uint32_t bits) { return (ulFlags & bits) != 0; }
    static void setFlag(uint32_t bits, bool on) { ulFlags = on ? ulFlags | bits : ulFlags & ~bits; }

    /// Milliseconds by `platform::clock()`; wraps.
    static uint32_t getTime();

    /// Microseconds; wraps. Whole milliseconds only, unless `kFlagMicrosecondClock` is set.
    static uint32_t getTimeHighPrec();

    /// `getTime()` as it was when this frame's game phase began.
    static uint32_t getFrameTime() { return ulFrameTime; }
    static inline uint32_t ulFrameTime = 0;

    enum class Screen { Window, Full };

    /// Puts the values above to their defaults and runs `userInitialize`. On false a line on
    /// standard error has said why. `shutDown` follows either way.
    static bool boot(const GameHooks& hooks, Screen screen = Screen::Window);

    /// Takes the window's events and runs one frame. False once the program is to end.
    static bool runFrame();

    /// Runs `userTerminate`, stops the engine, closes the window and answers the exit status.
    /// The engine can then be booted again.
    static int shutDown();

    /// For `userInitialize`: starts the workers, the window, the scene layer, the shaders and the
    /// text overlay. False, after one line on standard error, when it cannot.
    static bool initialize();

    /// One frame: the draw phase, the game phase, the release of dead databases, the wait. After a
    /// frame that ended late, the draw phase only does its housekeeping.
    static void execute();

    /// Makes the frame under way the last. The game is deleted by `shutDown`, after its phase has
    /// returned.
    static void terminate(int exitStatus = 0);

    /// Asks the game to shut down in order, as Esc, closing the window, SIGINT and SIGTERM do.
    /// Safe in a signal handler.
    static void requestClose();
    static bool isCloseRequested();

    /// For start-up: whether a file or directory of the game's data exists. When it does not, one
    /// line on standard error tells the player what to do.
    static bool requireData(const char* path);
};
