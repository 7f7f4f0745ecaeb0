/*
 * Polls the ride's event modules and turns what they hold into ride state, shader settings and
 * sound. A handler calls take() on its module and reads the parameters only if the returned kind
 * is one it handles; other kinds leave the state as it was. Water events end in setWaterWave,
 * which copies a preset into the shader.
 */
#include "game/player/ride/vehicle_events.h"

#include "game/core/application.h"
#include "game/player/stage_events.h"
#include "game/render/light_manager.h"
#include "game/render/post_effects.h"

namespace {

constexpr int32_t kApplyPreset = 1;

struct WaterPreset {
    // Looked up by value, not by place in the table: 10 sits at index 7.
    int32_t number;
    _sVector4d speed;
    std::array<float, 10> wave;
};

// clang-format off
constexpr WaterPreset kWaterPresets[] = {
    {0,  {0.001f, 0.0005f, -0.001f, -0.0005f}, {0.3f, 0.6f, 0.1f, 0.2f, 0.2f, 0.2f, 4, 0.6f, 0.9f, 0.2f}},
    {shader_event::kWaterStill, {0.001f, 0.0004f, -0.001f, -0.0004f}, {0, 0.2f, 0.2f, 0.3f, 0.08f, 1, 5, 0.1f, 0.2f, 0.1f}},
    {2,  {0.002f, 0.001f, 0.003f, 0.002f},     {0, 0, 1, 0.2f, 0.3f, 4, 5, 0.1f, 0.2f, 0.1f}},
    {shader_event::kWaterRunning, {0.001f, 0.0005f, 0.002f, 0.001f}, {0.14f, 1, 1, 0.3f, 0.4f, 0.2f, 4, 0.1f, 0.6f, 0.1f}},
    {shader_event::kWaterRapids, {0.008f, 0.003f, 0.006f, 0.004f}, {0.3f, 0.6f, 0.1f, 0.2f, 0.24f, 0.8f, 4, 0.1f, 0.9f, 0}},
    {6,  {0.001f, 0.0005f, 0.002f, 0.001f},    {0.3f, 1, 0, 0.2f, 0.24f, 0.1f, 8, 0.1f, 0.7f, 0.1f}},
    {7,  {0.002f, 0.001f, 0.002f, 0.001f},     {1, 0.6f, 0.1f, 0.2f, 0.2f, 1.5f, 10, 0.1f, 0.2f, 0.2f}},
    {10, {0.015f, 0.005f, 0.01f, 0.003f},      {1, 0.6f, 0.1f, 0.2f, 0.2f, 1.5f, 10, 0.1f, 0.2f, 0.2f}},
    {11, {0.0012f, 0.0008f, 0.001f, 0.0004f},  {1, 0.6f, 0.1f, 0.2f, 0.2f, 1.5f, 10, 0.1f, 0.2f, 0.2f}},
};
// clang-format on

void applyShaderEvent(const HVZEventModule& event) {
    // Parameter 0 selects the command, and the meaning of parameter 1 depends on it: a water
    // preset, or a value for the spot light or the light manager.
    const int32_t command = event.param(0);
    if (command == shader_event::kWater) {
        setWaterWave(kApplyPreset, event.param(1));
    } else if (command == shader_event::kSpotLight && g_pShader) {
        g_pShader->startSpotTransition(event.paramFloat(4), event.param(1));
    } else if (command == shader_event::kLights && lightManager()) {
        lightManager()->setStageEvent(event.param(1));
    }
}

} // namespace

void setWaterWave(int32_t mode, int32_t preset) {
    if (mode != kApplyPreset || !g_pShader) {
        return;
    }
    // A number without a row changes nothing. The loop runs to the end, so of two rows with the
    // same number the later would win.
    for (const WaterPreset& water : kWaterPresets) {
        if (water.number == preset) {
            g_pShader->waveSpeed = water.speed;
            g_pShader->waterWave = water.wave;
        }
    }
}

void acpVehicle::check_event() {
    HVZEventModule& event = events_->speed;
    switch (event.take()) {
    case ride_event::kKindSpeed:
        setTgtSpeed(event.paramFloat(4), event.paramFloat(5));
        break;
    case ride_event::kKindWait:
        waitFrames_ = event.param(0);
        break;
    }
}

void acpVehicle::check_shader_event() {
    if (events_->shader.take() == kEventNormal) {
        applyShaderEvent(events_->shader);
    }
    HVZEventModule& event = events_->scattering;
    // take() stands first, so the module is polled even while there is no shader to set.
    if (event.take() == kEventNormal && g_pShader && g_pShader->lightScattering) {
        g_pShader->lightScattering->setParamTbl(event.param(0), event.param(1));
    }
}

void acpVehicle::takeKindEvent() {
    HVZEventModule& event = events_->kind;
    if (event.take() == kEventNormal) {
        // calc_vehicle compares kind_ with previousKind_ after this and sets up a new kind; a
        // number that moveByKind has no case for moves as a walk.
        kind_ = RideKind(event.param(0));
        subMode_ = event.param(1);
    }
}

void acpVehicle::sound() {
    HVZEventModule& event = events_->sound;
    if (event.take() == kEventNormal) {
        sound_loop_adx(event.param(0));
        sound_1shot_adx(event.param(1));
        sound_loop_audio(event.param(2));
    }
}
