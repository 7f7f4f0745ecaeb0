#pragma once

#include <cstdint>

/// Where the sun stands, and how much it gives, at a place and time. There are no leap years.
/// Wavelengths are in micrometres.
class hvzLSSolar {
public:
    // Each changes nothing and answers false for a date that does not exist.
    bool setMonth(int32_t newMonth);
    bool setDay(int32_t newDay);
    bool setMonthAndDay(int32_t newMonth, int32_t newDay);

    /// Carries one step from seconds to minutes to hours. The day never changes.
    void resetTime();
    /// Lets one frame pass at `timeSpeed`.
    void execTime();

    /// Radians.
    void elevationAndAzimuth(float& elevation, float& azimuth) const;
    /// Minutes of the day; 0 and 1439 where the sun does not cross the horizon.
    void sunriseAndSunset(float& sunrise, float& sunset) const;

    /// Spectral energy above the atmosphere, at the earth's mean distance and at today's.
    float solarEnergyStandard(float lambda) const;
    float solarEnergy(float lambda) const;

    // Degrees.
    float areaYawDeg = 0;
    float meridian = 105; ///< Of the time zone.
    float latitude = 15;
    float longitude = 100;

    int32_t month = 7;
    int32_t day = 1;
    int32_t hour = 11;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t frameCount = 0;
    /// n > 0: a second every n + 1 frames; n < 0: -n seconds a frame; 0: time stands still.
    int32_t timeSpeed = 0;
    float north = 140; ///< Degrees.

private:
    /// How far the year has come, in radians.
    float yearAngle() const;
};
