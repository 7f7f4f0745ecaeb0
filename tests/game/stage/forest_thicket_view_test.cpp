#include "game/core/front_draw.h"
#include "game/enemy/camera_module.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/enemy_view.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::Game;
using stage_play::kMostFrames;

/// The thicket after the crew's jeep is left behind, and the web where the ride stops.
constexpr int32_t kThicket = int32_t(forest::kJeepLeadsOn + 2);
constexpr int32_t kWeb = int32_t(forest::kWebArea);
/// The stretch is drawn every so many frames.
constexpr int kFramesBetweenShots = 4;
/// The way that the ride goes is where the eye has gone over the last so many frames, in which it
/// moves at least so far a frame while the ride drives on.
constexpr size_t kHeadingFrames = 6;
constexpr float kMoving = 0.5f;
/// A view turned more than 45 degrees off that way looks in among the trees beside the road.
constexpr float kAside = 0.70710678f;

/// The road's spiders are purple, striped with orange: their purple is bluer than it is green,
/// unlike the forest's leaves and trunks, its soil and the players' guns.
bool isSpiders(const _sColor8& c) {
    return c.b > c.g + 20 && c.r > c.g + 10;
}

/// How far round its middle a road spider's body and legs reach.
constexpr float kSpiderReach = 8;
/// Drawn in plain sight, a spider shows its colours in more of the square round its middle than
/// this, in per cent, even half faded, striped, low behind the undergrowth or half out of the
/// picture; one behind a trunk shows none.
constexpr int kSeenShare = 5;

/// A spider in the picture, where it is drawn and how large, and whether it draws the view round to
/// it: in range of the automatic camera, it asks the camera to look at it.
struct Followed {
    int32_t id;
    int x;
    int y;
    int half;
    bool drawsTheView;
};

/// The spiders in the picture, dead or alive, and not yet faded out of sight: those whose middle is
/// in it.
std::vector<Followed> spidersInPicture() {
    constexpr float kMostlyFaded = 0.5f;
    std::vector<Followed> followed;
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (!enemy || enemy->getKind() != kEnemySpider || !enemy->drawEnabled) {
            continue;
        }
        const HVZEnemyModules& modules = enemy->getModules();
        if (modules.life.getOpacity() < kMostlyFaded) {
            continue;
        }
        const _sVector3d seen = EnemyView::project(*enemy->getCenterPos());
        if (seen.z <= 2.5f || seen.z > modules.camera.range || seen.x < 0 ||
            seen.x >= front::kScreenSize.x || seen.y < 0 || seen.y >= front::kScreenSize.y) {
            continue;
        }
        const float half = EnemyView::projectLength(kSpiderReach, seen.z);
        followed.push_back({enemy->getID(), int(seen.x), int(seen.y), std::max(2, int(half)),
                            modules.camera.isOffered()});
    }
    return followed;
}

/// The thicket's wave comes at the ride as it enters, and is fought as the road bends away: the
/// spiders are struck down together this many frames later, wherever the bot's aim has left them,
/// each flung on away from the eye as a shot flings it.
constexpr int kWaveStruck = 80;

/// The spiders about, by their ids.
std::set<int32_t> spidersAbout() {
    std::set<int32_t> ids;
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy && enemy->getKind() == kEnemySpider) {
            ids.insert(enemy->getID());
        }
    }
    return ids;
}

/// Strikes down the spiders that have come since those `before`, and are still alive.
void strikeDownTheWave(const std::set<int32_t>& before) {
    const _sVector3d eye = cameraManager()->current().vEye;
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy && enemy->getKind() == kEnemySpider && enemy->isAlive() &&
            !before.contains(enemy->getID())) {
            HVZEnemyLifeModule& life = enemy->getModules().life;
            life.hitVector = (*enemy->getCenterPos() - eye).normalized(_sVector3d::unitNZ);
            life.life = 0;
        }
    }
}

class ForestThicket : public testing::TestWithParam<Game> {};

// Past the fork the crew's jeep is left behind and the road bends away through a thicket to the
// web. The thicket's spiders were fought where it bends, and those that died were flung on, away
// from the eye, off the outside of the bend in among the trees; the view, which watches a dead
// spider while it lies there, turned round after them as the ride drove past, until a trunk filled
// the picture while both players fired at a spider behind it. Wherever the view is turned to a
// spider off the road on the way to the web, the spider is drawn there for the players to see.
TEST_P(ForestThicket, TheSpidersThatTheViewTurnsToAreInSight) {
    const Game& played = GetParam();
    stage_play::Played road(kStage1, played);
    ASSERT_TRUE(road.start());
    ASSERT_TRUE(road.playTo(kThicket));

    std::deque<_sVector3d> eyes;
    bool came = false;
    const std::set<int32_t> before = spidersAbout();
    int spiderFrames = 0;
    int asideFrames = 0;
    int hiddenFrames = 0;
    int firstHidden = -1;
    int leastShare = 100;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= kWeb; ++frame) {
        const bool moving = g_pVehicle && g_pVehicle->getCourseSpeed() > 0;
        if (areaIndex() == kWeb && !moving) {
            break; // the ride stands at the web
        }
        // The players may have shot the whole wave down by then.
        if (frame <= kWaveStruck) {
            std::set<int32_t> about = spidersAbout();
            came = came || std::any_of(about.begin(), about.end(),
                                       [&](int32_t id) { return !before.contains(id); });
        }
        if (frame == kWaveStruck) {
            strikeDownTheWave(before);
        }
        ASSERT_TRUE(road.play());
        const acpCamera& camera = cameraManager()->current();
        eyes.push_back(camera.vEye);
        if (eyes.size() > kHeadingFrames) {
            eyes.pop_front();
        }
        if (frame % kFramesBetweenShots != 0) {
            continue;
        }
        std::vector<Followed> followed = spidersInPicture();
        spiderFrames += !followed.empty();
        std::erase_if(followed, [](const Followed& spider) { return !spider.drawsTheView; });
        if (followed.empty()) {
            continue;
        }
        const _sVector3d way = (eyes.back() - eyes.front()).horizontal();
        const _sVector3d look = camera.vDirection.horizontal();
        if (eyes.size() < kHeadingFrames || way.length() < kMoving * float(kHeadingFrames - 1) ||
            dot(way.normalized(), look.normalized()) > kAside) {
            continue; // the view looks along the road, or the ride is about to stand
        }
        ++asideFrames;
        const test::Screenshot shot = road.game.draw();
        const float scale = float(shot.width()) / front::kScreenSize.x;
        bool hidden = false;
        for (const Followed& spider : followed) {
            const int x = int(float(spider.x) * scale);
            const int y = int(float(spider.y) * scale);
            const int half = int(float(spider.half) * scale);
            const int left = std::max(0, x - half);
            const int top = std::max(0, y - half);
            const int right = std::min(shot.width(), x + half);
            const int bottom = std::min(shot.height(), y + half);
            const int area = std::max(1, (right - left) * (bottom - top));
            const int share = shot.countIn(left, top, right, bottom, isSpiders) * 100 / area;
            leastShare = std::min(leastShare, share);
            hidden = hidden || share <= kSeenShare;
        }
        if (hidden) {
            ++hiddenFrames;
            firstHidden = firstHidden < 0 ? frame : firstHidden;
        }
    }
    ASSERT_EQ(areaIndex(), kWeb) << "the ride did not stop at the web";
    ASSERT_TRUE(came) << "the thicket's wave did not come";
    ASSERT_GT(spiderFrames, 5) << "drawn frames with spiders in the picture";
    EXPECT_EQ(hiddenFrames, 0) << "of " << asideFrames << " drawn frames with the view turned off "
                               << "the road to a spider, those in which one was out of sight, from "
                               << "frame " << firstHidden << " of the thicket; the least of its "
                               << "colours shown round one, " << leastShare << "%";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ForestThicket, stage_play::kGames, stage_play::nameOf);

} // namespace
