#include "game/core/game_state.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using stage_play::Game;
using stage_play::kMostFrames;

/// A solid part of the players' own jeep, in its model's frame: x to its left, y up, z ahead.
struct Part {
    _sVector3d low;
    _sVector3d high;
};

/// The body, the bonnet, the windscreen with its frame, and the four wheels, as the model builds
/// them; the thin roll bar and the seats inside the body are left out.
constexpr std::array<Part, 7> kOwnJeep = {{
    {{-8, 4.5f, -20}, {8, 9.5f, 16}},
    {{-7.5f, 8.5f, 5}, {7.5f, 11.5f, 15}},
    {{-7.2f, 10.5f, 5}, {7.2f, 15.7f, 7.2f}},
    {{7.8f, 0, 9.4f}, {10.2f, 7.2f, 16.6f}},
    {{-10.2f, 0, 9.4f}, {-7.8f, 7.2f, 16.6f}},
    {{7.8f, 0, -20.6f}, {10.2f, 7.2f, -13.4f}},
    {{-10.2f, 0, -20.6f}, {-7.8f, 7.2f, -13.4f}},
}};

/// Whether a ray from `from` along `way`, both in the jeep's frame, meets the part.
bool meets(const Part& part, const _sVector3d& from, const _sVector3d& way) {
    float nearest = 0;
    float farthest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis];
        const float step = way[axis];
        if (std::fabs(step) < 1e-6f) {
            if (start < part.low[axis] || start > part.high[axis])
                return false;
            continue;
        }
        float in = (part.low[axis] - start) / step;
        float out = (part.high[axis] - start) / step;
        if (in > out)
            std::swap(in, out);
        nearest = std::max(nearest, in);
        farthest = std::min(farthest, out);
        if (nearest > farthest)
            return false;
    }
    return true;
}

/// The share of the picture that the players' own jeep fills, from rays through a grid of points
/// of the picture.
double shareOfTheOwnJeep(const acpCamera& camera, const _sMatrix34& jeep) {
    constexpr int kColumns = 64;
    constexpr int kRows = 36;
    const float up = std::tan(camera.fFov / 2);
    const float across = up * camera.fAspect;
    const _sVector3d eye = jeep.inverseRotate(camera.vEye - jeep.translation());
    int covered = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const float x = (2 * (float(column) + 0.5f) / kColumns - 1) * across;
            const float y = (1 - 2 * (float(row) + 0.5f) / kRows) * up;
            // The view looks along its own -z.
            const _sVector3d world = camera.mtxView.inverseRotate({x, y, -1});
            const _sVector3d way = jeep.inverseRotate(world);
            covered += std::any_of(kOwnJeep.begin(), kOwnJeep.end(),
                                   [&](const Part& part) { return meets(part, eye, way); })
                           ? 1
                           : 0;
        }
    }
    return double(covered) / (kColumns * kRows);
}

class ForestOwnJeep : public testing::TestWithParam<Game> {};

// The players look out over the bonnet of their own jeep; a spider shot as it leaps at them falls
// on the road beside the jeep and dies there as the jeep drives on past it. The view followed the
// dying spider down past the bonnet for most of a second, until the bonnet, the windscreen or a
// wheel filled the picture with the spider drawn through them. The jeep's bonnet is at most a strip
// at the bottom of the picture, over the whole of the forest road.
TEST_P(ForestOwnJeep, TheBonnetNeverFillsThePicture) {
    /// The bonnet and the glass as the view looks down at the road just ahead fill less than this;
    /// the view that follows a spider under the jeep fills more than half the picture with them.
    constexpr double kMostShare = 0.25;
    const Game& played = GetParam();
    stage_play::Played road(kStage1, played);
    ASSERT_TRUE(road.start());

    int frames = 0;
    int filledFrames = 0;
    int firstFilled = -1;
    double mostShare = 0;
    int frameOfMost = -1;
    for (int frame = 0; frame < 2 * kMostFrames && road.play(); ++frame) {
        if (!g_pVehicle || g_pVehicle->getKind() != kRideJeep ||
            &cameraManager()->current() != &cameraManager()->get(kCameraGame)) {
            continue;
        }
        ++frames;
        const double share =
            shareOfTheOwnJeep(cameraManager()->current(), g_pVehicle->getWorldMatrix());
        if (share > kMostShare) {
            ++filledFrames;
            firstFilled = firstFilled < 0 ? frame : firstFilled;
        }
        if (share > mostShare) {
            mostShare = share;
            frameOfMost = frame;
            // The worst picture, to look at.
            if (share > kMostShare) {
                road.game.draw().savePng(testing::TempDir() + "forest_own_jeep_" +
                                         std::to_string(played.players) + "p" +
                                         std::to_string(played.seed) + ".png");
            }
        }
    }
    ASSERT_EQ(g_Progress.phase, GamePhase::StageResult) << "the forest road did not end";
    ASSERT_GT(frames, 100 * 60) << "frames of the road seen from the jeep";
    EXPECT_EQ(filledFrames, 0) << "frames in which the jeep filled over a quarter of the picture, "
                               << "from frame " << firstFilled << "; the most, " << mostShare * 100
                               << "%, at frame " << frameOfMost;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ForestOwnJeep, stage_play::kGames, stage_play::nameOf);

} // namespace
