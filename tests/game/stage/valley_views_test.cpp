#include "game/core/front_draw.h"
#include "game/core/game_state.h"
#include "game/enemy/aimode/enemy_sphere.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/shown_line.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

namespace {

using cave_view::areaIndex;
using cave_view::Game;

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kFramesBetweenShots = 4;
constexpr int32_t kValleyFloor = int32_t(cave::kValleyFloorArea);
constexpr int32_t kCliff = int32_t(cave::kCliffArea);
constexpr int32_t kRim = int32_t(cave::kCliffArea + 3);
constexpr int32_t kRebase = int32_t(cave::kRebaseArea);

/// The valley's sand in the sun: a warm yellow, far redder than it is blue. In the shade of its
/// sides it is paler and greyer, and not counted. Its grass is greener, its rock and the boulders
/// on it greyer, its sky blue.
bool isSand(const _sColor8& c) {
    constexpr int kFaintest = 120;
    constexpr int kRedderThanBlue = 40;
    constexpr int kGreenerThanBlue = 20;
    return c.r > kFaintest && c.r >= c.g && c.g > c.b + kGreenerThanBlue &&
           c.r > c.b + kRedderThanBlue;
}

/// The valley's sky: a light blue, far bluer than it is red.
bool isSky(const _sColor8& c) {
    constexpr int kFaintest = 150;
    constexpr int kBluerThanRed = 40;
    return c.b > kFaintest && c.b > c.r + kBluerThanRed && c.g > c.r;
}

/// The dragonflies' bodies: a deep red, far redder than they are green or blue. Nothing else about
/// the valley floor is so red.
bool isDragonfly(const _sColor8& c) {
    constexpr int kFaintest = 120;
    constexpr int kRedderThanGreen = 70;
    constexpr int kRedderThanBlue = 50;
    return c.r > kFaintest && c.r > c.g + kRedderThanGreen && c.r > c.b + kRedderThanBlue;
}

int shareOf(const test::Screenshot& shot, bool (*test)(const _sColor8&)) {
    return shot.countIn(0, 0, shot.width(), shot.height(), test) * 100 /
           (shot.width() * shot.height());
}

/// The share of sky, in per cent, of the picture beside the boulder. Coming down on the players,
/// the boulder hides much of the picture before their faces, and it is no land: looking up the
/// valley as it struck, the picture was 7 % sky, and 10 % of what the boulder left of it.
int skyBesideTheBoulder(const test::Screenshot& shot) {
    int left = 0, top = 0, right = 0, bottom = 0;
    float x = 0, y = 0, radius = 0;
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (!enemy || enemy->getKind() != kEnemySphere || !enemy->drawEnabled) {
            continue;
        }
        const _sVector3d seen = EnemyView::project(*enemy->getCenterPos());
        if (seen.z <= 0) {
            continue;
        }
        const float scale = float(shot.width()) / front::kScreenSize.x;
        x = seen.x * scale;
        y = seen.y * scale;
        radius = EnemyView::projectLength(TEnemySphere::kRadius, seen.z) * scale;
        left = std::clamp(int(x - radius), 0, shot.width());
        right = std::clamp(int(x + radius) + 1, 0, shot.width());
        top = std::clamp(int(y - radius), 0, shot.height());
        bottom = std::clamp(int(y + radius) + 1, 0, shot.height());
        break;
    }
    int hidden = 0;
    int hiddenSky = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const float dx = float(column) + 0.5f - x;
            const float dy = float(row) + 0.5f - y;
            if (dx * dx + dy * dy <= radius * radius) {
                ++hidden;
                hiddenSky += isSky(shot.at(column, row)) ? 1 : 0;
            }
        }
    }
    const int all = shot.width() * shot.height();
    const int sky = shot.countIn(0, 0, shot.width(), shot.height(), isSky);
    return hidden < all ? (sky - hiddenSky) * 100 / (all - hidden) : 0;
}

/// Something that comes at the players, other than the boulder, is alive in the picture: a bug
/// rolling up at them there stands before the valley's sides and the sky beyond them, and the
/// picture shows what they meet, however little sky lies about it. Leaping at them up the valley
/// as they stood for the boulder, one left 7 % of the picture sky.
bool aFoeOtherThanTheBoulderIsInView() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy && enemy->isAlive() && enemy->getKind() != kEnemySphere &&
               held_view::isInView(*enemy);
    });
}

/// A stretch of the way where the picture must show what the players meet: `opens` and `closes`
/// say, frame by frame, where it begins and where it has ended.
struct Stretch {
    const char* name;
    std::function<bool()> opens;
    std::function<bool()> closes;
    /// Over these shares of the picture, in per cent, it shows sand, or sky, and little else.
    int mostSand;
    int mostSky;
    /// Over so many degrees, the eye has turned away from the way that the players face.
    float mostAside;
    /// Under this share of sky beside the boulder, in per cent, it shows the land before the
    /// players' faces alone: asked only of pictures with nothing else that comes at them in it.
    int leastSky = 0;
    /// Over this share, in per cent, a dragonfly hovers before the players' faces.
    int mostDragonfly = 100;
    /// It opens only once this one has closed.
    const Stretch* after = nullptr;
    /// Pictures are taken from so many frames after it opens, while the view turns to it.
    int settleFrames = 0;
};

/// The players are held by a scene of the stage's direction.
bool held() {
    return g_GameStatus == kGameStatusHeld;
}

/// From the valley floor's first step, where the players stand for the boulder, through the talk
/// behind them, until the view over the valley: they look back up the valley along the boulder's
/// way, to its far sides and the sky, and go on doing so once it is down. Turned ahead and a little
/// down once it was gone, they looked 18 degrees down into the sand of the gully ahead, the
/// picture all but sand, until their nod was over. The rolling bug that leaps in from up the
/// valley drew the view a third of a turn from their way, onto the bare rock of the valley's side,
/// while it came on behind the picture; a boulder knocked off the land fell on under it, the view
/// 60 degrees down into the sand after it; one shot down took the view up into the sky after it;
/// one that had struck and bounced off, out of the fight until it had rolled far away, held the
/// view where it lay against the foot of the valley's side until the stand was over.
const Stretch kRockStand{.name = "the stand for the boulder",
                         .opens = [] { return areaIndex() == kValleyFloor; },
                         .closes = [] { return areaIndex() != kValleyFloor || held(); },
                         .mostSand = 50,
                         .mostSky = 60,
                         .mostAside = 180,
                         .leastSky = 8};
/// While the view over the valley holds the players, "Look at the size of this valley." and "And
/// something big lives in it.": it shows the valley's breadth, back up the valley to its far sides
/// and the sky, and no dragonfly at the players' faces. Looking ahead into the gully where the
/// floor narrows under the valley's side, it showed sand and the gully's walls and no sky; the
/// dragonflies that came while it played hovered unshot before the eyes, one of them over a third
/// of the picture.
const Stretch kValleyView{.name = "the view over the valley",
                          .opens = [] { return areaIndex() == kValleyFloor && held(); },
                          .closes = [] { return areaIndex() != kValleyFloor || !held(); },
                          .mostSand = 50,
                          .mostSky = 60,
                          .mostAside = 180,
                          .leastSky = 8,
                          .mostDragonfly = 10,
                          .after = &kRockStand};
/// From a moment after the players set off from the valley floor's last fight, once its view is
/// over, until they are told "We climb from here.": they walk up to the foot of the valley's side
/// and look up it to the rim and the sky above it. Looking a little down, as while they fought,
/// they saw the side's sand rise before them until it was the picture and nothing else; looking up
/// no further than on the walk across the floor, the same at its foot, with a strip of sky over
/// it. Much of the sand there lies in the side's shade, paler than `isSand` counts: the sky tells.
const Stretch kToTheSide{
    .name = "the walk to the valley's side",
    .opens = [] { return areaIndex() >= kValleyFloor && g_pVehicle->getCourseSpeed() > 0; },
    .closes =
        [] { return areaIndex() > kCliff || shown_line::showsLine(cave_view::kWeClimbFromHere); },
    .mostSand = 64,
    .mostSky = 100,
    .mostAside = 180,
    .leastSky = 9,
    .after = &kValleyView,
    .settleFrames = 10};
/// From the rim's first step to its fleas: the players walk out onto the rim and stand, looking
/// along the way across it, its far edge and the sky above it at the top of the picture; the
/// view turns aside after the fleas alone. Stopped within half a second, they nodded straight
/// down into the sand at their feet for a second, and the view came back up through the sky.
/// Walking on as soon as the top's last dragonfly was shot down over their heads, they came out
/// onto the rim looking up after it, into the sky.
const Stretch kRimStop{
    .name = "the stop on the rim",
    .opens = [] { return areaIndex() == kRim; },
    .closes = [] { return areaIndex() != kRim || gEnemyManager_getEnemyNumAll(kEnemyFlea) > 0; },
    .mostSand = 88,
    .mostSky = 50,
    .mostAside = 180};

struct Figures {
    int shots = 0;
    int mostSand = 0;
    int mostSandAt = -1;
    int mostSky = 0;
    int mostSkyAt = -1;
    int leastSky = 100;
    int leastSkyAt = -1;
    int mostDragonfly = 0;
    int mostDragonflyAt = -1;
    float mostAside = 0;
    int mostAsideAt = -1;
    int over = 0;
};

class ValleyViews : public testing::TestWithParam<Game> {};

// Over the valley's stretches where the players can only look or walk on, the picture shows what
// the line speaks of, or the way they stand or walk on, and not the sand at their feet or the empty
// sky. How the fights before each go is down to the game's luck and to how many play: a few games
// of one and of two.
TEST_P(ValleyViews, ShowWhatThePlayersMeet) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());
    test::RunningGame& game = cave.game;
    ASSERT_TRUE(game.playUntil([&] { return areaIndex() >= kValleyFloor; },
                               [&] { return cave.play(); }, kMostFrames));
    ASSERT_EQ(areaIndex(), kValleyFloor);

    const Stretch* stretches[] = {&kRockStand, &kValleyView, &kToTheSide, &kRimStop};
    Figures figures[std::size(stretches)];
    int openedAt[std::size(stretches)] = {-1, -1, -1, -1};
    bool closed[std::size(stretches)] = {false, false, false, false};
    const auto hasClosed = [&](const Stretch* stretch) {
        return closed[std::find(std::begin(stretches), std::end(stretches), stretch) -
                      std::begin(stretches)];
    };
    for (int frame = 0; frame < kMostFrames && areaIndex() < kRebase; ++frame) {
        ASSERT_TRUE(cave.play());
        for (size_t i = 0; i < std::size(stretches); ++i) {
            const Stretch& stretch = *stretches[i];
            if (closed[i]) {
                continue;
            }
            if (openedAt[i] < 0) {
                if ((stretch.after && !hasClosed(stretch.after)) || !stretch.opens()) {
                    continue;
                }
                openedAt[i] = frame;
            }
            if (stretch.closes()) {
                closed[i] = true;
                continue;
            }
            const int in = frame - openedAt[i];
            if (in < stretch.settleFrames || in % kFramesBetweenShots != 0) {
                continue;
            }
            const test::Screenshot shot = game.draw();
            Figures& seen = figures[i];
            const int sand = shareOf(shot, isSand);
            const int sky = shareOf(shot, isSky);
            const int skyBeside = skyBesideTheBoulder(shot);
            const bool showsWhatComes = aFoeOtherThanTheBoulderIsInView();
            const bool landAlone = skyBeside < stretch.leastSky && !showsWhatComes;
            const int dragonfly = shareOf(shot, isDragonfly);
            const float aside = cave_view::turnedAside();
            ++seen.shots;
            seen.over += sand > stretch.mostSand || sky > stretch.mostSky || landAlone ||
                                 aside > stretch.mostAside || dragonfly > stretch.mostDragonfly
                             ? 1
                             : 0;
            if (aside > seen.mostAside) {
                seen.mostAside = aside;
                seen.mostAsideAt = in;
            }
            if (sand > seen.mostSand) {
                seen.mostSand = sand;
                seen.mostSandAt = in;
            }
            if (sky > seen.mostSky) {
                seen.mostSky = sky;
                seen.mostSkyAt = in;
            }
            if (dragonfly > seen.mostDragonfly) {
                seen.mostDragonfly = dragonfly;
                seen.mostDragonflyAt = in;
            }
            if (!showsWhatComes && skyBeside < seen.leastSky) {
                seen.leastSky = skyBeside;
                seen.leastSkyAt = in;
            }
        }
    }
    for (size_t i = 0; i < std::size(stretches); ++i) {
        const Stretch& stretch = *stretches[i];
        const Figures& seen = figures[i];
        ASSERT_GT(seen.shots, 0) << stretch.name << " never came";
        EXPECT_EQ(seen.over, 0) << stretch.name << ": " << seen.over << " of " << seen.shots
                                << " pictures are sand or sky or look away; the most sand "
                                << seen.mostSand << "% " << seen.mostSandAt
                                << " frames in, the most sky " << seen.mostSky << "% "
                                << seen.mostSkyAt << " frames in, the least sky " << seen.leastSky
                                << "% " << seen.leastSkyAt << " frames in, the most dragonfly "
                                << seen.mostDragonfly << "% " << seen.mostDragonflyAt
                                << " frames in, turned aside at most " << seen.mostAside
                                << " degrees " << seen.mostAsideAt << " frames in";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ValleyViews,
                         testing::Values(Game{1, 1}, Game{2, 1}, Game{1, 2}, Game{2, 2}, Game{1, 3},
                                         Game{2, 3}),
                         cave_view::nameOf);

} // namespace
