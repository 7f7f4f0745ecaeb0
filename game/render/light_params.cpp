/*
 * Spreads one light set over the shader object, its light scattering and the light manager,
 * skipping whichever does not exist. The yaw of the stage's current area goes to the scattering in
 * degrees and to the light manager in radians, so both turn by the same angle.
 */
#include "game/render/light_params.h"

#include "game/core/application.h"
#include "game/core/stage_number.h"
#include "game/render/post_effects.h"
#include "game/stage/stage_manager.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Reads the heading of the area's Z axis from the third column; an unturned area has 0 and 1
// there, which gives 0.
float currentAreaYaw() {
    const _sMatrix34& area = currentAreaMatrix();
    return _sMath::atan2(area(0, 2), area(2, 2));
}

void applyToScattering(hvzLightScattering& scattering, const LSParam& param, float yaw) {
    scattering.setParam(&param);
    scattering.solar.areaYawDeg = yaw * kDegreesPerRadian;
    // `execute` starts by loading `param`, so without this copy its next run would bring back the
    // previous set.
    scattering.getParam(&scattering.param);
}

void applyToShader(acpShader& shader, const HVZ_LIGHT_PARAM& param) {
    shader.toneRate = param.toneRate;
    shader.toneKey = param.toneKey;
    shader.spotAngleAdd = param.spotAngleAdd;
    shader.spotAngleMul = param.spotAngleMul;
    shader.spotAngleMax = param.spotAngleMax;
    shader.spotAnglePow = param.spotAnglePow;
    shader.spotLenSub = param.spotLenSub;
    shader.spotLenMul = param.spotLenMul;
    shader.spotLenPow = param.spotLenPow;
    shader.startSpotTransition(param.spotLenSub, 0);
}

} // namespace

bool setLightParams(const HVZ_LIGHT_PARAM& param, bool wflg) {
    const float yaw = wflg ? 0 : currentAreaYaw();
    if (g_pShader) {
        applyToShader(*g_pShader, param);
        if (g_pShader->lightScattering) {
            applyToScattering(*g_pShader->lightScattering, param.ls, yaw);
        }
    }
    if (acpLightManager* lights = lightManager()) {
        lights->setColors(param);
        lights->areaYaw = yaw;
    }
    return true;
}

LightSet demonstrationLightsOf(int32_t stage) {
    switch (stage) {
    case kStage2:
        return gAdvGame2LightParamID;
    case kStage3:
        return gAdvGame3LightParamID;
    default:
        return gAdvGame1LightParamID;
    }
}

bool setLightParams(int32_t index, bool wflg) {
    // The range test comes first, so `ktp` is never read outside its bounds.
    return index >= 0 && index < kLightSetCount && setLightParams(ktp[index], wflg);
}
