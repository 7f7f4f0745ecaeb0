// The park's and the ocean's scenes as the players meet them: the park's stand the crew on the
// village's lane, which runs on under the park's areas behind them, with the elephant behind them
// only where they meet it and climb onto it; the ocean's stand them in the helicopter's cabin over
// the sea.

#include "game/score/cut_scene_player.h"
#include "tests/game/stage/scene_watch.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace stage_play;
using namespace scene_watch;

/// The picture between the bands of the frame, which are dark.
constexpr int kTop = 72;
constexpr int kBottom = 696;

/// The share of the rows from `top` to `bottom` of the picture that `holds` picks.
float shareOf(const test::Screenshot& shot, int top, int bottom, bool (*holds)(const _sColor8&)) {
    const int w = shot.width();
    return float(shot.countIn(0, top, w, bottom, holds)) / float(w * (bottom - top));
}

/// The elephant's slate grey: bluer than the village's soil, huts and trees, and far less so
/// than the crew's jeans or the evening sky.
bool isElephant(const _sColor8& c) {
    const int blue = c.b - c.r;
    return blue >= 10 && blue <= 40 && c.b - c.g >= 8 && c.b - c.g <= 28 && c.b >= 45 && c.b <= 170;
}

/// The elephant by night, at the heliport's foot: a dark slate, far less blue than the night sky,
/// bluer than the ruin's stones and the trees' shade.
bool isElephantAtNight(const _sColor8& c) {
    const int blue = c.b - c.r;
    return blue >= 12 && blue <= 26 && c.b - c.g >= 9 && c.b - c.g <= 17 && c.b >= 36 && c.b <= 60;
}

/// The park's patch of clay, lit orange by the evening: redder than the village's soil.
bool isClay(const _sColor8& c) {
    return c.r > 150 && c.r - c.g > 60 && c.g - c.b > 25;
}

/// The park's patch of clay at night, at the heliport's foot: redder than the ruin's paving.
bool isClayAtNight(const _sColor8& c) {
    return c.r >= 70 && c.r <= 140 && c.r - c.g >= 25 && c.g - c.b >= 12;
}

/// The ruin's paving by night, in the light of the heliport's foot: warmer than the ruin's grey
/// stones and the night sky, far paler than its grass.
bool isPavingAtNight(const _sColor8& c) {
    return c.r - c.b >= 8 && c.r - c.b <= 28 && c.r - c.g >= 3 && c.r - c.g <= 12 && c.r >= 70 &&
           c.r <= 135;
}

/// The village's lane by evening, its soil, clay and khaki warm in the low sun: redder than its
/// grass and than the sky's pink.
bool isLaneByEvening(const _sColor8& c) {
    return c.r >= 90 && c.r >= c.g && c.g >= c.b && c.r - c.b >= 35;
}

/// The ocean's patch of moss, greener than the helicopter's olive, and darker than the great
/// butterfly's wings.
bool isMoss(const _sColor8& c) {
    return c.g > c.r + 25 && c.g > c.b + 45 && c.g < 165;
}

/// The helicopter's lemon band, in the sun or in the cabin's shade: yellower than the dawn's sky,
/// the cabin's olive, the mushrooms' caps and the great butterfly's wings.
bool isBand(const _sColor8& c) {
    return c.r >= 110 && c.r >= c.g && c.r - c.g <= 30 && c.r - c.b >= 70 && c.g - c.b >= 60;
}

/// The longest edge across the rows from `top` to `bottom` that runs nearly level, darker above
/// than below, as a share of the picture's width: the straight line along which two grounds that
/// are lit apart meet across the view. It may climb or fall a row every few columns.
float longestLevelEdge(const test::Screenshot& shot, int top, int bottom) {
    constexpr int kColumns = 4; ///< Between the edge's samples.
    constexpr int kAcross = 2;  ///< Rows above and below the edge that it lies between.
    constexpr int kDarker = 30; ///< Over the three channels together.
    const auto level = [&](int x, int y) {
        const _sColor8 c = shot.at(x, y);
        return c.r + c.g + c.b;
    };
    const size_t rows = size_t(bottom - top);
    std::vector<int> run(rows, 0);
    std::vector<int> next(rows, 0);
    int longest = 0;
    for (int x = 0; x < shot.width(); x += kColumns) {
        for (size_t i = 0; i < rows; ++i) {
            const int y = top + int(i);
            const bool edge = level(x, y + kAcross) - level(x, y - kAcross) >= kDarker;
            const int before =
                std::max({run[i], i > 0 ? run[i - 1] : 0, i + 1 < rows ? run[i + 1] : 0});
            next[i] = edge ? before + 1 : 0;
            longest = std::max(longest, next[i]);
        }
        std::swap(run, next);
    }
    return float(longest * kColumns) / float(shot.width());
}

/// The picture in which a share came to its most, or to its least, over the pictures: the share,
/// and the scene and its frame that the picture showed.
struct Extreme {
    bool most;
    float share = most ? 0.0f : 1.0f;
    int32_t scene = -1;
    int frame = -1;

    void take(float seen, int32_t in, int at) {
        if (most ? seen > share : seen < share) {
            share = seen;
            scene = in;
            frame = at;
        }
    }
    std::string where() const {
        return "in scene " + std::to_string(scene) + " at its frame " + std::to_string(frame);
    }
};

/// Plays `stage` alone in `game` until its first scene holds the screen, then calls the scenes
/// from `first` to `last` in turn and hands their pictures to `look`.
void watchScenes(StageNumber stage, const Game& game, int32_t first, int32_t last,
                 const Look& look) {
    Played played(stage, game);
    ASSERT_TRUE(played.start());
    for (int frame = 0; !isCutScenePlaying(); ++frame) {
        ASSERT_LT(frame, kMostFrames) << "the stage's first scene never plays";
        ASSERT_TRUE(played.play());
    }
    std::vector<int32_t> scenes(size_t(last - first + 1));
    std::iota(scenes.begin(), scenes.end(), first);
    watchEach(played, scenes, "", look);
}

class ParkScenes : public testing::TestWithParam<Game> {};

// The park's scenes from its opening, "An old park...", through the village and the great
// spider's return, to the elephant's house, "It's friendly!", the climb onto it, "Up you get.",
// and the talk at the heliport's foot: the elephant is in every picture from when the crew meet it
// to when they ride off on it, and in none before or after; and the crew stand on the village's
// lane, or the ruin's paving, which runs on into the areas behind them, not on a patch of clay.
// The elephant stands behind them, clear of them and of the lower part of the picture, where
// their feet are; and at the heliport's foot the paving runs on behind them, in the picture above
// their feet. Nowhere does a straight line cross the ground behind them, where the areas' floors
// begin, as the cameras come low.
TEST_P(ParkScenes, TheElephantStandsWhereItIsMetOnGroundThatRunsOn) {
    /// "It's friendly!": the crew meet the elephant by its house.
    constexpr int32_t kElephantMet = 81;
    /// "Charge!": they ride off on it.
    constexpr int32_t kElephantRidden = 86;
    /// The talk at the heliport's foot, by night.
    constexpr int32_t kAtTheHeliport = 87;
    /// The lowest part of the picture, where the crew's feet are in every camera's view by the
    /// elephant, and where only its legs reached that came down among them.
    constexpr int kCrewsFeet = 476;
    Extreme unmet{.most = true};
    Extreme met{.most = false};
    Extreme clay{.most = true};
    Extreme amongTheCrew{.most = true};
    Extreme seam{.most = true};
    Extreme lane{.most = false};
    float paving = 0;
    int pavingShots = 0;
    watchScenes(
        kStage5, GetParam(), 70, kAtTheHeliport,
        [&](const test::Screenshot& shot, int32_t scene, int frame) {
            // By night the elephant is darker than its slate by evening, and the sky's blue is
            // as blue as that slate.
            const float elephant = shareOf(
                shot, kTop, kBottom, scene == kAtTheHeliport ? isElephantAtNight : isElephant);
            const bool isMet = scene >= kElephantMet && scene <= kElephantRidden;
            (isMet ? met : unmet).take(elephant, scene, frame);
            clay.take(shareOf(shot, shot.height() / 2, kBottom,
                              scene == kAtTheHeliport ? isClayAtNight : isClay),
                      scene, frame);
            seam.take(longestLevelEdge(shot, shot.height() / 2, kBottom - 2), scene, frame);
            if (scene != kAtTheHeliport) {
                lane.take(shareOf(shot, kCrewsFeet, kBottom, isLaneByEvening), scene, frame);
            }
            if (isMet) {
                amongTheCrew.take(shareOf(shot, kCrewsFeet, kBottom, isElephant), scene, frame);
            }
            if (scene == kAtTheHeliport) {
                const int w = shot.width();
                const int top = shot.height() * 45 / 100;
                const int bottom = shot.height() * 55 / 100;
                const int left = w / 4;
                const int right = w * 85 / 100;
                paving += float(shot.countIn(left, top, right, bottom, isPavingAtNight)) /
                          float((right - left) * (bottom - top));
                ++pavingShots;
            }
        });
    EXPECT_LE(unmet.share, 0.05f) << "the elephant's share of the picture where it is not met "
                                  << unmet.where();
    EXPECT_GE(met.share, 0.03f) << "the elephant's share of the picture once it is met "
                                << met.where();
    EXPECT_LE(clay.share, 0.3f) << "bare clay's share of the lower half of the picture "
                                << clay.where();
    EXPECT_LE(amongTheCrew.share, 0.1f)
        << "the elephant's share of the picture from the crew's feet down " << amongTheCrew.where();
    EXPECT_LE(seam.share, 0.5f) << "the longest level edge across the lower half " << seam.where();
    // No edge is found in a picture in which nothing is drawn: the lane is, at the crew's feet.
    EXPECT_GE(lane.share, 0.4f) << "the lane's share of the picture from the crew's feet down "
                                << lane.where();
    ASSERT_GT(pavingShots, 0);
    EXPECT_GE(paving / float(pavingShots), 0.03f)
        << "the paving's share of the picture behind the crew at the heliport's foot";
}

INSTANTIATE_TEST_SUITE_P(Games, ParkScenes, kGames, nameOf);

class OceanScenes : public testing::TestWithParam<Game> {};

// The ocean's scenes, from the flight's start, "There it is.", through the last shot's prompt, "One
// shot left.", to the ending's scenes after the shot, whether it flies true or misses, "It's still
// moving!": the crew stand in the helicopter's cabin over the sea, not on a patch of moss out on
// the water, and the cabin is the stage's helicopter, its lemon band in every picture.
TEST_P(OceanScenes, TheCrewStandInTheCabin) {
    Extreme moss{.most = true};
    Extreme band{.most = false};
    float bands = 0;
    int shots = 0;
    watchScenes(kStage6, GetParam(), 99, 112,
                [&](const test::Screenshot& shot, int32_t scene, int frame) {
                    moss.take(shareOf(shot, shot.height() * 3 / 4, kBottom, isMoss), scene, frame);
                    const float seen = shareOf(shot, kTop, kBottom, isBand);
                    band.take(seen, scene, frame);
                    bands += seen;
                    ++shots;
                });
    ASSERT_GT(shots, 0);
    EXPECT_GE(band.share, 0.001f) << "the cabin's band's share of the picture " << band.where();
    EXPECT_GE(bands / float(shots), 0.01f) << "the cabin's band's share of the pictures";
    EXPECT_LE(moss.share, 0.1f) << "moss's share of the lowest quarter of the picture "
                                << moss.where();
}

INSTANTIATE_TEST_SUITE_P(Games, OceanScenes, kGames, nameOf);

} // namespace
