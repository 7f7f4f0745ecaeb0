/*
 * Debug hooks that ask the enemy manager for an attack formation or overwrite the ride's tuning
 * values in the debug context, and that ignore their argument, so null will do for it.
 */
#include "game/player/ride/vehicle_debug.h"

#include "game/core/debug_context.h"
#include "game/enemy/attack_points.h"
#include "game/enemy/enemy_manager.h"

namespace {

void attackFrom(AttackFormation formation) {
    constexpr int32_t kUsualSize = -1;
    gEnemyManager_setAttackPositionFormation(formation, kUsualSize);
}

} // namespace

void set_VehicleTestFRONT(void*) {
    attackFrom(kFormationFront);
}

void set_VehicleTestBACK(void*) {
    attackFrom(kFormationBack);
}

void set_VehicleTestSIDEL(void*) {
    attackFrom(kFormationLeft);
}

void set_VehicleTestSIDER(void*) {
    attackFrom(kFormationRight);
}

void set_VehicleTestZero(void*) {
    g_ctxDebug.vehicleTest = {0, -21, 0, 0, 0};
}
