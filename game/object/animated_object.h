#pragma once

#include "game/object/object_base.h"
#include "game/object/physics/physics_core.h"
#include "game/object/scene_object_module.h"

/// A game object that a point body carries and an animated model shows: the scene animations and
/// the characters. Each frame runs the life step, `procAI`, `procModule` (which steps the body and
/// the model), hands on the body's lost target and offers the camera matrix with the class's
/// weight.
class TObjAnimated : public TObjBase {
public:
    void calc() override;
    void draw() override;
    virtual void beginDeathFunc() {}
    virtual void procAI() {}
    virtual void procModule() {}
    /// The body follows `matrix` while the task `target` lives. Answers the object's task id.
    virtual TaskHandle setAttach(const _sMatrix34* matrix, TaskHandle target);
    /// Lets go of what the body follows, which counts as losing it.
    virtual void setForcedAttachOff() { body.setForcedAttachOff(); }

    HvzObjModulePhysicsCore body;
    HvzObjModuleSceneObject sequencer;

protected:
    explicit TObjAnimated(float cameraWeight) : cameraWeight_(cameraWeight) {}

private:
    float cameraWeight_;
};
