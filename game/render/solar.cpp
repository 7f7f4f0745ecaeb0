/*
 * Works out the sun's height and bearing, the times of sunrise and sunset, and the sun's spectral
 * energy from a date, a clock and a place that callers write into public fields. The date setters
 * check before they write, and execTime moves the clock and then lets resetTime do the carrying.
 * Height, bearing, rise and set begin at yearAngle, whose result feeds the series for declination
 * and for the sundial's lead. Energy is read from a table built at compile time and scaled by the
 * season.
 */
#include "game/render/solar.h"

#include "game/render/table_lookup.h"

#include <array>

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kDegreesPerHour = 15;
constexpr float kNoon = 12;
constexpr float kLastMinuteOfDay = 1439;
constexpr int32_t kMonths = 12;
constexpr int32_t kDaysPerYear = 365;

/// The days before each month.
constexpr int32_t DayTbl[kMonths] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

struct EnergySample {
    int32_t nanometres;
    int32_t energy;
};

// The wavelengths must rise strictly, since the gap between neighbours is a divisor below, and
// must run from 400 to 700 to fill the 301 entries.
constexpr EnergySample kEnergySamples[] = {
    {400, 1660}, {425, 1740}, {450, 2090}, {474, 2020}, {475, 2040}, {500, 1920},
    {525, 1950}, {550, 1880}, {569, 1840}, {570, 1820}, {575, 1850}, {600, 1770},
    {625, 1650}, {649, 1570}, {650, 1590}, {675, 1510}, {700, 1410},
};

/// One whole number for each nanometre from 400 to 700, filled in between the samples.
constexpr auto SolarEnergyTbl = [] {
    std::array<float, 301> table{};
    for (size_t i = 1; i < std::size(kEnergySamples); ++i) {
        const EnergySample from = kEnergySamples[i - 1];
        const EnergySample to = kEnergySamples[i];
        const int32_t span = to.nanometres - from.nanometres;
        for (int32_t step = 0; step <= span; ++step) {
            const int32_t sum = from.energy * (span - step) + to.energy * step;
            // Half the span is added so that the division rounds to the nearest: 403 nm lies at
            // 1669.6, and (41740 + 12) / 25 gives 1670.
            const int32_t rounded = (sum + span / 2) / span;
            table[from.nanometres + step - kEnergySamples[0].nanometres] = float(rounded);
        }
    }
    return table;
}();

bool isMonth(int32_t month) {
    return month >= 1 && month <= kMonths;
}

int32_t daysOfMonth(int32_t month) {
    // The next month's start less this one's, so February has 59 - 31 = 28 days. December has no
    // next entry and takes 365 - 334 = 31.
    return (month == kMonths ? kDaysPerYear : DayTbl[month]) - DayTbl[month - 1];
}

/// Hours by which the sundial is ahead of the clock.
float equationOfTime(float w) {
    return 0.1227715f * std::cos(w + 1.498311f) - 0.00027864089f -
           0.1654575f * std::cos(2 * w - 1.261546f) - 0.00535383f * std::cos(3 * w - 1.1571f);
}

/// Radians.
float declination(float w) {
    const float degrees = 0.3622133f - 23.24763f * std::cos(w + 0.153231f) -
                          0.3368908f * std::cos(2 * w + 0.2070988f) -
                          0.1852646f * std::cos(3 * w + 0.6201293f);
    return degrees * kRadiansPerDegree;
}

/// Brings `value` back into 0 .. `count` - 1 by one step, and answers the carry.
int32_t wrap(int32_t& value, int32_t count) {
    // The value is set to the far end, not reduced by `count`: with a count of 60, 60 becomes 0
    // with carry 1, and -1 becomes 59 with carry -1.
    if (value < 0) {
        value = count - 1;
        return -1;
    }
    if (value >= count) {
        value = 0;
        return 1;
    }
    return 0;
}

} // namespace

bool hvzLSSolar::setMonth(int32_t newMonth) {
    if (!isMonth(newMonth)) {
        return false;
    }
    month = newMonth;
    return true;
}

bool hvzLSSolar::setDay(int32_t newDay) {
    // The day is judged by the month held now, so 31 is refused while `month` is 2.
    return setMonthAndDay(month, newDay);
}

bool hvzLSSolar::setMonthAndDay(int32_t newMonth, int32_t newDay) {
    // The month is tested first because daysOfMonth uses it as an index into DayTbl.
    if (!isMonth(newMonth) || newDay < 1 || newDay > daysOfMonth(newMonth)) {
        return false;
    }
    month = newMonth;
    day = newDay;
    return true;
}

void hvzLSSolar::resetTime() {
    // The smallest unit goes first so that a carry can ripple upwards: 23:59:60 ends as 0:00:00.
    minute += wrap(second, 60);
    hour += wrap(minute, 60);
    wrap(hour, 24);
}

void hvzLSSolar::execTime() {
    // At speed 2 the counter reaches 3 on the third frame, and only then does a second pass.
    if (timeSpeed > 0 && ++frameCount > timeSpeed) {
        ++second;
        frameCount = 0;
    } else if (timeSpeed < 0) {
        second -= timeSpeed;
        frameCount = 0;
    }
    resetTime();
}

float hvzLSSolar::yearAngle() const {
    // 1 July is day 181 + 1 = 182, which gives about 3.13 radians. `month` must lie in 1 .. 12, as
    // it picks the table entry.
    return _sMath::PI2 * float(day + DayTbl[month - 1]) / kDaysPerYear;
}

void hvzLSSolar::elevationAndAzimuth(float& elevation, float& azimuth) const {
    const float w = yearAngle();
    const float dec = declination(w);
    const float lat = latitude * kRadiansPerDegree;
    const float clock = float(hour) + float(minute) / 60 + float(second) / 3600;
    // The sun's angle past its highest point, negative before it. At 11:00 with longitude 100 and
    // meridian 105 it is -15 - 5 = -20 degrees, before the equation of time is added.
    const float hourAngle = kRadiansPerDegree * (kDegreesPerHour * (clock - kNoon) + longitude -
                                                 meridian + kDegreesPerHour * equationOfTime(w));

    const float sinH =
        std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(hourAngle);
    elevation = _sMath::asinClamped(sinH);

    // At the zenith and at the poles every direction is as good as south.
    const float divisor = std::cos(lat) * std::sqrt(std::max(1 - sinH * sinH, 0.0f));
    const float cosA = divisor != 0 ? (sinH * std::sin(lat) - std::sin(dec)) / divisor : 1;
    // The 360 keeps the remainder from going negative for differences down to -360: 140 - 0 + 360
    // = 500 becomes 140.
    const float angle =
        _sMath::acosClamped(cosA) + kRadiansPerDegree * std::fmod(north - areaYawDeg + 360, 360.0f);
    // Before noon the north offset changes sign as well. The light sets are tuned to that.
    azimuth = std::cos(dec) * std::sin(hourAngle) >= 0 ? angle : -angle;
}

void hvzLSSolar::sunriseAndSunset(float& sunrise, float& sunset) const {
    const float w = yearAngle();
    const float dec = declination(w);
    const float lat = latitude * kRadiansPerDegree;
    // The cosine of the hour angle at which the elevation is zero. Beyond 1 the sun stays down all
    // day, below -1 it stays up.
    const float cosine = -std::sin(lat) * std::sin(dec) / (std::cos(dec) * std::cos(lat));
    if (cosine > 1 || cosine < -1) {
        sunrise = 0;
        sunset = kLastMinuteOfDay;
        return;
    }
    const auto minuteAt = [&](float hourAngle) {
        // The hour angle formula of elevationAndAzimuth solved for the clock. Leaving out the
        // equation of time, 90 degrees at the default place gives (90 - 100 + 105) / 15 + 12 =
        // 18.33 hours, or minute 1100.
        return ((hourAngle - longitude + meridian) / kDegreesPerHour + kNoon - equationOfTime(w)) *
               60;
    };
    const float halfDay = _sMath::acos(cosine) * kDegreesPerRadian;
    sunrise = minuteAt(-halfDay);
    sunset = minuteAt(halfDay);
}

float hvzLSSolar::solarEnergyStandard(float lambda) const {
    if (lambda >= 0.7f) {
        return SolarEnergyTbl.back();
    }
    // Micrometres become an index: 0.5 lands at about 100, the entry for 500 nm. Anything below
    // 0.4 gets the first entry.
    return interpolateTable(SolarEnergyTbl, (lambda - 0.4f) * 1000);
}

float hvzLSSolar::solarEnergy(float lambda) const {
    // The earth is nearest the sun around the new year, so the factor peaks near 1.033 there and
    // falls to about 0.967 at midyear.
    return solarEnergyStandard(lambda) * (1 + 0.033f * std::cos(yearAngle()));
}
