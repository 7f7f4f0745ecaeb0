#pragma once

#include "game/render/atmosphere.h"
#include "game/render/scattering_param.h"
#include "game/render/solar.h"

/// Works out the sun's place and the terms with which the shaders draw sky and haze. While it
/// exists, it steers the light manager's sun. Vectors other than `sunDir` hold red, green and blue.
class hvzLightScattering {
public:
    hvzLightScattering();
    ~hvzLightScattering();
    hvzLightScattering(const hvzLightScattering&) = delete;
    hvzLightScattering& operator=(const hvzLightScattering&) = delete;

    void initialize();
    /// Once a frame: computes everything from `param`.
    void execute();

    void getParam(LSParam* out) const;
    /// A date that does not exist is ignored. To outlast the next `execute`, the values must be
    /// read back into `param`.
    void setParam(const LSParam* in);
    /// Called when a stage or an area starts. The light sets decide everything, so it does nothing.
    void setParamTbl(int32_t /*stage*/, int32_t /*area*/) {}

    LSParam param;

    // For the shaders.
    _sVector3d rayleighCoef;
    _sVector3d mieCoef;
    _sVector3d extinctionInv; ///< 1 / (rayleighCoef + mieCoef), or 0.
    _sVector3d sunColor;
    /// The Mie phase function is phaseA / (phaseB - phaseC cos)^1.5.
    float phaseA = 0;
    float phaseB = 0;
    float phaseC = 0;
    float outScatter = 0;
    float inScatter = 0;
    _sVector3d sunDir; ///< The way that sunlight travels.

    _sVector3d mulColor;
    _sVector3d addColor;

    _sVector3d solarEnergy;
    _sVector3d transmittance;
    _sVector3d sunEnergy;
    _sVector3d betaRayleigh;
    _sVector3d betaMie;

    float mieScale = 0;
    float inScatterScale = 0;
    float outScatterScale = 0;
    float eccentricity = 0;
    float sunScale = 0;
    float rayleighScale = 0;

    _sVector3d wavelength; ///< Micrometres.
    _sVector3d channelWeight;

    // Radians.
    float sunElevation = 0;
    float sunAzimuth = 0;

    hvzLSMie mie;
    hvzLSRayleigh rayleigh;
    hvzLSSolar solar;
    hvzLSSolarAttenuation attenuation;

private:
    void computeChannel(int channel);
};
