// Sparkles strewn along the path that a moving point took since the frame before: on a line, a
// Bezier curve or a spline through its last positions.

#include "effect/kernel/wd_interpolation.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/geometry.h"
#include "effect/modules/particles/birth.h"
#include "effect/modules/particles/particle_pool.h"
#include "engine/math/random.h"

#include <algorithm>
#include <array>

namespace fdm {
namespace {

/// Steps below this count as a pause.
constexpr float kPausedStep = 0.0001f;
constexpr uint32_t kSplinePoints = 5;
/// The spline's keys lie this far apart, from 0.
constexpr float kSplineKeySpacing = 0.2f;

// An unknown path keeps 0 positions. `create` refuses that through `require`, since the shift in
// `ExecCallingNow` subtracts one from the number.
uint32_t positionsKept(SparklingTail::Path path) {
    switch (path) {
    case SparklingTail::kLine:
        return 2;
    case SparklingTail::kBezier:
        return 3;
    case SparklingTail::kSpline:
        return kSplinePoints;
    }
    return 0;
}

class _fdmSparklingTail final : public Module<SparklingTail> {
public:
    using Module::Module;

    void create() override {
        requestDrawCalls();
        kept_ = positionsKept(param.path);
        // `drawCount` takes a remainder by this span, so it must not be 0, as it is when the most
        // is one below the least. It is widened first because the difference of two far apart
        // values could overflow 32 bits.
        const int64_t span = int64_t{param.mostPerFrame} - param.leastPerFrame + 1;
        require(kept_ != 0 && span != 0);
    }

    void ExecCalling1st(WdMatrix*, float) override {
        if (!pool_.start()) {
            return;
        }
        positions_ = {};
        filled_ = 0;
        paused_ = false;
        elapsed_ = 0;
    }

    void ExecCallingNow(WdMatrix* matrix, float step) override {
        // Set before any return, since the next draw moves the living particles by this step even
        // when the frame emits nothing.
        pool_.setStep(step);
        const bool moving = step >= kPausedStep;
        if (moving) {
            paused_ = false;
        } else if (paused_) {
            // A pause emits one sparkle at most, in its first frame; the later frames stop here
            // and leave the time and the path untouched.
            return;
        }
        elapsed_ += step;
        // No position is noted before the start time, so the path begins where the point is by
        // then.
        if (elapsed_ < param.startTime) {
            return;
        }
        if (moving) {
            // Makes each position one place older and drops the last. The ranges overlap toward
            // the end, so the copy has to run backward.
            std::copy_backward(positions_.begin(), positions_.begin() + kept_ - 1,
                               positions_.begin() + kept_);
        }
        positions_[0] = _GetNodeWorldPos(*matrix);
        // A pause takes the place of the newest position rather than adding one, so the path
        // never reaches back to a place that was not filled.
        if (moving || filled_ == 0) {
            filled_ = std::min(filled_ + 1, kept_);
        }
        if (!pool_.hasReached(param.limit, elapsed_)) {
            emit(moving ? drawCount() : 1);
        }
        paused_ = !moving;
        // Swept after the emission, so the slots of particles that died since the last sweep can
        // be filled again only from the next frame on.
        pool_.sweep();
    }

    void DrawCallingNow(WdMatrix* matrix, float) override {
        if (pool_.isEmpty()) {
            return;
        }
        // The particles are in the world.
        WdMatrixInit(matrix);
        pool_.drawBillboards();
    }

    const ParticlePool& pool() const { return pool_; }

private:
    // An offset from a followed node turns with that node; without one it is added along the
    // world's axes.
    Vec3 _GetNodeWorldPos(const WdMatrix& matrix) const {
        if (param.node >= 0 && branch_->coordinateObject) {
            const WdMatrix node = followedNode(param.node, matrix);
            return node.translation() + transformDirection(node, param.offset);
        }
        return matrix.translation() + param.offset;
    }

    /// A reversed range gives its minimum.
    int32_t drawCount() const {
        const int64_t span = int64_t{param.mostPerFrame} - param.leastPerFrame + 1;
        const uint32_t k = _sRandom::getRandMT_U32();
        // With a least of 3 and a most of 7 the span is 5, and a draw of 13 gives 3 + 13 % 5 = 6.
        return span < 0 ? param.leastPerFrame
                        : static_cast<int32_t>(param.leastPerFrame + int64_t{k} % span);
    }

    void emit(int32_t count) {
        if (count <= 0) {
            return;
        }
        // One position makes no path yet, so a single sparkle is born there whatever the count.
        if (filled_ == 1) {
            _CreateParticle(positions_[0]);
            return;
        }
        const auto n = static_cast<float>(count);
        // Until enough positions are filled, the curves fall back to the line, which needs just
        // two. Four sparkles lie at 0, 0.25, 0.5 and 0.75; the far end is left out, as it was the
        // near end of the stretch before.
        if (filled_ < kept_ || param.path == SparklingTail::kLine) {
            for (int32_t j = 0; j < count; ++j) {
                _CreateParticle(_GetLinearPoint(static_cast<float>(j) / n));
            }
        } else if (param.path == SparklingTail::kBezier) {
            const KfVector points[3] = {{positions_[0], 0}, {positions_[1], 0}, {positions_[2], 0}};
            WdInterpolationBezierAD3Point curve(points, 0, 0.5f / n);
            for (int32_t j = 0; j < count; ++j) {
                _CreateParticle(curve.Next().xyz());
            }
        } else {
            _CreatePointSplineObject();
            for (int32_t j = 0; j < count; ++j) {
                // Only the span between the two newest positions is strewn, and the older three
                // just shape its bend. With four sparkles the times are 0, 0.05, 0.1 and 0.15,
                // short of the second key at 0.2.
                _CreateParticle(spline_.positionAt(static_cast<float>(j) * kSplineKeySpacing / n));
            }
        }
    }

    /// From the newest position (0) back toward the one before it (1).
    Vec3 _GetLinearPoint(float t) const { return positions_[0] * (1 - t) + positions_[1] * t; }

    void _CreatePointSplineObject() {
        std::array<WdInterpolationKBSpline::Key, kSplinePoints> keys;
        for (uint32_t i = 0; i < kSplinePoints; ++i) {
            keys[i] = splineKey(static_cast<float>(i) * kSplineKeySpacing, positions_[i]);
        }
        spline_.Create(keys.data(), kSplinePoints);
    }

    // With a full pool the sparkle is dropped, because the pool's own `_CreateParticle` needs a
    // free slot.
    void _CreateParticle(const Vec3& position) {
        if (pool_.isFull()) {
            return;
        }
        Vec3 velocity;
        if (param.flight.velocityKind == kVelocityRadial) {
            const Vec3 direction = drawSignedVector().normalized();
            velocity = direction * drawBetween(param.flight.radialSpeed);
        } else {
            velocity = pool_.drawVelocity();
        }
        pool_._CreateParticle(position, velocity);
    }

    ParticlePool pool_{*this,
                       param.look,
                       param.flight,
                       param.paint,
                       {.scales = param.look.scales != 0, .clampsColors = true}};
    std::array<Vec3, kSplinePoints> positions_ = {}; ///< The newest first.
    uint32_t kept_ = 0, filled_ = 0;
    float elapsed_ = 0;
    bool paused_ = false;
    WdInterpolationKBSpline spline_;
};

} // namespace

void attachSparklingTailModule(FdkMomServer& server) {
    attach<_fdmSparklingTail>(server);
}

} // namespace fdm
