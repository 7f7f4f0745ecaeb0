#pragma once

#include "game/object/counted.h"
#include "game/object/physics/chain.h"
#include "game/object/tree_object.h"

/// Hair, fur or an antenna: a model whose joints swing from a joint of another model.
class TObjChain : public TreeObject, public Counted<TObjChain> {
public:
    TObjChain(const char* model, const char* rootJoint, bool restsFromRoot);

    /// Hangs the chain from a matrix that lives as long as the task `target`. Answers its own id.
    TaskHandle setAttach(const _sMatrix34* matrix, TaskHandle target, ATTACHMODE mode);
    void calc() override;

    HvzObjModulePhysicsCore body; ///< The anchor, and the model's root.
    HvzObjModuleChain chain;

private:
    void calcModule();
    void settle();
};

// Each hangs a chain from a joint's world matrix, and ends it with the task `target`.
TaskHandle new_ObjChain_VeliaHair(const _sMatrix34* head, TaskHandle target);
/// A tuft of the spider's fur.
TaskHandle new_ObjChain_stage1_Boss_Arm(const _sMatrix34* joint, TaskHandle target);
/// An antenna of the mantis.
TaskHandle new_ObjChain_stage3_Boss_Hige(const _sMatrix34* joint, TaskHandle target);
/// An antenna of the butterfly. The caller turns `body.mAttachOffset` to the left or the right.
TObjChain* new_ObjChain_stage5_Boss_Hige(const _sMatrix34* head, TaskHandle target);
