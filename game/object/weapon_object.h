#pragma once

#include "game/object/object_base.h"
#include "game/object/physics/physics_core.h"

/// A weapon that a character holds, or has dropped.
class TObjArms : public TObjBase {
public:
    TObjArms(const char* model, float radius);

    HvzObjModulePhysicsCore body;
    bool firing = true;
};
