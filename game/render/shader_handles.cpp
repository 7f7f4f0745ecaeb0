/*
 * Loads the extra shaders, exchanges the programs of registered shaders and looks up the handles
 * that the drawing code uses. A replacement changes the target object in place, so pointers
 * already held to it stay valid and draw with the new programs. Everything that loads, binds or
 * replaces goes through `_sScene::pShaderManager`, which must exist first.
 */
#include "game/render/shader_handles.h"

#include "engine/render/scene/scene.h"
#include "engine/render/shader/shader_manager.h"
#include "game/core/console.h"
#include "game/render/extra_shader.h"

#include <cinttypes>
#include <span>

namespace {

struct Replacement {
    const char* name;
    const char* source;
};

constexpr Replacement kStartUpReplacements[] = {
    {"HVZ_baseTexture_HVC", "HVZ_baseTexture_HVC_new"},
    {"HVZ_baseTexture_HVC_SR", "HVZ_baseTexture_HVC_SR_new"},
    {"HVZ_baseTexture2_HVC", "HVZ_baseTexture2_HVC_new"},
    {"HVZ_baseTexture2_HVC_SR", "HVZ_baseTexture2_HVC_SR_new"},
    {"HVZ_water_HVC", "HVZ_water_HVC_new"},
    {"HVZ_water_HVC_SR", "HVZ_water_HVC_SR_new"},
    {"s_L_B_T", "HVZ_L_B_T"},
    {"s_L_B_T2", "HVZ_L_B_T2"},
    {"s_L_B_T_W2", "HVZ_L_B_T_W2"},
    {"s_L_B_T_W4", "HVZ_L_B_T_W4"},
};

// The order matters. `HVZ_baseTexture_HVC` first receives the `_old` programs, and the `_SR` row
// below then copies those from it. With the two rows swapped, `_SR` would get the programs that
// start-up had put there.
constexpr Replacement kPlainReplacements[] = {
    {"HVZ_baseTexture_HVC", "HVZ_baseTexture_HVC_old"},
    {"HVZ_baseTexture_HVC_SR", "HVZ_baseTexture_HVC"},
    {"HVZ_baseTexture2_HVC", "HVZ_baseTexture2_HVC_old"},
    {"HVZ_baseTexture2_HVC_SR", "HVZ_baseTexture2_HVC"},
    {"HVZ_baseTexture_VC_SR", "HVZ_baseTexture_VC"},
    {"HVZ_water_HVC", "HVZ_water_HVC_old"},
    {"HVZ_water_HVC_SR", "HVZ_water_HVC_SR_old"},
};

void replaceAll(std::span<const Replacement> replacements) {
    for (const auto& [name, source] : replacements) {
        replaceShader(name, source);
    }
}

uintptr_t addressOf(const void* pointer) {
    return reinterpret_cast<uintptr_t>(pointer);
}

} // namespace

void loadGameShaders() {
    // This comes first, so that any shader it registers can be found by name below.
    ExtraShader::init("./extraShader/Cg/shaderList.txt", "./extraShader/Cg/vs",
                      "./extraShader/Cg/ps");
    replaceAll(kStartUpReplacements);
#define HVZ_LOOK_UP(handle, name) handle = _sScene::pShaderManager->getShaderByName(name);
    HVZ_SHADER_HANDLES(HVZ_LOOK_UP)
}

void clearShaderHandles() {
#define HVZ_CLEAR(handle, name) handle = nullptr;
    HVZ_SHADER_HANDLES(HVZ_CLEAR)
}

bool bindShader(const _sShader* shader) {
    _sScene::pShaderManager->loadShader(shader);
    return shader != nullptr;
}

bool isWaterShader(const _sShader* shader) {
    // A handle whose shader is not registered is null too, so without the first test a null shader
    // would count as water.
    return shader && (shader == g_pShaderWaterSR || shader == g_pShaderWater ||
                      shader == g_pShaderWaterSR_spot || shader == g_pShaderWater_spot);
}

void replaceShader(const char* name, const char* source) {
    _sShader* const target = _sScene::pShaderManager->getShaderByName(name);
    const _sShader* const donor = _sScene::pShaderManager->getShaderByName(source);
    // Either both programs are exchanged or neither. In the message, an address of 0 shows which
    // name was not found.
    if (!target || !donor) {
        g_dbgConsole.printf("replaceShader: %s(%" PRIxPTR ") %s(%" PRIxPTR ")\n", name,
                            addressOf(target), source, addressOf(donor));
        return;
    }
    target->setVertexShader(donor->getVertexShader());
    target->setPixelShader(donor->getPixelShader());
    _sShaderManager::clearShadowingShader();
}

void dbgKeep60Shader() {
    replaceAll(kPlainReplacements);
}
