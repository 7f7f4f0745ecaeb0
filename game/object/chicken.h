#pragma once

#include "engine/render/scene/tree.h"
#include "game/object/counted.h"
#include "game/object/creature.h"

/// A scenery chicken thrown into the scene. It has no legs of its own to speak of: it moves by its
/// launch, by knock-backs from shots and by the push between bodies, faces where it goes, and its
/// legs and wings are posed by hand. At the end of its time, or when shot down, it flees forward,
/// flapping while airborne, until it is off the screen.
class TObjAnimalChicken : public TObjCreature, public Counted<TObjAnimalChicken> {
public:
    enum Mode : int32_t { kModeNormal = 1, kModeDeath = 6 };

    static constexpr float kHitPoints = 120;
    static constexpr float kRadius = 3;

    TObjAnimalChicken();

    void calc() override;
    void draw() override;

    _sTree tree;
    float cluckTimer = 0; ///< Seconds; a cue is due below 0.

private:
    void init();
    void procAiModeNormal();
    void procAiModeDeath();
    bool isGrounded() const;
    void cluck(CueId cue);
    void poseWalking();
    void poseFlying();
    void syncModel();
};
