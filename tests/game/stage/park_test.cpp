#include "content/data/stage5/park_layout.h"
#include "game/core/console.h"
#include "game/core/front_draw.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/action_sequence.h"
#include "game/direction/items/timed_items.h"
#include "game/enemy/enemy_view.h"
#include "game/player/auto_player.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/shown_line.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

namespace {

using shown_line::showsLine;

using testing::IsEmpty;

/// The players' feet, and the elephant's, keep to the way; the elephant's stride rocks it.
constexpr float kMostHeightOffCourse = 8;
constexpr int kMostFrames = 9 * 60 * 60;
/// How far the night's grading moves the pad's glowing lights from their own colour.
constexpr int kLightTolerance = 48;
/// Where the players look up at it, each of the pad's twelve lights covers some 18 pixels. A pad
/// that is seen has nine of them or more, of 12 pixels at least, in the middle of the picture,
/// where a glimpse has one or two at its edge.
constexpr int kSeenPadPixels = 9 * 12;
/// Told to hurry, the elephant wades half as fast again at least before the line is gone.
constexpr float kQuickens = 1.5f;
/// The tower's stone, lit by the evening and hazed by the distance, is grey and a little warm: its
/// channels lie this close together, between these.
constexpr int kStoneGreyness = 24;
constexpr int kStoneDarkest = 70;
constexpr int kStoneLightest = 215;
/// The tower is looked at from its upper floors, which rise over the trees by the way, and on
/// either side of the shoot that climbs the middle of its face.
constexpr float kTowerLowestLook = 120;
constexpr float kTowerLookStep = 10;
/// Of the points so looked at, those of stone in the picture where the tower is seen: a third of
/// them. A glimpse of it at the edge of the picture, or through the trees, shows fewer.
constexpr int kSeenTowerPoints = 24;
/// How long the line that names the tower has been on the screen at the two looks, in frames.
constexpr int kTowerLooks[] = {50, 110};

/// Plays the park with one player, whom the game's own demonstration player steers.
class Park : public testing::Test {
protected:
    Park() : game({.launch = {.firstStage = kStage5, .singleStage = true}}) {}

    void SetUp() override {
        ASSERT_TRUE(game.started);
        g_dbgConsole.clear();
        ASSERT_TRUE(game.startGame(1));
    }

    /// One frame, with the player aiming and firing as the demonstration does.
    bool play() { return steered.play(); }

    test::RunningGame game;
    test::SteeredPlayer steered{game};
};

// On foot through the village, on the elephant from its house along the river, past the move
// back to the origin and on foot again before the plant: the ride keeps to the land and never
// sinks into it or into the river, it passes every area in its order, and the plant's fall ends
// the stage where the way does. Nothing hurts the player while the stage holds them in its view
// and they cannot shoot back, but for the prompts that they fail.
TEST_F(Park, ThePlayersGoTheWholeWayOnTheLandToThePlantThatEndsTheStage) {
    std::vector<std::string> visited;
    std::set<RideKind> rides;
    float worstHeight = 0;
    std::string worstArea;
    std::vector<std::string> hurtWhileHeld;
    float life = 0;
    const auto isOver = [] { return g_Progress.phase != GamePhase::Stage; };
    for (int frame = 0; frame < kMostFrames && !isOver(); ++frame) {
        ASSERT_TRUE(play());
        if (!g_pStageManager || !g_pVehicle || g_pVehicle->getKind() == kRideNone) {
            continue;
        }
        const std::string area = g_pStageManager->getCurrentArea()->partName;
        if (visited.empty() || visited.back() != area) {
            visited.push_back(area);
        }
        rides.insert(g_pVehicle->getKind());
        if (const acpPlayer* player = playerOf(0)) {
            const bool isPrompting = g_pActionSequence && !g_pActionSequence->ready;
            if (player->getStatus() == kPlayerHeld && !isPrompting && player->getLife() < life) {
                hurtWhileHeld.push_back(area);
            }
            life = player->getLife();
        }
        _sVector3d onCourse, heading;
        g_pVehicle->getSplinePos(g_pVehicle->getFrame(), &onCourse, &heading);
        const float height = std::abs(g_pVehicle->getPos().y - onCourse.y);
        if (height > worstHeight) {
            worstHeight = height;
            worstArea = area;
        }
    }
    EXPECT_THAT(hurtWhileHeld, IsEmpty());
    ASSERT_TRUE(isOver()) << "the ride is in " << visited.back();
    EXPECT_EQ(g_Progress.phase, GamePhase::StageResult);
    EXPECT_EQ(visited, std::vector<std::string>(park::kParts.begin(), park::kParts.end()));
    EXPECT_EQ(rides, (std::set<RideKind>{kRideWalk, kRideElephant}));
    EXPECT_LT(worstHeight, kMostHeightOffCourse) << "in " << worstArea;
    EXPECT_THAT(g_dbgConsole.getErrors(), IsEmpty());
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), IsEmpty());
    EXPECT_THAT(g_dbgConsole.getLateFiles(), IsEmpty());
}

// The view of the river ahead ends by telling the players to hurry: the elephant, which has waded
// carefully down to the river until then, quickens while they are told.
TEST_F(Park, TheElephantQuickensWhenThePlayersAreToldToHurry) {
    constexpr int32_t kHurry = 366;
    float whenTold = -1;
    float fastest = 0;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        ASSERT_TRUE(play());
        if (!showsLine(kHurry)) {
            if (whenTold >= 0) {
                break;
            }
            continue;
        }
        ASSERT_TRUE(g_pVehicle);
        ASSERT_EQ(g_pVehicle->getKind(), kRideElephant);
        const float speed = g_pVehicle->getCourseSpeed();
        whenTold = whenTold < 0 ? speed : whenTold;
        fastest = std::max(fastest, speed);
    }
    ASSERT_GT(whenTold, 0) << "the players are never told to hurry, or told while at rest";
    EXPECT_GE(fastest, kQuickens * whenTold);
}

/// How many of the points up the tower's face are in the picture and drawn in its stone.
int towerPointsSeen(const test::Screenshot& picture) {
    const AreaSlot* lair = nullptr;
    for (int32_t ahead = 0; ahead < HVZStageManager::kRingSize / 2; ++ahead) {
        const AreaSlot* slot = g_pStageManager->getStageAreaDataPtr(ahead);
        if (slot->area && slot->area->index == int32_t(park::kPlantsLairArea)) {
            lair = slot;
        }
    }
    if (!lair) {
        return 0;
    }
    const auto isStone = [](_sColor8 pixel) {
        const int most = std::max({pixel.r, pixel.g, pixel.b});
        const int least = std::min({pixel.r, pixel.g, pixel.b});
        return most - least <= kStoneGreyness && least >= kStoneDarkest && most <= kStoneLightest;
    };
    int seen = 0;
    for (float height = kTowerLowestLook; height < park::kTowerHeight; height += kTowerLookStep) {
        for (const float side : {-park::kTowerWidth / 4, park::kTowerWidth / 4}) {
            const _sVector3d point = park::kTowerFoot + _sVector3d(side, height, 0);
            const _sVector3d at = EnemyView::project(lair->offsetMatrix.transformPoint(point));
            const int x = int(at.x * float(picture.width()) / front::kScreenSize.x);
            const int y = int(at.y * float(picture.height()) / front::kScreenSize.y);
            if (at.z > 0 && x >= 0 && x < picture.width() && y >= 0 && y < picture.height() &&
                isStone(picture.at(x, y))) {
                ++seen;
            }
        }
    }
    return seen;
}

// As the players are told to look at the tower, it is in the picture, rising over the trees: its
// stone shows where its upper floors are drawn, while the line is read and as it ends.
TEST_F(Park, TheTowerIsInThePictureWhenThePlayersAreToldToLookAtIt) {
    constexpr int32_t kLookAtThatTower = 359;
    int shownFor = 0;
    for (const int look : kTowerLooks) {
        for (int frame = 0; frame < kMostFrames && shownFor < look; ++frame) {
            ASSERT_TRUE(play());
            shownFor += showsLine(kLookAtThatTower) ? 1 : 0;
        }
        ASSERT_EQ(shownFor, look) << "the line is gone";
        EXPECT_GE(towerPointsSeen(game.draw()), kSeenTowerPoints) << "after " << look << " frames";
    }
}

// Where the players stop before the plant, they look up as far as the view turns, and the line
// that points them to the heliport is said: the heliport's pad, with its lights, is in the picture.
TEST_F(Park, TheHeliportIsInThePictureWhenThePlayersAreToldToLookUpAtIt) {
    constexpr int32_t kUpThereTheHeliport = 252;
    bool shown = false;
    for (int frame = 0; frame < kMostFrames && !shown; ++frame) {
        ASSERT_TRUE(play());
        shown = showsLine(kUpThereTheHeliport);
    }
    ASSERT_TRUE(shown);
    const test::Screenshot picture = game.draw();
    const auto isPadLight = [](_sColor8 pixel) {
        const _sColor8 light = park::kPadLight;
        return std::abs(pixel.r - light.r) <= kLightTolerance &&
               std::abs(pixel.g - light.g) <= kLightTolerance &&
               std::abs(pixel.b - light.b) <= kLightTolerance;
    };
    const int w = picture.width();
    const int h = picture.height();
    EXPECT_GE(picture.countIn(w / 4, h / 6, w * 3 / 4, h * 5 / 6, isPadLight), kSeenPadPixels);
}

} // namespace
