/*
 * Finds shader constants by name once, so that draw code can reach them by number. All records lie
 * in one vector: first the post passes, then a block for each listed shader, in the order of the
 * tables here. The list beside it maps a shader to a view of its block. `initConstantTableParam`
 * builds both and needs the shader manager; lookups and writes come after it, and the views hold
 * only while the vector keeps its storage.
 */
#include "game/render/constant_params.h"

#include "engine/render/scene/scene.h"
#include "engine/render/shader/shader_manager.h"

#include <algorithm>

namespace {

enum Program { kVertex, kFragment };

struct ConstantName {
    Program program;
    const char* name;
};

struct PostName {
    const char* shader;
    ConstantName constant;
};

// The order must follow `PostConstant`, whose values index the records directly: `kBlurVertical`
// is 11, and entry 11 is the size for the vertical blur. The compiler rejects surplus entries but
// fills missing ones with null names.
constexpr PostName kPostNames[ShaderConstantParams::kPostConstantCount] = {
    {"HVZ_ToneInitial", {kVertex, "cvs_vToneMapSize"}},
    {"HVZ_ToneIterative", {kVertex, "cvs_vToneMapSize"}},
    {"HVZ_ToneFinal", {kVertex, "cvs_vToneMapSize"}},
    {"HVZ_ToneFinal", {kFragment, "cps_vToneMapSize"}},
    {"HVZ_TexClear", {kFragment, "vClearColor"}},
    {"HVZ_Glare", {kFragment, "vGlareA"}},
    {"HVZ_Glare", {kFragment, "vGlareB"}},
    {"HVZ_GaussianBlurH", {kVertex, "vGlareMapSize"}},
    {"HVZ_GaussianBlurH", {kVertex, "vGlareOffset"}},
    {"HVZ_GaussianBlurH", {kFragment, "vGlareWeight0"}},
    {"HVZ_GaussianBlurH", {kFragment, "vGlareWeight1"}},
    {"HVZ_GaussianBlurV", {kVertex, "vGlareMapSize"}},
    {"HVZ_GaussianBlurV", {kVertex, "vGlareOffset"}},
    {"HVZ_GaussianBlurV", {kFragment, "vGlareWeight0"}},
    {"HVZ_GaussianBlurV", {kFragment, "vGlareWeight1"}},
    {"HVZ_AddFrameT2", {kFragment, "vToneKey"}},
};

// The order must follow `FullPosition`. A constant that a shader lacks still takes up its place,
// so the later positions stay the same for every full group; `kSky` is 25 in each.
constexpr ConstantName kFullGroup[ShaderConstantParams::kFullGroupSize] = {
    {kVertex, "mtxShadowTexBias"},
    {kFragment, "mtxShadowTexBias"},
    {kVertex, "mtxWorld34"},
    {kFragment, "mtxWorld34"},
    {kVertex, "mtxWorldView34"},
    {kFragment, "mtxWorldView34"},
    {kVertex, "cvsData0"},
    {kVertex, "cvsData1"},
    {kVertex, "cvsData2"},
    {kVertex, "cvsData3"},
    {kVertex, "cvsData4"},
    {kFragment, "cpsData0"},
    {kFragment, "cpsData1"},
    {kFragment, "cpsData2"},
    {kFragment, "cpsData3"},
    {kFragment, "cpsData4"},
    {kVertex, "cvsWaterWaveData0"},
    {kVertex, "cvsWaterWaveData1"},
    {kFragment, "cpsWaterWaveData0"},
    {kFragment, "cpsWaterWaveData1"},
    {kFragment, "cpsSpotParam0"},
    {kFragment, "cpsSpotParam1"},
    {kFragment, "cpsWorldLightDir"},
    {kVertex, "cvsf4WaterLevel0"},
    {kVertex, "cvsf4WaterLevel1"},
    {kFragment, "cpsSkyParam0"},
};

// Being the start of the full group, it keeps the shadow matrices at positions 0 and 1, so one
// setter serves both kinds of group.
constexpr auto kShadowGroup = std::span(kFullGroup).first<2>();

// This group has its own numbering, `SpotPosition`. Position 0 is a spot parameter here and a
// shadow matrix in a full group, so setters for the other groups do not fit it.
constexpr ConstantName kSpotGroup[] = {
    {kFragment, "cpsSpotParam0"},
    {kFragment, "cpsSpotParam1"},
    {kFragment, "cpsWorldLightDir"},
    {kVertex, "mtxWorldView34"},
};

struct ListedShader {
    const char* name;
    std::span<const ConstantName> constants;
};

// Both passes over this table must see the same order and sizes, since they alone decide where a
// block starts. After the 16 post entries the first full group begins at 16 and the next at 42;
// the whole comes to 488 records.
constexpr ListedShader kListedShaders[] = {
    {"HVZ_baseTexture_HVC", kFullGroup},
    {"HVZ_baseTexture_HVC_SR", kFullGroup},
    {"HVZ_baseTexture2_HVC", kFullGroup},
    {"HVZ_baseTexture2_HVC_SR", kFullGroup},
    {"HVZ_LS_SkyDome_P", kFullGroup},
    {"HVZ_LS_SkyDomeN_P", kFullGroup},
    {"HVZ_water_HVC", kFullGroup},
    {"HVZ_water_HVC_SR", kFullGroup},
    {"HVZ_baseTexture_HVC_spot", kFullGroup},
    {"HVZ_baseTexture_HVC_SR_spot", kFullGroup},
    {"HVZ_baseTexture2_HVC_spot", kFullGroup},
    {"HVZ_baseTexture2_HVC_SR_spot", kFullGroup},
    {"HVZ_water_HVC_spot", kFullGroup},
    {"HVZ_water_HVC_SR_spot", kFullGroup},
    {"HVZ_W2_baseTexture_HVC_SR_new", kFullGroup},
    {"HVZ_dryAndWet_Sm_VC_SR", kFullGroup},
    {"HVZ_EVP_dryAndWet_Sm_VC_SR", kFullGroup},
    {"HVZ_normalMapShader_SpecMask_VC_SR", kShadowGroup},
    {"HVZ_W4_skinShader_SR", kShadowGroup},
    {"HVZ_W2_cloth_N_SR", kShadowGroup},
    {"HVZ_W2_eyeShader_SR", kShadowGroup},
    {"HVZ_W2_normalMapShader_S_SR", kShadowGroup},
    {"HVZ_W2_baseTexture_VC_spot", kSpotGroup},
    {"HVZ_W2_stencilGlowCreature_N_Sm_VC_spot", kSpotGroup},
    {"HVZ_W2_normalMapShader_SpecMask_VC_spot", kSpotGroup},
    {"HVZ_baseTexture_VC_spot", kSpotGroup},
    {"HVZ_normalMapShader_SpecMaskA_VC_spot", kSpotGroup},
};

void resolve(const char* shaderName, ConstantName constant, acpShaderConstantParam& out) {
    // The record is cleared first, so a missing shader leaves a null table and nothing from an
    // earlier lookup. A table may be present although the constant is not; the parameter tells
    // that.
    out = {.param = {}, .table = nullptr};
    if (const _sShader* shader = _sScene::pShaderManager->getShaderByName(shaderName)) {
        out.table = constant.program == kVertex ? shader->getVertexShader()->getShaderConstTable()
                                                : shader->getPixelShader()->getShaderConstTable();
    }
    if (out.table) {
        out.table->getParameter(constant.name, &out.param);
    }
}

} // namespace

void acpShaderConstantParam::set(std::span<const _sVector4d> vectors) const {
    // The table can be null when the lookup failed, so it is touched only after this test. The
    // number of vectors comes from the span: a matrix sent as four rows counts as 4.
    if (param.exists()) {
        table->setVectorArray(&param, static_cast<uint32_t>(vectors.size()), vectors.data());
    }
}

void ShaderConstantParams::initConstantTableParam() {
    size_t count = kPostConstantCount;
    for (const ListedShader& shader : kListedShaders) {
        count += shader.constants.size();
    }
    // The vector gets its full size before any view of it is made, because growing it later could
    // move the records and leave the groups dangling. The groups are made while the records are
    // still blank and see the values filled in below.
    constParams.assign(count, {});
    initConstantTableParamList();

    auto entry = constParams.begin();
    for (const auto& [shader, constant] : kPostNames) {
        resolve(shader, constant, *entry++);
    }
    for (const auto& [shader, constants] : kListedShaders) {
        for (const ConstantName& constant : constants) {
            resolve(shader, constant, *entry++);
        }
    }
}

void ShaderConstantParams::initConstantTableParamList() {
    constParamList.clear();
    size_t first = kPostConstantCount;
    for (const auto& [name, constants] : kListedShaders) {
        const _sShader* const shader = _sScene::pShaderManager->getShaderByName(name);
        const ConstantGroup group{std::span(constParams).subspan(first, constants.size())};
        // An unregistered shader still gets an entry, and its block is still skipped over, so list
        // places and later blocks do not shift.
        constParamList.push_back({shader, shader ? group : ConstantGroup()});
        first += constants.size();
    }
}

void ShaderConstantParams::terminateConstantTableParam() {
    // The groups point into the records, so they are dropped first.
    terminateConstantTableParamList();
    constParams.clear();
}

ConstantGroup ShaderConstantParams::getShaderConstantParamTop(const _sShader* shader,
                                                              size_t* position) const {
    const auto end = constParamList.end();
    const auto found =
        shader ? std::ranges::find(constParamList, shader, &acpShaderConstantParamList::shader)
               : end;
    if (position) {
        *position = static_cast<size_t>(found - constParamList.begin());
    }
    return found != end ? found->group : ConstantGroup();
}

ConstantGroup ShaderConstantParams::getShaderConstantParamTop(const char* shaderName,
                                                              size_t* position) const {
    return getShaderConstantParamTop(_sScene::pShaderManager->getShaderByName(shaderName),
                                     position);
}

void ShaderConstantParams::getVertexShaderParam(const char* shaderName, const char* constName,
                                                acpShaderConstantParam* out) {
    // The result goes to the caller's own record, so this needs the shader manager but not the
    // tables built by `initConstantTableParam`.
    resolve(shaderName, {kVertex, constName}, *out);
}

void ShaderConstantParams::getPixelShaderParam(const char* shaderName, const char* constName,
                                               acpShaderConstantParam* out) {
    resolve(shaderName, {kFragment, constName}, *out);
}
