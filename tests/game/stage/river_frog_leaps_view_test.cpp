#include "engine/math/angle.h"
#include "game/enemy/frog/frog.h"
#include "game/player/camera/camera.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// Where the players' life bars and scores are, as shares of the picture's width and height: the
/// first player's in the top left corner, the second's in the top right. A frog whose chest is
/// there is hidden behind them.
constexpr float kBarsAcross = 0.42f;
constexpr float kBarsDown = 0.16f;
/// The view may tip up after a frog whose arc brings it high near the eye, up to some 22 degrees
/// in these games, the river still at the picture's foot; but not 28 to 41 degrees, into the
/// treetops and the sky, where the next frog starts its leap under the picture.
constexpr float kMostPitch = 25;
/// How far the frog's body reaches past its joints.
constexpr float kFlesh = 1.5f;
/// Its body, as big as the picture is high as it strikes, is whole in the picture, between the
/// top and the bottom edges, in over nine tenths of the frames of all leaps and in at least three
/// quarters of each leap's in these games; a view tipped into the sky left it so in 71% to 85% of
/// all and in 22% of some, and a frog whose arc the boat overtook rose out of the top of the
/// picture for the last half of its leap, whole in about half of it.
constexpr int kLeastWholeShare = 88;
constexpr int kLeastWholeShareOfALeap = 60;
/// A leap of fewer frames was cut short by the players' shots.
constexpr int kLeastFramesOfALeap = 10;
/// A leap ends 15 in front of the eye: one that starts nearer than this starts at the players'
/// faces, under the picture or beside it, and passes over their heads.
constexpr float kLeastLeap = 25;

/// Where a leaping frog's chest is on the screen: in the picture and clear of the bars of those
/// who play.
bool isClearInThePicture(const _sVector3d& chest, int players) {
    const _sVector3d seen = EnemyView::project(chest);
    const _sVector2d size = windowSize();
    const bool inThePicture =
        seen.z > 0 && seen.x >= 0 && seen.x < size.x && seen.y >= 0 && seen.y < size.y;
    const bool behindTheBars =
        seen.y < kBarsDown * size.y &&
        (seen.x < kBarsAcross * size.x || (players > 1 && seen.x > (1 - kBarsAcross) * size.x));
    return inThePicture && !behindTheBars;
}

/// Whether the frog's body, round its joints as they are drawn, lies in the picture from its top
/// edge to its bottom edge, in front of the eye.
bool isWholeInThePicture(const TEnemyFrog& frog) {
    const std::vector<_sVector3d> joints = jointsOf(frog);
    if (joints.empty()) {
        return false;
    }
    const _sVector2d size = windowSize();
    for (const _sVector3d& joint : joints) {
        if (distance(joint, frog.getPosition()) < kFlesh) {
            continue;
        }
        const _sVector3d seen = EnemyView::project(joint);
        const float reach = EnemyView::projectLength(kFlesh, seen.z);
        if (seen.z <= 0 || seen.y - reach < 0 || seen.y + reach >= size.y) {
            return false;
        }
    }
    return true;
}

/// Whether the frog is still there and leaping at the players, or striking them.
bool isLeaping(const TEnemyFrog* frog) {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::find(enemies.begin(), enemies.end(), frog) != enemies.end() && !frog->isDead() &&
           (frog->getState() == TEnemyFrog::kLeap || frog->getState() == TEnemyFrog::kHit);
}

/// One frog's leap at the players, as they saw it.
struct Leap {
    int32_t type = 0;
    int frames = 0;
    int framesClear = 0;   ///< In which its chest showed in the picture, clear of the bars.
    int framesWhole = 0;   ///< In which its body was whole between the picture's top and bottom.
    float mostPitch = -90; ///< The view's, in degrees up from the level.
    int firstFrame = 0;
    float fromTheEye = 0; ///< Where the leap starts.
    bool landed = false;
    bool clearAsItLanded = false;
    float pitchAsItLanded = 0; ///< The view's, in degrees up from the level.
};

/// The view's pitch, in degrees up from the level.
float viewPitch() {
    const _sVector3d view =
        gEnemyManager_getViewMatrixInv().transformDirection(-_sVector3d::unitPZ);
    return _sMath::radiansToDegrees(_sMath::atan2(view.y, view.horizontal().length()));
}

class RiverFrogLeaps : public testing::TestWithParam<Game> {};

// A frog leaps at the players from the water or the bank and strikes them where its leap ends,
// on the screen near its top. The view turned after it as it leapt, and the point that it leapt
// at turned with the view, so the view climbed on after it towards the sky and the frog struck
// from the picture's top corner, its chest behind a life bar and a score, barely seen; and the
// brood's frogs, each aiming at the top of the view that the last had tipped up, drove it on into
// the sky. And a view that then looked at where the frog would strike, so near the eye and near
// the picture's top, was tipped 28 to 41 degrees up into the treetops and the sky within some 20
// frames of each leap's start, the frog rising from under the picture, its body over the top edge
// as it came, and the next one leaping from under the picture. And a frog that leapt at the boat
// as it ran on came nearer the eye than its leap meant: the top of its arc passed close over the
// players, its head and eyes out of the top of the picture. Each of the river's frogs is
// watched through its leap: the view never up in the sky; its body whole in the picture for most
// of the leap and its chest clear of the bars, where the players can shoot it, also as its blow
// lands. And none starts its leap at the players' faces: a frog that waited its turn in the
// boat's way, with the boat running on, leapt from under the picture.
TEST_P(RiverFrogLeaps, FrogsStrikeInThePicture) {
    const int players = GetParam().players;
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kBelowTheFallsArea))) << "the boat never comes there";

    // A leap is followed from its first frame to the blow, or to the frog's death; a frog that
    // ends may make room for another at the same address.
    std::map<const TEnemyFrog*, Leap> leaping;
    std::vector<Leap> leaps;
    for (int frame = 0; frame < kMostFrames && river.play(); ++frame) {
        for (auto it = leaping.begin(); it != leaping.end();) {
            if (it->second.landed || !isLeaping(it->first)) {
                leaps.push_back(it->second);
                it = leaping.erase(it);
            } else {
                ++it;
            }
        }
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const auto* frog = dynamic_cast<const TEnemyFrog*>(enemy);
            if (frog == nullptr || !isLeaping(frog)) {
                continue;
            }
            const bool starts = leaping.count(frog) == 0;
            if (starts && frog->getState() != TEnemyFrog::kLeap) {
                continue; // The strike of a leap already counted, which lasts a few frames.
            }
            Leap& leap = leaping[frog];
            leap.type = frog->getType();
            if (starts) {
                leap.fromTheEye = (*frog->getCenterPos() - gEnemyManager_getCamPos()).length();
                leap.firstFrame = frame;
            }
            const bool clear = isClearInThePicture(*frog->getCenterPos(), players);
            ++leap.frames;
            leap.framesClear += clear ? 1 : 0;
            leap.framesWhole += isWholeInThePicture(*frog) ? 1 : 0;
            leap.mostPitch = std::max(leap.mostPitch, viewPitch());
            if (frog->getState() == TEnemyFrog::kHit) {
                leap.landed = true;
                leap.clearAsItLanded = clear;
                leap.pitchAsItLanded = viewPitch();
            }
        }
    }

    // The river's own frogs, and the brood's that swarm off the raft at the end and leap one
    // after another: none may leave the view up in the sky for the next.
    int frames = 0;
    int framesClear = 0;
    int framesWhole = 0;
    int brood = 0;
    for (const Leap& leap : leaps) {
        frames += leap.frames;
        framesClear += leap.framesClear;
        framesWhole += leap.framesWhole;
        brood += leap.type == TEnemyFrog::kGroupFrog ? 1 : 0;
        EXPECT_LT(leap.mostPitch, kMostPitch)
            << "the view tipped " << leap.mostPitch << " degrees up as a frog of type " << leap.type
            << " leapt at the players, " << leap.firstFrame << " frames on, its body whole in "
            << leap.framesWhole << " of the " << leap.frames << " frames of its leap";
        if (leap.frames >= kLeastFramesOfALeap) {
            EXPECT_GE(leap.framesWhole * 100, leap.frames * kLeastWholeShareOfALeap)
                << "a frog of type " << leap.type << " that leapt " << leap.firstFrame
                << " frames on was whole in the picture in only " << leap.framesWhole << " of the "
                << leap.frames << " frames of its leap, the view up to " << leap.mostPitch
                << " degrees up";
        }
        EXPECT_GT(leap.fromTheEye, kLeastLeap)
            << "a frog of type " << leap.type << " leapt from so near the eye, clear in "
            << leap.framesClear << " of the " << leap.frames << " frames of its leap";
        if (!leap.landed) {
            continue;
        }
        EXPECT_TRUE(leap.clearAsItLanded)
            << "a frog of type " << leap.type << " struck with the view " << leap.pitchAsItLanded
            << " degrees up, its chest "
            << (leap.clearAsItLanded ? "clear" : "behind the bars or out of the picture")
            << ", and clear in " << leap.framesClear << " of the " << leap.frames
            << " frames of its leap";
    }
    ASSERT_GT(leaps.size(), 3U) << "too few frogs leapt at the players";
    ASSERT_GT(brood, 0) << "none of the brood's frogs leapt at the players";
    EXPECT_GE(framesClear * 4, frames * 3) << "the leaping frogs were clear in the picture in "
                                           << framesClear << " of " << frames << " frames";
    EXPECT_GE(framesWhole * 100, frames * kLeastWholeShare)
        << "the leaping frogs were whole in the picture in " << framesWhole << " of " << frames
        << " frames";
}

/// The view's rest on the water, in degrees up from the level, and how far below it it may be once
/// it is back.
constexpr float kRestPitch = -4;
constexpr float kBelowTheRest = 3;
/// The frames in which the view comes back from a leap to its rest, on the way past it below for a
/// moment, and those after them in which it may not be held below its rest: as long as a strike
/// lasts.
constexpr int kBackFrames = 40;
constexpr int kHeldFrames = 76;
/// In these games, once it was back, the view was below its rest for a frame at most, as a blow
/// shook it, and one held by a frog waiting on the water for 31 to 36 frames in a row.
constexpr int kLongestBelow = 8;

/// Whether the frog is still there.
bool isThere(const TEnemyFrog* frog) {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::find(enemies.begin(), enemies.end(), frog) != enemies.end();
}

/// Whether an enemy other than a frog asks the view to look at it, as a dying water bug does.
bool anotherKindIsWatched() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy->getKind() != kEnemyFrog && enemy->getModules().camera.isOffered();
    });
}

/// The end of a frog's leap, by its strike or by a shot, and the view after it.
struct LeapEnd {
    bool struck = false;
    int frame = 0;
    int watchedFrames = 0; ///< Once the view should be back.
    int belowFrames = 0;   ///< Of those in a row, so far, in which it was below its rest.
    int longestBelow = 0;
    int longestBelowEnds = 0;
    bool open = true; ///< Until another frog leaps, another kind draws the view, or it is over.
};

class RiverFrogStrikes : public testing::TestWithParam<Game> {};

// After a frog's leap the view looked up, and once it had struck, or once it had been shot off
// the screen after its strike, the view came down onto the next frog waiting on the water, went on
// past it below its rest and stayed there, held by it, until that one leapt: its arc rose out of
// the top of the picture before the view came up after it. After each leap's end, by a strike or
// by a shot, the view is back at its rest within `kBackFrames`, and not held below it as long as
// a strike lasts, unless another frog leaps or another kind of insect draws the view meanwhile.
TEST_P(RiverFrogStrikes, TheViewComesBackToItsRest) {
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kBelowTheFallsArea))) << "the boat never comes there";
    std::set<const TEnemyFrog*> leaping;
    std::vector<LeapEnd> ends;
    for (int frame = 0; frame < kMostFrames && river.play(); ++frame) {
        bool aFrogLeaps = false;
        for (auto it = leaping.begin(); it != leaping.end();) {
            const TEnemyFrog* frog = *it;
            if (!isThere(frog)) {
                it = leaping.erase(it);
            } else if (frog->isDead() || frog->getState() == TEnemyFrog::kHit) {
                ends.push_back({.struck = !frog->isDead(), .frame = frame});
                it = leaping.erase(it);
            } else {
                ++it;
            }
        }
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const auto* frog = dynamic_cast<const TEnemyFrog*>(enemy);
            if (frog != nullptr && !frog->isDead() && frog->getState() == TEnemyFrog::kLeap) {
                leaping.insert(frog);
                aFrogLeaps = true;
            }
        }
        const bool drawnAway = aFrogLeaps || anotherKindIsWatched();
        const float pitch = viewPitch();
        for (LeapEnd& end : ends) {
            const int after = frame - end.frame;
            end.open = end.open && !drawnAway && after < kHeldFrames;
            if (!end.open || after < kBackFrames) {
                continue;
            }
            ++end.watchedFrames;
            end.belowFrames = pitch < kRestPitch - kBelowTheRest ? end.belowFrames + 1 : 0;
            if (end.belowFrames > end.longestBelow) {
                end.longestBelow = end.belowFrames;
                end.longestBelowEnds = frame;
            }
        }
    }

    int watched = 0;
    for (const LeapEnd& end : ends) {
        if (end.watchedFrames == 0) {
            continue; // Another frog leapt, or another kind drew the view, before it was back.
        }
        ++watched;
        EXPECT_LE(end.longestBelow, kLongestBelow)
            << "after a frog " << (end.struck ? "struck" : "was shot in its leap") << " "
            << end.frame << " frames on, the view was held below its rest for " << end.longestBelow
            << " frames, up to " << end.longestBelowEnds - end.frame << " frames later";
    }
    ASSERT_GT(watched, 5) << "too few leaps ended with the view left to come back";
}

// Games in which frogs struck the players from the picture's top corners.
INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverFrogLeaps, kGames, nameOf);
// A game in which the view came down from a leap at the raft onto the next frog waiting on the
// water, went on past it below its rest and stayed there, held by it, until that one leapt: its
// arc rose out of the top of the picture before the view came up after it.
INSTANTIATE_TEST_SUITE_P(HeldDownAfterAStrike, RiverFrogLeaps, testing::Values(Game{1, 6}), nameOf);

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, RiverFrogStrikes, kGames, nameOf);

} // namespace
