#pragma once

#include "game/collision/land_module.h"
#include "game/object/physics/physics_core.h"
#include "tests/game/collision/fixtures.h"
#include "tests/support/near.h"

namespace test {

using Body = HvzObjModulePhysicsCore;

/// Something with a handle.
struct Owner : _acpTask<Owner> {
    Owner() : _acpTask(kLINK_END) {}
};

/// Land of one square, 4000 wide, that faces along the z axis of `place`.
struct Sheet {
    Sheet(int32_t type, const _sMatrix34& place)
        : land(kit::CollisionBuilder()
                   .add(kit::Mesh::quad(4000, 4000), type, place)
                   .land(8000)
                   .get(),
               "sheet") {}

    static _sMatrix34 levelAt(float y) {
        return _sMatrix34::rotationX(-_sMath::kHalfPi).withTranslation({0, y, 0});
    }

    HVZCollisionLandModule land;
};

inline constexpr int32_t kPool = colli::kWater | colli::kWaterSurface;

template <class Module>
void run(Module& module, int frames) {
    for (int i = 0; i < frames; ++i)
        module.calc();
}

} // namespace test
