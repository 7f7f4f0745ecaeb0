#pragma once

#include "game/collision/no_model_module.h"
#include "game/object/object_base.h"
#include "game/object/physics/life.h"
#include "game/object/physics/physics_core.h"

/// A game object on a point body that shots can hit and break: the base of the rolling and the
/// upright props and of the coins. Its collision module is a sphere on the body's matrix, which the
/// body's own probes pass over.
class BreakableProp : public TObjBase {
public:
    ~BreakableProp() override { collision.unlink(); }

    void setParamAll(float weight, float dampV, float dampW, float rebound) {
        body.setParamAll(weight, dampV, dampW, rebound);
    }
    /// A negative `hp` never runs out.
    void setLife(const char* crashEffect, int32_t deathCue, float hp);
    /// Nothing can hit the prop until its collision module's next step.
    void finish() { collision.unlink(); }
    void setForcedAttachOff() { body.setForcedAttachOff(); }

    HvzObjModulePhysicsCore body;
    HvzObjModuleLife life;
    HVZCollisionNoModelModule collision;

protected:
    BreakableProp() = default;

    /// The life module with its first hit points and crash effect, on the body's matrix.
    void initLife(float hp, const char* crashEffect);
    /// The shootable sphere of that radius and type word.
    void initCollision(float radius, int32_t type);
};
