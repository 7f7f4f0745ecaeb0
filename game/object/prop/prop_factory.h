#pragma once

#include "engine/math/fwd.h"
#include "engine/runtime/id_manager.h"

class TObjBase;

enum eOBJOSOTYPE : int32_t {
    OBJOSOTYPE_NONE,
    OBJOSOTYPE_FRUIT,
    OBJOSOTYPE_BOTTLE,
    OBJOSOTYPE_BOTTLECASE,
    OBJOSOTYPE_COIN,
    OBJOSOTYPE_COINBOX,
    OBJOSOTYPE_SCENERY,
    OBJOSOTYPE_DRUM,
    OBJOSOTYPE_NOCREATE,
    OBJOSOTYPE_HANGING,
    OBJOSOTYPE_EFFECT,
    OBJOSOTYPE_FIRE,
    OBJOSOTYPE_PEDESTAL,
};

/// Builds a breakable prop; null when it builds none. A negative `subType` asks for a random one.
TObjBase* newObjOso(eOBJOSOTYPE type, int32_t subType, const _sMatrix34& placement,
                    const _sMatrix34* parent, TaskHandle attachID);
/// The same with a random subtype.
inline TObjBase* newObjOso(eOBJOSOTYPE type, const _sMatrix34& placement, const _sMatrix34* parent,
                           TaskHandle attachID) {
    return newObjOso(type, -1, placement, parent, attachID);
}
