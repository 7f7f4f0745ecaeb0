/*
 * Switches between named loops at a frame boundary: `setMode` only records the choice, and the
 * next `exec` finishes the old loop, then starts and runs the new one in the same call.
 */
#include "game/core/loop_manager.h"

#include "game/core/console.h"

#include <utility>

void mtrLoopManager::add(const std::string& name, std::unique_ptr<mtrLoop> loop) {
    // A name already taken keeps its first loop; the new one is destroyed.
    loops_.emplace(name, std::move(loop));
}

void mtrLoopManager::setMode(const std::string& name) {
    const auto found = loops_.find(name);
    if (found == loops_.end()) {
        g_dbgConsole.errPrintf("there is no loop named %s\n", name.c_str());
        return;
    }
    next_ = found->second.get();
}

void mtrLoopManager::exec() {
    if (mtrLoop* next = next_) {
        // This clears `next_` too, hence the copy.
        finish();
        current_ = next;
        current_->frameCounter.set(0);
        current_->init();
    }
    if (current_ != nullptr) {
        current_->exec();
        current_->frameCounter.step();
    }
}

void mtrLoopManager::finish() {
    next_ = nullptr;
    if (mtrLoop* loop = std::exchange(current_, nullptr)) {
        loop->finish();
    }
}
