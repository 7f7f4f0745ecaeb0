#pragma once

#include "game/object/counted.h"
#include "game/object/object_base.h"
#include "game/object/scene_object_module.h"

class acpVehicle;

/// A butterfly near the players' ride. It flies the path of its one looping animation from a
/// fixed matrix, and ends by its life timer or once the ride is farther away than `leaveDistance`.
class TObjInsectButterfly : public TObjBase, public Counted<TObjInsectButterfly> {
public:
    TObjInsectButterfly();

    void calc() override;
    void draw() override;

    HvzObjModuleSceneObject sequencer;
    _sMatrix34 worldMatrix;
    float leaveDistance = -1;         ///< 0 or less: no limit.
    const acpVehicle* ride = nullptr; ///< Null: no limit.

private:
    void init();
};

/// Places a butterfly beside and ahead of the ride, unless `maxCount` of them live. Its life is
/// 0.5 to 1.5 times `lifeScale` seconds.
void new_ObjInsectButterfly(int32_t maxCount, float lifeScale, float leaveDistance);
