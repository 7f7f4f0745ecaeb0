/*
 * Keeps a main light for the sun and three sub lights, the first of which follows the camera.
 * Colours wait in the `LightColors` base until `calcSunLight` and `calcCamLight` paint them on the
 * lights, which `exec` has them do, the sun only while `sunEnabled` is set. The start of a stage
 * picks the colours and, if the shader object exists, its spot light, water and scattering table
 * as well.
 */
#include "game/render/light_manager.h"

#include "engine/render/scene/light.h"
#include "engine/runtime/system.h"
#include "game/core/stage_number.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/render/light_params.h"
#include "game/render/post_effects.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "game/stage/stages/stage3/cave_areas.h"

#include <optional>

namespace {

constexpr uint32_t kMainLightSlot = 1;
constexpr float kSunDistance = 5000;
// Pitch is negative downwards, so the sun's pitch must be this or less.
constexpr float kLowestSunPitch = -_sMath::PI / 4;

// The camera's light shines 15 degrees to the right of the view and 30 degrees below it.
constexpr float kCameraLightYaw = -0.2617994f;
constexpr float kCameraLightPitch = -0.5235988f;

constexpr _sVector4d grey(float level) {
    return {level, level, level, 1};
}

// These lists go by the member order of `LightColors`, diffuse before ambient, while `paint` takes
// ambient first. In `kDefaultColors` the main light thus has diffuse 1 and ambient 0.4, and the
// sub light diffuse 0.6 and ambient 0.
constexpr LightColors kWhiteColors{grey(1), grey(1), grey(1), grey(1), grey(1), grey(1)};
constexpr LightColors kDefaultColors{grey(1), grey(0.4f), grey(1), grey(0.6f), grey(0), grey(0.4f)};
constexpr LightColors kCaveColors{grey(0.8f), grey(0.2f), grey(0.8f),
                                  grey(0.1f), grey(0),    grey(0.1f)};

/// The light scatters as it does deep in the cave from the hall under the stalactites on.
constexpr auto kFirstDeepCaveArea = int32_t(cave::kDripstoneArea);
constexpr float kCaveSpotLength = 100;
constexpr int32_t kWavePresetMode = 1;

/// The water preset with which a stage starts.
std::optional<int32_t> wavesOf(int32_t stage, int32_t area) {
    switch (stage) {
    case kStage1:
        return 6;
    case kStage2:
        // No value is not the same as 0: it makes the caller leave the water as it is, while 0 is
        // a preset of its own.
        if (area >= int32_t(river::kRaftInSightArea)) {
            return std::nullopt;
        }
        return area <= int32_t(river::kLastOnFoot) ? 1 : 3;
    case kStage3:
        return 5;
    case kStage6:
        return 10;
    default:
        return 0;
    }
}

// Gives a unit vector. Yaw 0 and pitch 0 look along -Z, and a positive yaw turns towards -X; yaw 0
// with pitch -pi/4 gives about (0, -0.71, -0.71).
_sVector3d directionOf(float yaw, float pitch) {
    return {-std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch)};
}

void paint(_sLight& light, const _sVector4d& ambient, const _sVector4d& diffuse,
           const _sVector4d& specular) {
    light.vAmbient = ambient;
    light.vDiffuse = diffuse;
    light.vSpecular = specular;
}

/// Points the light at its target. Straight up or down, +Y cannot serve as the up vector.
void aim(_sLight& light, const _sVector3d& eye, const _sVector3d& direction) {
    light.vEye = eye;
    light.vDirection = direction.normalized();
    const _sVector3d up = light.vUp;
    if (light.vDirection.horizontal().lengthSquared() <= _sMath::EPSILON) {
        light.vUp = _sVector3d::unitNZ;
    }
    light.setLookAt();
    // The other axis serves this one view only; the light's own up vector returns, so that a later
    // slanted aim starts from it.
    light.vUp = up;
}

void placeOverhead(_sLight& light) {
    paint(light, grey(1), grey(1), grey(1));
    aim(light, {0, 1000, 0}, _sVector3d::unitNY);
    // Converting before the division keeps the fraction: 1280 by 720 gives about 1.78.
    const float aspect = float(_sSystem::ulWindowSizeX) / float(_sSystem::ulWindowSizeY);
    light.setPerspective(_sMath::PI / 4, aspect, 0.1f, 4000);
}

std::unique_ptr<_sLight> makeLight(uint32_t slot) {
    auto light = std::make_unique<_sLight>();
    light->initialize(_sLight::kKIND_DIRECTIONAL, slot);
    return light;
}

} // namespace

acpLightManager::acpLightManager() : mainLight(makeLight(kMainLightSlot)) {
    uint32_t slot = kMainLightSlot;
    for (auto& light : subLight) {
        // Counts up before use, so the sub lights take slots 2, 3 and 4.
        light = makeLight(++slot);
    }
}

acpLightManager::~acpLightManager() {
    mainLight->terminate();
    for (const auto& light : subLight) {
        light->terminate();
    }
}

void acpLightManager::init() {
    areaYaw = 0;
    // The white colours last only until the next call replaces them, but what this call painted on
    // the lights stays until they are painted again.
    setDefaultLight();
    setStageDefault(kStage0, 0);
}

void acpLightManager::exec() {
    // While this is off, the main light keeps its last place and colours, such as the white
    // overhead light of `setDefaultLight`.
    if (sunEnabled) {
        calcSunLight();
    }
    calcCamLight();
}

void acpLightManager::setDefaultLight() {
    mainLight->enable(true);
    setColors(kWhiteColors);
    // Left on, it would let the next `exec` move the light from overhead to the stored sun angles.
    sunEnabled = false;
    placeOverhead(*mainLight);
    for (const auto& light : subLight) {
        light->enable(false);
        placeOverhead(*light);
    }
}

void acpLightManager::setStageDefault(int32_t stage, int32_t area) {
    const bool isCaveStage = stage == kStage3;
    setColors(isCaveStage && area <= kLastCaveArea ? kCaveColors : kDefaultColors);
    // Without the shader object only the colours change.
    if (!g_pShader) {
        return;
    }
    if (isCaveStage) {
        g_pShader->startSpotTransition(kCaveSpotLength, 1);
    }
    if (const std::optional<int32_t> preset = wavesOf(stage, area)) {
        setWaterWave(kWavePresetMode, *preset);
    }
    if (g_pShader->lightScattering) {
        g_pShader->lightScattering->setParamTbl(isPlayableStage(stage) ? stage : kStage0,
                                                isCaveStage && area >= kFirstDeepCaveArea);
    }
}

void acpLightManager::setStageEvent(int32_t /*event*/) {
    setColors(kDefaultColors);
}

void acpLightManager::setSunLight(float yaw, float pitch) {
    sunYaw = yaw;
    // Takes the steeper of the two: a pitch of -0.2 becomes about -0.785, while -1.2 stays.
    sunPitch = pitch < kLowestSunPitch ? pitch : kLowestSunPitch;
    calcSunLight();
}

void acpLightManager::calcSunLight() {
    const _sVector3d direction = directionOf(sunYaw, sunPitch);
    paint(*mainLight, main_ambcol, main_difcol, main_specol);
    // Stepping back against the light's direction makes it look at the world's origin: a sun
    // straight overhead stands at height 5000.
    aim(*mainLight, direction * -kSunDistance, direction);
}

void acpLightManager::calcCamLight() {
    _sLight& light = *subLight[0];
    // Undoes the switching off in `setDefaultLight`, so this light is dark only until the next
    // `exec`.
    light.enable(true);
    paint(light, sub_ambcol, sub_difcol, sub_specol);
    // With no camera the light is still painted, but keeps the direction it had.
    if (const acpCamera* camera = currentCamera()) {
        // The two angles are relative to the camera, whose matrix turns the result into world
        // space.
        const _sVector3d direction = camera->getWorldMatrix().transformDirection(
            directionOf(kCameraLightYaw, kCameraLightPitch));
        light.vTarget = camera->vEye + direction;
        aim(light, camera->vEye, direction);
    }
}

const _sVector3d& acpLightManager::sunDirection() const {
    return mainLight->vDirection;
}
