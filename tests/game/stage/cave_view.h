#pragma once

#include "engine/math/angle.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/action_sequence.h"
#include "game/direction/prompt/prompt_types.h"
#include "game/enemy/aimode/enemy_dango.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/held_view.h"
#include "tests/support/running_game.h"
#include "tools/playtest/bot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

// What the tests of the cave's views share: where the players are, the games they play, and how
// far the eye has turned from their way.
namespace cave_view {

/// The line that the players are told as they take to the valley's side: "We climb from here."
inline constexpr int32_t kWeClimbFromHere = 90;

inline int32_t areaIndex() {
    return g_pStageManager ? g_pStageManager->getAreaIndex() : -1;
}

/// The leap's prompts run: from the way out until the players stand on the valley floor.
inline bool leapPromptsRun() {
    return g_pActionSequence && !g_pActionSequence->ready &&
           g_pActionSequence->sequenceNo == kSequence3_2;
}

/// So many live enemies are in the picture, or also those whose death still plays there.
inline int enemiesInView(bool countsDying = false) {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return int(std::count_if(enemies.begin(), enemies.end(), [countsDying](const HVZEnemyBase* e) {
        return e && (countsDying || e->isAlive()) && held_view::isInView(*e);
    }));
}

/// Degrees by which the eye looks below the level.
inline float lookingDown() {
    const acpCamera* camera = currentCamera();
    if (!camera) {
        return 0;
    }
    const _sVector3d look = -camera->getWorldMatrix().axisZ();
    return _sMath::radiansToDegrees(std::asin(std::clamp(-look.y / look.length(), -1.f, 1.f)));
}

/// How far, in degrees, the eye has turned aside from the way that the players face; none while
/// it looks so steeply up or down that it hardly faces any way.
inline float turnedAside() {
    constexpr float kSteepest = 0.5f;
    const acpCamera* camera = currentCamera();
    const _sVector3d look = camera ? -camera->getWorldMatrix().axisZ().horizontal() : _sVector3d{};
    return look.length() < kSteepest
               ? 0
               : _sMath::radiansToDegrees(angleBetween(look, gEnemyManager_getBaseDirection()));
}

struct Game {
    int players;
    uint32_t seed;
};

/// The cave played alone from its start, with the aim bot at the guns of those who play.
struct Played {
    explicit Played(const Game& played)
        : players(played.players),
          game({.launch = {.firstStage = kStage3, .singleStage = true}, .seed = played.seed}),
          bot({.players = played.players, .seed = played.seed}) {}

    /// The game has started with its players in it.
    bool started() { return game.started && game.startGame(players); }

    /// One frame of the bot's play, its triggers let go while it holds its fire; false once the
    /// stage is over or the game stops.
    bool play(bool holdFire = false) {
        bot.act(game.cabinet);
        for (int side = 0; holdFire && side < players; ++side) {
            game.cabinet.setTrigger(side, false);
        }
        return game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
    }

    int players;
    test::RunningGame game;
    playtest::Bot bot;
};

/// Names each game of a test by how many play and its seed.
inline std::string nameOf(const testing::TestParamInfo<Game>& game) {
    return std::to_string(game.param.players) + "PlayersSeed" + std::to_string(game.param.seed);
}

/// The picture reaches about this many degrees from its middle, at its corners.
inline constexpr float kPictureReach = 40;

/// The live enemy that the eye looks at: the one nearest the middle of the picture, as long as it
/// is in the picture; none otherwise.
inline const HVZEnemyBase* lookedAt() {
    const acpCamera* camera = currentCamera();
    if (!camera) {
        return nullptr;
    }
    const _sMatrix34& eye = camera->getWorldMatrix();
    const HVZEnemyBase* nearest = nullptr;
    float nearestOff = kPictureReach;
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (!enemy || !enemy->isAlive()) {
            continue;
        }
        const float off = _sMath::radiansToDegrees(
            angleBetween(*enemy->getCenterPos() - eye.translation(), -eye.axisZ()));
        if (off < nearestOff) {
            nearest = enemy;
            nearestOff = off;
        }
    }
    return nearest;
}

/// In front of the eye and on the screen.
inline bool isInView(const _sVector3d& point) {
    const _sVector3d seen = EnemyView::project(point);
    return seen.z > held_view::kNearest && seen.x >= 0 && seen.x < front::kScreenSize.x &&
           seen.y >= 0 && seen.y < front::kScreenSize.y;
}

/// Plays the cave from its mouth to the sealed door, and shows `visit(bug, frame)` each rolling
/// bug, grey or white, that is drawn in each frame, alive or dying. False if the players did not
/// come to the door room.
template <class Visit>
bool watchRollingBugsToTheDoor(Played& cave, Visit visit) {
    constexpr int kMostFrames = 5 * 60 * 60;
    constexpr int32_t kDoorRoom = int32_t(cave::kDoorRoomArea);
    for (int frame = 0; frame < kMostFrames && areaIndex() < kDoorRoom; ++frame) {
        if (!cave.play()) {
            return false;
        }
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const TEnemyDango* bug =
                enemy && enemy->drawEnabled &&
                        (enemy->getKind() == kEnemyDango || enemy->getKind() == kEnemyDangoWhite)
                    ? dynamic_cast<const TEnemyDango*>(enemy)
                    : nullptr;
            if (bug) {
                visit(*bug, frame);
            }
        }
    }
    return areaIndex() == kDoorRoom;
}

} // namespace cave_view
