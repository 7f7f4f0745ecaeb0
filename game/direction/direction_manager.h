#pragma once

#include <cstdint>

/// Takes the stage's direction events.
class HvzDirectionManager {
public:
    HvzDirectionManager();
    ~HvzDirectionManager();

    void init();
    void calc();
    void finish();

    /// Moves every live item on by so many seconds.
    static void countupDirectionAll(float step);
};

/// Set by the stage's loop; null outside a stage.
inline HvzDirectionManager* g_pDirectionManager = nullptr;

/// Runs one entry of the direction script; -1 ends every live item.
void new_DirectionStageEvent(int32_t event);
