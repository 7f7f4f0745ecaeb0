#pragma once

#include "engine/math/matrix.h"
#include "game/render/constant_params.h"
#include "game/render/light_scattering.h"
#include "game/render/render_targets.h"

#include <array>
#include <memory>

/// The post-effect manager. It owns the off-screen targets, hangs the passes that turn the 3D frame
/// into the picture on their views, and keeps the values that the draw callbacks feed to shaders.
///
/// Until `initialize` it holds only those values and needs no OpenGL, so a test may use a bare one.
class acpShader : public RenderTargets, public ShaderConstantParams {
public:
    acpShader() = default;
    ~acpShader() { terminate(); }

    /// Loads the game's shaders, makes the targets and applies the first light set. `g_pShader` and
    /// `g_pSceneManager` must be set, and the light manager should exist.
    int32_t initialize();
    /// Once a frame, after the views have begun.
    void execute();
    void terminate();

    /// Whether the 3D frame is cleared to its background colour. Also forgets the glare's trail.
    void setFrameClear(bool clear);
    void reconfigureBackBuffer() {}

    /// Moves `spotLenSub` to `target` in equal steps over `frames` frames.
    void startSpotTransition(float target, int32_t frames);

    float toneRate = 0.018f; ///< The share by which the exposure follows the scene each frame.
    float toneKey = 0.24f;   ///< The luminance that the scene's mean is brought towards.

    float glareSigma = 9;
    _sVector3d glareScale{1, 1, 1};
    _sVector3d glareBias;
    float glarePersistence = 0.98f;

    // The shadow camera writes these four each frame.
    _sMatrix44 shadowTexMatrix;  ///< World to shadow-map coordinates and depth.
    _sMatrix44 shadowProjection; ///< Eye space to the shadow map's clip space.
    _sMatrix44 shadowViewProjection;
    bool shadowPerspective = false; ///< The projection is the trapezoidal one.

    float shadowDepthBias = -7;
    float shadowSlopeBias = -6;

    _sVector4d wavePhase;      ///< Each between -1 and 1; stands still in a pause.
    _sVector4d wavePhaseAccum; ///< Grows without limit, also in a pause.
    _sVector4d waveSpeed{0.001f, 0.0004f, 0.002f, 0.0008f}; ///< Per frame.
    /// What each means is up to the water shaders: see docs/shaders.md.
    std::array<float, 10> waterWave{0.3f, 0.6f, 0.1f, 0.2f, 0.24f, 0.2f, 4, 0.6f, 0.9f, 0.2f};
    /// Two planes, below which surfaces look wet. The frog boss sets them.
    std::array<_sVector4d, 2> waterLevel{};

    float spotAngleAdd = 0.1f;
    float spotAngleMul = 1.25f;
    float spotAngleMax = 1.01f;
    float spotAnglePow = 20;
    float spotLenSub = 100;
    float spotLenMul = 0.01f;
    float spotLenPow = 2;
    float spotLenTarget = 100;
    float spotLenStep = 0;
    int32_t spotLenFrames = 0; ///< Left of the transition; 0 when none runs.

    std::unique_ptr<hvzLightScattering> lightScattering;
    bool frameClear = true;

private:
    void addPasses();
    void advanceWaves();
    void advanceSpotTransition();
};

/// Set by whoever makes the manager; null outside the game's lifetime.
inline acpShader* g_pShader = nullptr;

/// Whether a pause of the game or of the debugger freezes waves and exposure.
bool isPictureFrozen();
