#pragma once

#include "effect/kernel/tk_primitive.h"
#include "effect/modules/module.h"
#include "effect/modules/particles/ramps.h"
#include "effect/modules/texture/cell_run.h"
#include "engine/math/quaternion.h"

#include <optional>

namespace fdm {

struct _stParticlePV {
    Vec3 position, velocity, acceleration;
    float scaleTime = 0, colorTime = 0;
    float endValue = 0; ///< The life that is left, or the speed that ends it.
    float cellTime = 0; ///< Left in the current cell.
    float width = 0, height = 0;
    int32_t cell = 0;
    int32_t angle = 0; ///< 65536 per turn.
    _sQuaternion orientation;
    bool dead = false; ///< It is drawn once more, invisibly.

    void move(float step) {
        velocity += acceleration * step;
        position += velocity * step;
    }
};

/// The particles of one module. They are born and swept in the exec pass, but move as they are
/// drawn. Only `start` allocates.
class ParticlePool {
public:
    /// What the modules that own a pool do differently.
    struct Habits {
        bool scales;
        /// The first `ParticleFlight::turning` that follows the path; it is the exact one.
        int32_t alongPath = ParticleFlight::kAlongPath;
        bool clampsColors = false; ///< Instead of keeping each channel's low byte.
    };

    /// Leaves the module unusable when the records' lists are.
    ParticlePool(ModuleBase& module, const ParticleLook& look, const ParticleFlight& flight,
                 const ParticlePaint& paint, Habits habits);

    /// Empties the pool. False when the module has turned out to be unusable.
    bool start();

    bool isFull() const { return free_.empty(); }
    bool isEmpty() const { return live_.empty(); }
    /// Whether the limit ends the emission at that time.
    bool hasReached(const EmissionLimit& limit, float time) const;
    uint32_t emitted() const { return emitted_; }

    /// Draws the particle's other numbers. There must be room.
    _stParticlePV& _CreateParticle(const Vec3& position, const Vec3& velocity);
    /// A direct velocity, or else none.
    Vec3 drawVelocity() const;
    /// Takes every particle along with a move of the world, flying as it flew.
    void carry(const WdMatrix& move);
    /// Moves all particles without drawing them.
    void _ParticlePreExec(float step);
    /// Ends the exec pass: notes the camera's axes and frees the dead.
    void sweep();
    /// The frames by which the next draw moves the particles.
    void setStep(float step) { step_ = step; }

    /// Chooses the texture and the blend mode of one submission.
    void beginPrimitive(TkPrimitiveType type) const;
    /// Moves each particle, the newest first, and calls `visit(particle, vertex, scale)`.
    template <class Visit>
    void advance(Visit visit) {
        for (auto slot = live_.rbegin(); slot != live_.rend(); ++slot) {
            _stParticlePV& particle = slots_[*slot];
            _sVector2d scale = _sVector2d::one;
            const TkParticleVertex vertex = _ParticleMainExec(particle, scale);
            visit(particle, vertex, scale);
        }
        step_ = 0;
    }
    /// Advances the particles and submits them as billboards, under the current matrix.
    void drawBillboards();

private:
    /// Every slot free and none live.
    void _InitParticleList();
    /// A free slot's particle, which becomes the newest live one. There must be room.
    _stParticlePV& _GetIdlingParticle();
    bool startCells();
    TkParticleVertex _ParticleMainExec(_stParticlePV& particle, _sVector2d& scale) const;
    void _SetPatternAnimation(_stParticlePV& particle) const;
    /// The rectangle of the particle's cell.
    TkUvRect _setUVParam(const _stParticlePV& particle) const {
        return grid_.rectangle(particle.cell);
    }
    void _CheckDelete(_stParticlePV& particle, float step) const;
    _sColor8 _getParticleColor(_stParticlePV& particle) const;
    _sColor8 toBytes(const TkColorReal& color) const;
    /// Moves the dead particles' slots to the free list.
    void _DeleteParticle();
    int32_t _Vector2Angle(const Vec3& velocity) const;

    ModuleBase& module_;
    const ParticleLook& look_;
    const ParticleFlight& flight_;
    const ParticlePaint& paint_;
    const Habits habits_;
    const FdkKeys<ScaleKey> scaleKeys_;
    const ColorRamp colors_;
    const CellGrid grid_;
    ScaleRamp scales_;
    CellRun cells_;

    const TkTexture* texture_ = nullptr;
    std::vector<_stParticlePV> slots_; ///< Room for the whole pool; particles stay in their slot.
    std::vector<uint32_t> live_;       ///< Slots, the oldest particle first.
    std::vector<uint32_t> free_;
    /// Per slot, whether its particle died since the last sweep; so the sweep reads no particle.
    mutable std::vector<uint8_t> died_;
    mutable uint32_t deaths_ = 0;
    /// The colour of every particle when the colours have no length.
    std::optional<_sColor8> steadyColor_;
    uint32_t emitted_ = 0;
    float step_ = 0;
    Vec3 cameraRight_, cameraUp_;
};

// In the header, so that the loops of `advance` take them in and build each vertex in place.
inline void ParticlePool::_CheckDelete(_stParticlePV& particle, float step) const {
    const bool wasDead = particle.dead;
    switch (flight_.end) {
    case ParticleFlight::kByAge:
        particle.endValue -= step;
        particle.dead |= particle.endValue <= 0;
        break;
    case ParticleFlight::kWhenFast:
        particle.dead |= particle.velocity.length() >= particle.endValue;
        break;
    case ParticleFlight::kWhenSlow:
        particle.dead |= particle.velocity.length() <= particle.endValue;
        break;
    }
    if (particle.dead && !wasDead) {
        died_[static_cast<size_t>(&particle - slots_.data())] = 1;
        ++deaths_;
    }
}

inline _sColor8 ParticlePool::_getParticleColor(_stParticlePV& particle) const {
    if (look_.useLeafColor) {
        return module_.leafStatus().color.toClampedBytes();
    }
    const float length = colors_.length();
    particle.colorTime += step_;
    if (particle.colorTime >= length) {
        const bool loops = paint_.colorLoops && length > kInstant;
        particle.colorTime = loops ? std::fmod(particle.colorTime, length) : length;
    }
    return steadyColor_ ? *steadyColor_ : toBytes(colors_.at(particle.colorTime));
}

inline TkParticleVertex ParticlePool::_ParticleMainExec(_stParticlePV& particle,
                                                        _sVector2d& scale) const {
    TkUvRect uv;
    if (paint_.animated == 1) {
        _SetPatternAnimation(particle);
        uv = _setUVParam(particle);
    }
    if (habits_.scales) {
        particle.scaleTime += step_;
        if (particle.scaleTime > scales_.length()) {
            particle.scaleTime = look_.scaleLoops == 1 ? 0 : scales_.length();
        }
        scale = scales_.at(particle.scaleTime);
    }
    particle.move(step_);
    if (flight_.turning >= habits_.alongPath) {
        particle.angle = _Vector2Angle(particle.velocity);
    }
    _CheckDelete(particle, step_);
    return {.position = particle.position,
            .color = particle.dead ? _sColor8::zero : _getParticleColor(particle),
            .width = scale.x * particle.width,
            .height = scale.y * particle.height,
            .uv = uv,
            .angle = particle.angle,
            .surface = paint_.surface};
}

} // namespace fdm
