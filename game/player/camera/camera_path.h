#pragma once

#include "engine/render/scene/camera.h"

#include <memory>

namespace oxa {
class CameraAnimator;
}

/// An authored path: the first camera of an animation file in the banks.
class CameraPath {
public:
    CameraPath();
    ~CameraPath();

    /// A file that is missing or has no camera leaves the path empty, with length 0.
    void load(const char* name);

    /// Lets go of the file; the length and the last pose stay.
    void release();

    bool isLoaded() const { return animator_ != nullptr; }

    /// The last frame.
    float length() const { return length_; }

    /// The pose at `frame`; an empty path keeps the pose that it had.
    const _sCamera& at(float frame);

    /// Fits the lens to the window.
    void resetLens();

private:
    _sCamera camera_;
    std::unique_ptr<oxa::CameraAnimator> animator_;
    float length_ = 0;
};
