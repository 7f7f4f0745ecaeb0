#include "content/kit/modelling.h"
#include "game/collision/no_model_module.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/ride/seats.h"
#include "game/player/vehicle.h"
#include "game/stage/stage_manager.h"
#include "tests/support/small_stage.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using test::SmallStage;

constexpr float kSlopeDegrees = 10;
constexpr float kCourseLength = 100;

/// Up the slope along -z, and so long that the course has 100 frames.
kit::Path slopeCourse() {
    const float radians = kSlopeDegrees * float(M_PI) / 180;
    return kit::Path(
        {{0, 0, 0}, {0, kCourseLength * std::sin(radians), -kCourseLength * std::cos(radians)}});
}

/// Land under the course and well beyond it, rising with it.
kit::Mesh slopeAlong() {
    const float rise = std::tan(kSlopeDegrees * float(M_PI) / 180);
    return kit::surface(
        4, 12,
        [&](float u, float v) {
            const float z = 100 - v * 400;
            return kit::Vec3((u - 0.5f) * 300, -z * rise, z);
        },
        kit::kGrass);
}

/// One area with the slope, driven at half the unit speed.
acpVehicle& driveUpHill(SmallStage& stage) {
    const kit::Path course = slopeCourse();
    SmallStage::Area area = stage.addArea("hill", course);
    area.set.land(slopeAlong(), colli::kLand | colli::kSoil);
    area.plan.script().speed(108, 0);
    stage.start();
    return *g_pVehicle;
}

bool isFinite(const _sVector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(Ride, AtTheUnitSpeedItAdvancesAFramePerFrameAndEntersTheNextAreaOncePerLap) {
    SmallStage stage;
    const kit::Path course = slopeCourse();
    for (const char* part : {"lapa", "lapb", "lapc", "lapd"}) {
        SmallStage::Area area = stage.addArea(part, course);
        area.set.land(slopeAlong(), colli::kLand | colli::kSoil);
        if (part[3] == 'a') {
            area.plan.script().speed(216, 0);
        }
    }
    stage.start();
    acpVehicle& ride = *g_pVehicle;
    ASSERT_NEAR(ride.getCourseLength(), kCourseLength, 0.5f);

    int entered = 0;
    int32_t area = g_pStageManager->getAreaIndex();
    float frame = ride.getFrame();
    int steady = 0;
    for (int step = 0; step < 3 * int(kCourseLength) + 20; ++step) {
        stage.runFrames(1);
        const float now = ride.getFrame();
        if (now >= frame) {
            steady += std::fabs(now - frame - 1) < 1e-4f;
        } else {
            EXPECT_EQ(ride.getPrevFrame(), 0);
        }
        frame = now;
        if (g_pStageManager->getAreaIndex() != area) {
            area = g_pStageManager->getAreaIndex();
            ++entered;
        }
    }
    EXPECT_GT(steady, 3 * int(kCourseLength) - 10);
    EXPECT_EQ(entered, 3);
}

TEST(Ride, TheJeepSettlesAtThePitchOfTheSlope) {
    SmallStage stage(kStage1);
    acpVehicle& ride = driveUpHill(stage);
    ASSERT_EQ(ride.getKind(), kRideJeep);
    stage.runFrames(90);
    // Nose up: the ride's +z climbs, which a negative pitch gives.
    const float pitch = float(int16_t(ride.getAng().x)) * 360 / 65536;
    EXPECT_NEAR(pitch, -kSlopeDegrees, 0.5f);
    EXPECT_NEAR(float(int16_t(ride.getAng().z)), 0, 20);
    _sVector3d onCourse, heading;
    ride.getSplinePos(ride.getFrame(), &onCourse, &heading);
    EXPECT_NEAR(ride.getPos().y, onCourse.y, 1); // on the land, which the course follows
}

TEST(Ride, EveryKindStaysFiniteOnTheSlope) {
    SmallStage stage(kStage1);
    acpVehicle& ride = driveUpHill(stage);
    for (const RideKind kind : {kRideWalk, kRideJeep, kRideBoat, kRideTube, kRideClimb,
                                kRideElephant, kRideHelicopter, kRideSpline, RideKind(9)}) {
        ride.setKind(kind);
        ride.setSubMode(kind == kRideHelicopter ? 4 : 1);
        for (int frame = 0; frame < 60; ++frame) {
            stage.runFrames(1);
            ASSERT_TRUE(isFinite(ride.getPos())) << "kind " << kind;
            ASSERT_TRUE(isFinite(ride.getEyePos())) << "kind " << kind;
            ASSERT_TRUE(isFinite(ride.getWorldMatrix().column(2))) << "kind " << kind;
        }
        EXPECT_LT(std::fabs(ride.getPos().y - ride.getPrevPos().y), 10) << "kind " << kind;
    }
}

} // namespace

namespace {

TEST(Ride, TheElephantGetsUpRunsAndAttacksOnRequest) {
    SmallStage stage(kStage5);
    stage.addArea("plain").plan.script().speed(108, 0);
    stage.start();
    acpVehicle& ride = *g_pVehicle;
    ASSERT_EQ(ride.getKind(), kRideElephant);
    ASSERT_NE(ride.getElephantNeckMatrix(), nullptr);
    const auto eyeHeight = [&] { return ride.getEyePos().y - ride.getPos().y; };
    stage.runFrames(10);
    EXPECT_TRUE(ride.getMotionStatus()); // it gets up
    EXPECT_NEAR(eyeHeight(), 36, 0.5f);  // on its neck, from the start of the stage
    ASSERT_TRUE(stage.runUntil([&] { return ride.isMotionEnd(); }, 120));
    stage.runFrames(10);
    EXPECT_TRUE(ride.isMotionEnd()); // and stands until the stage asks for more

    ride.setAnimModeReq(1, 1); // up, and then the run, which loops
    stage.runFrames(240);
    EXPECT_TRUE(ride.getMotionStatus());

    ride.setAnimModeReq(2, 3); // attacks, one after another, until asked otherwise
    stage.runFrames(2);
    EXPECT_TRUE(ride.getMotionStatus());
    stage.runFrames(200);
    ride.setAnimModeReq(0, 0);
    ASSERT_TRUE(stage.runUntil([&] { return ride.isMotionEnd(); }, 100));
    stage.runFrames(3);
    EXPECT_TRUE(ride.getMotionStatus()); // running again
}

} // namespace

namespace {

TEST(Ride, AYawOffsetTurnsTheShortWayAndLandsOnItsTarget) {
    SmallStage stage(kStage3); // a walker, which keeps the yaw that the offset gives it
    stage.start();
    acpVehicle& ride = *g_pVehicle;
    ASSERT_EQ(ride.getKind(), kRideWalk);
    constexpr int32_t kAhead = 0x8000; // the course runs along -z
    ASSERT_EQ(ride.getAng().y, kAhead);

    // Half of 15 degrees, 1365.33 units, is 1365: the product with the units per radian gives
    // 1364.
    ride.setOffsetDegY(15.0f, 2);
    stage.runFrames(1);
    EXPECT_EQ(ride.getAng().y, kAhead + 1365);
    stage.runFrames(1);
    EXPECT_EQ(ride.getAng().y, kAhead + 2730);

    // From 15 to 350 degrees is 25 degrees to the right, not 335 to the left.
    ride.setOffsetDegY(350.0f, 5);
    int32_t yaw = ride.getAng().y;
    for (int frame = 0; frame < 4; ++frame) {
        stage.runFrames(1);
        EXPECT_NEAR(float(ride.getAng().y), float(yaw - 910), 1) << "frame " << frame;
        yaw = ride.getAng().y;
    }
    stage.runFrames(1);
    EXPECT_EQ(ride.getAng().y, kAhead + 63715); // 350 degrees itself, which heads as -10 does
    stage.runFrames(1);
    EXPECT_EQ(ride.getAng().y, kAhead + 63715);
}

} // namespace

namespace {

TEST(Ride, AWalkerTakenOverFromTheJeepStaysUpright) {
    SmallStage stage(kStage1);
    acpVehicle& ride = driveUpHill(stage);
    stage.runFrames(60);
    ride.setKind(kRideWalk); // its feet keep the jeep's springs, front and back apart
    for (int frame = 0; frame < 30; ++frame) {
        stage.runFrames(1);
        const float pitch = float(int16_t(ride.getAng().x)) * 360 / 65536;
        ASSERT_LT(std::fabs(pitch), 5) << "frame " << frame;
    }
}

// The players go down from the helicopter's door to the rope ladder under it, and back up, and the
// view goes with their eyes round the hull: the picture is never drawn from within the floor and
// the skids, where the near plane would cut them open and show the cabin from below.
TEST(Ride, TheViewGoesRoundTheHelicoptersHullBetweenItsDoorAndTheLadder) {
    constexpr int32_t kChangeFrames = 90;
    // The floor and the skids stand up to 2.4 over the ride's origin and out to 10.5 on either
    // side, from the nose to the cabin's back wall; the near plane comes a little closer.
    constexpr float kReach = 1;
    const auto isInTheFloor = [](const _sVector3d& eye) {
        return std::fabs(eye.x) < 10.5f + kReach && eye.y > -kReach && eye.y < 2.4f + kReach &&
               eye.z > -24 - kReach && eye.z < 18 + kReach;
    };
    SmallStage stage(kStage6);
    SmallStage::Area sky = stage.addArea("sky");
    sky.plan.script()
        .ride(kRideHelicopter, kHeliLeftDoor)
        .waitFrames(kChangeFrames)
        .ride(kRideHelicopter, kHeliBelow)
        .waitFrames(kChangeFrames)
        .ride(kRideHelicopter, kHeliLeftDoor);
    stage.start();
    int32_t framesBelow = 0;
    int32_t framesInTheCabin = 0;
    for (int frame = 0; frame < 4 * kChangeFrames; ++frame) {
        ASSERT_TRUE(stage.runFrames(1));
        const acpCamera& view = cameraManager()->current();
        ASSERT_EQ(&view, &cameraManager()->get(kCameraGame));
        const _sMatrix34& ride = g_pVehicle->getWorldMatrix();
        const _sVector3d offset = view.vEye - g_pVehicle->getPos();
        const _sVector3d eye{dot(offset, ride.axisX()), dot(offset, ride.axisY()),
                             dot(offset, ride.axisZ())};
        ASSERT_FALSE(isInTheFloor(eye))
            << "frame " << frame << ": " << eye.x << ", " << eye.y << ", " << eye.z;
        framesBelow += eye.y < -9 ? 1 : 0;
        framesInTheCabin += eye.y > 19 && std::fabs(eye.x) < 9 ? 1 : 0;
    }
    EXPECT_GT(framesBelow, kChangeFrames / 2);
    EXPECT_GT(framesInTheCabin, kChangeFrames);
}

} // namespace

namespace {

// A shot frog falls as a ball that is land, wall and enemy at once, and it may fly right over the
// boat: the boat rides on under it, on the water, neither flung up nor tipped.
TEST(Ride, TheBoatRidesOnTheWaterUnderAShotFrogsBody) {
    constexpr float kWaterLevel = 10;
    constexpr float kRadius = 3;
    struct Case {
        const char* where;
        float height; ///< Of the ball's top over the boat's middle.
    };
    for (const Case& c :
         {Case{"just under the reach of its ground", 29.7f}, Case{"low over its deck", 8}}) {
        SmallStage stage(kStage2);
        SmallStage::Area river = stage.addArea("river");
        river.set.land(kit::surface(
                           2, 2,
                           [](float u, float v) {
                               return kit::Vec3((u - 0.5f) * 600, kWaterLevel, 200 - v * 800);
                           },
                           kit::kGrass),
                       colli::kWater | colli::kWaterSurface);
        stage.start();
        acpVehicle& ride = *g_pVehicle;
        ride.setKind(kRideBoat);
        stage.runFrames(240);
        const auto pitch = [&] { return float(int16_t(ride.getAng().x)) * 360 / 65536; };
        // The waves alone pitch it by less than 3 degrees.
        ASSERT_NEAR(ride.getPos().y, kWaterLevel, 3) << c.where;
        ASSERT_LT(std::fabs(pitch()), 4) << c.where;

        _sMatrix34 place =
            _sMatrix34::fromTranslation(ride.getPos() + _sVector3d(0, c.height - kRadius, 0));
        HVZCollisionNoModelModule body;
        body.init({kRadius, colli::kLand | colli::kWall | colli::kEnemy});
        body.setMatrixPtr(&place, 0);
        float lowest = ride.getPos().y;
        float highest = lowest;
        float steepest = 0;
        for (int frame = 0; frame < 240; ++frame) {
            body.calc();
            stage.runFrames(1);
            lowest = std::min(lowest, ride.getPos().y);
            highest = std::max(highest, ride.getPos().y);
            steepest = std::max(steepest, std::fabs(pitch()));
        }
        EXPECT_GT(lowest, kWaterLevel - 3) << c.where;
        EXPECT_LT(highest, kWaterLevel + 4) << c.where;
        EXPECT_LT(steepest, 4) << c.where;
    }
}

} // namespace
