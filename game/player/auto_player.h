#pragma once

#include "engine/math/vector.h"

#include <optional>

/// Plays one side in the attract demonstration, about as well as a person: it fires in bursts,
/// finds targets at a limited speed and with a shaky hand, and answers the action prompts.
class AutoPlayer {
public:
    struct Controls {
        bool trigger = false;
        bool start = false;
    };

    /// One frame: moves `sight`, in window pixels, and answers what it presses.
    Controls run(int32_t side, bool mayShoot, _sVector2d& sight);

private:
    void stepBurst();
    bool answerPrompt();
    bool tick() { return ++timer_ >= 0; }
    std::optional<_sVector2d> chooseAim(int32_t side, bool& inPrompt);
    void roam();

    // Each of these two counts its phase down, and the pause after it up from below zero.
    int32_t burst_ = 0;
    int32_t aimPhase_ = 0;

    int32_t timer_ = 0; ///< Counts up to the next roaming place or press.
    _sVector2d roamTarget_;
    Controls controls_;
};
