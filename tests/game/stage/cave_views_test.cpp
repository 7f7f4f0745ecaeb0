#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/held_view.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

using cave_view::Game;

/// The players are past where the mantis hides well within this.
constexpr int kMostFrames = 5 * 60 * 60;
/// One picture in so many frames of each stretch.
constexpr int kEvery = 4;

/// Where the cave stopped the players and the view looked into the rock: the room of the sealed
/// door as they creep up to it, the top of the chute before they slide, and the tunnel out of the
/// galleries until the leap; and into the sand, on the rim where the mantis hides. `checksEnemies`
/// where enemies come at them there as they stop; `checksLevel` where the ground is level and
/// nothing is about until they have stopped, so that the eye has nothing to look down at.
struct Stretch {
    const char* name;
    size_t area;
    bool checksEnemies;
    bool checksLevel;
};

constexpr std::array<Stretch, 4> kStretches = {{
    {"the sealed door", cave::kDoorRoomArea, false, false},
    {"the top of the chute", cave::kChuteTopArea, false, false},
    {"the way out", cave::kCaveExitArea, true, false},
    {"where the mantis hides", cave::kRebaseArea + 2, false, true},
}};

/// The picture's middle, between the life bars and the subtitles.
struct Sample {
    std::vector<_sColor8> pixels;
};

Sample sample(const test::Screenshot& shot) {
    constexpr int kStep = 8;
    Sample middle;
    for (int y = shot.height() / 6; y < shot.height() * 5 / 6; y += kStep) {
        for (int x = 0; x < shot.width(); x += kStep) {
            middle.pixels.push_back(shot.at(x, y));
        }
    }
    return middle;
}

int median(std::vector<int> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

/// Most of the picture's middle is one flat surface of rock or sand, lit: a picture that fades to
/// black is not one.
bool isOneFlatSurface(const test::Screenshot& shot) {
    /// A lit surface's shading varies by less than this in a channel over the picture.
    constexpr int kShading = 12;
    /// Darker than this, the picture is fading out.
    constexpr int kDarkest = 70;
    constexpr double kMostOfIt = 0.75;
    const Sample middle = sample(shot);
    std::array<std::vector<int>, 3> channels;
    for (const _sColor8& pixel : middle.pixels) {
        channels[0].push_back(pixel.r);
        channels[1].push_back(pixel.g);
        channels[2].push_back(pixel.b);
    }
    const std::array<int, 3> typical = {median(channels[0]), median(channels[1]),
                                        median(channels[2])};
    if (*std::max_element(typical.begin(), typical.end()) < kDarkest) {
        return false;
    }
    const auto isTypical = [&typical](const _sColor8& pixel) {
        return std::abs(pixel.r - typical[0]) <= kShading &&
               std::abs(pixel.g - typical[1]) <= kShading &&
               std::abs(pixel.b - typical[2]) <= kShading;
    };
    const auto flat = std::count_if(middle.pixels.begin(), middle.pixels.end(), isTypical);
    return double(flat) > kMostOfIt * double(middle.pixels.size());
}

bool isGameView() {
    return &cameraManager()->current() == &cameraManager()->get(kCameraGame);
}

struct Seen {
    bool enemiesCame = false;
    float deepestLook = 0; ///< Degrees below the level, before anything came.
    int deepestLookFrame = -1;
    int pictures = 0;
    int flat = 0;
    int firstFlatFrame = -1;
    int enemyFrames = 0; ///< Enemies alive while the players can shoot, one for each frame.
    /// Of those, ahead of the eye but over the picture's top edge while it looks down deeper than
    /// its own look ahead and a little more. Flies that dive over the players' heads are there for
    /// a while whatever the view does, so long as the bot leaves them.
    int enemyFramesAboveLookingDown = 0;
    float deepestLookWithEnemyAbove = -90; ///< Degrees below the level.
    int deepestLookWithEnemyAboveFrame = -1;
};

bool anyEnemyAlive() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(),
                       [](const HVZEnemyBase* enemy) { return enemy && enemy->isAlive(); });
}

/// Ahead of the eye and within the picture's width, but over its top edge.
bool isOverThePicture(const HVZEnemyBase& enemy) {
    const _sVector3d seen = EnemyView::project(*enemy.getCenterPos());
    return enemy.drawEnabled && seen.z > held_view::kNearest && seen.x >= 0 &&
           seen.x < front::kScreenSize.x && seen.y < 0;
}

class CaveViews : public testing::TestWithParam<Game> {};

} // namespace

// Where the players stop on foot in the cave, the view stays on the way ahead and on what comes
// at them. Walkers nod down as they come to a stand, the more the faster they stop: stopped within
// a second at the sealed door and at the top of the chute, they looked down into the floor, and
// the view that turns to the chute stayed there for seconds; stopping out of the galleries, they
// looked down at the floor while the horseflies came over the top of the picture, beyond the
// sights; stopping as the mantis hides, they looked down into the sand at its lines, with nothing
// about to turn the view. No picture of those stretches is mostly one flat surface of rock or sand,
// but a glimpse as the view swings; while a horsefly of the way out is over the top of the picture
// the eye looks no deeper than a little under its own look ahead; and where the mantis hides it
// looks no deeper than that until its brood comes, where it looked a third of the way down to the
// players' feet.
TEST_P(CaveViews, TheViewStaysOnTheWayAheadWhereThePlayersStop) {
    /// A glimpse: a few pictures, a few frames apart.
    constexpr int kMostFlat = 3;
    /// Degrees below the level: the view's own look ahead, and less than a stand's nod more.
    constexpr float kDeepestLook = 20;
    cave_view::Played played(GetParam());
    ASSERT_TRUE(played.started());
    std::array<Seen, kStretches.size()> seen{};
    int frame = 0;
    for (; frame < kMostFrames && cave_view::areaIndex() <= int32_t(cave::kRebaseArea + 2);
         ++frame) {
        ASSERT_TRUE(played.play()) << "the game stopped at frame " << frame;
        const auto stretch = std::find_if(kStretches.begin(), kStretches.end(), [](auto& s) {
            return int32_t(s.area) == cave_view::areaIndex();
        });
        if (stretch == kStretches.end() || !isGameView() || !g_pVehicle ||
            g_pVehicle->getKind() != kRideWalk) {
            continue;
        }
        Seen& here = seen[size_t(stretch - kStretches.begin())];
        here.enemiesCame = here.enemiesCame || anyEnemyAlive();
        if (stretch->checksLevel && !here.enemiesCame &&
            cave_view::lookingDown() > here.deepestLook) {
            here.deepestLook = cave_view::lookingDown();
            here.deepestLookFrame = frame;
        }
        if (stretch->checksEnemies && !held_view::nobodyCanShoot(played.players)) {
            for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
                if (!enemy || !enemy->isAlive()) {
                    continue;
                }
                ++here.enemyFrames;
                if (isOverThePicture(*enemy)) {
                    const float down = cave_view::lookingDown();
                    here.enemyFramesAboveLookingDown += down > kDeepestLook ? 1 : 0;
                    if (down > here.deepestLookWithEnemyAbove) {
                        here.deepestLookWithEnemyAbove = down;
                        here.deepestLookWithEnemyAboveFrame = frame;
                    }
                }
            }
        }
        if (frame % kEvery != 0) {
            continue;
        }
        ++here.pictures;
        if (isOneFlatSurface(played.game.draw())) {
            here.firstFlatFrame = here.flat++ == 0 ? frame : here.firstFlatFrame;
        }
    }
    ASSERT_LT(frame, kMostFrames) << "the players never leave where the mantis hides";
    for (size_t i = 0; i < kStretches.size(); ++i) {
        const Stretch& stretch = kStretches[i];
        const Seen& here = seen[i];
        EXPECT_GT(here.pictures, 60) << stretch.name << ": hardly seen";
        EXPECT_LE(here.flat, kMostFlat)
            << stretch.name << ": pictures mostly of one flat surface, of " << here.pictures
            << ", the first at frame " << here.firstFlatFrame;
        if (stretch.checksLevel) {
            EXPECT_LT(here.deepestLook, kDeepestLook)
                << stretch.name << ": the eye looks down into the ground, the most at frame "
                << here.deepestLookFrame;
        }
        if (stretch.checksEnemies) {
            ASSERT_GT(here.enemyFrames, 0) << stretch.name << ": nothing comes";
            EXPECT_EQ(here.enemyFramesAboveLookingDown, 0)
                << stretch.name << ": enemy-frames over the top of the picture while the eye looks"
                << " down over " << kDeepestLook << " degrees, of " << here.enemyFrames
                << "; with one over the top it looked down as much as "
                << here.deepestLookWithEnemyAbove << " degrees, at frame "
                << here.deepestLookWithEnemyAboveFrame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, CaveViews,
                         testing::Values(Game{1, 1}, Game{2, 1}, Game{1, 2}, Game{2, 3}),
                         cave_view::nameOf);
