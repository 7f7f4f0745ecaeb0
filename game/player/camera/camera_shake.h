#pragma once

#include "engine/math/matrix34.h"

#include <cstdint>

// The three ways in which the game camera shakes. Amplitudes are along the camera's own axes, and
// `axes` turns those into the world.

/// Jolts the eye to a new random place every other frame.
class CCameraShake {
public:
    void request(int32_t frames, const _sVector3d& amplitude);
    void exec(_sVector3d& position, const _sMatrix34& axes);

private:
    int32_t remaining_ = 0;
    uint32_t frame_ = 0; ///< Runs on between shakes.
    _sVector3d amplitude_;
    _sVector3d offset_;
};

/// Three sine waves of random phase that fade out.
class CameraOscillator {
public:
    /// A frequency of 60 is half a period per frame.
    void request(int32_t frames, float frequency, const _sVector3d& amplitude);
    bool isRunning() const { return remaining_ > 0; }

protected:
    /// The three values of the next frame; only while running.
    _sVector3d step();

private:
    int32_t remaining_ = 0;
    int32_t total_ = 0;
    float phaseStep_ = 0;
    _sVector3d amplitude_;
    _sVector3d phases_;
};

/// Sways the eye.
class CCameraShakeWave : public CameraOscillator {
public:
    void exec(_sVector3d& position, const _sMatrix34& axes);
};

/// Nods, turns and rolls the view; the amplitudes are degrees.
class CCameraShakeSwing : public CameraOscillator {
public:
    void exec(_sVector3d& forward, _sVector3d& up);
};
