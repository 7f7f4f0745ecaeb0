#pragma once

#include "engine/math/vector.h"

#include <array>
#include <memory>

class _sLight;

/// The colours of the sun (main) and of the light that follows the camera (sub).
struct LightColors {
    _sVector4d main_difcol;
    _sVector4d main_ambcol;
    _sVector4d main_specol;
    _sVector4d sub_difcol;
    _sVector4d sub_ambcol;
    _sVector4d sub_specol;
};

/// Owns the game's four lights; `lightManager()` finds it. New colours reach the lights at the
/// next `exec`. Needs no OpenGL.
class acpLightManager : public LightColors {
public:
    acpLightManager();
    ~acpLightManager();
    acpLightManager(const acpLightManager&) = delete;
    acpLightManager& operator=(const acpLightManager&) = delete;

    /// Call once, before the first `exec`.
    void init();
    /// Once a frame, after the cameras have moved.
    void exec();

    /// A white sun straight overhead, and no other light.
    void setDefaultLight();
    /// The colours, waves and spot light with which `stage` starts at `area`.
    void setStageDefault(int32_t stage, int32_t area);
    /// Every event brings back the default colours.
    void setStageEvent(int32_t event);
    void setColors(const LightColors& colors) { static_cast<LightColors&>(*this) = colors; }

    /// Radians. The sun never stands lower than 45 degrees: a `pitch` above -pi/4 counts as that.
    void setSunLight(float yaw, float pitch);
    void calcSunLight();
    void calcCamLight();

    /// The unit vector along which sunlight travels.
    const _sVector3d& sunDirection() const;

    std::unique_ptr<_sLight> mainLight;
    /// The first follows the camera; the others stay off.
    std::array<std::unique_ptr<_sLight>, 3> subLight;

    /// Whether `exec` places the sun.
    bool sunEnabled = false;
    float sunYaw = 0;
    float sunPitch = 0;
    /// Radians by which the frame of the current light set is turned about the vertical.
    float areaYaw = 0;
};
