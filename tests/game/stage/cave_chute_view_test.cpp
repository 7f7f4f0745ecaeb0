#include "game/enemy/aimode/enemy_leech.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/shown_line.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

using shown_line::showsLine;
using stage_play::Game;

/// The lines of the slide: the call as the players set off, and the cry near the chute's foot.
constexpr int32_t kHoldOnToYourHats = 328;
constexpr int32_t kWhoa = 296;
/// One picture in so many frames of the slide.
constexpr int kEvery = 3;

/// The chute's wall close to the eye: grey stone, lit. Further down the way the pipe is dark.
bool isNearRock(const _sColor8& c) {
    constexpr int kGrey = 40;
    constexpr int kLit = 64;
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < kGrey &&
           (c.r + c.g + c.b) / 3 >= kLit;
}

/// The picture's middle, between the players' bars and the foot of the picture, is nearly all the
/// wall of the chute: nothing of the way on down it, nor of a leech on it.
bool isBareRock(const test::Screenshot& shot) {
    constexpr int kStep = 8;
    constexpr double kNearlyAll = 0.88;
    int all = 0;
    int rock = 0;
    for (int y = shot.height() / 6; y < shot.height() * 5 / 6; y += kStep) {
        for (int x = 0; x < shot.width(); x += kStep) {
            ++all;
            rock += isNearRock(shot.at(x, y)) ? 1 : 0;
        }
    }
    return double(rock) >= kNearlyAll * double(all);
}

class CaveChute : public testing::TestWithParam<Game> {};

// Down the chute, from "Hold on to your hats!" to "Whoa!", the view looks on down the way at the
// leeches that come at the players from ahead. They came out beside and behind the sliding
// players, and those that lay ahead were still crawling for where they gather when the players
// came to them: the view turned round to each, and swung back through the rock as it died, so
// that for a second or more the picture was the chute's bare wall. Later, leeches that crawled
// for the rounds of the chute that the players never slide drew the view down and aside onto its
// wall as they came to the way out. Into the chute's round the players slid onto the leeches as
// they leapt: one went under the eye and behind, the view turning round after it, or was shot just
// before the players' faces and flew off aside into the wall with the view after it.
TEST_P(CaveChute, TheViewLooksOnDownTheWayAtTheLeeches) {
    /// Of the pictures of the slide; on the way down the chute a glimpse of its wall may show as
    /// the view turns with the bends.
    constexpr double kMostBare = 0.01;
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(cave::kChuteTopArea)) << "the players never come to the chute";
    ASSERT_TRUE(played.game.playUntil([&] { return showsLine(kHoldOnToYourHats); },
                                      [&] { return played.play(); }, stage_play::kMostFrames));
    ASSERT_TRUE(showsLine(kHoldOnToYourHats)) << "the stage ended before the slide";
    int pictures = 0;
    int bare = 0;
    int firstBareFrame = -1;
    int frame = 0;
    for (; frame < stage_play::kMostFrames && !showsLine(kWhoa); ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended on the slide";
        if (frame % kEvery != 0) {
            continue;
        }
        ++pictures;
        if (isBareRock(played.game.draw())) {
            firstBareFrame = bare++ == 0 ? frame : firstBareFrame;
        }
    }
    ASSERT_TRUE(showsLine(kWhoa)) << "no cry near the chute's foot";
    EXPECT_GT(pictures, 100) << "the slide is hardly seen";
    EXPECT_LE(double(bare), kMostBare * double(pictures))
        << "pictures of bare rock, of " << pictures << ", the first " << firstBareFrame
        << " frames after the players set off";
}

/// What the players see of one leech of the chute's round.
struct RoundLeech {
    bool landed = false;           ///< It has touched the chute's floor or wall.
    int mostFramesWithoutLand = 0; ///< In a row.
    /// From the eye to its nearest bone while it lives and some bone is in the picture: when it
    /// first is, and at the nearest while it lies on the chute.
    float firstSeen = -1;
    float nearestOnTheChute = 1e9f;
};

// The chute's round sends its own wave of leeches at the players. They lay in wait where the way
// out of the round runs on, where there was no floor yet while the players went round, and fell
// away into the dark some 250 from the players' eyes, gone within a second. Where the pipe's round
// closed along its bottom, one in a few of those that crawled down into the groove fell through.
TEST_P(CaveChute, TheRoundsLeechesLandAndComeAtThePlayers) {
    constexpr size_t kWave = 3;
    /// A leech that finds no land for longer than this ends.
    constexpr int kMostFramesWithoutLand = 60;
    /// On the chute and in the picture, each comes at least so much nearer the eye than where it
    /// was first seen.
    constexpr float kComesNearer = 15;
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(cave::kChuteLoopArea)) << "the players never come to the round";
    std::set<TaskHandle> before;
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy && enemy->getKind() == kEnemyLeech) {
            before.insert(enemy->getTaskID());
        }
    }
    std::map<TaskHandle, RoundLeech> round;
    // Until the players are out of the round and the last of its leeches is gone.
    bool watching = true;
    for (int frame = 0; frame < stage_play::kMostFrames && watching; ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended on the chute";
        watching = stage_play::areaIndex() == int32_t(cave::kChuteLoopArea);
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const auto* leech =
                enemy && enemy->getKind() == kEnemyLeech && !before.contains(enemy->getTaskID())
                    ? dynamic_cast<const TEnemyLeech*>(enemy)
                    : nullptr;
            if (!leech) {
                continue;
            }
            watching = true;
            RoundLeech& seen = round[leech->getTaskID()];
            const bool onTheChute = leech->body.bLand || leech->body.bWall;
            seen.landed = seen.landed || onTheChute;
            seen.mostFramesWithoutLand =
                std::max(seen.mostFramesWithoutLand, leech->framesWithoutLand);
            const held_view::BonesSeen bones = held_view::bonesSeen(*leech);
            if (!leech->isAlive() || !bones.inPicture) {
                continue;
            }
            seen.firstSeen = seen.firstSeen < 0 ? bones.nearest : seen.firstSeen;
            if (onTheChute) {
                seen.nearestOnTheChute = std::min(seen.nearestOnTheChute, bones.nearest);
            }
        }
    }
    ASSERT_EQ(round.size(), kWave) << "leeches made in the round";
    for (const auto& [id, seen] : round) {
        EXPECT_TRUE(seen.landed) << "leech " << id << " never came down on the chute";
        EXPECT_LE(seen.mostFramesWithoutLand, kMostFramesWithoutLand)
            << "leech " << id << " fell away and was gone";
        EXPECT_GE(seen.firstSeen, 0) << "leech " << id << " was never in the picture";
        EXPECT_LE(seen.nearestOnTheChute, seen.firstSeen - kComesNearer)
            << "leech " << id << ", first seen " << seen.firstSeen
            << " from the eye, came on the chute no nearer than " << seen.nearestOnTheChute;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, CaveChute, stage_play::kGames, stage_play::nameOf);

} // namespace
