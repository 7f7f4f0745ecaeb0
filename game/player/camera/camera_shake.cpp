/*
 * Shakes a view by changing the vectors that the caller passes in. A request stores duration and
 * amplitude, and each exec uses up one frame until none remain. The sway and the swing draw on the
 * same fading oscillator, but one reads its values as distances and the other as degrees.
 */
#include "game/player/camera/camera_shake.h"

#include "engine/math/angle.h"
#include "engine/math/random.h"

namespace {

constexpr uint32_t kJoltInterval = 2;

} // namespace

void CCameraShake::request(int32_t frames, const _sVector3d& amplitude) {
    remaining_ = frames;
    amplitude_ = amplitude;
}

void CCameraShake::exec(_sVector3d& position, const _sMatrix34& axes) {
    if (remaining_ > 0) {
        // On odd frames the stored jolt is added again, so each holds for two frames.
        if (frame_ % kJoltInterval == 0) {
            _sVector3d jolt;
            for (int axis = 0; axis < 3; ++axis) {
                jolt[axis] = _sRandom::range(-amplitude_[axis], amplitude_[axis]);
            }
            offset_ = axes.transformDirection(jolt);
        }
        position += offset_;
        --remaining_;
    }
    ++frame_;
}

void CameraOscillator::request(int32_t frames, float frequency, const _sVector3d& amplitude) {
    remaining_ = total_ = frames;
    // A frequency of 40 gives 2/3 of PI, a wave that repeats every three frames.
    phaseStep_ = frequency / 60 * _sMath::PI;
    amplitude_ = amplitude;
}

_sVector3d CameraOscillator::step() {
    // Over 20 frames this falls from 1 to 0.05; a running shake has a total_ above 0.
    const float strength = float(remaining_) / float(total_);
    _sVector3d values;
    for (int axis = 0; axis < 3; ++axis) {
        if (remaining_ == total_) {
            phases_[axis] = _sRandom::getRandMT_F32() * _sMath::PI2;
        }
        phases_[axis] += phaseStep_;
        values[axis] = std::sin(phases_[axis]) * amplitude_[axis] * strength;
    }
    --remaining_;
    return values;
}

void CCameraShakeWave::exec(_sVector3d& position, const _sMatrix34& axes) {
    if (isRunning()) {
        position += axes.transformDirection(step());
    }
}

void CCameraShakeSwing::exec(_sVector3d& forward, _sVector3d& up) {
    if (isRunning()) {
        const _sVector3d radians = step() * _sMath::kRadiansPerDegree;
        forward = _sMatrix34::rotationYXZ({radians.x, radians.y, 0}).transformDirection(forward);
        up = _sMatrix34::rotationZ(radians.z).transformDirection(up);
    }
}
