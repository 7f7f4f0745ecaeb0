/*
 * Holds the ride's event modules, one for each stream of events, so that each is polled
 * separately.
 */
#pragma once

#include "game/player/vehicle.h"
#include "game/stage/event_module.h"

struct acpVehicle::Events {
    HVZEventModule speed{event_module::kVehicle};
    HVZEventModule sound{event_module::kVehicleSound};
    HVZEventModule kind{event_module::kVehicleType};
    HVZEventModule shader{event_module::kShader};
    HVZEventModule scattering{event_module::kShaderLS};
};
