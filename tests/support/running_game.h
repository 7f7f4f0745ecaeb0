#pragma once

#include "effect/kernel/fdk_module_helpers.h"
#include "engine/math/random.h"
#include "engine/render/scene/scene.h"
#include "foundation/thread/thread_pool.h"
#include "game/core/game_state.h"
#include "game/core/launch.h"
#include "tests/support/running_engine.h"
#include "tests/support/screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace test {

struct GameOptions {
    GameLaunch launch = {};
    int region = 2;
    std::string stateDirectory = {}; ///< Without one, nothing is kept.
    uint32_t seed = _sRandom::kDefaultSeed;
    platform::Cabinet* cabinet = nullptr; ///< In place of the scripted one, which is then idle.
    /// `Output::Capture` keeps the mix for `platform::audio::Mixer::capture` to take.
    platform::audio::Output sound = platform::audio::Output::Silent;
};

/// The whole game for the length of a test: unpaced, silent unless asked, repeatable and not drawn,
/// with a scripted cabinet. It needs the default data (`hvz_test(CONTENT)`).
///
///     test::RunningGame game({.launch = {.firstStage = kStage3}});
///     ASSERT_TRUE(game.startGame(2));
///     game.cabinet.aim(0, 680, 384);
///     game.runFrames(60);
class RunningGame {
public:
    static constexpr int kPatienceFrames = 2 * 60 * 60;

    /// The seed that the game's random numbers start from: the one asked for, shifted by
    /// `HVZ_TEST_DEAL` where that is set, so that every game of the tests can be dealt again
    /// without changing them. Unset, empty or 0, it is the seed asked for.
    static uint32_t dealt(uint32_t seed) {
        const char* deal = std::getenv("HVZ_TEST_DEAL");
        return seed + (deal ? uint32_t(std::strtoul(deal, nullptr, 10)) : 0u);
    }

    explicit RunningGame(const GameOptions& options = {})
        : cabinet(options.region, options.stateDirectory), sound_(options.sound),
          scopedCabinet_(options.cabinet != nullptr ? *options.cabinet : cabinet) {
        enterRunDirectory();
        tovel::ThreadPool::setDeterministic(true);
        // Both of the game's sources of random numbers start over, the effects' table as well as
        // the generator: a game started after another in the same run plays as the first did.
        _sRandom::initRandMT(dealt(options.seed));
        _fdkResetEasyRndCursors();
        _sScene::setDrawEnabled(false);
        started = _sSystem::boot(gameHooks(options.launch));
        if (!started) {
            // Nothing of the game is there to test: say why here, rather than crash later on a
            // manager that was never made.
            std::fputs("test: the game did not start; it needs an X display with OpenGL, such as "
                       "Xvfb, and the default data\n",
                       stderr);
            std::exit(EXIT_FAILURE);
        }
    }

    ~RunningGame() {
        shutDown();
        _sScene::setDrawEnabled(true);
        tovel::ThreadPool::setDeterministic(false);
    }

    /// False when the program ended before that many frames had run.
    bool runFrames(int count) {
        while (count > 0 && _sSystem::runFrame()) {
            --count;
        }
        return count == 0;
    }

    /// Runs frames until the condition holds; false when it did not within the limit.
    template <class Condition>
    bool runUntil(Condition holds, int frameLimit = kPatienceFrames) {
        return playUntil(
            holds, [this] { return runFrames(1); }, frameLimit);
    }

    bool runUntil(GamePhase phase, int frameLimit = kPatienceFrames) {
        return runUntil([phase] { return g_Progress.phase == phase; }, frameLimit);
    }

    /// Plays on with `play`, which steers the players, runs one frame and says whether the game
    /// goes on, until the condition holds; false when the game stopped or the limit ran out first.
    /// Each frame is steered: `play` runs the frames itself.
    template <class Condition, class Play>
    bool playUntil(Condition holds, Play play, int frameLimit = kPatienceFrames) {
        while (!holds()) {
            if (frameLimit-- == 0 || !play()) {
                return false;
            }
        }
        return true;
    }

    /// Each holds the switch for one frame and lets go of it for one.
    void pressStart(int side) { tap(&platform::ScriptedCabinet::setStart, side); }
    void pullTrigger(int side) { tap(&platform::ScriptedCabinet::setTrigger, side); }

    /// From the attract sequence: pays for one or two players, starts them and runs until the
    /// first stage has begun. Its opening scene is then still to play.
    bool startGame(int players = 1) {
        for (int side = 0; side < players; ++side) {
            cabinet.insertCoin();
            pressStart(side);
        }
        return runUntil(GamePhase::Stage);
    }

    /// Draws what the last frame queued. The next frame finds nothing left to draw.
    Screenshot draw() {
        _sScene::setDrawEnabled(true);
        _sScene::execute();
        _sScene::executeEnd();
        _sScene::setDrawEnabled(false);
        return Screenshot::ofWindow();
    }

    /// Asks the game to close, as Esc does, and answers its exit status; -1 if it did not end.
    int quit() {
        _sSystem::requestClose();
        return runFrames(kPatienceFrames) ? -1 : shutDown();
    }

    platform::VirtualClock clock;
    platform::ScriptedCabinet cabinet;
    bool started = false;

private:
    void tap(void (platform::ScriptedCabinet::*set)(int, bool), int side) {
        for (const bool held : {true, false}) {
            (cabinet.*set)(side, held);
            runFrames(1);
        }
    }

    int shutDown() {
        if (!status_) {
            status_ = _sSystem::shutDown();
        }
        return *status_;
    }

    platform::audio::ScopedOutput sound_;
    platform::ScopedClock scopedClock_{clock};
    platform::ScopedCabinet scopedCabinet_;
    std::optional<int> status_;
};

} // namespace test
