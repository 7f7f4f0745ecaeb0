#pragma once

#include "game/object/object_base.h"
#include "game/object/physics/physics_core.h"

/// A prop that rolls like a ball.
class TObjSphere : public TObjBase {
public:
    TObjSphere(const char* model, float radius, int32_t shadeType);

    HvzObjModulePhysicsCore body;
};

/// A gun that the frog's landing throws through the air.
TObjSphere* new_ObjOsoSphere_BossFrogGun(TaskHandle attachID);
