/*
 * Checks the physics body that moves as a point with a radius: its flight, attachment, collisions
 * and steering, then the registry through which bodies push one another, and last some vector and
 * name searches. Most body tests set fields, call calc or run for a number of frames, and compare
 * the place or velocity with a value worked out by hand. The registry reaches bodies through the
 * pointers given to add, and drops them once their owner's task has ended.
 */
#include "content/kit/scene_builder.h"
#include "engine/records/skeleton.h"
#include "game/object/physics/body_registry.h"
#include "game/object/physics/skeleton_search.h"
#include "tests/game/object/physics/fixtures.h"

namespace {

using namespace test;
using Registry = THvzObjModulePhysicsCoreTerminal;

class PointBody : public testing::Test, protected CollisionWorld {
protected:
    Body body;
};

TEST_F(PointBody, FallsInHalfUnitsAndJumpsToItsTarget) {
    body.setCollisionMode(kCollideNothing);
    run(body, 60);
    // Each frame adds 98/60 to the speed and then moves the body by speed/30, twice what a 60th of
    // a second would give. After 60 frames the fall is 98/1800 * (1 + 2 + ... + 60) = 98/1800 *
    // 1830 = 99.633.
    EXPECT_NEAR(body.position().y, -99.633f, 2e-3f);

    Dice dice;
    for (int i = 0; i < 50; ++i) {
        const _sVector3d target = dice.point(100);
        body.setPosition({});
        const float time = body.setTrajectoryJump(target, dice.between(1, 80));
        run(body, _sMath::toInt(time * 60));
        // The allowance has two parts. Falling in steps goes about 98/60 = 1.63 units too low per
        // second of flight, covered by 2 * time, and rounding the time to whole frames can cost
        // one frame of travel, which is speed/30.
        EXPECT_TRUE(near(body.position(), target, 2 * time + body.vV.length() / 30));
    }
    // The body still stands where the last jump left it, so the target is an offset from the body.
    // A speed of 70 peaks at 70 * 70 / 98 = 50 and the flight lasts 140/98 seconds; 35 sideways
    // then covers 2 * 35 * 140/98 = 100.
    EXPECT_NEAR(body.setTrajectoryJump({100, 0, 0}, 50), 140 / 98.0f, 1e-6f);
    EXPECT_TRUE(near(body.vV, {35, 70, 0}, 1e-4f));
    // A peak below the target is raised to the target's height: 10 units need a speed of sqrt(98 *
    // 10).
    body.setTrajectoryJump({0, 10, 0}, 0);
    EXPECT_TRUE(near(body.vV, {0, std::sqrt(980.0f), 0}, 1e-4f));

    const _sVector3d before = body.vV;
    // With no height to climb, or no gravity, there is no arc: the time is 0 and the velocity
    // stays untouched.
    EXPECT_EQ(body.setTrajectoryJump({5, 0, 0}, 0), 0);
    body.vGravity = {};
    EXPECT_EQ(body.setTrajectoryJump({5, 5, 0}, 9), 0);
    EXPECT_EQ(body.vV, before);
}

TEST_F(PointBody, IsHeldThenCarriedAndFliesOnWhenItsCarrierEnds) {
    auto* owner = new Owner;
    _sMatrix34 carrier = _sMatrix34::fromTranslation({0, 50, 0});
    body.setAttach(&carrier, owner->getTaskId());
    body.mAttachOffset.setTranslation({1, 0, 0});
    body.iHoldFrame = 3;
    run(body, 2);
    EXPECT_EQ(body.position(), _sVector3d::zero);
    body.calc();
    carrier.setTranslation({0, 50, 2});
    body.calc();
    EXPECT_EQ(body.position(), _sVector3d(1, 50, 2));

    owner->terminate();
    body.calc();
    EXPECT_TRUE(body.bAttachEnd);
    // Once its carrier has ended, the body repeats the last frame's movement, 2 along z, and falls
    // by one frame of gravity, 98/1800.
    EXPECT_TRUE(near(body.position(), {1, 50 - 98.0f / 1800, 4}));

    // Without a ride or a game camera, a body attached to them stays where it is.
    for (bool Body::*carrier : {&Body::bAttachVehicle, &Body::bAttachGameCamera}) {
        body.setForcedAttachOff();
        body.*carrier = true;
        body.calc();
        EXPECT_EQ(body.mPosW, body.mPosWOld);
    }
}

TEST_F(PointBody, ComesToRestOnLandInEveryModeThatHasLand) {
    Sheet floor(kSoil, Sheet::levelAt(7));
    for (const CollisionMode mode : {kCollideLand, kCollideWaterAndLand, kCollidePathElseLand,
                                     kCollideWaterAndPathElseLand, kCollideSphere}) {
        body.init();
        body.setCollisionMode(mode);
        body.fCollisionR = 2;
        body.setPosition({3, 15, 1});
        run(body, 600);
        // The centre rests at the floor's 7 plus the radius of 2.
        EXPECT_NEAR(body.position().y, 9, 0.1f) << mode;
    }
}

TEST_F(PointBody, SlidesDownASlopeUnlessToldNotTo) {
    Sheet slope(kSoil, _sMatrix34::rotationX(-1.2f));
    for (const bool slips : {true, false}) {
        body.init();
        body.setCollisionMode(kCollideLand);
        body.bSlopeSlip = slips;
        run(body, 120);
        EXPECT_EQ(body.position().z > 1, slips);
    }
}

TEST_F(PointBody, NeverTunnelsThroughAWallAndFloatsInWater) {
    Sheet wall(kRockWall, _sMatrix34::fromTranslation({0, 0, -50}));
    body.setCollisionMode(kCollidePath);
    body.fCollisionR = 1;
    body.vGravity = {};
    body.vV = {600, 0, -800};
    run(body, 5);
    // At speed 1000 the body covers about 27 units of z a frame, so it would cross the wall within
    // the second one. The bounce turns z around and keeps 0.55 of the speed.
    EXPECT_GT(body.position().z, -50);
    EXPECT_TRUE(near(body.vV, _sVector3d(600, 0, 800) * 0.55f, 0.01f));

    Sheet pool(kPool, Sheet::levelAt(0));
    body.init();
    body.setCollisionMode(kCollideWater);
    body.fCollisionR = 2;
    run(body, 900);
    EXPECT_TRUE(body.bWater);
    EXPECT_NEAR(body.position().y, -1.0625f, 0.01f);
}

TEST_F(PointBody, SteersOntoAnyDirection) {
    Dice dice;
    for (int i = 0; i < 100; ++i) {
        const _sMatrix34 goal = _sMatrix34::rotationYXZ(dice.point(3));
        body.mPosW = _sMatrix34::rotationYXZ(dice.point(3));
        // The factor of 5 shows that the length of the direction does not matter. A rate of 1
        // arrives in one call, while the rate of 0.5 below needs repeated calls to close in.
        body.setMatAxel(goal.axisZ() * 5, goal.axisY(), 1);
        ASSERT_TRUE(near(body.mPosW, goal, 5e-3f));

        const _sVector3d target = dice.point(50);
        for (int frame = 0; frame < 200; ++frame)
            body.setLookAt(target, _sVector3d::unitPZ, _sVector3d::unitPY, 0.5f, 0);
        ASSERT_TRUE(near(body.mPosW.axisZ(), target.normalized(), 5e-3f));
    }
    body.mPosW = _sMatrix34::rotationZ(0.6f);
    body.vV = {0, 0, 3};
    // The body already faces along its velocity, so just the roll is left to correct, and half of
    // 0.6 remains.
    body.setLookAtVelocity(0.5f, Body::kRollAsTurn);
    EXPECT_TRUE(near(body.mPosW, _sMatrix34::rotationZ(0.3f), 2e-3f));
    EXPECT_NEAR(body.getAngleDiff(_sVector3d(-1, 0, 0)), 0x4000, 8);

    // Headings wrap, and a point is measured from the body's back.
    EXPECT_EQ(Body::getAngleDiff(100, 100 + 0x10000 - 16), -16);
    EXPECT_EQ(Body::getAngleDiff(-0x7ff0, -0x7ff0 + 16), 16);
    body.mPosW = _sMatrix34::fromTranslation({1, 0, 1});
    EXPECT_EQ(body.getAngleDiff(_sVector3d(1, 0, -4)), 0);
    // A full turn is 0x10000. The half turn comes out at the negative end of the range, which
    // matters to code that compares signs.
    EXPECT_NEAR(body.getAngleDiff(_sVector3d(1, 0, 6)), -0x8000, 1);
}

TEST_F(PointBody, RollsTheWayItMoves) {
    body.fCollisionR = 2;
    body.setPosition({0.2f, 0, 0});
    body.setSphereRotate();
    // Rolling 0.2 units on a radius of 2 turns the body by 0.2 / 2 = 0.1 radians, worked out from
    // mPosW and mPosWOld.
    EXPECT_TRUE(near(body.mRotSpin, _sMatrix34::rotationZ(-0.1f), 1e-3f));

    // A body that stayed put keeps on spinning as it did.
    body.mPosWOld = body.mPosW;
    const _sMatrix34 spin = body.mRotSpin;
    body.setSphereRotate();
    EXPECT_EQ(body.mRotSpin, spin);
}

TEST_F(PointBody, TheSqueezeEqualsAPlainSearchForEachPartner) {
    Dice dice;
    std::vector<Body> bodies(150);
    std::vector<TaskHandle> owners;
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i].setPosition(multiply(dice.point(40), {1, 0.05f, 1}));
        bodies[i].fWeight = i % 10 ? dice.between(1, 3) : 0;
        bodies[i].fCollisionSqueezeR = dice.between(0.5f, 4);
        // Three neighbours in the list share an owner, and bodies of the same owner do not push
        // each other.
        owners.push_back(i % 3 ? owners.back() : (new Owner)->getTaskId());
    }
    bodies.back().setPosition(bodies[0].position() + _sVector3d(0.5f, 0, 0));
    // The order of adding decides which body of a pair looks for the other. Added from last to
    // first, a body searches those of higher index, as the loop below does.
    for (size_t i = bodies.size(); i-- > 0;)
        Registry::add(&bodies[i], owners[i]);
    Registry::s_pPhysicsCoreTerminal->calc();

    std::vector<_sVector3d> expected(bodies.size());
    for (size_t a = 0; a < bodies.size(); ++a) {
        const auto gapTo = [&](size_t i) {
            return distance(bodies[a].position(), bodies[i].position());
        };
        // Index 0 doubles as "none yet". The last three bodies share an owner and find no partner,
        // so b stays 0 and they are measured against body 0; body 149 was put half a unit from it
        // so that this push shows.
        size_t b = 0;
        for (size_t i = a + 1; i < bodies.size(); ++i)
            b = owners[i] != owners[a] && (b == 0 || gapTo(i) < gapTo(b)) ? i : b;
        const float overlap =
            bodies[a].fCollisionSqueezeR + bodies[b].fCollisionSqueezeR - gapTo(b);
        const _sVector3d push =
            (bodies[a].position() - bodies[b].position()).normalized() * std::max(overlap, 0.0f);
        expected[a] += push * shareOfPush(bodies[a].fWeight, bodies[b].fWeight);
        expected[b] -= push * shareOfPush(bodies[b].fWeight, bodies[a].fWeight);
    }
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_TRUE(near(bodies[i].vV, expected[i])) << i;
}

TEST_F(PointBody, TheRegistryPassesOnBlastsAndEndsWithItsLastOwner) {
    Body far;
    auto* owner = new Owner;
    body.setPosition({10, 0, 0});
    far.setPosition({0, 0, 10.001f});
    Registry::add(&body, owner->getTaskId());
    Registry::add(&far, owner->getTaskId());
    // The radius includes its edge: the body at exactly 10 gets the full 3, the one at 10.001
    // nothing.
    Registry::addVPos(3, {}, 10);
    EXPECT_TRUE(near(body.vV, {3, 0, 0}));
    EXPECT_EQ(far.vV, _sVector3d::zero);

    owner->terminate();
    // The radius of 99 would reach both bodies, but an ended owner already cuts them off, before
    // any task pass has run.
    Registry::addV({1, 1, 1}, {}, 99);
    EXPECT_EQ(far.vV, _sVector3d::zero);
    tasks.execute();
    EXPECT_EQ(Registry::s_pPhysicsCoreTerminal, nullptr);

    // A body that comes while the emptied registry waits for its deletion starts a new one.
    auto* next = new Owner;
    Registry::add(&body, next->getTaskId());
    next->terminate();
    Registry::s_pPhysicsCoreTerminal->calc();
    auto* later = new Owner;
    Registry::add(&far, later->getTaskId());
    tasks.execute();
    ASSERT_NE(Registry::s_pPhysicsCoreTerminal, nullptr);
    EXPECT_EQ(Registry::getCount(), 1);
}

TEST(VectorUtilities, ALineWithoutDirectionIsItsOwnNearestPoint) {
    EXPECT_EQ(getCrossDirToPoint({1, 2, 3}, {}, {5, 3, 0}), _sVector3d(1, 2, 3));
    // The line has no ends: the nearest point lies at x = 5 although the direction is only 2 long.
    EXPECT_EQ(getCrossDirToPoint({}, {2, 0, 0}, {5, 3, 0}), _sVector3d(5, 0, 0));
}

TEST(TextSearch, StopsAtALineFeed) {
    EXPECT_EQ(serchStrNum("lo\nxx", "hello"), 3);
    EXPECT_EQ(serchStrNum("lo", "hel\nlo"), -1);
    EXPECT_EQ(serchStrNum("xy", "hello"), -1);
    EXPECT_EQ(serchStrNum("o", "hello"), 4);
}

TEST(TextSearch, FindsTheFirstSkeletonWhoseFullNameHoldsAPart) {
    kit::SceneBuilder scene("cast");
    for (const char* name : {"", "ch_zombie\nhead", "ch_zombie_arm", "ch_hunter"})
        scene.addSkeleton(name, {{"root"}});
    _sSerial::_sSceneDatabase* const database = &scene.database();
    struct Case {
        const char* part;
        int32_t index;
    };
    // The lowest matching index wins, so "zombie" gives 1 and not 2. Text after a line feed counts
    // in neither string: "head" is not found, and "_arm\nx" searches for "_arm". An empty part
    // passes over the first two names and gives 2.
    for (const auto [part, index] : {Case{"zombie", 1}, Case{"head", -1}, Case{"_arm\nx", 2},
                                     Case{"hunter", 3}, Case{"", 2}, Case{"ch_dog", -1}}) {
        EXPECT_EQ(serchSkeletonNo(database, part), index) << part;
        EXPECT_EQ(getSkeleton(database, part), index < 0 ? nullptr : database->getSkeleton(index))
            << part;
    }
    EXPECT_EQ(serchSkeletonNo(nullptr, "zombie"), -1);
}

} // namespace
