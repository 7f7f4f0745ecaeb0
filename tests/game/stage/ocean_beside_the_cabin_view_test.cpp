#include "engine/render/scene/model_node.h"
#include "engine/render/scene/tree.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/bank_manager.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
/// One picture in so many of the frames with the players' eyes up at the cabin.
constexpr int kEvery = 20;
/// The pictures are compared at every fourth pixel each way.
constexpr int kStep = 4;
/// A pixel that the helicopter covers or tints differs by more than this in a channel.
constexpr int kTolerance = 6;

/// The helicopter's models that are alive, ride and scenes alike, so that they can be hidden.
std::set<_sTree*>& trees() {
    static std::set<_sTree*> all;
    return all;
}

void hideTheHelicopter() {
    _sSerial::_sSceneDatabase* helicopter = bankScene("su_helicopter.zfo");
    for (_sTree* tree : trees()) {
        if (helicopter != nullptr && tree->pDatabase == helicopter) {
            for (auto& entry : tree->modelNodeMap) {
                entry.second->bDraw = false;
            }
        }
    }
}

/// The players' eyes, in the helicopter's axes: x out to its left side, y up from its floor.
_sVector3d eyeInTheHelicopter() {
    const _sMatrix34& ride = g_pVehicle->getWorldMatrix();
    const _sVector3d offset = cameraManager()->current().vEye - g_pVehicle->getPos();
    return {dot(offset, ride.axisX()), dot(offset, ride.axisY()), dot(offset, ride.axisZ())};
}

/// A picture at every `kStep`th pixel each way.
struct Picture {
    int frame = 0;
    _sVector3d eye;
    int width = 0;
    std::vector<_sColor8> pixels;
};

Picture sample(int frame, const _sVector3d& eye, const test::Screenshot& shot) {
    Picture picture{.frame = frame, .eye = eye, .width = shot.width() / kStep};
    for (int y = 0; y + kStep <= shot.height(); y += kStep) {
        for (int x = 0; x + kStep <= shot.width(); x += kStep) {
            picture.pixels.push_back(shot.at(x, y));
        }
    }
    return picture;
}

double shareOfDiffering(const Picture& a, const Picture& b) {
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        const _sColor8& p = a.pixels[i];
        const _sColor8& q = b.pixels[i];
        const int most = std::max({std::abs(int(p.r) - int(q.r)), std::abs(int(p.g) - int(q.g)),
                                   std::abs(int(p.b) - int(q.b))});
        differing += most > kTolerance ? 1 : 0;
    }
    return a.pixels.empty() ? 1 : double(differing) / double(a.pixels.size());
}

/// The flight over the sea with both players, drawn at every `kEvery`th frame in which their eyes
/// are up at the cabin, above its floor, and the game's camera shows them; with the helicopter or
/// without it, the same flight.
std::vector<Picture> theFlight(bool withTheHelicopter) {
    test::RunningGame game({.launch = {.firstStage = kStage6, .singleStage = true}});
    EXPECT_TRUE(game.started);
    EXPECT_TRUE(game.startGame(2));
    test::SteeredPlayer first(game);
    test::SteeredPlayer second(game, 1);
    std::vector<Picture> pictures;
    int upAtTheCabin = 0;
    for (int frame = 0; frame < kMostFrames && g_Progress.phase == GamePhase::Stage; ++frame) {
        if (!withTheHelicopter) {
            hideTheHelicopter();
        }
        second.steer();
        if (!first.play()) {
            break;
        }
        if (!g_pVehicle || g_pVehicle->getKind() != kRideHelicopter ||
            &cameraManager()->current() != &cameraManager()->get(kCameraGame)) {
            continue;
        }
        const _sVector3d eye = eyeInTheHelicopter();
        if (eye.y <= 0 || upAtTheCabin++ % kEvery != 0) {
            continue;
        }
        pictures.push_back(sample(frame, eye, game.draw()));
    }
    EXPECT_EQ(g_Progress.phase, GamePhase::Ending);
    return pictures;
}

// Twice over the sea the players climb up from the rope ladder to fight beside the helicopter's
// cabin, and twice they climb down again. All that while, and on their way, the helicopter stays
// out of their picture, but for a glimpse of its side at an edge as they pass it: its hull never
// comes up against their eyes, and its windscreen and the panel under it never fill a corner of
// the picture or wash over half of it. What it covers is what differs between the flight drawn
// with the helicopter and the same flight drawn without it.
TEST(OceanBesideTheCabin, TheHelicopterStaysOutOfThePicture) {
    /// A sliver of the hull at an edge of the picture as the eyes pass its side.
    constexpr double kMostShare = 0.04;
    _sTree::_fpPostInitialize = [](_sTree* tree) { trees().insert(tree); };
    _sTree::_fpPreDestroy = [](_sTree* tree) { trees().erase(tree); };
    const std::vector<Picture> with = theFlight(true);
    const std::vector<Picture> without = theFlight(false);
    _sTree::_fpPostInitialize = nullptr;
    _sTree::_fpPreDestroy = nullptr;

    // Up twice for as long as a fight, at least.
    EXPECT_GT(with.size(), size_t(2 * 10 * 60 / kEvery));
    ASSERT_EQ(with.size(), without.size());
    double mostShare = 0;
    int frameOfMost = -1;
    for (size_t i = 0; i < with.size(); ++i) {
        ASSERT_EQ(with[i].frame, without[i].frame);
        ASSERT_LT(distance(with[i].eye, without[i].eye), 1e-3f) << "frame " << with[i].frame;
        const double share = shareOfDiffering(with[i], without[i]);
        if (share > mostShare) {
            mostShare = share;
            frameOfMost = with[i].frame;
        }
    }
    EXPECT_LT(mostShare, kMostShare)
        << "at frame " << frameOfMost << ", of " << with.size() << " pictures";
}

} // namespace
