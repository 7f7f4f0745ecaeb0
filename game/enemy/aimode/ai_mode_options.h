#pragma once

#include "game/enemy/option_data.h"
#include "game/object/physics/physics_core.h"

/// The options of a mode-driven enemy class `Owner`; those of other classes are not its own.
template <class Owner>
struct AiModeOptions {
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kPos = 2;

    struct SOptionData : HVZEnemyOptionData {
        int32_t type = kNone;
    };
    struct SOptionDataNone : SOptionData {};
    /// Moves the new member by `offset`.
    struct SOptionDataPos : SOptionData {
        SOptionDataPos() { this->type = kPos; }
        _sVector3d offset;
    };

    /// Applies the class's own options to its body; others, or none, change nothing.
    static void applyTo(HvzObjModulePhysicsCore& body, const HVZEnemyOptionData* options) {
        const auto* own = dynamic_cast<const SOptionData*>(options);
        if (own && own->type == kPos)
            body.move(static_cast<const SOptionDataPos*>(own)->offset);
    }
};

/// Sets the body's weight, damping of movement and of spin, rebound and friction together.
inline void setBodyParams(HvzObjModulePhysicsCore& body, float weight, float linearDamping,
                          float angularDamping, float restitution, float friction) {
    body.setParamAll(weight, linearDamping, angularDamping, restitution);
    body.fFriction = friction;
}
