#include "game/enemy/aimode/enemy_dango.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/object/prop/sphere_prop.h"
#include "game/sound/cues.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Bug = TEnemyDango;
using stage_play::Game;

/// The grey bugs' cues: a shot that hurts one, and its death.
constexpr CueId kCueHurt = 0xFF4B0B;
constexpr CueId kCueDeath = 0xFF4300;
/// A bug falls into so many pieces as it dies.
constexpr int32_t kPieces = 8;
/// A bug cries at a hit once a second at most; a hit so long after its last is heard.
constexpr int kQuietFrames = 64;
/// The cue of a hit or a death, and the pieces, come within so many frames of it.
constexpr int kHeardWithin = 3;

/// A grey bug from when it was first seen.
struct Watch {
    float life = 0;
    int lastHit = -kQuietFrames;
    /// It has been drawn as a closed ball since its attack began.
    bool rolledInAttack = false;
    bool dead = false;
};

/// What had been heard, and how many pieces thrown, by the end of a frame.
struct Heard {
    int32_t hurt;
    int32_t death;
    int32_t pieces;

    static Heard now() {
        return {hvzAudio_getRequestCount(kCueHurt), hvzAudio_getRequestCount(kCueDeath),
                TObjSphere::s_iCountTotal};
    }
};

class CaveRolledBugs : public testing::TestWithParam<Game> {};

} // namespace

// Grey rolling bugs come at the players at the cave's mouth and on the ledge among the mantis's
// brood: each rolls up and rolls at them, and their shots knock it back as a ball. The bug has no
// pose of its own for a hit, and every shot that landed on the ball opened it into its crawl: it
// curled up again for half a second in which it could be neither hurt nor knocked back, and rolled
// on at the players. Once drawn rolled in an attack, a grey bug stays a ball while it is in the
// picture as the shots land on it, its cries are heard, and one that is shot down falls into its
// pieces with its death cry. How a hit knocks the ball back is seen on the small stage. How the
// fights go is down to the game's luck and to how many play: a few games of one and of two.
TEST_P(CaveRolledBugs, StayRolledUpAsTheyAreShotAndStillDie) {
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    std::map<std::pair<const Bug*, int32_t>, Watch> watches;
    // By the end of each frame, from before the first.
    std::vector<Heard> heard = {Heard::now()};
    std::vector<int> quietHits;
    std::vector<int> deaths;
    int rolledFrames = 0;
    int reopenedFrames = 0;
    int firstReopened = -1;
    int rolledHits = 0;
    int frame = 0;
    for (; frame < stage_play::kMostFrames && played.play(); ++frame) {
        heard.push_back(Heard::now());
        for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const Bug* bug = enemy && enemy->getKind() == kEnemyDango
                                 ? dynamic_cast<const Bug*>(enemy)
                                 : nullptr;
            if (!bug) {
                continue;
            }
            Watch& watch =
                watches.try_emplace({bug, bug->getID()}, Watch{bug->getLife()}).first->second;
            if (watch.dead) {
                continue;
            }
            if (!bug->isAlive()) {
                watch.dead = true;
                deaths.push_back(frame);
                continue;
            }
            const bool hit = bug->getLife() < watch.life;
            watch.life = bug->getLife();
            if (hit && frame - std::exchange(watch.lastHit, frame) >= kQuietFrames) {
                quietHits.push_back(frame);
            }
            if (!Bug::isAttackMode(bug->currentMode)) {
                watch.rolledInAttack = false;
                continue;
            }
            const bool rolled = bug->getModules().so.getCurrentSequence() == Bug::Sequence_MANMARU;
            watch.rolledInAttack = watch.rolledInAttack || rolled;
            rolledHits += hit && rolled && bug->currentMode == Bug::AIMODE_TOATTACK ? 1 : 0;
            if (!EnemyView::isInScreen(*bug->getCenterPos(), 0)) {
                continue;
            }
            rolledFrames += rolled ? 1 : 0;
            if (watch.rolledInAttack && !rolled) {
                firstReopened = firstReopened < 0 ? frame : firstReopened;
                ++reopenedFrames;
            }
        }
    }
    ASSERT_LT(frame, stage_play::kMostFrames) << "the stage did not end";
    // What was heard and thrown from a few frames before each hit or death to a few after it.
    const auto around = [&](int at) {
        const Heard& before = heard[std::max(at - kHeardWithin, 0)];
        const Heard& after = heard[std::min<size_t>(at + kHeardWithin + 1, heard.size() - 1)];
        return Heard{after.hurt - before.hurt, after.death - before.death,
                     after.pieces - before.pieces};
    };
    const int hitsHeard = int(std::count_if(quietHits.begin(), quietHits.end(),
                                            [&](int at) { return around(at).hurt > 0; }));
    const int deathsCrumbled = int(std::count_if(deaths.begin(), deaths.end(), [&](int at) {
        return around(at).death > 0 && around(at).pieces >= kPieces;
    }));
    ASSERT_GT(rolledFrames, 30) << "the grey bugs rolled at the players in the picture for only "
                                << rolledFrames << " frames";
    EXPECT_EQ(reopenedFrames, 0) << "the grey bugs curled up again, in the picture, for "
                                 << reopenedFrames << " frames from frame " << firstReopened
                                 << " of the stage, of " << rolledFrames << " frames rolled";
    ASSERT_GT(rolledHits, 0) << "no shot landed on a ball as it rolled at the players";
    ASSERT_GT(deaths.size(), 1u) << "only " << deaths.size() << " grey bugs were shot down";
    EXPECT_EQ(hitsHeard, int(quietHits.size()))
        << "only " << hitsHeard << " of " << quietHits.size() << " hits were heard";
    EXPECT_EQ(deathsCrumbled, int(deaths.size()))
        << "only " << deathsCrumbled << " of " << deaths.size()
        << " grey bugs shot down were heard to die and fell into " << kPieces << " pieces";
}

INSTANTIATE_TEST_SUITE_P(Games, CaveRolledBugs, stage_play::kGames, stage_play::nameOf);
