/*
 * Checks the sun and air calculations against known figures and a separate formula, then the
 * lights that the light sets derive from them. The first tests use the calculation objects alone.
 * The Lighting fixture adds a shader object behind the global g_pShader, because setting lights
 * also changes spot length and wave speed there. No picture is drawn, so the results are read
 * straight from the fields.
 */
#include "engine/render/scene/light.h"
#include "game/render/light_params.h"
#include "tests/support/lit_scene.h"
#include "tests/support/near.h"

#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

TEST(Scattering, StartValuesGiveTheKnownSunAndAir) {
    const hvzLightScattering air;
    // Angles are kept in radians, and dividing by kDegree turns them into degrees.
    EXPECT_NEAR(air.sunElevation / kDegree, 68.706, 0.002);
    EXPECT_NEAR(air.sunAzimuth, -4.4644, 0.0002);
    EXPECT_TRUE(test::near(air.transmittance, {0.9060f, 0.8553f, 0.7881f}, 2e-4f));
    EXPECT_NEAR(air.attenuation.atmosphereTransmittance(0.57f, 0), 0.00489, 1e-5);
    EXPECT_NEAR(air.betaRayleigh.y, 1.0417e-5, 1e-8);
    EXPECT_NEAR(air.betaMie.y, 0.0022464, 1e-6);
    EXPECT_NEAR(air.solar.solarEnergyStandard(0.475f), 2040, 0.01);
    EXPECT_EQ(air.extinctionInv, _sVector3d::zero);
}

TEST(Scattering, StaysFiniteAtTheEndsOfItsTablesAndOverhead) {
    hvzLightScattering air;
    for (const float lambda :
         {0.1f, 0.29f, 0.604999f, 0.607f, 0.699999f, 0.77f, 0.779999f, 1.f, 2.f}) {
        EXPECT_GE(air.attenuation.atmosphereTransmittance(lambda, 1), 0) << lambda;
        EXPECT_GT(air.mie.totalScatteringCoefficient(lambda), 0) << lambda;
        EXPECT_GE(air.solar.solarEnergyStandard(lambda), 1410) << lambda;
    }
    air.solar.latitude = 23.19f;
    air.param.hour = 12;
    air.param.minute = 23;
    // In this minute the sun passes nearly overhead, where its compass direction fades away.
    // Stepping through the seconds makes sure no result breaks down there; sunDir points from the
    // sun, so it is straight down.
    for (int second = 0; second < 60; ++second) {
        air.param.second = second;
        air.execute();
        EXPECT_TRUE(test::near(air.sunDir, _sVector3d::unitNY, 0.01f)) << second;
    }
}

TEST(Solar, RefusesImpossibleDatesWrapsTheClockAndSetsOnTheHorizon) {
    hvzLSSolar sun;
    // 29 February is refused, as the calendar has no leap years. A refused month leaves the old
    // one, 7, in place.
    EXPECT_FALSE(sun.setMonthAndDay(2, 29));
    EXPECT_FALSE(sun.setMonth(13));
    EXPECT_EQ(sun.month, 7);
    EXPECT_TRUE(sun.setMonthAndDay(12, 31));

    sun.hour = 23;
    sun.minute = sun.second = 59;
    sun.timeSpeed = 1;
    // At this speed a second takes two calls: the first leaves 59, the second carries through to
    // 0:00:00. The day stays at 31, so the clock repeats the same day.
    sun.execTime();
    EXPECT_EQ(sun.second, 59);
    sun.execTime();
    EXPECT_EQ(std::tuple(sun.day, sun.hour, sun.minute, sun.second), std::tuple(31, 0, 0, 0));

    float sunrise = 0, sunset = 0, elevation = 0, azimuth = 0;
    sun.sunriseAndSunset(sunrise, sunset);
    for (const float minute : {sunrise, sunset}) {
        // Sunrise and sunset are minutes from midnight and go whole into minute, which works
        // because the hour is 0 after the wrap: 400 means 6:40. Dropping the fraction loses less
        // than a minute, at most 0.25 degrees, within the 0.3 allowed.
        sun.minute = int32_t(minute);
        sun.elevationAndAzimuth(elevation, azimuth);
        EXPECT_NEAR(elevation / kDegree, 0, 0.3);
    }
}

/// A textbook approximation, in degrees.
double elevationOf(const LSParam& time) {
    // January to June have 181 days, so this is the day of the year for a date in July: 1 July
    // gives 182.
    const double day = 181 + time.day;
    const double declination = 23.45 * kDegree * std::sin(360 * kDegree * (284 + day) / 365);
    const double b = 360 * kDegree * (day - 81) / 364;
    // The equation of time, the minutes by which the sun runs ahead of the clock. Four minutes are
    // one degree of hour angle.
    const double minutesAhead = 9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b);
    const double hourAngle =
        (15 * (time.hour - 12) + (time.minute + minutesAhead) / 4 - 5) * kDegree;
    return std::asin(std::sin(15 * kDegree) * std::sin(declination) +
                     std::cos(15 * kDegree) * std::cos(declination) * std::cos(hourAngle)) /
           kDegree;
}

class Lighting : public testing::Test, protected test::LitViews {
protected:
    Lighting() {
        shader.lightScattering = std::make_unique<hvzLightScattering>();
        g_pShader = &shader;
    }
    // The global points at a member of this fixture and must not outlive it.
    ~Lighting() override { g_pShader = nullptr; }

    acpShader shader;
};

TEST_F(Lighting, EverySetGivesAHighSunThatAgreesWithTheSky) {
    hvzLightScattering& air = *shader.lightScattering;
    for (int32_t set = 0; set < kLightSetCount; ++set) {
        for (const float yaw : {0.f, 90.f, -179.f}) {
            SCOPED_TRACE(light_param_name[set]);
            ASSERT_TRUE(setLightParams(set, true));
            air.solar.areaYawDeg = yaw;
            air.execute();
            EXPECT_NEAR(air.sunElevation / kDegree, elevationOf(ktp[set].ls), 1);
            EXPECT_TRUE(air.sunColor.isFinite() && air.extinctionInv.isFinite());
            // -0.7071 is the sine of -45 degrees, so the light falls at least that steeply. The
            // height may differ from the sky's sun, which is why only the compass directions are
            // compared next.
            EXPECT_LE(lights.sunDirection().y, -0.7071f);
            EXPECT_TRUE(test::near(lights.sunDirection().horizontal().normalized(),
                                   air.sunDir.horizontal().normalized()));
            EXPECT_EQ(lights.mainLight->vAmbient, ktp[set].main_ambcol);
        }
    }
}

TEST_F(Lighting, ASetEndsTheSpotTransitionAndAnUnknownOneChangesNothing) {
    shader.startSpotTransition(500, 10);
    setLightParams(KTP_ST3_ACTION1_END, false);
    // -1 and kLightSetCount lie just outside the valid range. The values below must still be those
    // of the set chosen before.
    EXPECT_FALSE(setLightParams(-1, true));
    EXPECT_FALSE(setLightParams(kLightSetCount, true));
    EXPECT_EQ(shader.spotLenFrames, 0);
    EXPECT_EQ(shader.spotLenSub, 160);
    EXPECT_EQ(lights.sub_difcol.x, 0);
}

TEST_F(Lighting, TheFillLightFollowsTheCameraAndAnOverheadSunHasAView) {
    look({}, {1, 0, 0});
    begin();
    // With the camera facing +x, the fill light points 30 degrees down and 15 degrees to the side:
    // cos 30 * cos 15 = 0.8365 and cos 30 * sin 15 = 0.2241.
    EXPECT_TRUE(test::near(lights.subLight[0]->vDirection, {0.8365f, -0.5f, 0.2241f}));
    EXPECT_EQ(_sLight::LightInfo.count, 2u);

    // A light straight down runs along the usual up vector, which could leave its view undefined.
    // The origin must still lie 5000 in front of it.
    lights.setSunLight(0, -_sMath::kHalfPi);
    EXPECT_TRUE(test::near(lights.mainLight->mtxView.transformPoint({}), {0, 0, -5000}, 0.01f));
}

TEST_F(Lighting, TheCaveStartsDarkWithItsOwnSpotLength) {
    lights.setStageDefault(kStage3, 16);
    EXPECT_EQ(lights.main_ambcol.x, 0.2f);
    EXPECT_EQ(shader.spotLenFrames, 1);
    EXPECT_EQ(shader.waveSpeed.x, 0.008f);
    lights.setStageDefault(kStage2, 15);
    EXPECT_EQ(lights.main_ambcol.x, 0.4f);
    EXPECT_EQ(shader.waveSpeed.x, 0.008f);
}

TEST(LightManager, TakesItsLightsWithIt) {
    // The manager is a temporary, destroyed at the end of this statement, so the checks see what
    // its destructor leaves registered.
    acpLightManager().init();
    EXPECT_EQ(_sLight::get(1), nullptr);
    EXPECT_EQ(_sLight::LightInfo.count, 0u);
}

} // namespace
