/*
 * Checks where placement modules put the leaves of one emission: in a fan, on a line, at listed
 * locations and along a polygon. A record is turned into an id and parameter words and added to a
 * leaf, the effect runs for a frame or a few, and the places are compared by each leaf's number in
 * the emission. place() adds its leaf to the fixture's own branch, so further cases within a test
 * build a ModuleStage of their own.
 */
#include "tests/effect/modules/module_stage.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

namespace {

using Vec3 = _sVector3d;

/// A module's id and parameter words.
struct Made {
    uint32_t id;
    kit::Params params;
};

template <class Record>
Made made(const Record& record) {
    return {Record::kId, kit::fx::paramsOf(record)};
}

class Placement : public test::ModuleStage, public testing::Test {
protected:
    /// The places of `count` leaves of one emission, after a frame at `step`.
    std::vector<Vec3> place(const Made& module, int count, float step = 1) {
        branch.addLeaf().count(float(count)).addModule(module.id, module.params);
        start().run(1, step);
        return positions();
    }
};

void expectPlaces(const std::vector<Vec3>& places, const std::vector<Vec3>& expected) {
    // ASSERT_EQ leaves only this helper, before the loop could index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(places.size(), expected.size());
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(test::near(places[i], expected[i], 1e-3f)) << "leaf " << i;
    }
}

TEST_F(Placement, AFanSharesAFullTurnOrSpansItsAngles) {
    struct Case {
        int32_t start, end;
        int count;
        fdm::Flag rotates;
        std::vector<Vec3> expected;
    };
    // 16384 is a quarter turn. Angles of 0 and 0 share the full turn without repeating its start,
    // so 4 leaves stand 90 degrees apart. A span takes in both its ends, so 3 leaves stand at 0,
    // 45 and 90 degrees, the middle one at 10 * sin 45 = 7.0711.
    const Case cases[] = {
        {0, 0, 4, 0, {{0, 0, 10}, {10, 0, 0}, {0, 0, -10}, {-10, 0, 0}}},
        {0, 16384, 3, 1, {{0, 0, 10}, {7.0711f, 0, 7.0711f}, {10, 0, 0}}},
        // A fan of one ignores its start angle.
        {16384, 0, 1, 0, {{0, 0, 10}}},
    };
    for (const Case& c : cases) {
        test::ModuleStage stage;
        kit::fx::add(stage.branch.addLeaf().count(float(c.count)),
                     fdm::PlaceFanShaped{fdm::kAxisY, c.start, c.end, 10, c.rotates});
        stage.start().run();
        expectPlaces(stage.positions(), c.expected);
    }
}

TEST_F(Placement, AFanAboutZPushesAlongXAndItsRadiusFollowsTheStep) {
    // The radius is scaled by the frame's step, 10 * 0.5 = 5, and two leaves stand half a turn
    // apart. A step of 0 therefore leaves them at the origin.
    expectPlaces(place(made(fdm::PlaceFanShaped{fdm::kAxisZ, 0, 0, 10, 1}), 2, 0.5f),
                 {{5, 0, 0}, {-5, 0, 0}});
    test::ModuleStage paused;
    kit::fx::add(paused.branch.addLeaf().count(2), fdm::PlaceFanShaped{fdm::kAxisX, 0, 0, 10, 0});
    paused.start().run(1, 0);
    expectPlaces(paused.positions(), {Vec3::zero, Vec3::zero});
}

TEST_F(Placement, ALineRunsFromItsStartToItsEndButOneLeafStaysPut) {
    const fdm::PlaceLineShaped line{{2, 0, 0}, {2, 20, -10}};
    // Three leaves divide the line into two parts, so the middle one is halfway. A lone leaf is
    // not even moved to the line's start at x = 2.
    expectPlaces(place(made(line), 3), {{2, 0, 0}, {2, 10, -5}, {2, 20, -10}});
    test::ModuleStage single;
    kit::fx::add(single.branch.addLeaf(), line);
    single.start().run();
    expectPlaces(single.positions(), {Vec3::zero});
}

Made locations(fdm::PlaceSelectLocation::Choice choice, int count) {
    kit::fx::Block<fdm::PlaceSelectLocation> select;
    select.choice = choice;
    std::vector<fdm::Placement> places;
    places.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The x is the location's index, so a leaf's place tells which one it took.
        places.push_back({.translation = {float(i), 0, 0}});
    }
    return made(select.link(select.locations, places));
}

TEST_F(Placement, LocationsAreTakenInTurnOrDrawnAgainOnlyWhileTimeRuns) {
    expectPlaces(place(locations(fdm::PlaceSelectLocation::kInTurn, 3), 5),
                 {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {1, 0, 0}});

    test::ModuleStage drawn;
    // With 200 locations a new draw is unlikely to hit the same one again, which would fail the
    // last check by chance.
    const Made drawnLocations = locations(fdm::PlaceSelectLocation::kEveryFrame, 200);
    drawn.branch.addLeaf().addModule(drawnLocations.id, drawnLocations.params);
    test::LoadedEffect& running = drawn.start();
    running.run();
    const Vec3 first = drawn.positions()[0];
    running.run(3, 0);
    EXPECT_EQ(drawn.positions()[0], first);
    running.run(2);
    EXPECT_NE(drawn.positions()[0], first);
}

TEST_F(Placement, ALocationTurnsAndScalesInTheLeafsFrameAndHoldsOnlyWhenKept) {
    kit::fx::Block<fdm::PlaceSelectLocation> select;
    select.link(select.locations, {{{1, 2, 3}, {0, 90, 0}, {2, 2, 2}}});
    kit::fx::add(branch.addLeaf(), select).window(0, 1).flags |= _fddMomData::kCallAfter;
    test::LoadedEffect& running = start();
    running.run();
    const WdMatrix& matrix = running.leaves().front().matrix();
    EXPECT_TRUE(test::near(matrix.translation(), {1, 2, 3}));
    // A turn of 90 degrees about y takes +x to -z, and the scale of 2 shows in the length.
    EXPECT_TRUE(test::near(matrix.affine().transformDirection(Vec3::unitPX), {0, 0, -2}, 1e-3f));
    // Three more frames lead past the end of the module's window, and the leaf is back at the
    // origin.
    running.run(3);
    EXPECT_TRUE(test::near(running.leaves().front().matrix().translation(), Vec3::zero));
}

TEST_F(Placement, AnEmptyLocationListLeavesTheLeafAlone) {
    kit::fx::Block<fdm::PlaceSelectLocation> select;
    select.link(select.locations, {});
    expectPlaces(place(made(select), 2), {Vec3::zero, Vec3::zero});
}

using Polygon = fdm::PlacePolygonShaped;

Made polygon(const std::vector<Polygon::Point>& points, bool counted = false, bool closed = false,
             Polygon::Direction up = Polygon::kPlusY) {
    kit::fx::Block<Polygon> shape;
    shape.closed = closed;
    shape.counted = counted;
    shape.up = up;
    return made(shape.link(shape.points, points));
}

TEST_F(Placement, APolygonSpreadsLeavesByLengthOrByItsCounts) {
    struct Case {
        Made shape;
        int count;
        std::vector<Vec3> expected;
    };
    // By length, an open path of 20 spaces 3 leaves 20 / 2 = 10 apart, both ends taken; a closed
    // one of 40 spaces 4 leaves 40 / 4 = 10 apart, since its end is its start. A point's count
    // belongs to the edge that begins there: 2 on the first edge put leaves 10 / 2 = 5 apart.
    const std::vector<Case> cases = {
        // A leaf on a vertex sits a little along its edge.
        {polygon({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}}),
         3,
         {{0.1f, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
        {polygon({{{0, 0, 0}, 2}, {{10, 0, 0}, 1}, {{10, 10, 0}}}, true),
         3,
         {{0.1f, 0, 0}, {5, 0, 0}, {10, 0.1f, 0}}},
        // Leaves beyond the counts fall back to the first edge, which counts none here.
        {polygon({{{0, 0, 0}, 0}, {{10, 0, 0}, 1}, {{10, 10, 0}}}, true),
         3,
         {{10, 0.1f, 0}, {0.1f, 0, 0}, {0.1f, 0, 0}}},
        // A closed square shares its whole perimeter.
        {polygon({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}}, false, true),
         4,
         {{0.1f, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}},
        // Too few points, or a single leaf, place nothing.
        {polygon({{{0, 0, 0}}, {{10, 0, 0}}}, false, true), 2, {Vec3::zero, Vec3::zero}},
        {polygon({{{5, 0, 0}}, {{10, 0, 0}}}), 1, {Vec3::zero}},
    };
    for (const Case& c : cases) {
        test::ModuleStage stage;
        stage.branch.addLeaf().count(float(c.count)).addModule(c.shape.id, c.shape.params);
        stage.start().run();
        expectPlaces(stage.positions(), c.expected);
    }
}

TEST_F(Placement, AnAlignedPolygonLeafStandsOnThePlaneOfItsReferenceDirection) {
    const Made shape = polygon({{{0, 0, 0}, 0, Polygon::kAligned}, {{10, 0, 0}}, {{10, 0, 10}}});
    branch.addLeaf().count(2).addModule(shape.id, shape.params);
    test::LoadedEffect& running = start();
    running.run(2);
    for (const _fdkLeaf& leaf : running.leaves()) {
        // Leaves are picked by number, not by their order in the list; number 0 stands at the
        // first point, the one marked kAligned.
        if (leaf.status().serial == 0) {
            const _sMatrix34 axes = leaf.matrix().affine();
            EXPECT_TRUE(test::near(axes.transformDirection(Vec3::unitPY), Vec3::unitPY, 1e-3f));
            // The angles are read from the transposed matrix, so the leaf's x runs to +z.
            EXPECT_TRUE(test::near(axes.transformDirection(Vec3::unitPX), Vec3::unitPZ, 1e-3f));
        }
    }
}

} // namespace
