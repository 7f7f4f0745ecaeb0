/*
 * Works out the sun's position, its colour and the scattering constants of three colour channels,
 * and steers the main light to match. `param` is the lasting copy of the settings: `execute` loads
 * the working members from it, advances the solar time, stores them back and then derives the
 * constants. A change made to the working members alone is therefore lost at the next `execute`.
 */
#include "game/render/light_scattering.h"

#include "game/core/application.h"
#include "game/render/light_manager.h"

#include <algorithm>

namespace {

void enableSun(bool enabled) {
    if (acpLightManager* lights = lightManager()) {
        lights->sunEnabled = enabled;
    }
}

} // namespace

hvzLightScattering::hvzLightScattering() {
    initialize();
    enableSun(true);
}

hvzLightScattering::~hvzLightScattering() {
    enableSun(false);
}

void hvzLightScattering::initialize() {
    wavelength = {0.65f, 0.57f, 0.475f};
    channelWeight = {1, 0.95f, 1};
    // Must precede `execute`, which would otherwise load its settings from a `param` not yet
    // filled from the members.
    getParam(&param);
    execute();
}

void hvzLightScattering::execute() {
    setParam(&param);
    solar.execTime();
    // Stores the time as `execTime` left it, since the next `setParam` would otherwise undo the
    // step.
    getParam(&param);

    solar.elevationAndAzimuth(sunElevation, sunAzimuth);
    for (int channel = 0; channel < 3; ++channel) {
        computeChannel(channel);
    }

    // The parts of the Henyey-Greenstein phase function that do not depend on the angle. With g =
    // 0 they are about 0.08, 1 and 0, and light scatters equally in all directions.
    const float g = eccentricity;
    phaseA = (1 - g * g) / (4 * _sMath::PI);
    phaseB = 1 + g * g;
    phaseC = 2 * g;
    outScatter = outScatterScale;
    inScatter = inScatterScale;

    const float level = std::cos(sunElevation);
    sunDir = _sVector3d(std::sin(sunAzimuth) * level, -std::sin(sunElevation),
                        -std::cos(sunAzimuth) * level)
                 .normalized();
    if (acpLightManager* lights = lightManager()) {
        // With both signs turned, `directionOf` yields the same vector as `sunDir`. Below 45
        // degrees the two part, as the light's pitch is limited: at an elevation of 30 degrees
        // `sunDir` keeps its y of -0.5.
        lights->setSunLight(-sunAzimuth, -sunElevation);
    }
}

void hvzLightScattering::computeChannel(int c) {
    const float lambda = wavelength[c];
    solarEnergy[c] = solar.solarEnergy(lambda);
    // A sun below the horizon counts as one on it.
    transmittance[c] = attenuation.atmosphereTransmittance(lambda, std::max(sunElevation, 0.0f));
    sunEnergy[c] = transmittance[c] * solarEnergy[c];
    betaRayleigh[c] = rayleigh.totalScatteringCoefficient(lambda);
    betaMie[c] = mie.totalScatteringCoefficient(lambda);

    rayleighCoef[c] = betaRayleigh[c] * rayleighScale;
    mieCoef[c] = betaMie[c] * mieScale;
    const float extinction = rayleighCoef[c] + mieCoef[c];
    // With both scales at 0 there is no extinction, and the inverse becomes 0 instead of infinity.
    extinctionInv[c] = extinction != 0 ? 1 / extinction : 0;
    sunColor[c] = sunEnergy[c] * sunScale * channelWeight[c];
}

void hvzLightScattering::getParam(LSParam* out) const {
    *out = {.north = solar.north,
            .month = solar.month,
            .day = solar.day,
            .hour = solar.hour,
            .minute = solar.minute,
            .second = solar.second,
            .mie = mieScale,
            .inS = inScatterScale,
            .out = outScatterScale,
            .ecc = eccentricity,
            .sol = sunScale,
            .ray = rayleighScale,
            .tur = mie.turbidity,
            .mulColor = mulColor,
            .addColor = addColor};
}

// Changes only the inputs; the derived constants keep their old values until `execute` runs.
void hvzLightScattering::setParam(const LSParam* in) {
    solar.north = in->north;
    solar.setMonthAndDay(in->month, in->day);
    solar.hour = in->hour;
    solar.minute = in->minute;
    solar.second = in->second;
    solar.resetTime();

    mieScale = in->mie;
    inScatterScale = in->inS;
    outScatterScale = in->out;
    eccentricity = in->ecc;
    sunScale = in->sol;
    rayleighScale = in->ray;
    // Both models need the same turbidity, because `getParam` reads back only that of `mie`.
    attenuation.setTurbidity(in->tur);
    mie.setTurbidity(in->tur);
    mulColor = in->mulColor;
    addColor = in->addColor;
}
