#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 5 * 60 * 60;
/// The rolling bugs of the mouth and the white bug of the falls are all met before the door room.
constexpr int32_t kDoorRoom = int32_t(cave::kDoorRoomArea);
/// On the ledge, at the stage's end, rolling and white bugs come with the mantis's brood.
constexpr int32_t kLedge = int32_t(cave::kLedgeArea);
/// The stage has no area past its last.
constexpr int32_t kStageEnd = int32_t(cave::kParts.size());

bool isBug(const HVZEnemyBase& enemy) {
    return enemy.isAlive() &&
           (enemy.getKind() == kEnemyDango || enemy.getKind() == kEnemyDangoWhite);
}

using cave_view::areaIndex;
using cave_view::Game;
using cave_view::turnedAside;

/// Over this many degrees, the eye has turned round past the players' side to look back the way
/// they came: bugs that come out ahead and roll at them draw it a quarter turn aside at most.
constexpr float kMostTurned = 90;
/// The view turns to a bug as it comes out; the ledge's bugs are watched for so long after it,
/// for once they are out, the players glance back at the others as the helicopter comes in.
constexpr int kComingOutFrames = 120;
/// The view is on the watched bugs for longer than this in every stretch: a third of a second and
/// more on the ledge, some seconds at the mouth.
constexpr int kLeastLookedAt = 10;

/// A stretch of the cave, from its first area up to but not including `until`.
struct Stretch {
    const char* name;
    int32_t from;
    int32_t until;
    /// Each bug counts only so long from when it comes out; 0 while it lives.
    int watchedFrames;
};
constexpr Stretch kMouth = {"Mouth", 0, kDoorRoom, 0};
constexpr Stretch kOnTheLedge = {"Ledge", kLedge, kStageEnd, kComingOutFrames};

struct BugGame {
    Stretch stretch;
    Game game;
};

std::string nameOf(const testing::TestParamInfo<BugGame>& param) {
    return std::string(param.param.stretch.name) +
           cave_view::nameOf({param.param.game, param.index});
}

/// A bug from when it came out.
struct Watch {
    int cameOut;
    /// The view has looked within a quarter turn of the players' way since.
    bool viewAhead = false;
};

/// What the view was first on once it had turned past a quarter turn from the players' way.
enum class TurnedBy { kNothingYet, kBug, kSomethingElse };

class CaveRollingBugs : public testing::TestWithParam<BugGame> {};

// At the cave's mouth rolling bugs come out of the ground and roll at the players, and by the
// falls a white bug does; on the ledge at the stage's end, rolling and white bugs come among the
// mantis's brood. The view follows each of them. A bug that struck was flung on the way that the
// view looked, and crawled on past the players, and the view went round after it to look back the
// way that the players came, or off the rim that they stand on, for as long as the bug lived.
// Counted are the frames in which the view is on a watched bug, the enemy nearest the middle of
// the picture, where the bugs may have turned it: it has looked ahead since that bug came out, or
// a bug was the first that it was on once it had turned past a quarter turn. Where it swings back
// to a bug from something else, or stays on the brood, the bug has not turned it. How the fights
// go is down to the game's luck and to how many play: a few games of one and of two.
TEST_P(CaveRollingBugs, ComeAtThePlayersFromAhead) {
    const Stretch& stretch = GetParam().stretch;
    cave_view::Played cave(GetParam().game);
    ASSERT_TRUE(cave.started());
    ASSERT_TRUE(cave.game.playUntil([&] { return areaIndex() >= stretch.from; },
                                    [&] { return cave.play(); }, kMostFrames));
    ASSERT_EQ(areaIndex(), stretch.from) << "the players never came to the stretch";

    std::map<std::pair<const HVZEnemyBase*, int32_t>, Watch> watches;
    TurnedBy turnedBy = TurnedBy::kNothingYet;
    int bugFrames = 0;
    int lookedFrames = 0;
    int turnedFrames = 0;
    float mostTurned = 0;
    int mostTurnedAt = -1;
    int frame = 0;
    for (; frame < kMostFrames && areaIndex() < stretch.until; ++frame) {
        if (!cave.play()) {
            break;
        }
        const float turned = turnedAside();
        const HVZEnemyBase* lookedAt = cave_view::lookedAt();
        bool watched = false;
        bool looked = false;
        bool lookedSinceAhead = false;
        for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy || !isBug(*enemy)) {
                continue;
            }
            Watch& watch = watches.try_emplace({enemy, enemy->getID()}, Watch{frame}).first->second;
            watch.viewAhead = watch.viewAhead || turned <= kMostTurned;
            if (stretch.watchedFrames == 0 || frame - watch.cameOut < stretch.watchedFrames) {
                watched = true;
                looked = looked || enemy == lookedAt;
                lookedSinceAhead = lookedSinceAhead || (enemy == lookedAt && watch.viewAhead);
            }
        }
        if (turned <= kMostTurned) {
            turnedBy = TurnedBy::kNothingYet;
        } else if (turnedBy == TurnedBy::kNothingYet && lookedAt) {
            turnedBy = looked ? TurnedBy::kBug : TurnedBy::kSomethingElse;
        }
        bugFrames += watched ? 1 : 0;
        if (!lookedSinceAhead && !(looked && turnedBy == TurnedBy::kBug)) {
            continue;
        }
        ++lookedFrames;
        turnedFrames += turned > kMostTurned ? 1 : 0;
        if (turned > mostTurned) {
            mostTurned = turned;
            mostTurnedAt = frame;
        }
    }
    ASSERT_TRUE(stretch.until == kStageEnd || areaIndex() == stretch.until)
        << "the stage ended in the stretch";
    ASSERT_GT(bugFrames, 100) << "the bugs were watched for only " << bugFrames << " frames, of "
                              << watches.size() << " bugs";
    ASSERT_GT(lookedFrames, kLeastLookedAt)
        << "the view was on the bugs in only " << lookedFrames << " of the " << bugFrames
        << " frames that they were watched";
    EXPECT_EQ(turnedFrames, 0) << "the view looked back at the bugs, over " << kMostTurned
                               << " degrees from the players' way, in " << turnedFrames
                               << " of the " << lookedFrames << " frames that it was on them, of "
                               << watches.size() << " bugs; at most " << mostTurned
                               << " degrees, at frame " << mostTurnedAt;
}

constexpr Game kGames[] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};

std::vector<BugGame> gamesOf(const Stretch& stretch) {
    std::vector<BugGame> games;
    for (const Game& game : kGames) {
        games.push_back({stretch, game});
    }
    return games;
}

INSTANTIATE_TEST_SUITE_P(AtTheMouth, CaveRollingBugs, testing::ValuesIn(gamesOf(kMouth)), nameOf);
INSTANTIATE_TEST_SUITE_P(OnTheLedge, CaveRollingBugs, testing::ValuesIn(gamesOf(kOnTheLedge)),
                         nameOf);

} // namespace
