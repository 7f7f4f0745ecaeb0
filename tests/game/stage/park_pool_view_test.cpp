#include "content/kit/palette.h"
#include "engine/math/scalar.h"
#include "engine/runtime/id_manager.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/enemy/water/water_bug.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::kMostFrames;

constexpr int kFramesBetweenShots = 10;
/// The pool and the two reaches of the river after it, where the water bugs and the frogs come.
constexpr int32_t kFirstArea = int32_t(park::kFishPool);
constexpr int32_t kLastArea = int32_t(park::kFishPool + 2);

/// The elephant's bare hide as it is lit: the grey of its stone, neither warm nor cool, from the
/// shade under its head to the evening's light on top of it. Its ears and tusks are of other
/// colours; the hide is its head, and what shows of its back.
bool isHide(const _sColor8& c) {
    constexpr int kGreyness = 12;
    constexpr int kShade = 60;
    constexpr int kLight = 45;
    const int stone = (kit::kStone.r + kit::kStone.g + kit::kStone.b) / 3;
    const int most = std::max({int(c.r), int(c.g), int(c.b)});
    const int least = std::min({int(c.r), int(c.g), int(c.b)});
    return most - least <= kGreyness && least >= stone - kShade && most <= stone + kLight;
}

/// The share of the picture that is the elephant's hide, in per cent.
int hideIn(const test::Screenshot& shot) {
    return shot.countIn(0, 0, shot.width(), shot.height(), isHide) * 100 /
           (shot.width() * shot.height());
}

/// Above this share of the picture, in per cent, the view looks down into the elephant's head:
/// looking ahead along the river its head and back fill less than a fifth of it, and a view that
/// follows a water bug or a frog close under the head fills half of it and more.
constexpr int kHeadFills = 33;
/// One after the other, pictures that show that much of the head last no longer than this: a
/// water bug's lunge, which ends just ahead of the players wherever it starts, may draw the view
/// down for a moment.
constexpr int kLongestSpell = 3;

/// What the pictures over the pool showed of the elephant's head.
struct HeadWatch {
    int shots = 0;
    int most = 0;
    int mostAt = -1;
    int over = 0; ///< Pictures that show more of it than `kHeadFills`.
    int longestSpell = 0;
    int spell = 0;

    void look(int hide, int frame) {
        ++shots;
        if (hide > most) {
            most = hide;
            mostAt = frame;
        }
        spell = hide > kHeadFills ? spell + 1 : 0;
        over += hide > kHeadFills ? 1 : 0;
        longestSpell = std::max(longestSpell, spell);
    }
};

class ParkPool : public testing::TestWithParam<stage_play::Game> {};

// On the elephant through the pool and along the river beyond it, the water bugs surface and the
// frogs come out of the undergrowth ahead of the players and are fought there, on the water and on
// the way. The players look down from high over the elephant's head: enemies that came up close
// beside it drew the view down after them, and the picture was the head for seconds on end.
// The players aim as the playtest's bot does, keeping to a target while it is in view.
TEST_P(ParkPool, TheWaterAndTheEnemiesAreSeenOverTheElephantsHead) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kFirstArea));

    HeadWatch head;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= kLastArea; ++frame) {
        ASSERT_TRUE(park.play());
        if (frame % kFramesBetweenShots == 0) {
            head.look(hideIn(park.game.draw()), frame);
        }
    }
    ASSERT_GT(areaIndex(), kLastArea) << "the elephant never came past the river's reaches";
    ASSERT_GT(head.shots, 50) << "the elephant passed too soon";
    EXPECT_LE(head.longestSpell, kLongestSpell)
        << head.longestSpell << " pictures one after the other, " << kFramesBetweenShots
        << " frames apart, in which the "
        << "elephant's head filled over " << kHeadFills << " per cent; " << head.over << " of "
        << head.shots << " did, and the most was " << head.most << " per cent at frame "
        << head.mostAt << " from the pool";
}

/// A water bug of the pool that has come up and waits in the picture, while nothing attacks: one
/// that comes up again there may take its close lunge.
TEnemyLethocerus* aWaitingBug() {
    /// Pixels inside the picture's edges, well within the margins by which a bug tells whether it
    /// is on screen.
    constexpr int32_t kWellIn = 40;
    if (HVZEnemyBase::getInAttackNum() != 0) {
        return nullptr;
    }
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->getKind() != kEnemyLethocerus || enemy->isDead() || !enemy->isAlive()) {
            continue;
        }
        auto* bug = static_cast<TEnemyLethocerus*>(enemy);
        const int32_t mode = bug->getAIMode();
        if ((mode == TEnemyLethocerus::kLurk || mode == TEnemyLethocerus::kPoised) &&
            EnemyView::isInScreen(bug->getPosition(), kWellIn, kWellIn, kEnemyCamera, 0)) {
            return bug;
        }
    }
    return nullptr;
}

/// From its coming up again to the end of its lunge and its dive, with time to spare.
constexpr int kLungeFrames = 150;
constexpr int kFramesBetweenLungeShots = 5;

// A water bug of the pool that comes up again after an attack takes, one time in three, its close
// lunge, which comes up 25 in front of the eyes: from the elephant's back that is on the water
// under its head, and the view that turned after the lunge looked down into the head, grey from
// edge to edge, for up to two seconds. Here one takes it as soon as it has come up in the picture,
// and the players see the water and the bug over the head while it comes at them.
TEST_P(ParkPool, AWaterBugThatComesUpAgainLungesInSight) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kFirstArea));
    TEnemyLethocerus* bug = nullptr;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= kLastArea && !bug; ++frame) {
        ASSERT_TRUE(park.play());
        bug = aWaitingBug();
    }
    ASSERT_NE(bug, nullptr) << "no water bug of the pool waited in the picture";
    // As it comes up again it keeps the way it drew, as all but the last of a group do.
    bug->reinit(TEnemyLethocerus::kCloseType, 0);
    const TaskHandle task = bug->getTaskID();

    HeadWatch head;
    int bugShown = 0; ///< Pictures in which the bug's body, alive, is in sight.
    for (int frame = 0; frame < kLungeFrames; ++frame) {
        ASSERT_TRUE(park.play());
        if (frame % kFramesBetweenLungeShots != 0) {
            continue;
        }
        head.look(hideIn(park.game.draw()), frame);
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy->getTaskID() == task && !enemy->isDead() &&
                EnemyView::isInScreen(*enemy->getCenterPos(), 0)) {
                ++bugShown;
            }
        }
    }
    EXPECT_GT(bugShown, 0) << "the bug never came into the picture";
    EXPECT_EQ(head.over, 0) << "pictures, " << kFramesBetweenLungeShots
                            << " frames apart, in which the elephant's head filled over "
                            << kHeadFills << " per cent; the most was " << head.most
                            << " per cent at frame " << head.mostAt;
}

/// The reaches of the river after the pool, to the ruin, where the elephant carries the players on
/// at its pace while the water bugs leap at them.
constexpr int32_t kFirstReach = int32_t(park::kFishPool + 1);
constexpr int32_t kRuin = int32_t(park::kFirstRuin);
/// A leap ends 30 in front of the eyes, up to 10 to a side: a bug in flight in or near the picture
/// stays further than this before them, along the view. One that the ride overtook came to within
/// 11 of them, and in one game behind them. A bug that leaps from far off to one side is nearer
/// than this along the view while it is still well out of the picture: it is watched from when it
/// comes within so far of the picture's edges, or of the eyes.
constexpr float kLeastLeapDepth = 20;

/// A water bug in flight in its leap at the players, before it strikes and sinks back.
bool inFlight(const HVZEnemyBase& enemy) {
    if (enemy.getKind() != kEnemyLethocerus || enemy.isDead()) {
        return false;
    }
    const int32_t sequence = enemy.getModules().so.getCurrentSequence();
    return static_cast<const TEnemyLethocerus&>(enemy).getAIMode() == TEnemyLethocerus::kLeap &&
           (sequence == TEnemyLethocerus::kAttack02A || sequence == TEnemyLethocerus::kAttack02B);
}

/// How little before the eyes, along the view, the water bugs came in flight in their leaps, while
/// in or near the picture.
struct LeapWatch {
    int frames = 0; ///< Frames of bugs in flight in or near the picture.
    float shallowest = 1e9f;
    int shallowestAt = -1;

    /// Whether a bug was in flight this frame.
    bool look(int frame) {
        const _sMatrix34& view = gEnemyManager_getViewMatrixInv();
        bool seen = false;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!inFlight(*enemy)) {
                continue;
            }
            seen = true;
            if (!EnemyView::isInScreen(*enemy->getCenterPos(), kLeastLeapDepth)) {
                continue;
            }
            ++frames;
            const float depth = -dot(*enemy->getCenterPos() - view.translation(), view.axisZ());
            if (depth < shallowest) {
                shallowest = depth;
                shallowestAt = frame;
            }
        }
        return seen;
    }
};

/// One frame of play in which the players, while `held`, aim as the bot does but hold their fire;
/// false once the stage is over.
bool playHoldingFire(stage_play::Played& park, bool held) {
    park.bot.act(park.game.cabinet);
    for (int side = 0; side < park.players && held; ++side) {
        park.game.cabinet.setTrigger(side, false);
    }
    return park.game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
}

// A water bug leaps at the point 30 in front of the eyes. A long leap closed on it too slowly to
// keep up as the elephant carried the players on: the bug fell behind the eyes, and in its last
// frames came back through them to the point ahead, filling the picture. Here the first bug that
// waits in the picture on the river's reaches is made to leap, as a hit makes a bug that waits to
// leap do: one that would have swum comes up again to leap. The players hold their fire while it
// waits and while any bug is in flight, so that the leaps play out to their strikes, and see the
// reaches as the guide's and the head's pictures do, every fifth frame.
TEST_P(ParkPool, LeapingWaterBugsStayBeforeTheEyes) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kFirstReach));
    LeapWatch leaps;
    TEnemyLethocerus* bug = nullptr;
    bool hit = false;
    bool held = false;
    for (int frame = 0; frame < kMostFrames && areaIndex() < kRuin; ++frame) {
        ASSERT_TRUE(playHoldingFire(park, held));
        if (frame % kFramesBetweenLungeShots == 0) {
            (void)park.game.draw();
        }
        if (!bug && (bug = aWaitingBug()) != nullptr &&
            bug->getActionType() != TEnemyLethocerus::kLeapType) {
            bug->reinit(TEnemyLethocerus::kLeapType, 0);
        }
        if (bug && !hit && bug == aWaitingBug()) {
            bug->getModules().life.addDamage(1, {});
            hit = true;
        }
        held = leaps.look(frame) || (bug && !hit);
    }
    ASSERT_EQ(areaIndex(), kRuin) << "the elephant never came to the ruin";
    ASSERT_TRUE(hit) << "no water bug waited in the picture to be made to leap";
    ASSERT_GT(leaps.frames, 0) << "no water bug leapt in or near the picture";
    EXPECT_GT(leaps.shallowest, kLeastLeapDepth)
        << "a leaping water bug's body was " << leaps.shallowest << " before the eyes at frame "
        << leaps.shallowestAt << ", over " << leaps.frames << " frames of bugs in flight";
}

/// The reach after the pool's next, where the view looked down after a swimming water bug.
constexpr int32_t kFleasReach = int32_t(park::kFishPool + 2);
/// Following a water bug on the water the view looks no further down than this, in degrees: from
/// the elephant's back, looking down more is looking into its head.
constexpr float kMostDownDegrees = 40;
/// Pictures, at the least, of the swim lunge watched: half a second's.
constexpr int kLeastLungeShots = 6;
/// The bones of a water bug's body, of which one at least is in the picture while it is in sight.
constexpr const char* kBugBones[] = {"j_body", "j_head2"};

/// How far below the horizon the view looks, in degrees.
float downDegrees() {
    const _sVector3d look = -gEnemyManager_getViewMatrixInv().axisZ();
    return -std::asin(look.y / look.length()) / _sMath::PI * 180;
}

/// Whether one of the bug's bones lies in the picture.
bool bonesInSight(TEnemyLethocerus& bug) {
    return std::ranges::any_of(kBugBones, [&](const char* bone) {
        const _sMatrix34* at = bug.getModules().so.getNodeWorldMatrix(bone);
        return at && EnemyView::isInScreen(at->translation(), 0);
    });
}

/// What the pictures of a water bug's swim lunge showed.
struct SwimLungeWatch {
    int frames = 0; ///< Of the lunge.
    float mostDown = 0;
    int mostDownAt = -1;
    int shots = 0;
    int bugOutOfSight = 0; ///< Pictures of the lunge without the bug's body.
    int firstOutOfSight = -1;
    HeadWatch head;

    void look(TEnemyLethocerus& bug, test::RunningGame& game, int frame) {
        ++frames;
        if (downDegrees() > mostDown) {
            mostDown = downDegrees();
            mostDownAt = frame;
        }
        if (frame % kFramesBetweenLungeShots != 0) {
            return;
        }
        ++shots;
        head.look(hideIn(game.draw()), frame);
        if (!bonesInSight(bug)) {
            firstOutOfSight = bugOutOfSight++ == 0 ? frame : firstOutOfSight;
        }
    }
};

// A water bug that swims at the players lunges at the point 30 ahead of the eyes along the view.
// From the elephant's back, some 40 over the water, that point lies under the view, and as the view
// tipped down after the bug, and the elephant overtook it, the point came in under the eye: in the
// reach after the pool's next the view went 55 degrees down onto the elephant's head, grey from
// edge to edge, with the bug out of the picture under it, where the players could not finish it.
// Here the first bug that waits in the picture, from the pool on, is made to swim at them and hit,
// as a hit makes one do, and the players hold their fire while it lunges. It is watched while it
// draws the view, to the end of that reach (in the reach after, the bugs no longer draw it): they
// see it on the water over the head, and the view stays up.
TEST_P(ParkPool, ASwimmingWaterBugLungesInSightOverTheHead) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kFirstArea));
    SwimLungeWatch lunge;
    TEnemyLethocerus* bug = nullptr;
    TaskHandle task = kNoTask;
    bool lunging = false;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= kFleasReach; ++frame) {
        ASSERT_TRUE(playHoldingFire(park, bug != nullptr));
        // One that came up again out of the picture waits there: another is taken.
        if (bug &&
            (_sIdManager::get(task) == nullptr || bug->isDead() ||
             (!lunging && bug->getModules().so.getCurrentSequence() == TEnemyLethocerus::kWait02A &&
              bug != aWaitingBug()))) {
            bug = nullptr;
            lunging = false;
        }
        if (!bug && (bug = aWaitingBug()) != nullptr) {
            task = bug->getTaskID();
            if (bug->getActionType() != TEnemyLethocerus::kSwimType) {
                bug->reinit(TEnemyLethocerus::kSwimType, 0);
            }
        }
        if (!bug) {
            continue;
        }
        if (lunging && bug->getAIMode() != TEnemyLethocerus::kSwimLunge) {
            break;
        }
        if (!lunging && bug == aWaitingBug()) {
            bug->getModules().life.addDamage(1, {});
        }
        lunging = bug->getAIMode() == TEnemyLethocerus::kSwimLunge;
        if (lunging && bug->getModules().camera.isOffered()) {
            lunge.look(*bug, park.game, lunge.frames);
        }
    }
    ASSERT_GE(lunge.shots, kLeastLungeShots)
        << "the lunge was watched for " << lunge.frames << " frames";
    EXPECT_LE(lunge.mostDown, kMostDownDegrees)
        << "the view looked " << lunge.mostDown << " degrees down at frame " << lunge.mostDownAt
        << " of the lunge's " << lunge.frames;
    EXPECT_EQ(lunge.bugOutOfSight, 0)
        << "of " << lunge.shots << " pictures of the lunge, " << kFramesBetweenLungeShots
        << " frames apart, " << lunge.bugOutOfSight << " did not show the bug, the first at frame "
        << lunge.firstOutOfSight;
    EXPECT_EQ(lunge.head.over, 0)
        << "pictures of the lunge in which the elephant's head filled over " << kHeadFills
        << " per cent; the most was " << lunge.head.most << " per cent at frame "
        << lunge.head.mostAt;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkPool, stage_play::kGames, stage_play::nameOf);

} // namespace
