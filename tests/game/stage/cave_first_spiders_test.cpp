#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/spider/spider_base.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

namespace {

/// The passage beyond the sealed door, where the camel spiders first come at the players.
constexpr int32_t kPassage = int32_t(cave::kDoorRoomArea + 1);
/// Nearer than this to the eye, a spider's body fills the picture, or passes through it: these
/// spiders leap at the players from several times as far.
constexpr float kWithinReach = 10;
/// They leap from a point 50 before the eye: one seen whole only nearer than this was not seen
/// coming.
constexpr float kSeenComingFrom = 40;

/// What the players saw of one spider of the passage.
struct Spider {
    float farthestWhole = 0; ///< From the eye, before its first attack.
    bool attacked = false;
    int attackFrames = 0;
    int attackShown = 0; ///< Of those, frames with some bone in the picture.
};

class CaveFirstSpiders : public testing::TestWithParam<stage_play::Game> {};

// The two camel spiders of the passage beyond the sealed door come at the players from the way
// ahead, whole in the picture as they come, and stop short of the eye to leap at it. Made at the
// nearest points of the floor, they came out a few steps from the players, beside and behind
// them, and walked on through the eye toward their point before it, their bodies over the
// picture; made ahead while the players still walked on, they were walked into. How the fight
// goes is down to the game's luck and to how many play: each of the six games.
TEST_P(CaveFirstSpiders, ComeFromAheadAndStopShortOfTheEye) {
    stage_play::Played cave(kStage3, GetParam());
    ASSERT_TRUE(cave.start());
    ASSERT_TRUE(cave.playTo(kPassage));

    std::map<int32_t, Spider> spiders;
    int withinReach = 0;
    float nearest = 1e9f;
    int nearestFrame = -1;
    for (int frame = 0; frame < stage_play::kMostFrames && stage_play::areaIndex() == kPassage;
         ++frame) {
        ASSERT_TRUE(cave.play());
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const auto* spider = dynamic_cast<const TEnemySpiderBase*>(enemy);
            if (!spider || enemy->getKind() != kEnemySpider360 || !enemy->isAlive() ||
                !spider->isInitialized()) {
                continue;
            }
            Spider& seen = spiders[enemy->getID()];
            const held_view::BonesSeen bones = held_view::bonesSeen(*enemy);
            if (spider->getAIMode() == TEnemySpiderBase::AI_ATTACK) {
                seen.attacked = true;
                ++seen.attackFrames;
                seen.attackShown += bones.inPicture ? 1 : 0;
                continue;
            }
            if (!seen.attacked && bones.whole) {
                seen.farthestWhole = std::max(seen.farthestWhole, bones.nearest);
            }
            if (bones.inPicture && bones.nearest < kWithinReach) {
                ++withinReach;
                if (bones.nearest < nearest) {
                    nearest = bones.nearest;
                    nearestFrame = frame;
                }
            }
        }
    }
    ASSERT_GT(stage_play::areaIndex(), kPassage) << "the players never left the passage";
    EXPECT_EQ(spiders.size(), 2u) << "camel spiders met in the passage";
    EXPECT_EQ(withinReach, 0) << "frames with a spider out of its attack nearer than "
                              << kWithinReach << " to the eye, some of it in the picture; the "
                              << "nearest " << nearest << " at frame " << nearestFrame
                              << " of the passage";
    int number = 0;
    for (const auto& [id, seen] : spiders) {
        ++number;
        EXPECT_GE(seen.farthestWhole, kSeenComingFrom)
            << "spider " << number << " was seen whole before it attacked from "
            << seen.farthestWhole << " at most";
        EXPECT_GE(seen.attackShown * 2, seen.attackFrames)
            << "spider " << number << " was in the picture in " << seen.attackShown << " of the "
            << seen.attackFrames << " frames of its attacks";
    }
}

// The players stop for the dead end, and the view stays on the way ahead as they do, for the
// spiders that come up it. Walkers nod down as they stop, the more the faster: stopped within a
// second from walking pace, they looked some 70 degrees down into the floor of the passage for a
// second, with nothing in the picture, just before the spiders came.
TEST_P(CaveFirstSpiders, TheViewStaysOnThePassageAsThePlayersStop) {
    /// Degrees below the level: the view's own look ahead, and less than a stand's nod more.
    constexpr float kDeepestLook = 20;
    stage_play::Played cave(kStage3, GetParam());
    ASSERT_TRUE(cave.start());
    ASSERT_TRUE(cave.playTo(kPassage));
    float deepest = 0;
    int deepestFrame = -1;
    for (int frame = 0; frame < stage_play::kMostFrames && stage_play::areaIndex() == kPassage;
         ++frame) {
        ASSERT_TRUE(cave.play());
        if (&cameraManager()->current() == &cameraManager()->get(kCameraGame) &&
            cave_view::lookingDown() > deepest) {
            deepest = cave_view::lookingDown();
            deepestFrame = frame;
        }
    }
    ASSERT_GT(stage_play::areaIndex(), kPassage) << "the players never left the passage";
    EXPECT_LT(deepest, kDeepestLook) << "the eye looks down into the floor, " << deepest
                                     << " degrees at frame " << deepestFrame << " of the passage";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, CaveFirstSpiders, stage_play::kGames,
                         stage_play::nameOf);

} // namespace
