/*
 * Runs a task that deals damage around a point ahead of the ride twice, then ends itself.
 */
#include "game/player/shots/elephant_bomb.h"

#include "game/enemy/enemy_manager.h"
#include "game/player/vehicle.h"

namespace {

constexpr _sVector3d kBlastPoint{0, 0, 35};
constexpr float kBlastDamage = 50;
constexpr float kBlastRadius = 60;

// The trunk sweeps out, and back.
constexpr int32_t kFramesToFirstBlow = 5;
constexpr int32_t kFramesToSecondBlow = 33;

void blast(float radius) {
    if (g_pVehicle) {
        // Worked out at the moment of each blast, so the second lands ahead of wherever the ride
        // has got to by then. Without a ride the blast is skipped, but the countdown goes on.
        const _sVector3d point = g_pVehicle->getWorldMatrix().transformPoint(kBlastPoint);
        gEnemyManager_damageEnemy(kBlastDamage, &point, radius);
    }
}

} // namespace

tskElephantBomb::tskElephantBomb(int32_t firstDelay, int32_t secondDelay, float firstRadius,
                                 float secondRadius)
    : _acpTask(kLINK_END), firstDelay_(firstDelay), secondDelay_(secondDelay),
      firstRadius_(firstRadius), secondRadius_(secondRadius) {
    attachProc(kProcCalc, &tskElephantBomb::execElephantBomb);
}

void tskElephantBomb::execElephantBomb() {
    if (!hasBlasted_) {
        // The count drops before the check, so a delay of 5 blasts on the fifth call, and a second
        // delay of 33 on the 38th.
        if (--firstDelay_ <= 0) {
            blast(firstRadius_);
            hasBlasted_ = true;
        }
    } else if (--secondDelay_ <= 0) {
        blast(secondRadius_);
        terminate();
    }
}

void ElephantAttack() {
    if (_acpTaskManager::current()) {
        new tskElephantBomb(kFramesToFirstBlow, kFramesToSecondBlow, kBlastRadius, kBlastRadius);
    }
}
