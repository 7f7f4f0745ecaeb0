#include "game/enemy/frog/frog.h"
#include "game/player/camera/camera.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// The first of the brood comes up beside the boat, out of the picture, and the view turns on it
/// within this, some half a second; in these games it was whole in the picture 15 or 16 frames
/// after it came up.
constexpr int kTurnFrames = 30;
/// How far from the middle of the picture its chest may be once the view is on it, as a share of
/// the picture's width: the view kept it within a tenth of the middle in these games, and one that
/// did not turn on it left it three tenths off, near the edge, or out of the picture.
constexpr float kMostAside = 0.2f;
/// It comes up as the players look round for the great frog, within this of their coming.
constexpr int kMostFramesToTheBrood = 60 * 20;

/// Whether all of the frog's joints, as they are drawn, lie in the picture, in front of the eye.
bool isWholeInThePicture(const TEnemyFrog& frog) {
    const std::vector<_sVector3d> joints = jointsOf(frog);
    const _sVector2d size = windowSize();
    return !joints.empty() && std::all_of(joints.begin(), joints.end(), [&](const _sVector3d& at) {
        const _sVector3d seen = EnemyView::project(at);
        return seen.z > 0 && seen.x >= 0 && seen.x < size.x && seen.y >= 0 && seen.y < size.y;
    });
}

/// The first frog about; null if none is. The river's frogs before the raft have sunk out of
/// sight before the boat comes to it.
const TEnemyFrog* aFrog() {
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (const auto* frog = dynamic_cast<const TEnemyFrog*>(enemy)) {
            return frog;
        }
    }
    return nullptr;
}

/// Whether the frog is still there, alive, and not yet leaping at the players.
bool waitsOnTheWater(const TEnemyFrog* frog) {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::find(enemies.begin(), enemies.end(), frog) != enemies.end() && !frog->isDead() &&
           frog->getState() != TEnemyFrog::kLeap && frog->getState() != TEnemyFrog::kHit;
}

class RiverBrood : public testing::TestWithParam<Game> {};

// At the raft, as the players look round for the great frog, the first of its brood jumps out of
// the river beside the boat, and the view is to turn on it and keep it: the script asked for it by
// a group of its own, but a river frog takes its own group as it comes up, so the look found no
// frog, and the view stayed on the points that the players looked at: the frog three tenths of
// the picture aside, by its right edge, or under its foot or beside it for a third of a second.
// From its coming up until it leaps at the players or is shot, the frog is in the picture within
// `kTurnFrames`, whole, and stays there, near the middle.
TEST_P(RiverBrood, TheViewTurnsToTheFirstOfTheBrood) {
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kFloatingArea))) << "the boat never comes to the raft";
    const TEnemyFrog* first = nullptr;
    int comesUp = 0;
    int firstWhole = -1;
    int framesOut = 0;
    int framesWatched = 0;
    float mostAside = 0;
    int mostAsideFrame = 0;
    for (int frame = 0; frame < kMostFramesToTheBrood && river.play(); ++frame) {
        if (first == nullptr) {
            first = aFrog();
            comesUp = frame;
            continue;
        }
        if (!waitsOnTheWater(first)) {
            break;
        }
        const int after = frame - comesUp;
        const bool whole = isWholeInThePicture(*first);
        if (firstWhole < 0 && whole) {
            firstWhole = after;
        }
        if (after < kTurnFrames) {
            continue;
        }
        ++framesWatched;
        framesOut += whole ? 0 : 1;
        const float aside =
            std::fabs(EnemyView::project(*first->getCenterPos()).x / windowSize().x - 0.5f);
        if (aside > mostAside) {
            mostAside = aside;
            mostAsideFrame = after;
        }
    }
    ASSERT_NE(first, nullptr) << "the first of the brood never came up";
    ASSERT_GT(framesWatched, 60) << "the first of the brood leapt or died so soon";
    EXPECT_GE(firstWhole, 0) << "the first of the brood was never whole in the picture";
    EXPECT_LT(firstWhole, kTurnFrames) << "the first of the brood came into the picture so late";
    EXPECT_EQ(framesOut, 0) << "the first of the brood was out of the picture in " << framesOut
                            << " of the " << framesWatched << " frames after the view turned";
    EXPECT_LE(mostAside, kMostAside)
        << "the first of the brood's chest was " << mostAside << " of the picture's width aside "
        << mostAsideFrame << " frames after it came up";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverBrood, kGames, nameOf);

} // namespace
