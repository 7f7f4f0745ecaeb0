#include "engine/render/scene/tree.h"
#include "game/enemy/aimode/enemy_dango.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "tests/game/stage/cave_view.h"

#include <cstdint>
#include <iterator>

#include <gtest/gtest.h>

namespace {

using Bug = TEnemyDango;

/// The joints of a bug's shell, from the head to the tail, a plate on each.
constexpr const char* kShell[] = {"i_pelvis_mass_01",  "i_spine_7_mass_02", "i_spine_6_mass_03",
                                  "i_spine_5_mass_04", "i_spine_4_mass_05", "i_spine_3_mass_06",
                                  "i_spine_2_mass_07", "i_spine_1"};
/// A closed ball's plates lie about its middle within this share of its radius.
constexpr float kOffCentre = 0.1f;

/// How far the middle of the plates is drawn from the body that rolls, as a share of the rolled
/// radius.
float offCentreOf(const Bug& bug) {
    const _sTree* tree = bug.getModules().so.getTree();
    _sVector3d middle = _sVector3d::zero;
    for (const char* joint : kShell) {
        const _sSceneNode* node = tree->getNodeByName(joint);
        middle += node->mtxW.translation() / float(std::size(kShell));
    }
    return distance(middle, bug.body.position()) / bug.rolledRadius;
}

class CaveBalls : public testing::TestWithParam<cave_view::Game> {};

} // namespace

// From the cave's mouth to the sealed door rolling bugs roll up and roll at the players, and a
// white one by the falls. The body of a closed ball is a sphere of its rolled radius, which rolls
// on the floor and turns about its middle; its plates were drawn a good half of that radius off
// it, toward the players and up, so that the ball came nearer their eyes than it was and swung
// about as it rolled. Each closed ball, grey or white, is drawn about its body.
TEST_P(CaveBalls, AreDrawnAboutTheirBodies) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());
    int rolled[2] = {};
    float most[2] = {};
    int mostAt[2] = {-1, -1};
    const bool cameToTheDoor = cave_view::watchRollingBugsToTheDoor(cave, [&](const Bug& bug,
                                                                              int frame) {
        if (!bug.isAlive() || bug.getModules().so.getCurrentSequence() != Bug::Sequence_MANMARU) {
            return;
        }
        const int white = bug.isWhite() ? 1 : 0;
        ++rolled[white];
        const float offCentre = offCentreOf(bug);
        if (offCentre > most[white]) {
            most[white] = offCentre;
            mostAt[white] = frame;
        }
    });
    ASSERT_TRUE(cameToTheDoor) << "the players never came to the door room";
    for (int white = 0; white < 2; ++white) {
        SCOPED_TRACE(white ? "the white bug" : "the grey bugs");
        ASSERT_GT(rolled[white], 0) << "no closed ball was drawn";
        EXPECT_LE(most[white], kOffCentre)
            << "a ball's plates were drawn " << most[white]
            << " of its radius off its body, at frame " << mostAt[white];
    }
}

INSTANTIATE_TEST_SUITE_P(Games, CaveBalls,
                         testing::Values(cave_view::Game{1, 1}, cave_view::Game{1, 2},
                                         cave_view::Game{1, 3}, cave_view::Game{2, 1},
                                         cave_view::Game{2, 2}, cave_view::Game{2, 3}),
                         cave_view::nameOf);
