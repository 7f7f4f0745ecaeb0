#include "content/kit/palette.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::kMostFrames;

constexpr int kFramesBetweenShots = 5;
/// Beyond the pool the frogs, the water bugs and the fleas come along the river's reaches; then
/// the ruin, where the view holds the players and is shown the tower, and the plant's lair.
constexpr int32_t kFirstReach = int32_t(park::kFishPool + 1);
constexpr int32_t kRuin = int32_t(park::kFirstRuin);
constexpr int32_t kLair = int32_t(park::kPlantsLairArea);

/// The guide's long black hair as it is lit, which is what the players see of her from behind:
/// nearly black, and bluer than anything else of the park in the evening's light.
bool isHair(const _sColor8& c) {
    constexpr int kLit = 30;
    const int ink = std::max({int(kit::kInk.r), int(kit::kInk.g), int(kit::kInk.b)});
    const int most = std::max({int(c.r), int(c.g), int(c.b)});
    return most <= ink + kLit && c.b >= c.r + 4 && c.b >= c.g + 8;
}

/// The share of the middle of the picture's lower half that is her hair, in per cent: there the
/// players aim at what comes at them along the way, between their guns, and below the scores.
int hairIn(const test::Screenshot& shot) {
    const int width = shot.width() / 2;
    const int height = shot.height() / 2;
    return shot.countIn(width / 2, height, width / 2 + width, 2 * height, isHair) * 100 /
           (width * height);
}

/// The share of the picture's bottom quarter, from side to side, that is her hair, in per cent.
int hairAtTheBottom(const test::Screenshot& shot) {
    const int top = shot.height() * 3 / 4;
    return shot.countIn(0, top, shot.width(), shot.height(), isHair) * 100 /
           (shot.width() * (shot.height() - top));
}

/// Riding on the elephant's neck, seen from its back, her head and hair take a tenth of the middle
/// of the lower half. Of anything else in the park no more than a few hundredths there are of that
/// colour.
constexpr int kGuideInView = 5;
/// Sitting just ahead of the players' eyes, the back of her head filled a fifth of the bottom
/// quarter of the picture, a close blur of hair and sleeve; seen from the elephant's back she is a
/// person on its neck, and her hair takes less than a tenth of it. Before she climbs on, the guns
/// and the shade take a few hundredths.
constexpr int kMostHairAtTheBottom = 12;
/// Behind her on the elephant's back, her hair takes no less than three hundredths of the middle of
/// the lower half, to the last picture before the heliport's scene; once she had gone, none.
constexpr int kGuideStillThere = 1;

/// The most of her that one picture showed in a stretch, and where.
struct Most {
    int share = 0;
    int frame = -1;
    int32_t area = -1;

    void look(int hair, int at) {
        if (hair > share) {
            share = hair;
            frame = at;
            area = areaIndex();
        }
    }
};

class ParkGuide : public testing::TestWithParam<stage_play::Game> {};

// The guide climbs onto the elephant's neck and holds on there. Where she sits, the players see
// the back of her head and her long hair in the bottom of the middle of the picture. Along the
// river, where the frogs, the water bugs and the fleas come at the players, she must not be there:
// she hid them, and the way ahead. She rides with them in the ruin, where the view holds them and
// shows them the tower, and there they see her on the neck ahead of them, pointing to it, rather
// than a close blur of her hair filling the bottom of the picture. She holds on there until the
// heliport's scene takes the picture: her ride ended as the elephant came into the plant's lair,
// and she went from the middle of the picture in plain sight.
TEST_P(ParkGuide, RidesOnTheNeckWhereTheViewHoldsThePlayersAndNotAlongTheRiver) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kFirstReach));

    Most alongTheRiver;
    Most inTheRuin;
    Most atTheBottomInTheRuin;
    Most leastInTheLair{.share = 100};
    int shots = 0;
    int shotsInTheLair = 0;
    // On to the heliport's scene, which takes the picture in the lair.
    for (int frame = 0; frame < kMostFrames &&
                        (areaIndex() < kLair || cameraManager()->currentSlot == kCameraGame);
         ++frame) {
        ASSERT_TRUE(park.play());
        if (frame % kFramesBetweenShots != 0 || cameraManager()->currentSlot != kCameraGame) {
            continue;
        }
        ++shots;
        const test::Screenshot shot = park.game.draw();
        const int hair = hairIn(shot);
        if (areaIndex() >= kRuin) {
            atTheBottomInTheRuin.look(hairAtTheBottom(shot), frame);
        }
        if (areaIndex() == kLair) {
            ++shotsInTheLair;
            if (hair < leastInTheLair.share) {
                leastInTheLair = {hair, frame, areaIndex()};
            }
            continue;
        }
        (areaIndex() < kRuin ? alongTheRiver : inTheRuin).look(hair, frame);
    }
    ASSERT_EQ(areaIndex(), kLair) << "the elephant never came through the ruin to the heliport";
    ASSERT_GT(shots, 100) << "the elephant passed too soon";
    EXPECT_LT(alongTheRiver.share, kGuideInView)
        << "along the river her hair filled " << alongTheRiver.share
        << " per cent of the middle of the lower half of the picture at frame "
        << alongTheRiver.frame << ", in area " << alongTheRiver.area;
    EXPECT_GE(inTheRuin.share, kGuideInView)
        << "in the ruin her hair filled no more than " << inTheRuin.share
        << " per cent of the middle of the lower half of the picture, at frame " << inTheRuin.frame;
    EXPECT_LT(atTheBottomInTheRuin.share, kMostHairAtTheBottom)
        << "in the ruin her hair filled " << atTheBottomInTheRuin.share
        << " per cent of the bottom quarter of the picture at frame " << atTheBottomInTheRuin.frame
        << ", in area " << atTheBottomInTheRuin.area;
    ASSERT_GT(shotsInTheLair, 5);
    EXPECT_GE(leastInTheLair.share, kGuideStillThere)
        << "before the heliport's scene her hair filled only " << leastInTheLair.share
        << " per cent of the middle of the lower half of the picture at frame "
        << leastInTheLair.frame;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkGuide, stage_play::kGames, stage_play::nameOf);

} // namespace
