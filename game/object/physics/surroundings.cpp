#include "game/object/physics/surroundings.h"

#include "game/object/physics/physics_core.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"

const _sMatrix34* gameCameraMatrix() {
    return gameCamera() ? &gameCamera()->getWorldMatrix() : nullptr;
}

const _sMatrix34* rideMatrix(bool helicopter) {
    if (!g_pVehicle)
        return nullptr;
    // The helicopter is drawn a frame late, and so must be whatever sits in it.
    return helicopter ? &g_pVehicle->getPrevWorldMatrix() : &g_pVehicle->getWorldMatrix();
}

bool isOnHiddenGun(const HvzObjModulePhysicsCore& body) {
    const auto isHidden = [](int32_t side) {
        return !playerOf(side) || !playerOf(side)->getGunPut();
    };
    return (body.bAttachGun1P && isHidden(0)) || (body.bAttachGun2P && isHidden(1));
}
