#pragma once

#include "game/core/loop.h"

#include <map>
#include <memory>
#include <string>

/// Owns the top loops by name and runs one of them.
class mtrLoopManager {
public:
    static constexpr char kAttract[] = "adv";
    static constexpr char kGame[] = "game";

    ~mtrLoopManager() { finish(); }

    void add(const std::string& name, std::unique_ptr<mtrLoop> loop);

    /// Changes to the named loop at the next `exec`. The current one is finished only then, since
    /// what it has queued in this frame is still to be drawn. An unknown name is a console error.
    void setMode(const std::string& name);

    void exec();

    /// Finishes the current loop at once, and starts no other.
    void finish();

private:
    std::map<std::string, std::unique_ptr<mtrLoop>> loops_;
    mtrLoop* current_ = nullptr;
    mtrLoop* next_ = nullptr;
};
