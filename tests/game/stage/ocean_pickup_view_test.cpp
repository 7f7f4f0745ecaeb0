#include "engine/render/scene/model_node.h"
#include "engine/render/scene/tree.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/bank_manager.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
/// One picture in so many of the frames of the view's way round the helicopter.
constexpr int kEvery = 4;
/// The pictures are compared at every fourth pixel each way.
constexpr int kStep = 4;
/// A pixel that the pilot covers differs by more than this in a channel.
constexpr int kTolerance = 6;

bool isScenePlaying() {
    return g_pFDScene && g_pFDScene->state == hvzFDScene::kPlaying;
}

bool isOnTheCameraPath() {
    return &cameraManager()->current() == &cameraManager()->get(kCameraSpline);
}

/// The models that are alive, so that the pilot's can be hidden.
std::set<_sTree*>& trees() {
    static std::set<_sTree*> all;
    return all;
}

void hide(const char* model) {
    _sSerial::_sSceneDatabase* database = bankScene(model);
    for (_sTree* tree : trees()) {
        if (database != nullptr && tree->pDatabase == database) {
            for (auto& entry : tree->modelNodeMap) {
                entry.second->bDraw = false;
            }
        }
    }
}

/// Every `kStep`th pixel each way of a picture.
std::vector<_sColor8> sample(const test::Screenshot& shot) {
    std::vector<_sColor8> pixels;
    for (int y = 0; y + kStep <= shot.height(); y += kStep) {
        for (int x = 0; x + kStep <= shot.width(); x += kStep) {
            pixels.push_back(shot.at(x, y));
        }
    }
    return pixels;
}

int channelDistance(const _sColor8& p, const _sColor8& q) {
    return std::max({std::abs(int(p.r) - int(q.r)), std::abs(int(p.g) - int(q.g)),
                     std::abs(int(p.b) - int(q.b))});
}

/// The hull's olive, lit or in shade: green over red over blue, far from the sea's blue and the
/// sky's rose.
bool isHull(const _sColor8& c) {
    return c.g >= c.r && c.r > c.b && int(c.g) - int(c.b) > 30;
}

/// The flight over the sea with both players, to the first picture of the last shot's scene, drawn
/// at every `kEvery`th frame in which the view goes round the helicopter as the butterfly falters:
/// down under it, out past its side and behind it.
std::vector<std::vector<_sColor8>> theFlight(bool withThePilot) {
    test::RunningGame game({.launch = {.firstStage = kStage6, .singleStage = true}});
    EXPECT_TRUE(game.started);
    EXPECT_TRUE(game.startGame(2));
    test::SteeredPlayer first(game);
    test::SteeredPlayer second(game, 1);
    std::vector<std::vector<_sColor8>> pictures;
    int onThePath = 0;
    bool pathDone = false;
    for (int frame = 0; frame < kMostFrames && g_Progress.phase == GamePhase::Stage; ++frame) {
        if (!withThePilot) {
            hide("si_pilot.zfo");
        }
        second.steer();
        if (!first.play()) {
            break;
        }
        if (isScenePlaying() && pathDone) {
            break;
        }
        if (isOnTheCameraPath()) {
            pathDone = true;
            if (onThePath++ % kEvery == 0) {
                pictures.push_back(sample(game.draw()));
            }
        }
    }
    EXPECT_TRUE(isScenePlaying()) << "the last shot's scene never begins";
    return pictures;
}

// As the butterfly falters over the sea, the view leaves the players on the rope ladder and goes
// out past the helicopter's side and round behind it. The hull is closed where the view sees it:
// the helicopter fills a good part of many of those pictures, and its pilot, who sits in the
// cockpit behind its doors and on its floor, shows in none of them (a pixel that the pilot covers
// differs between the flight drawn with him and the same flight drawn without, above the players'
// guns).
TEST(OceanPickup, TheHullIsClosedAsTheViewGoesRoundIt) {
    /// A hull that fills this much of a picture is beside the view.
    constexpr double kHullInView = 0.05;
    /// A few pixels of the pilot's hat or hand at the edge of the glass.
    constexpr double kMostPilot = 0.0005;
    /// The players' guns stand in the lowest fifth of the picture, and their flashes as the view
    /// leaves them differ from one flight to the next.
    constexpr double kAboveTheGuns = 0.8;
    _sTree::_fpPostInitialize = [](_sTree* tree) { trees().insert(tree); };
    _sTree::_fpPreDestroy = [](_sTree* tree) { trees().erase(tree); };
    const std::vector<std::vector<_sColor8>> with = theFlight(true);
    const std::vector<std::vector<_sColor8>> without = theFlight(false);
    _sTree::_fpPostInitialize = nullptr;
    _sTree::_fpPreDestroy = nullptr;

    // The path lasts 200 frames.
    ASSERT_GT(with.size(), size_t(150 / kEvery));
    ASSERT_EQ(with.size(), without.size());
    int hullInView = 0;
    double mostPilot = 0;
    size_t pictureOfMost = 0;
    for (size_t i = 0; i < with.size(); ++i) {
        const std::vector<_sColor8>& a = with[i];
        const std::vector<_sColor8>& b = without[i];
        ASSERT_EQ(a.size(), b.size());
        const auto hull = std::ranges::count_if(a, isHull);
        hullInView += double(hull) > kHullInView * double(a.size()) ? 1 : 0;
        int pilot = 0;
        for (size_t p = 0; p < size_t(double(a.size()) * kAboveTheGuns); ++p) {
            pilot += channelDistance(a[p], b[p]) > kTolerance ? 1 : 0;
        }
        const double share = double(pilot) / double(a.size());
        if (share > mostPilot) {
            mostPilot = share;
            pictureOfMost = i;
        }
    }
    EXPECT_GT(hullInView, int(with.size() / 3)) << "the helicopter is rarely in view";
    EXPECT_LT(mostPilot, kMostPilot)
        << "the pilot shows in picture " << pictureOfMost << " of " << with.size() << ", frame "
        << pictureOfMost * kEvery << " of the path";
}

} // namespace
