/*
 * Plays the camera track of a banked animation file: load ties an animator to camera_, and at has
 * it write the asked frame's pose there, so a reference from an earlier call shows the newest
 * pose.
 */
#include "game/player/camera/camera_path.h"

#include "anim/anim_database.h"
#include "anim/animators/camera_animator.h"
#include "game/player/camera/camera.h"
#include "game/stage/bank_manager.h"

#include <algorithm>

CameraPath::CameraPath() {
    resetLens();
}

CameraPath::~CameraPath() = default;

void CameraPath::load(const char* name) {
    release();
    length_ = 0;
    const oxa::AnimDatabase* file = bankAnimation(name);
    if (file && file->getCamera()) {
        // The last frame's number, not the count: 120 frames give 119.
        length_ = float(std::max(file->getFrameCount(), 1) - 1);
        animator_ = std::make_unique<oxa::CameraAnimator>(file->getCamera(), &camera_);
    }
}

void CameraPath::release() {
    animator_.reset();
}

const _sCamera& CameraPath::at(float frame) {
    if (animator_) {
        animator_->update(frame);
    }
    return camera_;
}

void CameraPath::resetLens() {
    setPathLens(camera_);
}
