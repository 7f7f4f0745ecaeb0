#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/object/physics/surroundings.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/river_view.h"
#include "tests/game/stage/shown_line.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace river_view;

/// The closest that the striders came, and the most of the picture that one took.
struct Closest {
    float nearest = 1e9f;
    int nearestFrame = -1;
    float share = 0;
    int shareFrame = -1;

    void add(const held_view::BonesSeen& seen, int frame) {
        if (seen.nearest < nearest) {
            nearest = seen.nearest;
            nearestFrame = frame;
        }
        if (seen.share > share) {
            share = seen.share;
            shareFrame = frame;
        }
    }
};

class RiverStriders : public testing::TestWithParam<Game> {};
class RiverStridersPlayed : public testing::TestWithParam<stage_play::Game> {};

/// Whether a strider is there, alive or dying, and drawn.
bool aStriderIsThere() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy->getKind() == kEnemyGerris && enemy->drawEnabled;
    });
}

} // namespace

// Downstream of the jetty the striders skate up the river at the boat, each leaps at the players
// and strikes, and they are shot on the water before it. They keep out of the eye and are seen
// whole: each one is whole in the picture at some time, a live one keeps its legs well away from
// the eye and takes at most half the picture as it strikes, and a dying one, which glides on for a
// second, keeps as far: the boat sets off only once the last is gone. Made on the boat's way and
// facing it while the boat cruised at them, they skated under the bow, the view followed them
// down, and a leg covered the picture and the guns; one elected to leap from beside the eye leapt
// through it. A boat that set off as the last of them died ran the eyes to within 5 of its bones.
TEST_P(RiverStriders, AreFoughtWholeInThePictureAndKeepOutOfTheEye) {
    /// Its legs reach some twenty from its middle; at its strike it stands about thirty off.
    constexpr float kNearestLive = 12;
    constexpr float kMostShareLive = 0.5f;
    /// A strider dying on the water in front of the bow.
    constexpr float kNearestDying = 12;
    constexpr float kMostShareDying = 0.9f;
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.playTo(int32_t(river::kDownstreamArea))) << "the boat never casts off";

    Closest live;
    Closest dying;
    Lives striders(kEnemyGerris);
    std::vector<bool> seenWhole; ///< Each strider that came, and whether it was ever whole.
    for (int frame = 0; frame < kMostFrames && areaIndex() <= int32_t(river::kNarrowsArea);
         ++frame) {
        ASSERT_TRUE(river.play()) << "the stage ended downstream at frame " << frame;
        const auto there = striders.there();
        seenWhole.resize(striders.count());
        for (const auto& [enemy, strider] : there) {
            if (!enemy->drawEnabled) {
                continue;
            }
            const held_view::BonesSeen seen = held_view::bonesSeen(*enemy);
            (enemy->isDead() ? dying : live).add(seen, frame);
            seenWhole[strider] = seenWhole[strider] || seen.whole;
        }
    }
    ASSERT_FALSE(seenWhole.empty()) << "no strider came";
    for (size_t strider = 0; strider < seenWhole.size(); ++strider) {
        EXPECT_TRUE(seenWhole[strider]) << "strider " << strider + 1 << " of " << seenWhole.size()
                                        << " was never whole in the picture";
    }
    EXPECT_GE(live.nearest, kNearestLive) << "a live strider's bone at frame " << live.nearestFrame;
    EXPECT_LE(live.share, kMostShareLive) << "of the picture at frame " << live.shareFrame;
    EXPECT_GE(dying.nearest, kNearestDying)
        << "a dying strider's bone at frame " << dying.nearestFrame;
    EXPECT_LE(dying.share, kMostShareDying) << "of the picture at frame " << dying.shareFrame;
}

// The boat sets off from the jetty, comes to a stand for the first striders and, once they are done
// with, goes on down the river: "Full speed ahead." is said as it goes, not as it stands. Said at
// the end of the boarding's talk, the line came up while the boat lay still on the water waiting
// for the striders.
TEST_P(RiverStriders, FullSpeedAheadIsSaidWithTheBoatUnderWay) {
    /// The line in the talk.
    constexpr int32_t kFullSpeedAhead = 50;
    /// How far the boat goes in a frame, at the least, while the line is up: at its cruise it goes
    /// about 1, and standing, a tenth or two as it rides the swell.
    constexpr float kUnderWay = 0.5f;
    PlayersOnTheRiver river(GetParam());
    ASSERT_TRUE(river.started) << "the game never starts";

    int shown = 0;
    float slowest = 1e9f;
    int slowestFrame = -1;
    _sVector3d was;
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kNarrowsArea);
         ++frame) {
        ASSERT_TRUE(river.play()) << "the stage ended before the narrows at frame " << frame;
        const _sMatrix34* ride = rideMatrix();
        ASSERT_NE(ride, nullptr) << "no ride at frame " << frame;
        const float went = (ride->translation() - was).length();
        was = ride->translation();
        if (frame == 0 || !shown_line::showsLine(kFullSpeedAhead)) {
            continue;
        }
        ++shown;
        if (went < slowest) {
            slowest = went;
            slowestFrame = frame;
        }
    }
    ASSERT_GT(shown, 0) << "\"Full speed ahead.\" was never said";
    EXPECT_GE(slowest, kUnderWay) << "the boat's way in a frame with \"Full speed ahead.\" up, at "
                                  << "frame " << slowestFrame << ", of " << shown << " frames";
}

// The striders are shot as they leap at the players, often halfway: one that died in its leap
// glided on under the bow and past the eyes, and the view that followed it looked down into the
// deck for most of a second, with the planks filling the picture and both sights on them. The view
// stays on the water while the striders are about, alive or dying. The players aim as the
// playtest's bot does.
TEST_P(RiverStridersPlayed, KeepTheViewOnTheWaterAsTheyDie) {
    stage_play::Played river(kStage2, GetParam());
    ASSERT_TRUE(river.start()) << "the game never starts";
    ASSERT_TRUE(river.playTo(int32_t(river::kDownstreamArea))) << "the boat never casts off";

    int shots = 0;
    int mostDeck = 0; ///< In per cent of the upper half of the picture.
    int deckiestFrame = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kNarrowsArea);
         ++frame) {
        ASSERT_TRUE(river.play()) << "the stage ended downstream at frame " << frame;
        if (frame % kFramesBetweenShots != 0 || !aStriderIsThere()) {
            continue;
        }
        ++shots;
        const int deck = deckAhead(river.game.draw());
        if (deck > mostDeck) {
            mostDeck = deck;
            deckiestFrame = frame;
        }
    }
    ASSERT_GT(shots, 10) << "the striders were about too briefly";
    EXPECT_LT(mostDeck, kLookingIntoTheDeck)
        << "per cent of the upper half of the picture at frame " << deckiestFrame << ", of "
        << shots << " pictures with striders about";
}

// One shot in its leap dies going at the players as fast as it leapt: it glided on, dying, into
// their eyes, its legs across the picture and then its body filling it. A dying strider keeps its
// bones off the eyes and leaves most of the picture to the river.
TEST_P(RiverStridersPlayed, DieOnTheWaterBeforeTheEyes) {
    /// Its legs reach some twenty from its middle: so near, its middle is past the bow.
    constexpr float kNearest = 12;
    constexpr float kMostShare = 0.9f;
    stage_play::Played river(kStage2, GetParam());
    ASSERT_TRUE(river.start()) << "the game never starts";
    ASSERT_TRUE(river.playTo(int32_t(river::kDownstreamArea))) << "the boat never casts off";

    Closest dying;
    int framesDying = 0;
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kNarrowsArea);
         ++frame) {
        ASSERT_TRUE(river.play()) << "the stage ended downstream at frame " << frame;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy->getKind() == kEnemyGerris && enemy->drawEnabled && enemy->isDead()) {
                dying.add(held_view::bonesSeen(*enemy), frame);
                ++framesDying;
            }
        }
    }
    ASSERT_GT(framesDying, 0) << "no strider died downstream";
    EXPECT_GE(dying.nearest, kNearest) << "a dying strider's bone at frame " << dying.nearestFrame;
    EXPECT_LE(dying.share, kMostShare) << "of the picture at frame " << dying.shareFrame;
}

INSTANTIATE_TEST_SUITE_P(Games, RiverStriders, kGames, nameOf);
// Games in which a strider shot in its leap glided under the bow with the view after it.
INSTANTIATE_TEST_SUITE_P(LeapsShotShort, RiverStridersPlayed,
                         testing::Values(stage_play::Game{2, 3}, stage_play::Game{2, 11},
                                         stage_play::Game{2, 14}),
                         stage_play::nameOf);
