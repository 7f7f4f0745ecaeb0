/*
 * Decides in each frame whether to offer the enemy to the automatic camera, and which point to
 * offer. An offer needs the withheld frames to be over, the target enabled, a priority other than
 * 0 and the camera in range.
 */
#include "game/enemy/camera_module.h"

#include "engine/render/scene/scene_node.h"
#include "game/core/console.h"
#include "game/enemy/enemy_modules.h"
#include "game/player/camera/auto_camera.h"

namespace {

constexpr int32_t kWithheldFrames = 2;

} // namespace

void HVZEnemyCameraModule::init() {
    defaultPriority = priority_ = 0;
    weight = 10;
    duration = 0;
    offset = {};
    range = 500;
    followsBone = false;
    point.reset();
    bone_ = nullptr;
    frames_ = 0;
    enabled_ = true;
}

void HVZEnemyCameraModule::calc() {
    if (++frames_ <= kWithheldFrames || !enabled_ || priority_ == 0)
        return;
    if (distance(enemy_.getPosition(), gEnemyManager_getCamPos()) > range)
        return;
    // A fixed point wins over everything; without a found bone, the enemy's own position is used.
    const _sVector3d target =
        point ? *point
              : offset + (followsBone && bone_ ? bone_->mtxW.translation() : enemy_.getPosition());
    hvzSetAutoCamTarget(target, weight, duration, priority_);
}

void HVZEnemyCameraModule::setPriority(int32_t priority) {
    // After -1, a call with 3 stores the 3 but offers nothing until a value above 5 enables the
    // target again.
    if (priority < 0 || priority > kHighestPriority)
        enabled_ = priority > 0;
    else
        priority_ = priority;
}

void HVZEnemyCameraModule::setBoneIDByName(const char* name) {
    bone_ = enemy_.getModules().so.getSceneNode(name);
    if (!bone_)
        g_dbgConsole.errPrintf("cannot find node[%s] in %s\n", name, enemy_.getName());
}
