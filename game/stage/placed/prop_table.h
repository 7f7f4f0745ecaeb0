#pragma once

#include "game/object/prop/prop_factory.h"

/// The prop that an arrangement number stands for.
struct PropConnection {
    /// Only says that the number is known; the prop factory chooses the real model.
    const char* model = nullptr;
    eOBJOSOTYPE type = OBJOSOTYPE_NONE;
    int32_t variant = 0;
};

PropConnection propOfNumber(int32_t number);
