#include "game/enemy/enemy_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kFramesBetweenShots = 6;
/// From where the players stand on the top to where they stop for the world to be moved back.
constexpr int32_t kTop = int32_t(cave::kCliffArea + 2);
constexpr int32_t kRebase = int32_t(cave::kRebaseArea);

/// A flea's shell and legs as they are lit: a dark brown, redder than it is blue. The rim's
/// sand, grass, rock and sky are all far lighter, and its trees' trunks greyer.
bool isFlea(const _sColor8& c) {
    constexpr int kDarkest = 70;
    return c.r < kDarkest && c.g < kDarkest && c.b < kDarkest && c.r >= c.g && c.g >= c.b &&
           c.r > c.b + 4;
}

/// The share of the picture, in per cent, that fleas cover.
int fleasIn(const test::Screenshot& shot) {
    return shot.countIn(0, 0, shot.width(), shot.height(), isFlea) * 100 /
           (shot.width() * shot.height());
}

/// The rim's sky: a light blue, far bluer than it is red. Its clouds, sand and rock are greyer.
bool isSky(const _sColor8& c) {
    constexpr int kFaintest = 150;
    constexpr int kBluerThanRed = 40;
    return c.b > kFaintest && c.b > c.r + kBluerThanRed && c.g > c.r;
}

/// The share of the lower half of the picture, in per cent, that is sky. Looking out over the rim
/// the lower half is ground; only a view that has turned up into the sky, or a horizon tipped far
/// over, shows sky there.
int skyBelowTheMiddle(const test::Screenshot& shot) {
    // Rows count from the top of the picture.
    const int half = shot.height() / 2;
    return shot.countIn(0, half, shot.width(), shot.height(), isSky) * 100 /
           (shot.width() * (shot.height() - half));
}

using cave_view::areaIndex;
using cave_view::Game;
using cave_view::turnedAside;

/// Over this share of the picture, in per cent, the fleas are at the players' eyes: the whole swarm
/// on the ground ahead, coming at them and striking at the screen, covers a tenth of it at most;
/// leaping through the eyes of players who walk into their way, they fill a fifth of it.
constexpr int kMostFleas = 15;
/// Over this share of the lower half of the picture, in per cent, the view has swung up off the
/// rim: a view that looks ahead over it shows none, and the fleas hopping at the players do not
/// lift it.
constexpr int kMostSkyBelow = 10;
/// Over this share of the picture, in per cent, what was left of the swarm as its fight ended died
/// before the players' eyes: crumbling away well ahead on the rim it covers about a twentieth of
/// it, while at their eyes the bodies hop up in a cloud over a tenth and more.
constexpr int kMostFleasDying = 8;
/// From this share of the picture, in per cent, the swarm is in sight; a few dark stones or shadows
/// make up less.
constexpr int kSwarmInSight = 2;

/// Over this many degrees, the view has turned away from the rim after fleas that came from behind
/// or beside the players: those that come from ahead draw it a few degrees aside at most.
constexpr float kMostTurned = 45;

class ValleyRimFleas : public testing::TestWithParam<Game> {};

// After the top's dragonflies, fleas come at the players as they stand on the rim, hopping over
// the ground from well ahead to strike at the screen. Their way is laid from where they start to
// where the players' eyes are as they come: fleas that came while the players still walked on to
// the rim, from the floor beside them, found the players walking into their way and leapt through
// their eyes, filling the picture with their bodies; fleas that came from behind the players, or
// while their nod on stopping still tipped the view over the edge, drew it round or up into the
// sky after them. The rolling bug that comes after them is watched too: players who walked on
// into it had it at their eyes at once, and the view followed it up into the sky as it was flung
// off. What is left of the swarm as its fight ends dies where it is: fleas that had come to the
// players' eyes by then hopped up in a cloud of bodies over the picture. How the fights go is down
// to the game's luck and to how many play: a few games of one and of two.
TEST_P(ValleyRimFleas, ComeAtThePlayersFromAcrossTheRim) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());
    test::RunningGame& game = cave.game;
    const auto play = [&] { return cave.play(); };
    ASSERT_TRUE(game.playUntil([&] { return areaIndex() >= kTop; }, play, kMostFrames));
    ASSERT_EQ(areaIndex(), kTop);

    int shots = 0;
    int fleaShots = 0; ///< Pictures in which fleas are seen at all.
    int most = 0;
    int mostAt = -1;
    int over = 0;
    int mostSky = 0;
    int mostSkyAt = -1;
    int skyOver = 0;
    int mostDying = 0; ///< Once no flea of the swarm is left alive and its bodies crumble away.
    int mostDyingAt = -1;
    bool swarmSeen = false;
    float mostTurned = 0;
    int mostTurnedAt = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() < kRebase; ++frame) {
        ASSERT_TRUE(play());
        // While the fleas are about; the players turn back to the talk after them.
        if (areaIndex() > kTop && gEnemyManager_getEnemyNumAll(kEnemyFlea) > 0 &&
            turnedAside() > mostTurned) {
            mostTurned = turnedAside();
            mostTurnedAt = frame;
        }
        if (frame % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = game.draw();
        const int fleas = fleasIn(shot);
        // The view is looked at from when the rim's swarm is in sight: the top's dragonflies draw
        // it about on their own, and the players nod as they come to a stand on the rim.
        swarmSeen = swarmSeen || (areaIndex() > kTop && fleas >= kSwarmInSight);
        const int sky = swarmSeen ? skyBelowTheMiddle(shot) : 0;
        skyOver += sky > kMostSkyBelow ? 1 : 0;
        if (sky > mostSky) {
            mostSky = sky;
            mostSkyAt = frame;
        }
        ++shots;
        fleaShots += fleas > 0 ? 1 : 0;
        const bool swarmDying = gEnemyManager_getEnemyNumAll(kEnemyFlea) > 0 &&
                                gEnemyManager_getEnemyNumAlive(kEnemyFlea) == 0;
        if (swarmDying && fleas > mostDying) {
            mostDying = fleas;
            mostDyingAt = frame;
        }
        over += fleas > kMostFleas ? 1 : 0;
        if (fleas > most) {
            most = fleas;
            mostAt = frame;
        }
    }
    ASSERT_EQ(areaIndex(), kRebase) << "the players never came to where the world moves back";
    ASSERT_GT(fleaShots, 20) << "the fleas were seen in only " << fleaShots << " pictures";
    EXPECT_EQ(over, 0) << over << " of " << shots << " pictures " << kFramesBetweenShots
                       << " frames apart were over " << kMostFleas
                       << " per cent fleas; the most was " << most << " per cent at frame "
                       << mostAt << " from the top";
    EXPECT_LE(mostDying, kMostFleasDying)
        << "as the swarm's fight ended its bodies covered " << mostDying
        << " per cent of the picture at frame " << mostDyingAt << " from the top";
    EXPECT_EQ(skyOver, 0) << skyOver << " of " << shots << " pictures had over " << kMostSkyBelow
                          << " per cent sky below their middle; the most was " << mostSky
                          << " per cent at frame " << mostSkyAt << " from the top";
    EXPECT_LT(mostTurned, kMostTurned)
        << "the view turned " << mostTurned << " degrees aside from the way that the players face, "
        << "at frame " << mostTurnedAt << " from the top";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ValleyRimFleas,
                         testing::Values(Game{1, 1}, Game{1, 3}, Game{2, 1}, Game{2, 2},
                                         Game{2, 3}),
                         cave_view::nameOf);

} // namespace
