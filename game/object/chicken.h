#pragma once

#include "engine/render/scene/tree.h"
#include "game/collision/no_model_module.h"
#include "game/object/counted.h"
#include "game/object/object_base.h"
#include "game/object/physics/life.h"
#include "game/object/physics/physics_core.h"
#include "game/sound/cues.h"

/// A scenery chicken thrown into the scene. It has no legs of its own to speak of: it moves by its
/// launch, by knock-backs from shots and by the push between bodies, faces where it goes, and its
/// legs and wings are posed by hand. At the end of its time, or when shot down, it flees forward,
/// flapping while airborne, until it is off the screen.
class TObjAnimalChicken : public TObjBase, public Counted<TObjAnimalChicken> {
public:
    enum Mode : int32_t { kModeNormal = 1, kModeDeath = 6 };

    static constexpr float kHitPoints = 120;
    static constexpr float kRadius = 3;

    TObjAnimalChicken();
    ~TObjAnimalChicken() override;

    void calc() override;
    void draw() override;

    _sTree tree;
    HvzObjModulePhysicsCore body;
    HvzObjModuleLife life;
    HVZCollisionNoModelModule sphere; ///< What shots hit.
    int32_t mode = kModeNormal;
    int32_t previousMode = 0;
    int32_t modeBefore = 0;
    bool modeChanged = false;
    float modeTime = 0; ///< Seconds.
    _sMatrix34 modelMatrix;
    _sMatrix34 sphereMatrix;
    float cluckTimer = 0; ///< Seconds; a cue is due below 0.

private:
    void init();
    void procAiModeNormal();
    void procAiModeDeath();
    void takeHits();
    bool isGrounded() const;
    void cluck(CueId cue);
    void poseWalking();
    void poseFlying();
    void syncModel();
};
