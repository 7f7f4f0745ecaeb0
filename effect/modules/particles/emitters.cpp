// The two modules that emit pooled particles from a volume, at an interval.

#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/geometry.h"
#include "effect/modules/particles/birth.h"
#include "effect/modules/particles/particle_pool.h"
#include "engine/math/angle.h"

namespace fdm {
namespace {

// Bounds the work at the start when the interval is tiny beside the pre-roll time. At an interval
// of 1, time beyond 4096 is not rolled.
constexpr int32_t kMaxPreRollPasses = 4096;

const ParticleBillboardPV& particlesOf(const ParticleBillboardPV& record) {
    return record;
}
const ParticleBillboardPV& particlesOf(const ParticleBillboardEx& record) {
    return record.particles;
}

// The two records read the scale switch differently: a value of 2 turns scaling on here but leaves
// it off for ParticleBillboardEx.
ParticlePool::Habits habitsOf(const ParticleBillboardPV& record) {
    return {.scales = record.look.scales != 0};
}
ParticlePool::Habits habitsOf(const ParticleBillboardEx& record) {
    return {.scales = record.particles.look.scales == 1,
            .alongPath = ParticleBillboardEx::kAlongPath};
}

// Shares the timing, limits and births of both modules. A derived class supplies the drawing and,
// if it wants one, an orientation for each new particle.
template <class Record>
class Emitter : public Module<Record> {
public:
    using Module<Record>::Module;

    void create() final { this->requestDrawCalls(); }

    void ExecCalling1st(WdMatrix*, float) final {
        if (pool_.start()) {
            // A full timer makes the first ExecCallingNow emit at once instead of waiting an
            // interval. preRoll needs the lists that start has just set up.
            timer_ = source_.interval;
            preRoll();
        }
    }

    void ExecCallingNow(WdMatrix* matrix, float step) final {
        pool_.setStep(step);
        timer_ += step;
        elapsed_ += step;
        if (timer_ >= source_.interval && !isAtLimit()) {
            // World particles take the leaf's position at birth. The others stay relative to the
            // leaf, so nothing is added.
            const Vec3 origin = source_.inWorld == 1 ? matrix->translation() : Vec3::zero;
            emitBatch(origin, [this] { return kStopsWithinBatch && isAtLimit(); });
            // The excess is dropped, and one call emits at most one batch. With an interval of 1
            // and steps of 0.4, batches come every third step, 1.2 apart.
            timer_ = 0;
        }
        // Sweeping after the batch means that slots it gives back can be filled from the next call
        // on.
        pool_.sweep();
    }

    /// Particles born in the world stay there; the others follow the leaf.
    void carry(const WdMatrix& move) final {
        if (source_.inWorld == 1) {
            pool_.carry(move);
        }
    }

    void DrawCallingNow(WdMatrix* matrix, float) final {
        if (pool_.isEmpty()) {
            return;
        }
        // These positions are already in the world, so the leaf's matrix must not move them a
        // second time.
        if (source_.inWorld == 1) {
            WdMatrixInit(matrix);
        }
        draw();
    }

protected:
    virtual _sQuaternion drawOrientation() const { return {}; }
    virtual void draw() = 0;

    // Must stay declared above pool_, whose initializer reads it.
    const ParticleBillboardPV& source_ = particlesOf(this->param);
    ParticlePool pool_{*this, source_.look, source_.flight, source_.paint, habitsOf(this->param)};

private:
    /// Otherwise a count limit is overshot by up to a batch.
    static constexpr bool kStopsWithinBatch = std::is_same_v<Record, ParticleBillboardEx>;

    // elapsed_ does not include the pre-roll, but particles born in the pre-roll do count towards
    // a count limit.
    bool isAtLimit() const { return pool_.hasReached(source_.limit, elapsed_); }

    void preRoll() {
        const auto isAtCount = [this] {
            return source_.limit.kind == EmissionLimit::kCount &&
                   static_cast<float>(pool_.emitted()) >= source_.limit.value;
        };
        const bool rolls = source_.interval > kInstant && source_.preRoll > kInstant;
        float time = 0;
        // Each pass emits a batch and then ages all living particles by one interval. With an
        // interval of 2 and a pre-roll of 5, passes start at times 0, 2 and 4, leaving batches
        // aged 6, 4 and 2 if they live that long.
        for (int32_t pass = 0; rolls && time < source_.preRoll && pass < kMaxPreRollPasses;
             ++pass) {
            emitBatch(Vec3::zero, isAtCount);
            pool_._ParticlePreExec(source_.interval);
            time += source_.interval;
        }
    }

    template <class Stop>
    void emitBatch(const Vec3& origin, Stop stop) {
        const std::optional<Vec3> centre = birthCentre(source_.volume);
        // The conditions are tested before every particle, so a full pool or a reached stop cuts
        // the batch short. Without a centre nothing is born, yet the caller still restarts its
        // timer. The isFull test also protects _CreateParticle, which takes a slot without
        // checking.
        for (int32_t i = 0; centre && i < source_.perEmission && !pool_.isFull() && !stop(); ++i) {
            // Orientation, offset and velocity are drawn in this order, ahead of the draws in
            // _CreateParticle. Moving one changes which random number each value receives.
            const _sQuaternion orientation = drawOrientation();
            const Vec3 offset =
                drawBirthOffset(source_.shape, source_.volume, SphereDraw::DirectionFirst);
            const Vec3 position = *centre + offset + origin;
            // So world particles fly away from the world's origin, not from their leaf.
            const Vec3 velocity =
                source_.flight.velocityKind == kVelocityRadial
                    ? (position - *centre).normalized() * drawBetween(source_.flight.radialSpeed)
                    : pool_.drawVelocity();
            // The orientation is set last because _CreateParticle overwrites the whole slot.
            pool_._CreateParticle(position, velocity).orientation = orientation;
        }
    }

    float timer_ = 0, elapsed_ = 0;
};

class _fdmParticleBillboardPV final : public Emitter<ParticleBillboardPV> {
public:
    using Emitter::Emitter;

private:
    void draw() override { pool_.drawBillboards(); }
};

/// The shortest turn from +Z to a unit vector, in whole angles.
_sQuaternion _createQuaternion(const Vec3& to) {
    // Written as a negation so that NaN also ends here with no turn.
    if (!(to.z < 1)) {
        return {};
    }
    // Rounding can take the difference slightly below zero, where the root would be NaN.
    const float sine = std::sqrt(std::max(1 - to.z * to.z, 0.0f));
    // The quarter turn plus the angle of (-z, sine) is the angle from +Z, less one unit. At z = 0
    // the second term is 0, so half is about an eighth of a turn, as a quaternion needs.
    const int32_t half = (_sMath::kQuarterTurn - 1 + _sMath::atan2Angle(-to.z, sine)) / 2;
    const Vec3 across = cross(Vec3::unitPZ, to);
    // For a vector along -Z the cross product vanishes, and the Y axis serves for the half turn.
    const Vec3 axis = across.length() > 0 ? across / across.length() : Vec3::unitPY;
    const Vec3 part = axis * _sMath::sinAngle(half);
    return {part.x, part.y, part.z, _sMath::cosAngle(half)};
}

class _fdmParticleBillboardEx final : public Emitter<ParticleBillboardEx> {
public:
    using Emitter::Emitter;

private:
    using Corners = std::array<Vec3, 4>; ///< Top left, bottom left, top right, bottom right.

    _sQuaternion drawOrientation() const override {
        // Other modes take nothing from the table, so the mode affects the values later draws
        // receive.
        return param.quadMode == Record::kOriented
                   ? _createQuaternion(drawVector(param.normal, _getBetweenValue).normalized())
                   : _sQuaternion();
    }

    void draw() override {
        const TkCamera* camera = TkEnv::currentCamera();
        const bool facesCamera =
            param.quadMode == Record::kFacingCamera || param.quadMode == Record::kUpright;
        // Facing and upright quads need a camera, oriented ones do not, and any other mode stays
        // invisible.
        const bool visible = facesCamera ? camera != nullptr : param.quadMode == Record::kOriented;
        if (camera) {
            facing_ = camera->viewMatrix().affine().rotationPart().inverseRigid();
            across_ = cross(viewDirection(*camera), Vec3::unitPY).normalized().horizontal();
        }
        pool_.beginPrimitive(kTkPrimitiveStrip3D);
        TkPrimitiveBeginTextureVertex(std::tuple_size_v<Corners>);
        // advance runs even when nothing is visible, so the particles' progress does not hang on
        // the camera.
        pool_.advance([&](const _stParticlePV& particle, const TkParticleVertex& vertex,
                          const _sVector2d& scale) {
            if (visible) {
                store(cornersOf(particle, scale), matrixOf(particle), vertex);
            }
        });
        TkPrimitiveEndTextureVertex();
        TkPrimitiveEnd();
    }

    Corners cornersOf(const _stParticlePV& particle, const _sVector2d& scale) const {
        const float x = particle.width / 2, y = particle.height / 2;
        Corners corners = {{{-x, y, 0}, {-x, -y, 0}, {x, y, 0}, {x, -y, 0}}};
        // A turn baked in here comes before the scale, so unequal scales stretch the turned shape
        // along the unturned axes.
        const _sMatrix34 baked = source_.flight.turning == Record::kTurnedBeforeScaling
                                     ? turnOf(particle)
                                     : _sMatrix34();
        for (Vec3& corner : corners) {
            corner = multiply(baked.transformDirection(corner), {scale.x, scale.y, 0});
        }
        if (param.quadMode == Record::kUpright) {
            // Only the first corner's x is used. For a quad 4 wide it is -2, so left is two units
            // against across_ and the right-hand corners mirror it, while each keeps its own
            // height.
            const Vec3 left = across_ * corners[0].x;
            for (size_t i = 0; i < corners.size(); ++i) {
                corners[i] = (i < 2 ? left : -left) + Vec3(0, corners[i].y, 0);
            }
        }
        return corners;
    }

    static _sMatrix34 turnOf(const _stParticlePV& particle) {
        return _sMatrix34::rotationZ(_sMath::angleToRadians(particle.angle));
    }

    WdMatrix matrixOf(const _stParticlePV& particle) const {
        // Upright quads take the particle's orientation, which is the default one in that mode,
        // since cornersOf has already laid them out along world directions.
        _sMatrix34 axes = param.quadMode == Record::kFacingCamera
                              ? facing_
                              : _sMatrix34::fromQuaternion(particle.orientation);
        // The order of the product matters: the turn stands before the axes for kTurned and after
        // them from kAlongPath up.
        if (source_.flight.turning == Record::kTurned) {
            axes = turnOf(particle) * axes;
        } else if (source_.flight.turning >= Record::kAlongPath) {
            axes = axes * turnOf(particle);
        }
        return WdMatrix(axes.withTranslation(particle.position));
    }

    static void store(const Corners& corners, const WdMatrix& matrix,
                      const TkParticleVertex& look) {
        // The index tests for left, right, top and bottom rely on the order given at Corners.
        for (size_t i = 0; i < corners.size(); ++i) {
            TkPrimitiveStoreTextureVertex(
                corners[i].x, corners[i].y, corners[i].z, i < 2 ? look.uv.left : look.uv.right,
                i % 2 == 0 ? look.uv.top : look.uv.bottom, look.color, &matrix);
        }
    }

    _sMatrix34 facing_; ///< From the camera's plane to the world.
    Vec3 across_;       ///< The camera's level right.
};

} // namespace

void attachPooledParticleModules(FdkMomServer& server) {
    attach<_fdmParticleBillboardEx, _fdmParticleBillboardPV>(server);
}

} // namespace fdm
