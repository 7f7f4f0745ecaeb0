#pragma once

#include "game/core/task.h"

/// Creates and drives the set pieces that the stage's script asks for.
class HVZOsoManager : public _acpTask<HVZOsoManager> {
public:
    HVZOsoManager();
    ~HVZOsoManager() override;
};

/// Set by the stage's loop; null outside a stage.
inline HVZOsoManager* g_pOsoManager = nullptr;
