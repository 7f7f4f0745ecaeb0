// The river's cut scenes as the players meet them: on the bank as the stage begins, and afloat on
// the boat after the rapids.

#include "content/data/stage2/river_layout.h"
#include "game/player/camera/camera_manager.h"
#include "game/score/cut_scene/scene_table.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using namespace stage_play;

constexpr int kFramesBetweenShots = 10;

/// The scenes whose first part of the scenery is the bank's, where the cast stand on the ground.
bool isOnTheBank(int32_t scene) {
    const auto parts = backdropPartsOf(scene);
    return !parts.empty() && std::string_view(parts[0].name).starts_with("parts01");
}

/// The scene in which the pair, adrift below the falls, ask "Now what?".
constexpr int32_t kDeckScene = 39;

/// The brightness of a pixel.
int lightOf(const _sColor8& c) {
    return (2 * c.r + 3 * c.g + c.b) / 6;
}

/// The rows of the ground in the picture, between the figures' knees and the subtitles: those
/// below the picture's middle, down to the subtitles' line.
constexpr float kGroundFrom = 0.55f;
constexpr float kGroundTo = 0.79f;
/// A pixel is striped where, down the next eight rows, the brightness jumps by more than this at
/// least four times: light and dark rows by turns. The edges of figures, rocks and plants jump
/// once or twice.
constexpr int kJump = 50;
constexpr int kRowsLooked = 8;
constexpr int kJumpsOfStripes = 4;
/// A row of the picture is striped where so many of every other pixel across it are.
constexpr int kStripedAcross = 10;

bool isStriped(const test::Screenshot& shot, int x, int y) {
    int jumps = 0;
    for (int k = 0; k < kRowsLooked; ++k) {
        jumps += std::abs(lightOf(shot.at(x, y + k + 1)) - lightOf(shot.at(x, y + k))) > kJump;
    }
    return jumps >= kJumpsOfStripes;
}

int stripedRows(const test::Screenshot& shot) {
    int rows = 0;
    for (int y = int(float(shot.height()) * kGroundFrom); y < int(float(shot.height()) * kGroundTo);
         ++y) {
        int striped = 0;
        for (int x = 0; x < shot.width(); x += 2) {
            striped += isStriped(shot, x, y) ? 1 : 0;
        }
        rows += striped >= kStripedAcross ? 1 : 0;
    }
    return rows;
}

/// The river's water, green-blue, in light and in shadow.
bool isWater(const _sColor8& c) {
    return c.g > c.r + 25 && c.b > c.r + 25 && std::abs(c.g - c.b) < 30;
}

/// The boat's hull: white and grey in light and shade, and its scarlet band.
bool isHull(const _sColor8& c) {
    const int least = std::min({c.r, c.g, c.b});
    const int most = std::max({c.r, c.g, c.b});
    return (least > 140 && most - least < 30) || (c.r > 110 && c.g < 60 && c.b < 60);
}

/// Writes the picture where RIVER_SCENE_SHOTS names a folder, to be looked at.
void keep(const test::Screenshot& shot, int32_t scene, int frame) {
    if (const char* folder = std::getenv("RIVER_SCENE_SHOTS")) {
        shot.savePng(std::string(folder) + "/scene" + std::to_string(scene) + "_" +
                     std::to_string(frame) + ".png");
    }
}

class RiverScenes : public testing::TestWithParam<Game> {};

// The stage's title, its opening ("So this is the river.") and the boarding stand the cast on the
// bank, with the bank's scenery behind them. The place's ground lay level with the path along the
// bank, which runs on under the cast from behind them, and where the two met the picture drew them
// by turns, in light sand and dark earth stripes a row or two high across the ground: over a
// hundred striped rows of the ground in a picture. The ground is whole, sand or path, in every
// picture. And afloat, in the scene after the falls, the boat sits in the river: the ride's boat,
// made a fifth larger every way and standing twice as high out of the water, took a third of the
// lower half of the picture from the water about it, and from beside hid the water on its far side
// and met the bank there.
TEST_P(RiverScenes, GroundWholeAndBoatInTheRiver) {
    Played played(kStage2, GetParam());
    ASSERT_TRUE(played.start());
    int bankShots = 0;
    int mostStriped = 0;
    int mostStripedScene = -1;
    int deckShots = 0;
    int hull = 0;
    int water = 0;
    for (int frame = 0; frame < kMostFrames && areaIndex() < int32_t(river::kStillWaterArea);
         ++frame) {
        ASSERT_TRUE(played.play());
        if (!isCutScenePlaying() || frame % kFramesBetweenShots != 0) {
            continue;
        }
        const int32_t scene = g_pFDScene->currentScene();
        const bool onTheBank = isOnTheBank(scene);
        if (!onTheBank && scene != kDeckScene) {
            continue;
        }
        const test::Screenshot shot = played.game.draw();
        keep(shot, scene, frame);
        if (onTheBank) {
            ++bankShots;
            const int striped = stripedRows(shot);
            if (striped > mostStriped) {
                mostStriped = striped;
                mostStripedScene = scene;
            }
            continue;
        }
        ++deckShots;
        const int w = shot.width();
        const int h = shot.height();
        hull += shot.countIn(0, h / 2, w, h * 9 / 10, isHull);
        water += shot.countIn(0, h / 2, w, h * 9 / 10, isWater);
    }
    ASSERT_GT(bankShots, 20) << "the bank's scenes never play";
    EXPECT_EQ(mostStriped, 0) << "striped rows of the ground in a picture of scene "
                              << mostStripedScene;
    ASSERT_GT(deckShots, 5) << "the scene after the falls never plays";
    ASSERT_GT(water, 0) << "no water about the boat";
    EXPECT_LT(float(hull) / float(hull + water), 0.22f)
        << "the hull's share of the hull and the water in the lower half of the picture, " << hull
        << " pixels of the hull and " << water << " of water";
}

/// The river's water as the bank's scenes show it, a muted turquoise: not the pale sky, nor the
/// teal of the crew's shirts, which is greener than blue.
bool isRiverWater(const _sColor8& c) {
    return c.r < 140 && c.g > c.r + 60 && c.b >= c.g && c.b < c.g + 20;
}

/// The top of the boat that stood in on the bank for the places of its scenery: cobalt, in light.
bool isBoatsTop(const _sColor8& c) {
    return c.b > c.r + 120 && c.b > c.g + 80;
}

/// The scene in which the pair board the boat at the jetty, the last on the bank.
constexpr int32_t kBoardingScene = 27;
/// The picture shows the river where so much of it, between the bars, is its water.
constexpr float kRiverInView = 0.02f;

/// The windscreen of the ride's boat, which is the sky's blue, as it shows in the shade under the
/// trees on the bank: bluer than green by about as much as it is greener than red. The sky over
/// the bank is paler, the river's water about as green as blue, and the crew's jeans little
/// greener than red.
bool isBoatsWindscreen(const _sColor8& c) {
    return c.r < 120 && c.b > 150 && c.b - c.g >= 30 && c.b - c.g <= 55 && c.g - c.r >= 30 &&
           c.g - c.r <= 65;
}
/// The boat waits in the picture where its windscreen takes so many pixels of it, between the
/// bars: seen from astern, beyond the jetty, it takes 350 to 2,300; without it, the bank shows that
/// blue between the leaves in 130 at most.
constexpr int kBoatInView = 240;

struct BankScene {
    int shots = 0;
    int withTheRiver = 0;
    int mostWater = 0;
    int mostBoat = 0;
    int withTheBoat = 0;
    int leastWindscreen = 1 << 30;
    int mostWindscreen = 0;
};

// The scenes on the bank, from the title to the boarding, show the bank's path with the river
// beside it, and nothing that stands in for the scenery's places. They stood the cast on a patch
// of sand, with the bank's scenery laid out side by side behind them: the sand buried the banks
// and the water, so that "So this is the river." showed none, and the white boats with their
// cobalt tops, that mark where the scenery goes, stood on the sand behind the cast. Each of those
// scenes shows the water in a third of its pictures or more, as its camera comes round to it, and
// none shows the boats.
TEST_P(RiverScenes, BankScenesShowTheRiverAndNoStandIns) {
    Played played(kStage2, GetParam());
    ASSERT_TRUE(played.start());
    std::map<int32_t, BankScene> scenes;
    int32_t lastScene = -1;
    int playedFor = 0;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        ASSERT_TRUE(played.play());
        const bool playing = isCutScenePlaying();
        if (!playing && scenes.contains(kBoardingScene)) {
            break;
        }
        const int32_t scene = playing ? g_pFDScene->currentScene() : -1;
        playedFor = scene == lastScene ? playedFor + 1 : 0;
        lastScene = scene;
        // The frame in which a scene is called still shows the play before it.
        if (!playing || !isOnTheBank(scene) || playedFor < 2 || frame % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = played.game.draw();
        keep(shot, scene, frame);
        const int w = shot.width();
        const int h = shot.height();
        const int top = h / 10;
        const int bottom = h * 9 / 10;
        const int water = shot.countIn(0, top, w, bottom, isRiverWater);
        const int boat = shot.countIn(0, top, w, bottom, isBoatsTop);
        BankScene& seen = scenes[scene];
        ++seen.shots;
        seen.withTheRiver += float(water) >= kRiverInView * float(w * (bottom - top)) ? 1 : 0;
        seen.mostWater = std::max(seen.mostWater, water);
        seen.mostBoat = std::max(seen.mostBoat, boat);
        const int windscreen = shot.countIn(0, top, w, bottom, isBoatsWindscreen);
        seen.withTheBoat += windscreen >= kBoatInView ? 1 : 0;
        seen.leastWindscreen = std::min(seen.leastWindscreen, windscreen);
        seen.mostWindscreen = std::max(seen.mostWindscreen, windscreen);
    }
    ASSERT_TRUE(scenes.contains(kBoardingScene)) << "the boarding never plays";
    ASSERT_GE(scenes.size(), 3U) << "the title, the opening and the boarding";
    for (const auto& [scene, seen] : scenes) {
        EXPECT_GE(seen.withTheRiver * 3, seen.shots)
            << "scene " << scene << " shows the river in " << seen.withTheRiver << " of its "
            << seen.shots << " pictures, at most " << seen.mostWater << " pixels of water";
        EXPECT_EQ(seen.mostBoat, 0) << "pixels of the boat's top in a picture of scene " << scene;
    }
    // "Everybody aboard?": the boat that the stage then starts the pair in waits at the jetty's
    // end, in every picture of the boarding. The boat that the stage moors beside the jetty ends as
    // a scene starts, and the scene brought none, so that the pair were told to board with nothing
    // at the jetty.
    const BankScene& boarding = scenes[kBoardingScene];
    EXPECT_EQ(boarding.withTheBoat, boarding.shots)
        << "the boat shows in " << boarding.withTheBoat << " of the boarding's " << boarding.shots
        << " pictures, its windscreen in from " << boarding.leastWindscreen << " to "
        << boarding.mostWindscreen << " pixels";
}

/// Nearly white: the boat's hull and console close up.
bool isWhite(const _sColor8& c) {
    return std::min({c.r, c.g, c.b}) > 225;
}
/// How long after the boarding the pictures are looked at: over the step aboard and the boat's
/// first second on the water.
constexpr int kFramesAfterTheBoarding = 60;
/// The share of a picture, in per cent, above which it is white: after the boarding the sky
/// between the leaves takes a hundredth of it at most, and a view from inside the hull all but a
/// tenth.
constexpr int kWhitePicture = 20;

/// Plays the stage through "Everybody aboard?", without drawing it; false if it never plays.
bool playThroughTheBoarding(Played& played) {
    const auto boarding = [] {
        return isCutScenePlaying() && g_pFDScene->currentScene() == kBoardingScene;
    };
    return played.start() &&
           played.game.playUntil([&] { return boarding(); }, [&] { return played.play(); },
                                 kMostFrames) &&
           boarding() &&
           played.game.playUntil([&] { return !boarding(); }, [&] { return played.play(); },
                                 kMostFrames);
}

// As "Everybody aboard?" ends the pair stand on the jetty a moment, and then look out from their
// seats in the boat. In the frame in which they stepped aboard, the view, a frame behind the ride,
// still looked from where they stood, and the boat was drawn around it: one white picture, the
// inside of its hull, with a corner of the deck at its foot. No picture from the scene's end over
// the boat's first second is white.
TEST_P(RiverScenes, NoWhitePictureAsTheyStepAboard) {
    Played played(kStage2, GetParam());
    ASSERT_TRUE(playThroughTheBoarding(played)) << "the boarding never plays";
    int mostWhite = 0;
    int whitestFrame = -1;
    for (int frame = 0; frame < kFramesAfterTheBoarding; ++frame) {
        ASSERT_TRUE(played.play());
        const test::Screenshot shot = played.game.draw();
        keep(shot, kBoardingScene, frame);
        if (const int white = river_view::percentOf(shot, isWhite); white > mostWhite) {
            mostWhite = white;
            whitestFrame = frame;
        }
    }
    EXPECT_LE(mostWhite, kWhitePicture) << "per cent of the picture that is white, " << whitestFrame
                                        << " frames after the boarding";
}

INSTANTIATE_TEST_SUITE_P(Games, RiverScenes, testing::Values(Game{1, 3}, Game{2, 1}), nameOf);

/// Above the water, the seated eyes of the boat at rest stand some 12 over it, and 15 as it rides
/// the swell; thrown up off the river's bed, the boat carried them 100 over it, above the trees.
constexpr float kEyeOverTheWater = 20;
/// The view's roll, in degrees, as the boat sets off and rolls with the river's bend; its stern on
/// the jetty rolled it by 20.
constexpr float kMostRoll = 6;
/// The share of a picture, in per cent, that the river's water takes at the least as the boat sets
/// off: from the boat it is a quarter and more; over the trees their crowns hid it but for a
/// glimpse between them.
constexpr int kRiverInThePicture = 10;

class RiverBoarding : public testing::TestWithParam<Game> {};

// After "Everybody aboard?" the pair look out from their seats as the boat sets off down the river
// to where the striders come at it. The walk had gone on past the jetty's end, where the players
// sank to the river's bed, and the boat that took them over there climbed to the surface in its
// first frame, kept the climb as its speed and flew up over the bank's trees, to come down some
// hundred frames later. The eyes stay a little over the water, the view does not roll, and the
// river is in every picture.
TEST_P(RiverBoarding, TheBoatSetsOffOnTheWater) {
    Played played(kStage2, GetParam());
    ASSERT_TRUE(playThroughTheBoarding(played)) << "the boarding never plays";
    float highest = -1e9f;
    float mostRoll = 0;
    int leastRiver = 100;
    int highestFrame = -1;
    int leastRiverFrame = -1;
    int frame = 0;
    for (; areaIndex() < int32_t(river::kDownstreamArea); ++frame) {
        ASSERT_TRUE(played.play());
        ASSERT_LT(frame, kMostFrames) << "the boat never comes downstream";
        const _sMatrix34& camera = gameCamera()->getWorldMatrix();
        if (const float over = camera.translation().y - river::kWaterLevel; over > highest) {
            highest = over;
            highestFrame = frame;
        }
        const _sVector3d across = camera.axisX();
        mostRoll =
            std::max(mostRoll, std::fabs(std::asin(across.y / across.length())) * 180 / _sMath::PI);
        if (frame % kFramesBetweenShots != 0) {
            continue;
        }
        const test::Screenshot shot = played.game.draw();
        keep(shot, kBoardingScene, frame);
        if (const int river = river_view::percentOf(shot, isWater); river < leastRiver) {
            leastRiver = river;
            leastRiverFrame = frame;
        }
    }
    EXPECT_LE(highest, kEyeOverTheWater)
        << "the eyes over the water, " << highestFrame << " frames after the boarding";
    EXPECT_LE(mostRoll, kMostRoll) << "degrees that the view rolls";
    EXPECT_GE(leastRiver, kRiverInThePicture)
        << "per cent of the picture that is water, " << leastRiverFrame
        << " frames after the boarding, of " << frame;
}

INSTANTIATE_TEST_SUITE_P(Games, RiverBoarding, kGames, nameOf);

} // namespace
