#pragma once

/// Turns the stage's object events into game objects.
class HvzObjEventManager {
public:
    HvzObjEventManager();
    ~HvzObjEventManager();

    void calc();
};

/// Set by the stage's loop; null outside a stage.
inline HvzObjEventManager* g_pObjEventManager = nullptr;
