#include "game/object/physics/surroundings.h"

#include "game/player/camera/camera_manager.h"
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
