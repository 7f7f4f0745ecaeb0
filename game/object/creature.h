#pragma once

#include "game/collision/no_model_module.h"
#include "game/object/object_base.h"
#include "game/object/physics/life.h"
#include "game/object/physics/physics_core.h"
#include "game/sound/cues.h"

/// The base of the ambient creatures that shots knock about: a point body, hit points read from a
/// sphere that shots hit (and pass through), and a mode that counts its own time. A creature's
/// `calc` runs `stepMode`, its mode, `takeHits` and `linkSphere`, in that order.
class TObjCreature : public TObjBase {
public:
    static constexpr float kKnockBack = 10; ///< Speed away from the hit, in half units.

    HvzObjModulePhysicsCore body;
    HvzObjModuleLife life;
    HVZCollisionNoModelModule sphere;
    int32_t mode = 1;
    int32_t previousMode = 0;
    int32_t modeBefore = 0;
    bool modeChanged = false; ///< On the first frame of a mode.
    float modeTime = 0;       ///< Seconds in the mode.
    _sMatrix34 modelMatrix;
    _sMatrix34 sphereMatrix; ///< Where the sphere is: the body as the last frame left it.

protected:
    TObjCreature() = default;
    ~TObjCreature() override { sphere.unlink(); }

    /// Resets the body, which then ignores the creature's own sphere, and the hit points, which a
    /// negative `hitPoints` makes endless.
    void initBody(float hitPoints, CueId deathCue);
    /// The body's size and what it collides with, and the sphere that shots hit.
    void initCollision(float radius, int32_t collisionMode);
    /// The bookkeeping of a change of mode, and the mode's time.
    void stepMode();
    /// This frame's hits. A hit that does not kill knocks the creature away from where it struck.
    /// Answers whether there was one.
    bool takeHits();
    /// The sphere takes the body's place, and joins the collision grid there.
    void linkSphere(float radius);
    /// The body's world matrix, moved by its model offset.
    _sMatrix34 bodyModelMatrix() const;
};
