#pragma once

#include "game/object/counted.h"
#include "game/object/object_base.h"
#include "game/object/physics/tensional_mass.h"

class _sTree;

/// Makes joints of another object's model lag behind their animation, so that skirts, bands and
/// beads swing. The owner must pose its tree before this object's `calc`, and end this object
/// before the tree goes unless it is the links' target.
class TObjTensionalMass : public TObjBase, public Counted<TObjTensionalMass> {
public:
    TObjTensionalMass() { nameAfterTask(); }

    /// Adds a link that writes to `child`. Target and tree are those of the first call.
    HvzObjModuleTensionalMass* addAttach(const _sMatrix34* parent, _sMatrix34* child,
                                         TaskHandle target, _sTree* tree);
    void calc() override;

    HvzObjModuleTensionalMass strand;

private:
    _sTree* tree_ = nullptr;
};

/// Swings all of a tree's joints that are known to be loose ("j_tm_*"). Null when it has none.
TObjTensionalMass* new_ObjTensionalMassSerch(_sTree* tree, TaskHandle target);
/// Swings one joint of the arms of player 1 or 2, while that player's gun is shown.
TObjTensionalMass* new_ObjTMPlayerDecoration01(_sMatrix34* joint, _sTree* tree, int32_t player);
