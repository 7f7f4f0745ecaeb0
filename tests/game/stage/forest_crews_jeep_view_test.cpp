#include "game/core/front_draw.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/object/ally/vehicle_ally.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "tests/game/stage/forest_scenery.h"
#include "tests/game/stage/stage_play.h"
#include "tools/playtest/targets.h"

#include <algorithm>
#include <array>
#include <functional>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::Game;
using stage_play::kMostFrames;

/// From where the crew's jeep sets off behind the ride to the end of the area in which it draws up
/// beside it for the crew's talk.
constexpr int32_t kJeepSetsOff = int32_t(forest::kJeepComesUp);
constexpr int32_t kCrewsTalk = int32_t(forest::kJeepComesUp + 2);

/// How far round its middle a road spider's body and legs reach.
constexpr float kSpiderReach = 8;

/// The picture in cells, each of which a thing covers if its outline on the picture does.
class Cover {
public:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;

    /// Covers the outline on the picture of the points. A box that reaches behind the eye's plane
    /// stands beside the eye, or has the eye in it, and is left out: nearness tells the latter.
    void outline(const std::array<_sVector3d, 8>& points) {
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const _sVector3d& point : points) {
            const _sVector3d seen = EnemyView::project(point);
            if (seen.z <= 0) {
                return;
            }
            left = std::min(left, seen.x);
            right = std::max(right, seen.x);
            top = std::min(top, seen.y);
            bottom = std::max(bottom, seen.y);
        }
        mark(left, top, right, bottom);
    }

    /// Covers a square of the picture about a middle.
    void square(float x, float y, float half) { mark(x - half, y - half, x + half, y + half); }

    /// Whether the cell under a point of the picture is covered.
    bool covers(const _sVector2d& point) const {
        const int column = int(point.x / (front::kScreenSize.x / kColumns));
        const int row = int(point.y / (front::kScreenSize.y / kRows));
        return column >= 0 && column < kColumns && row >= 0 && row < kRows &&
               cells_[row * kColumns + column];
    }

    /// The share of the picture covered.
    double share() const {
        return double(std::count(cells_.begin(), cells_.end(), true)) / (kColumns * kRows);
    }

private:
    void mark(float left, float top, float right, float bottom) {
        const float width = front::kScreenSize.x / kColumns;
        const float height = front::kScreenSize.y / kRows;
        for (int row = std::max(0, int(top / height));
             row < std::min(kRows, int(bottom / height) + 1); ++row) {
            for (int column = std::max(0, int(left / width));
                 column < std::min(kColumns, int(right / width) + 1); ++column) {
                cells_[row * kColumns + column] = true;
            }
        }
    }

    std::array<bool, kColumns * kRows> cells_{};
};

/// What the crew's jeep covers of the picture: the outlines of its models' boxes, the crew aboard
/// left out.
Cover coverOfTheCrewsJeep(const TVehicleAlly& jeep) {
    Cover cover;
    forest_scenery::forEachModelBox(
        jeep.tree, [&](const std::array<_sVector3d, 8>& corners) { cover.outline(corners); });
    return cover;
}

double shareOfTheCrewsJeep(const TVehicleAlly& jeep) {
    return coverOfTheCrewsJeep(jeep).share();
}

/// Whether the sight of some player in play lies on the jeep.
bool aSightOn(const Cover& jeep, int32_t players) {
    for (int32_t side = 0; side < players; ++side) {
        const acpPlayer* player = *PlayerAddr[side];
        if (player && player->isInPlay() && player->isSightOn() &&
            jeep.covers(player->getSightPos())) {
            return true;
        }
    }
    return false;
}

/// Whether the players have anything in view to shoot at.
bool somethingToShoot() {
    return !playtest::targetsInView(false).empty();
}

/// What the spiders about do to the picture: the share that they cover, and how near the eye the
/// nearest of their middles is.
struct Spiders {
    double share = 0;
    float nearest = 1e9f;
};

Spiders spidersInView() {
    const _sVector3d eye = cameraManager()->current().vEye;
    Spiders spiders;
    Cover cover;
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (!enemy || enemy->getKind() != kEnemySpider || !enemy->drawEnabled) {
            continue;
        }
        spiders.nearest = std::min(spiders.nearest, (*enemy->getCenterPos() - eye).length());
        const _sVector3d seen = EnemyView::project(*enemy->getCenterPos());
        if (seen.z > 0) {
            cover.square(seen.x, seen.y, EnemyView::projectLength(kSpiderReach, seen.z));
        }
    }
    spiders.share = cover.share();
    return spiders;
}

/// The worst that a figure came to over the frames, and the frame in which it did.
template <typename Worse>
struct Worst {
    double value;
    int frame = -1;

    void take(double seen, int at) {
        if (Worse{}(seen, value)) {
            value = seen;
            frame = at;
        }
    }
};

class ForestCrewsJeep : public testing::TestWithParam<Game> {};

// The crew's jeep sets off behind the ride, which cruises on, and the view turns round to it. It
// kept in the ride's tail until the ride slowed for the crew's talk, and then caught up across it,
// by the guns, among the spiders that the cruising ride had passed and that had followed it and
// caught up as it slowed, until the picture was one spider's body. The jeep draws out to the side
// while it is still behind and comes up beside the ride, and the spiders come where the ride slows,
// ahead of it, and are fought there.
TEST_P(ForestCrewsJeep, TheJeepComesUpBesideAtADistance) {
    /// Beside the ride the outline of the jeep covers at most seven tenths of the picture, as the
    /// view turns to it; caught up across the ride's tail it came by the eye and covered all of it.
    constexpr double kMostJeep = 0.85;
    /// Fought ahead, the spiders' outlines cover at most a sixth of the picture and their middles
    /// stay over 20 from the eye; come up from behind they covered up to two fifths of it and came
    /// within 12 to 19 of the eye, their bodies and legs round it.
    constexpr double kMostSpiders = 0.3;
    constexpr float kNearestSpider = 2 * kSpiderReach;
    const Game& played = GetParam();
    stage_play::Played road(kStage1, played);
    ASSERT_TRUE(road.start());
    ASSERT_TRUE(road.playTo(kJeepSetsOff));

    int frames = 0;
    Worst<std::greater<>> mostJeep{0};
    Worst<std::greater<>> mostSpiders{0};
    Worst<std::less<>> nearestSpider{1e9};
    for (int frame = 0; frame < kMostFrames && areaIndex() <= kCrewsTalk; ++frame) {
        ASSERT_TRUE(road.play());
        const TVehicleAlly* jeep = TVehicleAlly::m_pVehicleAlly;
        if (!jeep || &cameraManager()->current() != &cameraManager()->get(kCameraGame)) {
            continue;
        }
        ++frames;
        mostJeep.take(shareOfTheCrewsJeep(*jeep), frame);
        const Spiders spiders = spidersInView();
        mostSpiders.take(spiders.share, frame);
        nearestSpider.take(spiders.nearest, frame);
    }
    ASSERT_GT(areaIndex(), kCrewsTalk) << "the ride did not pass the crew's talk";
    ASSERT_GT(frames, 10 * 60) << "frames with the crew's jeep about";
    EXPECT_LT(mostJeep.value, kMostJeep)
        << "most of the picture under the jeep, at frame " << mostJeep.frame;
    EXPECT_LT(mostSpiders.value, kMostSpiders)
        << "most of the picture under spiders, at frame " << mostSpiders.frame;
    EXPECT_GT(nearestSpider.value, kNearestSpider)
        << "nearest that a spider came to the eye, at frame " << nearestSpider.frame;
}

// Beside the ride, through the crew's talk, the jeep runs short of its place ahead, and alone the
// view took it into the middle of the picture: its back, roll bar and crates filled the lower half
// by the guns for twenty seconds on end, and the spiders and flies were fought over it, the sights
// on it. The view keeps to the road ahead and takes the jeep in at its side only where both fit.
// With nothing to shoot a sight roams the whole picture, the jeep's part of it too, and says
// nothing of where the fight is: only the frames with something to shoot are counted.
TEST_P(ForestCrewsJeep, TheViewKeepsToTheRoadBesideTheJeep) {
    /// A third of the picture under the jeep is the most that it covers at the side of the view.
    constexpr double kLarge = 0.3;
    /// Frames with the jeep that large, from the first talk to the end of the fork: 74 to 255 as
    /// the view keeps to the road, and 802 to 1,095 as it turned to the jeep.
    constexpr int kMostFramesLarge = 500;
    /// Of the frames with something to shoot, the share with a sight on the jeep: 0 to 0.07 as the
    /// view keeps to the road, 0.11 in a game whose horseflies were fought over the jeep as it
    /// stood in the lower middle of the picture at the fork, and 0.16 to 0.53 as the view turned to
    /// the jeep.
    constexpr double kMostShareSightOn = 0.1;
    const Game& played = GetParam();
    stage_play::Played road(kStage1, played);
    ASSERT_TRUE(road.start());
    ASSERT_TRUE(road.playTo(kJeepSetsOff + 1));

    int frames = 0;
    int large = 0;
    int fighting = 0;
    int sightOn = 0;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= int32_t(forest::kJeepLeadsOn);
         ++frame) {
        ASSERT_TRUE(road.play());
        const TVehicleAlly* jeep = TVehicleAlly::m_pVehicleAlly;
        if (!jeep || &cameraManager()->current() != &cameraManager()->get(kCameraGame)) {
            continue;
        }
        ++frames;
        const Cover cover = coverOfTheCrewsJeep(*jeep);
        large += cover.share() > kLarge;
        if (somethingToShoot()) {
            ++fighting;
            sightOn += aSightOn(cover, played.players);
        }
    }
    ASSERT_GT(areaIndex(), int32_t(forest::kJeepLeadsOn)) << "the ride did not pass the fork";
    ASSERT_GT(frames, 15 * 60) << "frames with the crew's jeep about";
    ASSERT_GT(fighting, 2 * 60) << "frames with something to shoot";
    EXPECT_LE(large, kMostFramesLarge) << "frames with the jeep over a third of the picture";
    EXPECT_LE(sightOn, kMostShareSightOn * fighting)
        << "frames with a sight on the jeep, of " << fighting << " with something to shoot";
}

// The ride pulls up at the fork and stands for the warning and the arrows. Held beside it, the
// crew's jeep came up level with its place ahead as the ride stopped and slid down the verge
// towards the road, and stood by the guns, its back, roll bar and crates over the lower middle of
// the picture, for as long as the ride stood, in every game, and the flies were fought over it.
// It leads on down the road as the ride pulls up, and waits at the fork.
TEST_P(ForestCrewsJeep, TheJeepLeadsOnAsTheRideStandsAtTheFork) {
    /// Standing by the guns the jeep covered at most 0.26 to 0.44 of the picture, by the game; led
    /// on, at most 0.08, as it passes ahead down the road while the ride comes to a stand.
    constexpr double kMostJeep = 0.15;
    const Game& played = GetParam();
    stage_play::Played road(kStage1, played);
    ASSERT_TRUE(road.start());
    ASSERT_TRUE(road.playTo(forest::kJeepLeadsOn));

    int standing = 0;
    bool stood = false;
    Worst<std::greater<>> mostJeep{0};
    for (int frame = 0; frame < kMostFrames && areaIndex() == int32_t(forest::kJeepLeadsOn) &&
                        !(stood && g_pVehicle->getGroundSpeed() > 0);
         ++frame) {
        ASSERT_TRUE(road.play());
        if (g_pVehicle->getGroundSpeed() > 0) {
            continue;
        }
        stood = true;
        const TVehicleAlly* jeep = TVehicleAlly::m_pVehicleAlly;
        if (!jeep || &cameraManager()->current() != &cameraManager()->get(kCameraGame)) {
            continue;
        }
        ++standing;
        mostJeep.take(shareOfTheCrewsJeep(*jeep), frame);
    }
    ASSERT_TRUE(stood) << "the ride did not stand at the fork";
    ASSERT_GT(standing, 2 * 60) << "frames of the stand in the game's view";
    EXPECT_LT(mostJeep.value, kMostJeep)
        << "most of the picture under the jeep as the ride stood, at frame " << mostJeep.frame;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ForestCrewsJeep, stage_play::kGames, stage_play::nameOf);

} // namespace
