#pragma once

#include "game/stage/placed/arrange_object.h"

class TObjBase;

/// Ties a prop, or the powerboat, to a point of the arrangement. The prop steps only in frames in
/// which this object does, and ends with it. Once it has ended, it does not come back.
class TAOConnectObj : public HVZArrangeObjectBase {
public:
    enum eALIVEMODE : int32_t { kAlways = 0, kHiddenInCutScenes = 1, kEndedByCutScenes = 2 };

    TAOConnectObj(int32_t number, HVZArrangeArrayElem& element, const _sMatrix34& placement,
                  eALIVEMODE mode);
    ~TAOConnectObj() override;

    bool calcFunc() override;
    bool drawFunc() override;

    /// Null when nothing was spawned, or it has ended.
    TObjBase* getSpawn() const;

private:
    /// A prop follows the matrix by itself; the boat's hull, a hanging string below its hook, and
    /// the smoke or sparks that an effect has let go of, lie where they are, and they go the way
    /// that the point went.
    void moved() override;

    TObjBase* spawnBoat();
    TObjBase* spawnProp();

    eALIVEMODE aliveMode_;
    /// Where the spawn was put last.
    _sMatrix34 placement_;
    TaskHandle spawnId_ = kNoTask;
};
