#include "content/data/characters/players_jeep.h"
#include "engine/render/scene/scene_node.h"
#include "engine/render/scene/tree.h"
#include "game/direction/items/timed_items.h"
#include "game/object/character.h"
#include "game/object/object_base.h"
#include "game/object/physics/surroundings.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::Game;
using stage_play::kMostFrames;

constexpr int kFramesBetweenShots = 2;

// The small spider of the scripted scenes is a character, and its model is the first that is built
// once a character has been made; the enemies' spiders are built apart from any. The test learns
// of its model so, and forgets it when it is destroyed.
struct SpiderModel {
    static inline _sTree* tree = nullptr;
    static inline int32_t charactersMade = 0;
    static inline int32_t spidersMade = 0;

    static void built(_sTree* built) {
        if (TObjAiAM::s_iCountSum == charactersMade) {
            return;
        }
        charactersMade = TObjAiAM::s_iCountSum;
        // The first model that a character builds is its own; the spider's has a belly.
        if (built->getNodeByName("j_belly2")) {
            tree = built;
            ++spidersMade;
        }
    }
    static void destroyed(_sTree* gone) {
        if (gone == tree) {
            tree = nullptr;
        }
    }
};

/// Keeps the hooks for the length of a game.
class WatchedModels {
public:
    WatchedModels() {
        SpiderModel::tree = nullptr;
        SpiderModel::charactersMade = TObjAiAM::s_iCountSum;
        SpiderModel::spidersMade = 0;
        _sTree::_fpPostInitialize = SpiderModel::built;
        _sTree::_fpPreDestroy = SpiderModel::destroyed;
    }
    ~WatchedModels() {
        _sTree::_fpPostInitialize = nullptr;
        _sTree::_fpPreDestroy = nullptr;
    }
};

using Point = _sVector3d;

/// A point of the world as the view draws it: pixels from the top left, and in z how far ahead.
Point onScreen(const Point& world) {
    Point screen;
    TObjBase::getProject(&screen, &world, &_sMatrix34::unit);
    return screen;
}

/// The windscreen of the players' jeep, where it shows above the bonnet: its corners in the world,
/// in turn round it.
std::array<Point, 4> windscreen(const _sMatrix34& jeep) {
    namespace glass = players_jeep;
    const Point across{glass::kGlassSize.x / 2, 0, 0};
    const Point top = glass::glassFace() + glass::glassUp() * (glass::kGlassSize.y / 2);
    const Point bottom = glass::glassFace() - glass::glassUp() * glass::kGlassUnderTheBonnet;
    return {jeep.transformPoint(top + across), jeep.transformPoint(top - across),
            jeep.transformPoint(bottom - across), jeep.transformPoint(bottom + across)};
}

/// Whether the point of the screen lies within the quadrilateral of screen points, whichever way
/// round it is.
bool within(const std::array<Point, 4>& corners, float x, float y) {
    int sides = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        sides += cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    }
    return sides == 4 || sides == -4;
}

/// The spider's plum body and legs as they are lit, and nothing of the forest's greens and
/// browns, the sky or the jeep's olive.
bool isPlum(const _sColor8& c) {
    return c.r > c.g + 18 && c.b > c.g + 18;
}

/// The spider's joints: its body's and its legs' knees. Its feet reach a little beyond the knees.
constexpr std::array<const char*, 12> kJoints = {
    "j_pelvis",   "j_chest",    "j_head",     "j_belly2",   "j_leg1_b_L", "j_leg1_b_R",
    "j_leg2_b_L", "j_leg2_b_R", "j_leg3_b_L", "j_leg3_b_R", "j_leg4_b_L", "j_leg4_b_R",
};

/// The most pixels by which its feet reach past its knees.
constexpr float kFeetBeyond = 100;

/// What a picture shows of the spider.
struct Sight {
    bool ahead = false;   ///< All of its joints are in front of the eye.
    bool onGlass = false; ///< All of them are within the windscreen on the screen.
    int plum = 0;         ///< Its pixels, about its joints.
    int left = 0, top = 0, right = 0, bottom = 0;
};

Sight look(const test::Screenshot& shot, const _sTree& spider, const _sMatrix34& jeep) {
    const std::array<Point, 4> glass = windscreen(jeep);
    std::array<Point, 4> corners{};
    std::transform(glass.begin(), glass.end(), corners.begin(), onScreen);
    Sight sight{.ahead = true, .onGlass = true};
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const char* joint : kJoints) {
        const _sSceneNode* node = spider.getNodeByName(joint);
        if (!node) {
            continue;
        }
        const Point at = onScreen(node->mtxW.translation());
        sight.ahead = sight.ahead && at.z > 0;
        sight.onGlass = sight.onGlass && within(corners, at.x, at.y);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    const bool inThePicture =
        right > 0 && left < float(shot.width()) && bottom > 0 && top < float(shot.height());
    if (!sight.ahead || !inThePicture) {
        sight.onGlass = false;
        return sight;
    }
    // The feet, a little beyond the knees.
    const float reachX = std::min((right - left) / 4, kFeetBeyond) + 2;
    const float reachY = std::min((bottom - top) / 4, kFeetBeyond) + 2;
    sight.left = std::clamp(int(left - reachX), 0, shot.width());
    sight.right = std::clamp(int(right + reachX), 0, shot.width());
    sight.top = std::clamp(int(top - reachY), 0, shot.height());
    sight.bottom = std::clamp(int(bottom + reachY), 0, shot.height());
    sight.plum = shot.countIn(sight.left, sight.top, sight.right, sight.bottom, isPlum);
    return sight;
}

/// Where the eye is in the jeep's axes.
Point eyeInTheJeep(const _sMatrix34& jeep) {
    const acpCamera& camera = cameraManager()->sceneryCamera(cameraManager()->currentSlot);
    return jeep.inverse().transformPoint(camera.getWorldMatrix().translation());
}

/// A picture in which the spider shows this many pixels is one in which it is seen; the glass
/// is some 250 by 120 pixels as the view passes it, of which the spider takes a tenth and more.
constexpr int kSeen = 300;
/// The most of the picture, in per cent, that the spider may fill: on the glass it takes under one
/// per cent, and a spider that leapt at the view filled half of it with legs.
constexpr int kMostOfThePicture = 3;
/// The fewest pictures that show it on the window: half a second's.
constexpr int kLeastOnTheWindow = 15;
/// Beside the jeep, the view is this far out to its side.
constexpr float kBesideTheJeep = 12;

/// The crew's cries at the spider on the window: "On the window! Get it off!", "Shake it off!" and
/// "It's holding on!".
constexpr std::array<int32_t, 3> kCriesAtTheSpider = {11, 287, 288};

/// Whether the subtitle of one of the crew's cries at the spider is on the screen.
bool theCrewCryOut() {
    for (TDirection* item = TDirection::s_pLast; item; item = item->older()) {
        const auto* subtitle = dynamic_cast<TDirectionFandrell*>(item);
        if (subtitle && subtitle->row() >= 0 &&
            std::ranges::find(kCriesAtTheSpider, subtitle->line()) != kCriesAtTheSpider.end()) {
            return true;
        }
    }
    return false;
}

/// What the pictures showed of the spider, while it was about.
struct SpiderWatch {
    int shots = 0;
    int seen = 0; ///< Pictures in which it was seen at all.
    /// In which it was seen on the glass, with the view beside the jeep, as the crew cried out.
    int onTheWindow = 0;
    int mostPerCent = 0; ///< Of the picture that it filled.
    int mostAt = -1;

    void look(const test::Screenshot& shot, const _sMatrix34& jeep, int frame) {
        ++shots;
        const Sight sight = ::look(shot, *SpiderModel::tree, jeep);
        if (sight.plum < kSeen) {
            return;
        }
        ++seen;
        if (sight.onGlass && std::abs(eyeInTheJeep(jeep).x) > kBesideTheJeep && theCrewCryOut()) {
            ++onTheWindow;
        }
        const int perCent = sight.plum * 100 / (shot.width() * shot.height());
        if (perCent > mostPerCent) {
            mostPerCent = perCent;
            mostAt = frame;
        }
    }
};

class WindowSpider : public testing::TestWithParam<Game> {};

// At the first bend the jeep stands, the crew cry that a spider is on the window and the view
// sweeps round the jeep's side past its windscreen: the spider climbs onto the glass and clings
// there, small, as the view passes, and is shaken off out of sight. It was never sent, and its
// clip laid it under the jeep. The crew in trouble play the same clip while the jeep drives on:
// there the spider is left behind out of sight, and nothing of it lies on the players'
// windscreen. The players aim as the playtest's bot does.
TEST_P(WindowSpider, ClimbsOntoTheWindscreenAsTheViewSweepsPast) {
    WatchedModels models;
    stage_play::Played road(kStage1, GetParam());
    ASSERT_TRUE(road.start());
    const auto playOn = [&](SpiderWatch& watch, int32_t lastArea) {
        for (int frame = 0; frame < kMostFrames && areaIndex() <= lastArea; ++frame) {
            if (!road.play()) {
                return;
            }
            const _sMatrix34* jeep = rideMatrix();
            if (SpiderModel::tree && jeep && frame % kFramesBetweenShots == 0) {
                watch.look(road.game.draw(), *jeep, frame);
            }
        }
    };

    ASSERT_TRUE(road.playTo(int32_t(forest::kFirstBendArea)));
    SpiderWatch bend;
    playOn(bend, int32_t(forest::kFirstBendArea));
    ASSERT_GT(areaIndex(), int32_t(forest::kFirstBendArea)) << "the jeep never left the first bend";
    EXPECT_EQ(SpiderModel::spidersMade, 1) << "spiders made at the first bend";
    EXPECT_GE(bend.onTheWindow, kLeastOnTheWindow)
        << "pictures, " << kFramesBetweenShots << " frames apart, that showed the spider on the "
        << "windscreen as the crew cried out and the view swept past; it was seen in " << bend.seen
        << " of " << bend.shots;
    EXPECT_LE(bend.mostPerCent, kMostOfThePicture)
        << "per cent of the picture that the spider filled, at frame " << bend.mostAt;

    ASSERT_TRUE(road.playTo(int32_t(forest::kCrewInTroubleArea)));
    const int32_t spidersBefore = SpiderModel::spidersMade;
    SpiderWatch crew;
    playOn(crew, int32_t(forest::kCrewInTroubleArea));
    ASSERT_GT(areaIndex(), int32_t(forest::kCrewInTroubleArea)) << "the crew were never passed";
    EXPECT_EQ(SpiderModel::spidersMade, spidersBefore + 1) << "spiders made for the crew";
    EXPECT_EQ(crew.seen, 0) << "pictures of the " << crew.shots
                            << " taken while the crew's spider was about that showed it; "
                            << crew.onTheWindow << " on the players' windscreen";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, WindowSpider,
                         testing::Values(Game{1, 1}, Game{2, 1}, Game{2, 2}), stage_play::nameOf);

} // namespace
