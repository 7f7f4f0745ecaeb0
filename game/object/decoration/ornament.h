#pragma once

#include "game/object/counted.h"
#include "game/object/physics/tensional_mass.h"
#include "game/object/tree_object.h"

/// A small rigid model that dangles from a joint: it points at a link that lags below it.
class TObjOrnament : public TreeObject, public Counted<TObjOrnament> {
public:
    explicit TObjOrnament(const char* model);

    void calc() override;
    void draw() override;

    HvzObjModulePhysicsCore body;
    HvzObjModuleTensionalMass strand; ///< Its `mAttachOffset` is where it rests below the body.
};

/// Hangs an earring from a head's world matrix, and ends it with the task `target`.
TaskHandle new_ObjOrnament_DunmoEarrings(const _sMatrix34* head, TaskHandle target);
