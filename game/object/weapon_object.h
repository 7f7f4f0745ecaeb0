#pragma once

#include "engine/render/scene/tree.h"
#include "game/object/counted.h"
#include "game/object/object_base.h"
#include "game/object/physics/physics_core.h"

/// A weapon that a character or a vehicle holds, or has dropped. While attached it follows its
/// holder's matrix by the body's `mAttachOffset`; once the holder has gone it falls and rolls, and
/// by its attach mode it lasts at most `lifeCap` seconds more. While `firing` it starts a muzzle
/// effect every `shotInterval` to `shotInterval` + 0.05 seconds and a shot cue every
/// `cueInterval`, whether held or not.
class TObjArms : public TObjBase, public Counted<TObjArms> {
public:
    static constexpr float kShotIntervalDefault = 0.1f;
    static constexpr float kCueIntervalDefault = 0.015f; ///< Below a frame: a cue every frame.

    /// The roll radius is the height of the model's node "R" when it has one, else `radius`.
    TObjArms(const char* model, float radius);

    void calc() override;
    void draw() override;
    void finish() {}

    /// The body follows `matrix` while the task `target` lives. Answers the weapon's task id.
    TaskHandle setAttach(const _sMatrix34* matrix, TaskHandle target);
    void setForcedAttachOff() { body.setForcedAttachOff(); }
    void setParamAll(float weight, float dampV, float dampW, float rebound) {
        body.setParamAll(weight, dampV, dampW, rebound);
    }

    _sTree tree;
    HvzObjModulePhysicsCore body;
    bool firing = true;
    float shotTimer = 0; ///< Seconds to the next muzzle effect.
    float cueTimer = 0;  ///< Seconds to the next shot cue.
    float shotInterval = kShotIntervalDefault;
    float cueInterval = kCueIntervalDefault;
    _sMatrix34 muzzle; ///< Relative to the body's world matrix; the muzzle points along its z.

private:
    void init(const char* model, float radius);
    void procShot();
    void startMuzzleEffect();
};
