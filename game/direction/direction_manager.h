#pragma once

/// Takes the stage's direction events.
class HvzDirectionManager {
public:
    HvzDirectionManager();
    ~HvzDirectionManager();

    void init();
    void calc();
    void finish();
};

/// Set by the stage's loop; null outside a stage.
inline HvzDirectionManager* g_pDirectionManager = nullptr;
