/*
 * Checks the registry that water enemies share, then the heading helpers and the ride's frame,
 * against results worked out by hand. The registry keeps a group for each pair of group number and
 * enemy kind, and looks up indices, head counts and attack successes by that pair. Head counts and
 * successes change at once, but an emptied group is given up and the nearest offer published only
 * in calc(). The registry tests run no stage frames of their own and call calc() themselves, so
 * they decide what falls before a pass and what after it.
 */
#include "game/enemy/water/group_root.h"
#include "game/player/vehicle.h"
#include "tests/game/enemy/water/pond_stage.h"
#include "tests/support/near.h"

namespace {

using test::PondStage;

constexpr int32_t kStrider = kEnemyGerris;
constexpr int32_t kBug = kEnemyLethocerus;

TEST_F(PondStage, GroupsHandOutIndicesInOrderAndAnEmptiedGroupLivesUntilTheNextPass) {
    ASSERT_NE(group_root, nullptr) << "the enemy set-up makes it";
    TEnemyGroupRoot& root = *group_root;
    EXPECT_EQ(root.add_member(3, kStrider), 0);
    EXPECT_EQ(root.add_member(3, kStrider), 1);
    EXPECT_EQ(root.add_member(3, kBug), 0) << "another kind, another group";
    EXPECT_EQ(root.get_group_member_num(3, kStrider), 2);
    EXPECT_EQ(root.get_group_member_num(4, kStrider), 0);

    // A removal that worked and one for an unknown group both give -1, so the result cannot tell
    // them apart.
    EXPECT_EQ(root.sub_member(3, kStrider), -1);
    EXPECT_EQ(root.sub_member(3, kStrider), -1);
    EXPECT_EQ(root.sub_member(9, kStrider), -1) << "no such group";
    // Two adds and two removals leave the group empty, yet its next index is 2: removals hand no
    // index back while the group lasts.
    EXPECT_EQ(root.add_member(3, kStrider), 2) << "revived before the pass";
    root.sub_member(3, kStrider);
    root.calc();
    EXPECT_EQ(root.get_group_exist(3, kStrider), -1);
    EXPECT_EQ(root.add_member(3, kStrider), 0) << "made anew";
}

TEST_F(PondStage, ASeventeenthGroupFindsNoRoomAndSuccessesStopAtAHundred) {
    TEnemyGroupRoot& root = *group_root;
    for (int32_t group = 0; group < TEnemyGroupRoot::kGroupCount; ++group)
        ASSERT_EQ(root.add_member(group, kBug), 0);
    EXPECT_EQ(root.add_member(16, kBug), -1);
    EXPECT_EQ(root.entry_near(16, kBug, 0, {}), -1);

    // From 99 the first add reaches 100 and the second leaves it there, yet both return 1: the
    // result tells that the group was found, not that the count rose. Group 2 has no striders, so
    // the calls for that kind return 0.
    EXPECT_EQ(root.set_attack_success_count(2, kBug, 99), 1);
    EXPECT_EQ(root.add_attack_success_count(2, kBug), 1);
    EXPECT_EQ(root.add_attack_success_count(2, kBug), 1);
    EXPECT_EQ(root.get_attack_success_count(2, kBug), 100);
    EXPECT_EQ(root.add_attack_success_count(2, kStrider), 0);
    EXPECT_EQ(root.set_attack_success_count(2, kStrider, 1), 0);
}

TEST_F(PondStage, TheNearestOfferPublishedByThePassWinsAndATieKeepsTheFirst) {
    TEnemyGroupRoot& root = *group_root;
    root.add_member(1, kStrider);
    root.add_member(1, kStrider);
    root.add_member(1, kStrider);
    const _sVector3d eye = gameCamera()->vEye;
    // A new group's candidate distance is 0: nobody wins the first pass.
    root.entry_near(1, kStrider, 0, eye + _sVector3d(0, 0, -10));
    root.calc();
    EXPECT_EQ(root.get_near(1, kStrider), -1);

    root.entry_near(1, kStrider, 0, eye + _sVector3d(0, 50, -40)); // height does not count
    // Level distances from the eye are 40 for member 0 and 30 for members 1 and 2, so the tie goes
    // to 1, which offered first.
    root.entry_near(1, kStrider, 1, eye + _sVector3d(30, 0, 0));
    root.entry_near(1, kStrider, 2, eye + _sVector3d(-30, 0, 0));
    EXPECT_EQ(root.get_near(1, kStrider), -1) << "published by the next pass";
    root.calc();
    EXPECT_EQ(root.get_near(1, kStrider), 1);
    // A win lasts for one pass: members have to offer again before each calc() to stay in the
    // running.
    root.calc();
    EXPECT_EQ(root.get_near(1, kStrider), -1) << "nobody offered";
}

TEST_F(PondStage, HeadingsPointAtTheCameraOrAtAPointInTheRidesFrame) {
    const _sVector3d eye = gameCamera()->getWorldMatrix().translation();
    EXPECT_NEAR(get_to_camera_angleY(eye + _sVector3d(0, -5, -20)), 0, 1e-5f);
    EXPECT_NEAR(get_to_camera_angleY(eye + _sVector3d(-20, 0, 0)), _sMath::kHalfPi, 1e-5f);

    const _sVector3d ride = g_pVehicle->getPos();
    const _sVector3d from = ride + _sVector3d(30, 7, -40);
    float distance = 0;
    // The point is the ride itself, so dx is -30 and dz is 40, which makes the distance 50; the 7
    // of height is left out.
    EXPECT_NEAR(get_angY_with_distance(from, {}, distance, -1), std::atan2(-30.0f, 40.0f), 1e-5f);
    EXPECT_NEAR(distance, 50, 1e-4f);
    // In that frame +z points from the point toward the ride, so (0, 0, 50) lies beyond it.
    get_angY_with_distance(from, {0, 0, 50}, distance, -1);
    // The point lies 50 past the ride on the same line, so 50 to the ride and 50 beyond it make
    // 100.
    EXPECT_NEAR(distance, 100, 1e-3f);
    // In the ride's own frame.
    get_angY_with_distance(ride, {0, 0, -60}, distance, 0);
    EXPECT_NEAR(distance, 60, 1e-3f);
}

// Water enemies give their points in the ride's frame: x to the right, y up, -z ahead. Rides along
// courses that head three ways, with each point worked out by hand from the heading.
TEST(RideFrame, PointsGivenInItLieToTheRightAboveAndAheadOfTheRide) {
    struct Point {
        _sVector3d local, world; ///< The world point from the ride's position.
    };
    const struct {
        kit::Vec3 from, to;
        Point points[3];
        float headingAhead; ///< From the ride to the point 60 ahead.
    } rides[] = {
        {{0, 0, 0},
         {0, 0, -400},
         {{{-100, 0, 50}, {-100, 0, 50}}, {{0, 0, -200}, {0, 0, -200}}, {{30, 7, 0}, {30, 7, 0}}},
         _sMath::PI},
        {{0, 0, 0},
         {400, 0, 0},
         {{{-100, 0, 50}, {-50, 0, -100}}, {{0, 0, -200}, {200, 0, 0}}, {{30, 7, 0}, {0, 7, 30}}},
         _sMath::kHalfPi},
        {{40, 0, -20},
         {40, 0, 380},
         {{{-100, 0, 50}, {100, 0, -50}}, {{0, 0, -200}, {0, 0, 200}}, {{30, 7, 0}, {-30, 7, 0}}},
         0},
    };
    for (const auto& ride : rides) {
        test::SmallStage stage;
        stage.addArea("line", kit::Path({ride.from, ride.to}));
        stage.start(1);
        const _sVector3d at = g_pVehicle->getPos();
        // The world points below are offsets from the start of the course, so the ride must still
        // stand there.
        EXPECT_TRUE(test::near(at, {ride.from.x, ride.from.y, ride.from.z}));
        for (const Point& point : ride.points) {
            // On the course toward +x the right-hand side is +z, so {-100, 0, 50}, 100 to the left
            // and 50 behind, becomes {-50, 0, -100}.
            EXPECT_TRUE(test::near(rideFrame().transformPoint(point.local), at + point.world))
                << ride.to.x << " " << ride.to.z;
        }
        float distance = 0;
        // Headings are atan2(dx, dz): compared as directions, since -pi and pi are one.
        const float heading = get_angY_with_distance(at, {0, 0, -60}, distance, 0);
        EXPECT_NEAR(std::sin(heading), std::sin(ride.headingAhead), 1e-5f) << ride.to.x;
        EXPECT_NEAR(std::cos(heading), std::cos(ride.headingAhead), 1e-5f) << ride.to.x;
        EXPECT_NEAR(distance, 60, 1e-3f);
    }
}

} // namespace
