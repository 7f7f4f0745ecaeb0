/*
 * Steps a frame counter round an authored path and shows that pose in world space.
 */
#include "game/player/camera/looping_camera.h"

#include <cmath>

void acpCameraTestU::init() {
    applyLens();
    frame_ = 0;
    show();
}

void acpCameraTestU::exec() {
    const float length = path_.length();
    // With length 10, frame 9 is followed by 0; fmod by a length of 0 would give NaN.
    frame_ = length > 0 ? std::fmod(frame_ + 1, length) : 0;
    show();
}

void acpCameraTestU::show() {
    if (path_.isLoaded()) {
        const _sCamera& pose = path_.at(frame_);
        look(pose.vEye, pose.vTarget, pose.vUp);
    }
}
