#include "game/core/stage_number.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/score/effect_bridge.h"
#include "game/score/effect_slot.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/core/picture_looks.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using stage_play::Game;

constexpr int32_t kLair = int32_t(park::kPlantsLairArea);
/// The fight is watched while one of the plant's arms or flowers is so near the eye: it reaches
/// out at the players with its sights on it.
constexpr float kNear = 40;

/// The juice that a shot or a break knocks out of the plant is lime: light, and yellower than the
/// leaves and stalks of the night about it, which are darker or bluer.
bool isLime(_sColor8 pixel) {
    constexpr int kLeast = 110;
    return pixel.g > kLeast && pixel.r < pixel.g && pixel.r * 10 > pixel.g * 6 &&
           pixel.b * 10 < pixel.g * 6;
}

/// Below the players' gauges and the plant's, of which the first player's is lime too.
float limeShare(const test::Screenshot& shot) {
    const int top = shot.height() / 5;
    const int lime = shot.countIn(0, top, shot.width(), shot.height(), isLime);
    return float(lime) / float(shot.width() * (shot.height() - top));
}

bool plantPartNear() {
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy && enemy->getKind() >= kEnemyPlantArmA &&
            enemy->getKind() <= kEnemyPlantFlowerS &&
            distance(*enemy->getCenterPos(), gEnemyManager_getCamPos()) < kNear) {
            return true;
        }
    }
    return false;
}

/// The slots of the hits on sights and the breaks of them, of the kind that lands near the eye,
/// that are drawn.
std::bitset<hvzFandrell::kSlotCount> sightBursts() {
    const int32_t hit = hvzFandrell::getDataNo("ny_hit_bigspidern01.fdr");
    const int32_t broken = hvzFandrell::getDataNo("ny_dead_bigspidern01.fdr");
    std::bitset<hvzFandrell::kSlotCount> shown;
    for (int32_t slot = 0; slot < hvzFandrell::kSlotCount; ++slot) {
        const SEffectSlot* effect = g_pFandrell->slotAt(slot);
        shown[size_t(slot)] = effect->state == SEffectSlot::kLive &&
                              (effect->dataNo == hit || effect->dataNo == broken);
    }
    return shown;
}

/// Past this share of the picture, the players hardly see the plant or their sights for juice.
constexpr float kMostCovered = 0.3f;
/// The hits and the breaks show all the same: in the frames after one bursts, the square about
/// where it burst holds this much more juice at the most, on the mean, than in the frame before.
/// Over the whole picture the flashes of the guns, as yellow and fired with every hit, would count
/// as much; even the square gains about half as much without any juice, from the yellow of the
/// sights and of the flashes about them.
constexpr float kHitsSeen = 0.08f;
/// The frames after a burst in which it is looked for, while its drops fly out.
constexpr int kBurstFrames = 8;
/// Half the side of that square, in widths of the picture.
constexpr float kAboutTheBurst = 1.0f / 16;

/// The share of the square about a point of the picture that is lime.
float limeShareAbout(const test::Screenshot& shot, const _sVector3d& at) {
    const int half = int(kAboutTheBurst * float(shot.width()));
    const int left = std::clamp(int(at.x) - half, 0, shot.width());
    const int right = std::clamp(int(at.x) + half, 0, shot.width());
    const int top = std::clamp(int(at.y) - half, 0, shot.height());
    const int bottom = std::clamp(int(at.y) + half, 0, shot.height());
    const int area = (right - left) * (bottom - top);
    return area > 0 ? float(shot.countIn(left, top, right, bottom, isLime)) / float(area) : 0;
}

class ParkPlantVeil : public testing::TestWithParam<Game> {};

// The plant's arms and flowers reach out at the players with sights on them, and the hits on those
// sights and their breaks burst where the sights are, ten to fifty from the eye. Drawn as large as
// the sight hits on a boss far off are, the juice of every hit covered half the picture for a
// second at a time, and both players kept hitting. The pictures of the frames in which a part of
// the plant is near tell how much of them the juice covers; and each hit or break must still be
// seen, as the juice that it adds about where it burst over the frame before it.
TEST_P(ParkPlantVeil, HitsOnThePlantsSightsLeaveTheViewOpen) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kLair)) << "the players never came to the plant";

    int nearFrames = 0;
    float mostCovered = 0;
    int mostCoveredAt = -1;
    // Each burst that starts in a watched frame after a watched frame: where it is in the picture,
    // the juice about there in the frame before it, and the most in the frames after.
    struct Burst {
        int frame;
        _sVector3d at;
        float before;
        float most;
    };
    std::vector<Burst> bursts;
    std::bitset<hvzFandrell::kSlotCount> shownBefore;
    std::optional<test::Screenshot> shotBefore;
    for (int frame = 0; frame < stage_play::kMostFrames && park.play(); ++frame) {
        if (!plantPartNear()) {
            shotBefore.reset();
            continue;
        }
        ++nearFrames;
        const test::Screenshot shot = park.game.draw();
        const float covered = limeShare(shot);
        const std::bitset<hvzFandrell::kSlotCount> shown = sightBursts();
        for (int32_t slot = 0; slot < hvzFandrell::kSlotCount; ++slot) {
            if (shown[size_t(slot)] && !shownBefore[size_t(slot)] && shotBefore) {
                const _sVector3d at = EnemyView::project(g_pFandrell->slotAt(slot)->pos);
                bursts.push_back({frame, at, limeShareAbout(*shotBefore, at), 0});
            }
        }
        for (Burst& burst : bursts) {
            if (frame - burst.frame < kBurstFrames) {
                burst.most = std::max(burst.most, limeShareAbout(shot, burst.at));
            }
        }
        shownBefore = shown;
        shotBefore = shot;
        if (covered > mostCovered) {
            mostCovered = covered;
            mostCoveredAt = frame;
            test::keepScreenshot(
                shot, ("park_plant_veil_" + stage_play::nameOf({GetParam(), 0})).c_str());
        }
    }
    float added = 0;
    for (const Burst& burst : bursts) {
        added += burst.most - burst.before;
    }
    ASSERT_GT(nearFrames, 60) << "a part of the plant was near the eye for only " << nearFrames
                              << " frames";
    ASSERT_GT(bursts.size(), 20) << "only " << bursts.size()
                                 << " hits or breaks burst on the plant's sights near the eye";
    EXPECT_GT(added / float(bursts.size()), kHitsSeen)
        << "the " << bursts.size() << " hits and breaks on the plant's sights near the eye added "
        << added / float(bursts.size()) << " of the square about them in juice, on the mean";
    EXPECT_LT(mostCovered, kMostCovered)
        << "the juice covered " << mostCovered << " of the picture, at frame " << mostCoveredAt
        << " of the plant's fight; a part of it was near for " << nearFrames << " frames";
}

// Both players shoot at the sights, as the fault was seen.
INSTANTIATE_TEST_SUITE_P(AtThePlant, ParkPlantVeil,
                         testing::Values(Game{2, 1}, Game{2, 2}, Game{2, 3}), stage_play::nameOf);

} // namespace
