/*
 * Hangs small swinging objects on a player's models and takes them down again. Each runs as a task
 * of its own, so the module keeps only handles, in slots where kNoTask means free. Filling starts
 * by emptying both slots, so a repeated init leaves no old object hanging.
 */
#include "engine/render/scene/scene_node.h"
#include "game/core/console.h"
#include "game/core/side.h"
#include "game/object/decoration/rope.h"
#include "game/object/decoration/strand_object.h"
#include "game/player/arms/arm_module.h"

namespace {

struct Trinket {
    const char* joint;
    float slack; ///< How far it may lag.
};

constexpr Trinket kTrinkets[kSideCount][2] = {
    {{"j_tm_beads01", 0.05f}, {"j_tm_beads02", 0.25f}},
    {{"j_tm_lband01", 0.05f}, {"j_tm_lband02", 0.05f}},
};

constexpr float kJumpLimit = 3;
constexpr float kTrinketGravity = -16;

// The object gets the address of the joint's matrix, so the joint must outlive it.
TaskHandle hang(const Trinket& trinket, const MotionPlayer& arm, int32_t side) {
    _sSceneNode* joint = arm.node(trinket.joint);
    if (!joint) {
        g_dbgConsole.errPrintf("EM:%s \n", trinket.joint);
        return kNoTask;
    }
    // The side is passed one higher than the index used for kTrinkets: index 0 goes in as 1.
    TObjTensionalMass* object = new_ObjTMPlayerDecoration01(&joint->mtxW, arm.tree(), side + 1);
    object->strand.setPramAllTM(0.5f, 0.5f, 0, 1.2f, 0.8f, 0.5f, trinket.slack, kJumpLimit);
    object->strand.vGravity.y = kTrinketGravity;
    return object->getTaskId();
}

} // namespace

int32_t acpUdeAnimMod::getNullDecorationId() const {
    for (size_t i = 0; i < decorations_.size(); ++i) {
        if (decorations_[i] == kNoTask) {
            return int32_t(i);
        }
    }
    return -1;
}

// Each takes the first free handle; one whose joint is missing takes none.
void acpUdeAnimMod::initDecoration(int32_t side, ArmPart part, GunMode item) {
    finishDecoration();
    // The old decorations are already gone here, so this return leaves both slots free.
    if (!player_->tree() || !_acpTaskManager::current()) {
        return;
    }
    // Any part but the left arm gets a rope only when its model has the node and the item is the
    // gun.
    if (part == kLeftArm) {
        for (const Trinket& trinket : kTrinkets[side]) {
            const int32_t free = getNullDecorationId();
            if (free < 0) {
                return;
            }
            decorations_[free] = hang(trinket, *player_, side);
        }
    } else if (const _sSceneNode* gun = player_->node("ny_fal"); gun && item == kGunModeGun) {
        if (const int32_t free = getNullDecorationId(); free >= 0) {
            decorations_[free] = side == kSide1P
                                     ? new_ObjRopePlayer_ArmsGunDecoration01(&gun->mtxW)
                                     : new_ObjRopePlayer_ArmsGunDecoration02(&gun->mtxW);
        }
    }
}

// They point into the model, so they end at once and not in their next frame.
void acpUdeAnimMod::finishDecoration() {
    for (TaskHandle& decoration : decorations_) {
        if (_sTask* task = _sIdManager::get(decoration)) {
            task->terminate();
        }
        // Cleared even when the lookup finds no task, so a second call does nothing.
        decoration = kNoTask;
    }
}
