// What the bridge does with its effects each frame.

#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "game/core/console.h"
#include "game/core/debug_context.h"
#include "game/core/game_state.h"
#include "game/core/math_util.h"
#include "game/score/bridge/main_camera.h"
#include "game/score/bridge/trunk_control.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"

namespace {

using enum EffectPlacement::MOVE_TYPE;

// These two types read their position through the `followPos` pointer on each frame instead of
// from the slot's own `pos`.
bool followsPosition(const SEffectSlot& slot) {
    return slot.moveType == MOVE_PPOS_DIR || slot.moveType == MOVE_PPOS_PDIR;
}

bool followsDirection(const SEffectSlot& slot) {
    return slot.moveType == MOVE_POS_PDIR || slot.moveType == MOVE_PPOS_PDIR;
}

bool isPaused(const SEffectSlot& slot) {
    return slot.pauseWithGame && isGamePaused();
}

/// Reports the first component that is not a finite number.
bool isBroken(const _sVector3d* vector, const char* name, const SEffectSlot& slot) {
    // A missing vector is not broken; matrixFromVectors copes with it by leaving out the rotation
    // and translation.
    if (vector == nullptr) {
        return false;
    }
    const std::pair<char, float> components[] = {
        {'x', vector->x}, {'y', vector->y}, {'z', vector->z}};
    for (const auto& [axis, value] : components) {
        if (FloatValueIsNaN(value)) {
            g_dbgConsole.errPrintf("%s->%c = nan; type = %d; type2 = %d\n", name, axis, slot.dataNo,
                                   slot.trunkNo);
            return true;
        }
    }
    return false;
}

/// Whether what the effect follows is gone. The owner is asked first, as the vectors live in it.
bool isOrphan(const SEffectSlot& slot) {
    const bool follows = followsPosition(slot) || followsDirection(slot);
    // With `ownerCheck` off the pointers are read without asking, so whoever set them must keep
    // them valid while the effect is live.
    if (follows && slot.ownerCheck && _sIdManager::get(slot.ownerId) == nullptr) {
        return true;
    }
    // From here on only short-lived followers can be orphans. A persistent one outlasts a zero or
    // broken position.
    if (!followsPosition(slot) || slot.persistent != 0) {
        return false;
    }
    // A followed position of exactly zero counts as gone.
    return (slot.followPos && *slot.followPos == _sVector3d::zero) ||
           isBroken(slot.followPos, "pVec0", slot) ||
           (followsDirection(slot) && isBroken(slot.followDir, "pVec1", slot));
}

/// Turns +z onto the direction, without roll.
_sMatrix34 turnOnto(const _sVector3d& direction) {
    if (direction == _sVector3d::zero) {
        return _sMatrix34::unit;
    }
    // The length along the ground serves for the pitch. Straight up, (0, 1, 0), gives level 0, yaw
    // 0 and a pitch of -90 degrees, which tips +z up to +y.
    const float level = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    return _sMatrix34::rotationY(_sMath::atan2(direction.x, direction.z)) *
           _sMatrix34::rotationX(_sMath::atan2(-direction.y, level));
}

_sMatrix34 matrixFromVectors(const SEffectSlot& slot) {
    const _sVector3d* position = followsPosition(slot) ? slot.followPos : &slot.pos;
    const _sVector3d* direction = followsDirection(slot) ? slot.followDir : &slot.dir;
    _sMatrix34 matrix;
    if (position && direction) {
        // For MOVE_POS_ROT the vector holds angles about the axes, not a direction.
        matrix = slot.moveType == MOVE_POS_ROT ? _sMatrix34::rotationYXZ(*direction)
                                               : turnOnto(*direction);
        matrix.setTranslation(*position);
    }
    return matrix.scaled({slot.scale, slot.scale, slot.scale});
}

void place(const SEffectSlot& slot) {
    // The range test leans on the order of the enumerators: a type added between these two is
    // placed from vectors as well.
    if (slot.moveType >= MOVE_POS_DIR && slot.moveType <= MOVE_POS_ROT) {
        tintTrunk(*slot.trunk, slot.color);
        // A matrix, when given, wins over the slot's vectors.
        placeTrunk(*slot.trunk, slot.matrix ? *slot.matrix : matrixFromVectors(slot));
    } else if (slot.moveType == MOVE_MATRIX && slot.matrix) {
        placeTrunk(*slot.trunk, *slot.matrix);
    }
}

// Hiding and pausing are independent: a hidden effect still advances and can end, and a paused one
// is still drawn.
void drawAndAdvance(SEffectSlot& slot) {
    if (slot.visible) {
        slot.trunk->ServerDraw();
    }
    if (!isPaused(slot)) {
        slot.trunk->ServerPostExec();
    }
    if (slot.trunk->isEnded()) {
        // The slot is only marked here. The next exec frees it, unless it is kept or belongs to a
        // scene.
        slot.state = SEffectSlot::kFinished;
    }
}

} // namespace

void hvzFandrell::exec() {
    g_enemy_dead_num = 0;
    if (KivFandrellSystem* system = KivFandrellSystem::_pInstance) {
        system->update();
    }
    pointEffectsAtMainCamera();
    scenes_->exec();

    for (int32_t number = 0; number < kSlotCount; ++number) {
        const SEffectSlot& slot = slots[number];
        const bool isLive = slot.state == SEffectSlot::kLive;
        const bool isSpent =
            slot.state == SEffectSlot::kFinished && slot.moveType != MOVE_SCENE && !slot.keep;
        // The vectors are looked at for live slots only; a finished slot that is kept may still
        // hold pointers to things long gone.
        if (isSpent || (isLive && isOrphan(slot))) {
            del(number);
        } else if (isLive) {
            // Placed before it is stepped, so that the step already works with this frame's
            // position. Paused effects are placed too, and so keep up with what they follow.
            place(slot);
            // MOVE_MANUAL effects are not stepped here, though draw treats them like the rest.
            if (slot.moveType != MOVE_MANUAL && !isPaused(slot)) {
                slot.trunk->ServerExec(slot.step);
            }
        }
    }
}

void hvzFandrell::draw() {
    KivFandrellSystem* system = KivFandrellSystem::_pInstance;
    // The system's two calls must enclose the drawing of both the slots and the scenes.
    if (system) {
        system->preTrunkDraw();
    }
    // Should the frame run out of primitives, it is the short-lived effects that go without.
    for (const bool shortLived : {false, true}) {
        for (SEffectSlot& slot : slots) {
            if (slot.state == SEffectSlot::kLive && slot.isShortLived() == shortLived) {
                drawAndAdvance(slot);
            }
        }
    }
    // A pause holds back only this step; putmodel below runs regardless.
    if (!g_bContinuePause && !g_ctxDebug.isPaused()) {
        scenes_->postexec();
    }
    scenes_->putmodel();
    if (system) {
        system->postTrunkDraw();
    }
}
