#pragma once

#include "engine/render/scene/tree.h"
#include "game/core/front_draw.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/enemy_view.h"
#include "game/player/player.h"

#include <algorithm>
#include <cstdint>

// What the tests of the views that hold the players share: whether the players are held, their
// guns down, and whether an enemy is in the picture meanwhile, and how much of it.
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

/// Bones nearer the eye's plane than this are behind the lens, and draw nothing.
inline constexpr float kBehindTheLens = 0.1f;

/// What the picture shows of an enemy's bones in one frame, through the camera that it is drawn
/// with.
struct BonesSeen {
    float nearest = 1e9f;   ///< From the eye to its nearest bone.
    float share = 0;        ///< Of the picture, the box about its bones before the lens, clipped.
    float shown = 0;        ///< Of that box, the part that lies in the picture: 1 when all of it.
    bool inPicture = false; ///< Some bone lies in the picture, in front of the eye.
    bool whole = false;     ///< Every bone lies in the picture, before the lens.
};

inline BonesSeen bonesSeen(const HVZEnemyBase& enemy) {
    BonesSeen seen;
    const _sTree* tree = enemy.getModules().so.getTree();
    const _sVector3d eye = gEnemyManager_getCamPos();
    const _sVector2d size = front::kScreenSize;
    float left = 1e9f;
    float right = -1e9f;
    float top = 1e9f;
    float bottom = -1e9f;
    seen.whole = tree && tree->ulNodeNumber > 0;
    for (uint32_t bone = 0; tree && bone < tree->ulNodeNumber; ++bone) {
        const _sMatrix34* at = tree->getNodeWorldMatrix(bone);
        if (!at) {
            continue;
        }
        seen.nearest = std::min(seen.nearest, (at->translation() - eye).length());
        const _sVector3d point = EnemyView::project(at->translation());
        const bool onTheScreen =
            point.x >= 0 && point.x < size.x && point.y >= 0 && point.y < size.y;
        seen.whole = seen.whole && point.z > kBehindTheLens && onTheScreen;
        if (point.z <= kBehindTheLens) {
            continue;
        }
        seen.inPicture = seen.inPicture || (point.z > kNearest && onTheScreen);
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    const float wide = std::clamp(right, 0.f, size.x) - std::clamp(left, 0.f, size.x);
    const float high = std::clamp(bottom, 0.f, size.y) - std::clamp(top, 0.f, size.y);
    seen.share = wide > 0 && high > 0 ? wide * high / (size.x * size.y) : 0;
    if (right > left && bottom > top && seen.share > 0) {
        seen.shown = wide * high / ((right - left) * (bottom - top));
    }
    return seen;
}

} // namespace held_view
