#pragma once

// What air does to light. Wavelengths are in micrometres, and coefficients per metre.

float RefractiveIndexOfAir(float lambda);

/// Scattering by haze.
class hvzLSMie {
public:
    void setTurbidity(float newTurbidity);
    float totalScatteringCoefficient(float lambda) const;

    float exponent = 4;
    float concentration = 1.997579e-17f;
    float turbidity = 1.3f;
};

/// Scattering by molecules.
class hvzLSRayleigh {
public:
    float totalScatteringCoefficient(float lambda) const;

    float depolarization = 0.035f;
    float molecularDensity = 2.457e25f; ///< Per cubic metre.
};

/// The loss of sunlight on its way to the ground.
class hvzLSSolarAttenuation {
public:
    hvzLSSolarAttenuation& setLandElevation(float metres);
    hvzLSSolarAttenuation& setAtmosphericPressure(float value) { return set(pressure, value); }
    hvzLSSolarAttenuation& setOzoneAmount(float value) { return set(ozone, value); }
    hvzLSSolarAttenuation& setTemperature(float value) { return set(temperature, value); }
    hvzLSSolarAttenuation& setHumidity(float value) { return set(humidity, value); }
    hvzLSSolarAttenuation& setTurbidity(float value) { return set(turbidity, value); }
    float getTurbidity() const { return turbidity; }

    /// The share that is left, with the sun `elevation` radians (0 or more) above the horizon.
    float atmosphereTransmittance(float lambda, float elevation) const;

    float seaLevelPressure = 101.325f; ///< Kilopascals.
    float elevationFactor = 1;
    float pressure = 101.325f;
    float ozone = 0.25f;
    float temperature = 25; ///< Degrees Celsius.
    float humidity = 50;    ///< Percent.
    float turbidity = 1.3f;

private:
    hvzLSSolarAttenuation& set(float& member, float value) {
        member = value;
        return *this;
    }
};
