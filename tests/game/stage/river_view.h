#pragma once

#include "engine/render/scene/scene_node.h"
#include "engine/render/scene/tree.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stage_manager.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// What the river's view tests share: both players on the river, how long they may play, how often
// they look, where the boat is, the colour of its deck, and what they see of the water bugs.
namespace river_view {

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kFramesBetweenShots = 5;

inline int32_t areaIndex() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

/// The boat's planks as they are lit on the river.
inline bool isDeck(const _sColor8& c) {
    return c.r > 170 && c.r - c.b > 90 && c.g > c.b + 35 && c.r > c.g + 40;
}

/// The river's blue-green water as it is lit in the still water and at the raft.
inline bool isStillWater(const _sColor8& c) {
    return c.r < 170 && c.g > c.r + 30 && c.b > c.r + 25 && std::abs(c.g - c.b) < 40;
}

/// The share of the picture whose pixels pass the test, in per cent.
template <class Test>
int percentOf(const test::Screenshot& shot, Test passes) {
    return shot.countIn(0, 0, shot.width(), shot.height(), passes) * 100 /
           (shot.width() * shot.height());
}

/// How much of the upper half of the picture the deck fills, in per cent. While the view is on the
/// water the bow and the gunwale keep to the lower half, and the upper half shows the water and the
/// way ahead; a view that turns down into the boat fills it with planks. A sandy bank ahead is of
/// the planks' colour and counts with them.
inline int deckAhead(const test::Screenshot& shot) {
    return shot.countIn(0, 0, shot.width(), shot.height() / 2, isDeck) * 100 /
           (shot.width() * (shot.height() / 2));
}

/// The share of the upper half, in per cent, above which the view looks into the deck. On the
/// water the deck takes at most a quarter of it, even where the view looks down at a bug close in
/// front of the bow, and a sandy bank close ahead three tenths; a view that followed a bug down
/// into the boat gave it two fifths to three quarters.
constexpr int kLookingIntoTheDeck = 33;

/// The joints of the enemy's body where they are drawn, in world space; none without a model.
inline std::vector<_sVector3d> jointsOf(const HVZEnemyBase& enemy) {
    std::vector<_sVector3d> joints;
    const _sTree* tree = enemy.getModules().so.getTree();
    for (const _sNode* node = tree ? tree->pRootNode : nullptr; node; node = node->getNext()) {
        joints.push_back(static_cast<const _sSceneNode*>(node)->mtxW.translation());
    }
    return joints;
}

/// Whether an enemy of the kind is about, alive and not dying.
inline bool isAbout(EnemyKind kind) {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [kind](const HVZEnemyBase* enemy) {
        return enemy->getKind() == kind && enemy->isAlive() && !enemy->isDead();
    });
}

/// The first water bug that is about, and not dying; null if none is.
inline const HVZEnemyBase* aWaterBug() {
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->getKind() == kEnemyLethocerus && !enemy->isDead()) {
            return enemy;
        }
    }
    return nullptr;
}

inline bool aWaterBugDies() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy->getKind() == kEnemyLethocerus && enemy->isDead();
    });
}

/// What the players see of the water bugs that lunge at the boat, frame by frame: whether one came
/// at them and one died, and in the pictures taken while one is about, alive or dying, how much of
/// the deck is in view ahead.
struct WaterBugWatch {
    bool hasLunged = false;
    bool hasDied = false;
    int shotsOfTheLunge = 0; ///< Pictures that showed a bug lunging, and the water ahead.
    int mostDeck = 0;        ///< In per cent of the upper half of the picture.
    int deckiestFrame = -1;
    int shots = 0;

    /// The players hold their fire until a bug comes at them, and then shoot.
    bool holdsFire() const { return aWaterBug() != nullptr && !hasLunged; }

    /// After the game has run the frame; every few frames it is drawn and looked at.
    void look(test::RunningGame& game, int frame) {
        const HVZEnemyBase* bug = aWaterBug();
        const bool lunging = bug != nullptr && bug->getModules().attack.isInAttack();
        const bool dies = aWaterBugDies();
        hasLunged = hasLunged || lunging;
        hasDied = hasDied || dies;
        if (frame % kFramesBetweenShots != 0) {
            return;
        }
        ++shots;
        const int deck = deckAhead(game.draw());
        if (bug == nullptr && !dies) {
            return;
        }
        if (lunging && deck < kLookingIntoTheDeck &&
            EnemyView::isInScreen(*bug->getCenterPos(), 0)) {
            ++shotsOfTheLunge;
        }
        if (deck > mostDeck) {
            mostDeck = deck;
            deckiestFrame = frame;
        }
    }
};

/// The enemies of one kind that come one after another, each counted from when it comes until it
/// ends. One that ends may make room for the next at the same address: one that was not there in
/// the frame before is a new one.
class Lives {
public:
    explicit Lives(EnemyKind kind) : kind_(kind) {}

    /// After each frame: the enemies of the kind that are there, each with the number of its life,
    /// from 0 in the order in which they came.
    std::vector<std::pair<const HVZEnemyBase*, size_t>> there() {
        std::map<const HVZEnemyBase*, size_t> stillAbout;
        std::vector<std::pair<const HVZEnemyBase*, size_t>> enemies;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (enemy->getKind() != kind_) {
                continue;
            }
            const auto was = about_.find(enemy);
            const size_t life = was != about_.end() ? was->second : count_++;
            stillAbout[enemy] = life;
            enemies.emplace_back(enemy, life);
        }
        about_ = std::move(stillAbout);
        return enemies;
    }

    /// How many have come so far.
    size_t count() const { return count_; }

private:
    EnemyKind kind_;
    size_t count_ = 0;
    std::map<const HVZEnemyBase*, size_t> about_;
};

/// A game on the river: how many play it, and the seed of its random numbers.
struct Game {
    int players;
    uint32_t seed;
};

/// One and two players, with three seeds each.
inline const auto kGames =
    testing::Values(Game{1, 1}, Game{1, 2}, Game{1, 3}, Game{2, 1}, Game{2, 2}, Game{2, 3});

inline std::string nameOf(const testing::TestParamInfo<Game>& game) {
    return std::to_string(game.param.players) + "PlayersSeed" + std::to_string(game.param.seed);
}

/// The players of a game on the river, the first first, steered as the game's own demonstration
/// player is, who hold their fire when told to.
class PlayersOnTheRiver {
public:
    explicit PlayersOnTheRiver(const Game& game)
        : game{{.launch = {.firstStage = kStage2, .singleStage = true}, .seed = game.seed}} {
        started = this->game.started && this->game.startGame(game.players);
        players_.reserve(game.players);
        for (int side = 0; side < game.players; ++side) {
            players_.push_back(std::make_unique<test::SteeredPlayer>(this->game, side));
        }
    }

    /// One frame; false when the program has ended or the stage is over.
    bool play(bool holdFire = false) {
        for (const auto& player : players_) {
            player->steer();
        }
        for (int side = 0; holdFire && side < int(players_.size()); ++side) {
            game.cabinet.setTrigger(side, false);
        }
        return game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
    }

    /// Plays until the boat has come to the area; false if it does not.
    bool playTo(int32_t area) {
        return started &&
               game.playUntil([&] { return areaIndex() >= area; }, [&] { return play(); },
                              kMostFrames) &&
               areaIndex() == area;
    }

    test::RunningGame game;
    bool started = false;

private:
    std::vector<std::unique_ptr<test::SteeredPlayer>> players_;
};

/// Both players, steered as the game's own demonstration player is, on the river.
class TwoOnTheRiver {
public:
    TwoOnTheRiver() { started_ = game.started && game.startGame(2); }

    /// One frame; false when the program has ended or the stage is over.
    bool play() {
        second_.steer();
        return first_.play() && g_Progress.phase == GamePhase::Stage;
    }

    /// Plays until the boat has come to the area; false if it does not.
    bool playTo(size_t area) {
        for (int frame = 0; frame < kMostFrames && started_; ++frame) {
            if (areaIndex() >= int32_t(area)) {
                return areaIndex() == int32_t(area);
            }
            if (!play()) {
                return false;
            }
        }
        return false;
    }

    test::RunningGame game{{.launch = {.firstStage = kStage2, .singleStage = true}}};

private:
    bool started_ = false;
    test::SteeredPlayer first_{game};
    test::SteeredPlayer second_{game, 1};
};

} // namespace river_view
