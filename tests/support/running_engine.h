#pragma once

#include "engine/runtime/system.h"
#include "platform/audio/mixer.h"
#include "platform/cabinet/scripted_cabinet.h"
#include "platform/clock/clock.h"
#include "tests/support/run_directory.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace test {

/// Works in the run directory, as the game does, so that the shaders and the data are found.
inline void enterRunDirectory() {
    setenv("KIV_DIR", runDirectory(), 1);
    if (chdir(runDirectory()) != 0) {
        std::perror(runDirectory());
    }
}

/// The engine for the length of a test: in a window, in the run directory, unpaced, silent, and
/// with a scripted cabinet.
class RunningEngine {
public:
    explicit RunningEngine(const GameHooks& hooks = {}) {
        enterRunDirectory();
        started = _sSystem::boot(hooks);
    }

    ~RunningEngine() { _sSystem::shutDown(); }

    /// False when the program ended before that many frames had run.
    bool runFrames(int count) {
        while (count > 0 && _sSystem::runFrame()) {
            --count;
        }
        return count == 0;
    }

    platform::VirtualClock clock;
    platform::ScriptedCabinet cabinet;
    bool started = false;

private:
    platform::audio::ScopedOutput silence_{platform::audio::Output::Silent};
    platform::ScopedClock scopedClock_{clock};
    platform::ScopedCabinet scopedCabinet_{cabinet};
};

} // namespace test
