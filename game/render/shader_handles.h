#pragma once

class _sShader;

/// Calls `X(handle, name)` for each shader that the code loads by itself.
#define HVZ_SHADER_HANDLES(X)                                                                      \
    X(g_pShaderSCT, "HVZ_writeZ_T_HW")                                                             \
    X(g_pShaderSC, "HVZ_writeZ_HW")                                                                \
    X(g_pShaderSCTW2, "HVZ_writeZ_T_W2_HW")                                                        \
    X(g_pShaderSCW2, "HVZ_writeZ_W2_HW")                                                           \
    X(g_pShaderSCTW4, "HVZ_writeZ_T_W4_HW")                                                        \
    X(g_pShaderSCW4, "HVZ_writeZ_W4_HW")                                                           \
    X(g_pShaderToneInitial, "HVZ_ToneInitial")                                                     \
    X(g_pShaderToneIterative, "HVZ_ToneIterative")                                                 \
    X(g_pShaderToneFinal, "HVZ_ToneFinal")                                                         \
    X(g_pShaderWater, "HVZ_water_HVC")                                                             \
    X(g_pShaderWaterSR, "HVZ_water_HVC_SR")                                                        \
    X(g_pShaderWater_spot, "HVZ_water_HVC_spot")                                                   \
    X(g_pShaderWaterSR_spot, "HVZ_water_HVC_SR_spot")                                              \
    X(g_pShaderSkyDome, "HVZ_LS_SkyDome_P")                                                        \
    X(g_pShaderSkyDomeN, "HVZ_LS_SkyDomeN_P")                                                      \
    X(g_pShaderTexClear, "HVZ_TexClear")                                                           \
    X(g_pShaderTexCopy, "HVZ_TexCopy")                                                             \
    X(g_pShaderGlare, "HVZ_Glare")                                                                 \
    X(g_pShaderBlurH, "HVZ_GaussianBlurH")                                                         \
    X(g_pShaderBlurV, "HVZ_GaussianBlurV")                                                         \
    X(g_pShaderAddFrame, "HVZ_AddFrameT2")

// Null for a shader that is not registered; what would be drawn with it is skipped.
#define HVZ_DECLARE_SHADER_HANDLE(handle, name) inline const _sShader* handle = nullptr;
HVZ_SHADER_HANDLES(HVZ_DECLARE_SHADER_HANDLE)
#undef HVZ_DECLARE_SHADER_HANDLE

/// Compiles the game's shaders, makes the replacements and sets the handles.
void loadGameShaders();
void clearShaderHandles();

/// Binds the shader and sends the engine's constants. False for null.
bool bindShader(const _sShader* shader);
/// False for null.
bool isWaterShader(const _sShader* shader);

/// Gives the shader `name` the programs of `source`, or reports that one of them is missing.
void replaceShader(const char* name, const char* source);
/// For a debugger: switches the stage to its plainest shaders, without shadows.
void dbgKeep60Shader();
