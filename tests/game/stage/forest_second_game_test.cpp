#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/player.h"
#include "game/sound/voices.h"
#include "game/stage/stages/stage1/forest_areas.h"
#include "tests/game/stage/stage_play.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace {

using stage_play::Game;
using stage_play::kMostFrames;

/// The cries with which the characters die: one of three, never the same twice in a row.
constexpr std::array<const char*, 3> kDeathCries = {"M1_005.adx", "M2_000.adx", "M3_000.adx"};

/// Where an enemy stands.
struct Standing {
    int32_t kind;
    int32_t id;
    _sVector3d position;

    bool operator==(const Standing&) const = default;
};

/// What the players meet in a frame: how long each death cry has been heard, their scores, and
/// where the enemies stand.
struct Met {
    std::array<int32_t, kDeathCries.size()> cries{};
    std::array<int64_t, kSideCount> scores{};
    std::vector<Standing> enemies;

    bool operator==(const Met&) const = default;
};

Met metNow() {
    Met met;
    for (size_t cry = 0; cry < kDeathCries.size(); ++cry) {
        met.cries[cry] = test_get_playtime(kDeathCries[cry]);
    }
    for (int32_t side = 0; side < kSideCount; ++side) {
        if (const acpPlayer* player = *PlayerAddr[side]) {
            met.scores[side] = player->stagePoints + player->actionPoints;
        }
    }
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy) {
            met.enemies.push_back({enemy->getKind(), enemy->getID(), enemy->getPosition()});
        }
    }
    return met;
}

/// What of it differs between two frames.
const char* whatDiffers(const Met& one, const Met& other) {
    if (one.cries != other.cries) {
        return "the death cries heard";
    }
    return one.scores != other.scores ? "the scores" : "where the enemies stand";
}

/// The cry that sets in this frame, by its place in `kDeathCries`; -1 for none.
int32_t cryThatSetsIn(const Met& before, const Met& now) {
    for (size_t cry = 0; cry < kDeathCries.size(); ++cry) {
        if (now.cries[cry] >= 0 && (before.cries[cry] < 0 || now.cries[cry] < before.cries[cry])) {
            return int32_t(cry);
        }
    }
    return -1;
}

/// Where the crew member at the landing dies with a cry, 43 s into the stage.
constexpr int32_t kLanding = int32_t(forest::kLandingArea);

/// Any game will do: the first game ends on the landing's one cry, which is then the last cry
/// heard as the second starts, whatever the seed and the players.
constexpr Game kPlayed = {2, 2};

// A game that the program starts anew plays as it does the first time, whatever the game before
// left behind. The first character to die drew its cry again when it was the last cry of the game
// before, so that the second game cried otherwise at the landing and drew its random numbers one
// behind the first from then on: its shots flew elsewhere, and the spiders came otherwise at the
// crew's jeep.
TEST(ForestSecondGame, IsDealtAsTheFirst) {
    std::vector<Met> first;
    {
        stage_play::Played road(kStage1, kPlayed);
        ASSERT_TRUE(road.start());
        first.push_back(metNow());
        int32_t cries = 0;
        while (stage_play::areaIndex() <= kLanding) {
            ASSERT_LT(first.size(), size_t(kMostFrames));
            ASSERT_TRUE(road.play());
            first.push_back(metNow());
            cries += cryThatSetsIn(first[first.size() - 2], first.back()) >= 0;
        }
        ASSERT_EQ(cries, 1) << "death cries heard at the landing";
    }

    stage_play::Played road(kStage1, kPlayed);
    ASSERT_TRUE(road.start());
    for (size_t frame = 0; frame < first.size(); ++frame) {
        if (frame > 0) {
            ASSERT_TRUE(road.play());
        }
        const Met met = metNow();
        ASSERT_TRUE(met == first[frame])
            << "the second game parts from the first at frame " << frame << " of " << first.size()
            << ", in " << whatDiffers(met, first[frame]);
    }
}

} // namespace
