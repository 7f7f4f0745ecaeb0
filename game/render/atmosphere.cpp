/*
 * Computes, for one wavelength at a time, how strongly air scatters light and how much sunlight
 * survives the way down. The two scattering classes answer coefficients per metre. The attenuation
 * class adds up the optical depths of molecules, ozone, mixed gases, water vapour and haze, and an
 * exponential turns the sum into a share. The classes hold separate state, so a turbidity set on
 * the haze does not reach the attenuation.
 */
#include "game/render/atmosphere.h"

#include "game/render/table_lookup.h"

namespace {

constexpr float kMetresPerMicrometre = 1e-6f;
constexpr float kZeroCelsius = 273.15f;

/// The Mie factor from 0.38, in steps of 0.01.
constexpr float KTbl[41] = {0.650393f, 0.653435f, 0.656387f, 0.657828f, 0.660644f, 0.662016f,
                            0.663365f, 0.665996f, 0.667276f, 0.668532f, 0.669765f, 0.670974f,
                            0.67216f,  0.673323f, 0.674462f, 0.675578f, 0.67667f,  0.677739f,
                            0.678784f, 0.678781f, 0.679802f, 0.6808f,   0.681775f, 0.681771f,
                            0.682722f, 0.683649f, 0.683646f, 0.68455f,  0.684546f, 0.685426f,
                            0.686282f, 0.686279f, 0.687112f, 0.687108f, 0.687917f, 0.687913f,
                            0.688699f, 0.688695f, 0.688691f, 0.689453f, 0.689449f};

/// Absorption by ozone from 0.29 in steps of 0.005, and from 0.61 in steps of 0.01.
constexpr float KoTbl[64] = {
    38,     20,     10,     4.8f,   2.7f,   1.35f,  0.8f,   0.38f,  0.16f,  0.075f, 0.04f,
    0.019f, 0.007f, 0,      0,      0,      0,      0,      0,      0,      0,      0,
    0,      0,      0,      0,      0,      0,      0,      0,      0,      0.003f, 0.003f,
    0.004f, 0.006f, 0.008f, 0.009f, 0.012f, 0.014f, 0.017f, 0.021f, 0.025f, 0.03f,  0.035f,
    0.04f,  0.045f, 0.048f, 0.057f, 0.063f, 0.07f,  0.075f, 0.08f,  0.085f, 0.095f, 0.103f,
    0.11f,  0.12f,  0.122f, 0.12f,  0.118f, 0.115f, 0.12f,  0.125f, 0.13f};
constexpr float KoTbl2[17] = {0.12f,  0.105f, 0.09f,  0.079f, 0.067f, 0.057f,
                              0.048f, 0.036f, 0.028f, 0.023f, 0.018f, 0.014f,
                              0.011f, 0.01f,  0.009f, 0.007f, 0.004f};

/// Absorption by mixed gases at 0.76 and 0.77.
constexpr float KgTbl[2] = {3, 0.21f};

/// Absorption by water vapour from 0.69, in steps of 0.01.
constexpr float KwTbl[32] = {
    0.016f, 0.024f, 0.0125f, 1,     0.87f,  0.061f, 0.001f,   0.00001f, 0.00001f, 0.0006f, 0.0175f,
    0.036f, 0.33f,  1.53f,   0.66f, 0.155f, 0.003f, 0.00001f, 0.00001f, 0.0026f,  0.063f,  2.1f,
    1.6f,   1.25f,  27,      38,    41,     26,     3.1f,     1.48f,    0.125f,   0.0025f};

/// A table that spans the wavelengths from `first` to `last`; 0 outside them.
float absorption(std::span<const float> table, float first, float last, float step, float lambda) {
    if (lambda < first || lambda > last) {
        return 0;
    }
    // The last wavelength has no next entry to blend with, so it is answered from the table
    // directly: 1.0 in KwTbl is place 31 of 0 to 31.
    return lambda == last ? table.back() : interpolateTable(table, (lambda - first) / step);
}

float ozoneAbsorption(float lambda) {
    if (lambda < 0.605f) {
        return absorption(KoTbl, 0.29f, 0.605f, 0.005f, lambda);
    }
    if (lambda < 0.61f) {
        // Neither table covers this stretch, so the nearest end of each is blended: 0.6075 lies
        // halfway between 0.13 and 0.12 and gives 0.125.
        const float gap[] = {std::span(KoTbl).back(), KoTbl2[0]};
        return absorption(gap, 0.605f, 0.61f, 0.005f, lambda);
    }
    return absorption(KoTbl2, 0.61f, 0.77f, 0.01f, lambda);
}

// Outside 0.76 to 0.77 the factor k is 0, and so is the depth. The divisor grows with the air
// mass; at 0.76 and an air mass of 1, 4.23 is divided by about 14.1, which leaves 0.3.
float gasDepth(float lambda, float airMass) {
    const float k = absorption(KgTbl, 0.76f, 0.77f, 0.01f, lambda);
    return 1.41f * k / std::pow(1 + 118.93f * k * airMass, 0.45f);
}

float vapourDepth(float lambda, float airMass, float celsius, float humidity) {
    const float k = absorption(KwTbl, 0.69f, 1.0f, 0.01f, lambda);
    const float kelvin = celsius + kZeroCelsius;
    const float water = humidity * 0.00493f / kelvin * std::exp(26.23f - 5416 / kelvin);
    return 0.2385f * k * k * water / std::pow(1 + 20.07f * k * water * airMass, 0.45f);
}

float aerosolDepth(float lambda, float turbidity) {
    return (0.04608366f * turbidity - 0.04586026f) * std::pow(lambda, -1.3f);
}

/// In double precision: a float would keep only three digits of it beside the 1.
double refractivity(double lambda) {
    constexpr double kDensity =
        ((57.9e-8 - 9.325e-4 / 288.15 + 3.1125942e-6) * 1013.25 + 1) * 3.5163977;
    // The wavelength must stay above about 0.16, where s reaches 38.9 and the last divisor becomes
    // zero. At 0.55, s is about 3.3 and the result about 0.000278.
    const double s = 1 / (lambda * lambda);
    return (683939.7 / (130 - s) + 2371.34 + 4547.3 / (38.9 - s)) * kDensity / 1e8;
}

} // namespace

float RefractiveIndexOfAir(float lambda) {
    return float(refractivity(lambda) + 1);
}

// The coefficient is computed from the concentration and not from the turbidity, so the two must
// change together here. A turbidity of 1.3 gives the default concentration, about 1.9976e-17.
void hvzLSMie::setTurbidity(float newTurbidity) {
    turbidity = newTurbidity;
    concentration = (0.06544205f * turbidity - 0.06509887f) * 1e-15f;
}

float hvzLSMie::totalScatteringCoefficient(float lambda) const {
    const float waveNumber = _sMath::PI2 / (lambda * kMetresPerMicrometre);
    // With the default exponent of 4 the wave number is squared. The table position counts
    // hundredths from 0.38, so 0.55 reads place 17; the table ends at 0.78, place 40.
    return 0.434f * concentration * _sMath::PI * std::pow(waveNumber, exponent - 2) *
           interpolateTable(KTbl, (lambda - 0.38f) * 100);
}

float hvzLSRayleigh::totalScatteringCoefficient(float lambda) const {
    using _sMath::PI;
    using _sMath::square;
    const float n = RefractiveIndexOfAir(lambda);
    // The wavelength goes to metres first because the density is per cubic metre, which makes the
    // result per metre. Half the wavelength scatters roughly sixteen times as much.
    const float lambdaToTheFourth = square(square(lambda * kMetresPerMicrometre));
    return 8 * PI * PI * PI * square((n - 1) * (n + 1)) /
           (3 * molecularDensity * lambdaToTheFourth) * (6 + 3 * depolarization) /
           (6 - 7 * depolarization);
}

// Scales the air mass for high ground: 0 metres gives 1, and 1000 metres about 0.88. The height
// must not exceed 44308 metres, or the power of a negative number gives NaN. The pressure is left
// as it is.
hvzLSSolarAttenuation& hvzLSSolarAttenuation::setLandElevation(float metres) {
    return set(elevationFactor, std::pow(1 - metres / 44308, 5.527f));
}

float hvzLSSolarAttenuation::atmosphereTransmittance(float lambda, float elevation) const {
    // The added term keeps the divisor above zero at the horizon, where the air mass is about 36.5
    // instead of infinite; overhead it is about 1. The power needs degrees, hence the factor
    // 57.29578, while the sine takes the radians.
    const float airMass =
        elevationFactor /
        (std::sin(elevation) + 0.15f * std::pow(57.29578f * elevation + 3.885f, -1.253f));
    const float rayleighDepth =
        0.008735f * (pressure / seaLevelPressure) * std::pow(lambda, -4.08f);
    const float depth =
        rayleighDepth + ozoneAbsorption(lambda) * ozone + gasDepth(lambda, airMass) +
        vapourDepth(lambda, airMass, temperature, humidity) + aerosolDepth(lambda, turbidity);
    return std::exp(-airMass * depth);
}
