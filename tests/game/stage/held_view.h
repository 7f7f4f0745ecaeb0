#pragma once

#include "game/core/front_draw.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_view.h"
#include "game/player/player.h"

#include <cstdint>

// What the tests of the views that hold the players share: whether the players are held, their
// guns down, and whether an enemy is in the picture meanwhile.
namespace held_view {

/// Nearer than this to the eye, a point is behind the lens.
inline constexpr float kNearest = 2.5f;

/// Some of the first `players` sides is in play, and none of them can shoot.
inline bool nobodyCanShoot(int32_t players) {
    bool inPlay = false;
    for (int32_t side = 0; side < players; ++side) {
        const acpPlayer* player = *PlayerAddr[side];
        if (player && player->isInPlay()) {
            inPlay = true;
            if (player->canShoot()) {
                return false;
            }
        }
    }
    return inPlay;
}

/// Drawn, in front of the eye and on the screen.
inline bool isInView(const HVZEnemyBase& enemy) {
    const _sVector3d seen = EnemyView::project(*enemy.getCenterPos());
    return enemy.drawEnabled && seen.z > kNearest && seen.x >= 0 && seen.x < front::kScreenSize.x &&
           seen.y >= 0 && seen.y < front::kScreenSize.y;
}

} // namespace held_view
