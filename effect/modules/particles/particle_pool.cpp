/*
 * Holds a fixed number of particle slots and moves slot numbers between a live and a free list.
 * start checks the resources and sizes the lists, and _CreateParticle then fills free slots until
 * the pool is full. Deaths are only marked while particles are being processed; _DeleteParticle
 * returns those slots afterwards, so no list changes under a running loop. Drawing uses up the
 * step stored in the pool.
 */
#include "effect/modules/particles/particle_pool.h"

#include "effect/kernel/tk_env.h"
#include "effect/modules/geometry.h"
#include "effect/modules/particles/birth.h"
#include "engine/math/angle.h"

#include <algorithm>

namespace fdm {
namespace {

/// A straight line in place of the arc cosine, for cosines whose size is above `from`.
struct AngleBand {
    float from;
    float rising, falling; ///< Slopes, by the direction of the path on the screen.
};

// The first match wins, so the bands must run from the highest cosine to the lowest. A cosine of
// exactly 0.9 belongs to the second band.
constexpr AngleBand kAngleBands[] = {{0.9f, -16384, -16384},
                                     {0.8f, -15000, -21500},
                                     {0.6f, -14200, -27000},
                                     {0.4f, -15000, -23500},
                                     {0.2f, -15600, -20000}};
constexpr float kPlainSlope = -16384;

int32_t roughAngle(float cosine, bool rising) {
    for (const AngleBand& band : kAngleBands) {
        if (std::fabs(cosine) > band.from) {
            // The size of the cosine picks the band, but its sign stays in the sum. At 0.5 the
            // band is 0.4, giving 7500 when rising and 11750 when falling; -0.5 rising gives
            // 22500.
            return _sMath::toInt((cosine - 1) * (rising ? band.rising : band.falling));
        }
    }
    return _sMath::toInt((cosine - 1) * kPlainSlope);
}

/// As `_sMath::toInt`, for a float: truncated, the range's nearest end beyond it, and 0 for NaN.
int32_t toInt(float value) {
    // A cast from beyond the range is undefined, hence the tests. The upper bound is 2 to the 31st
    // because a float cannot hold the largest int32_t exactly.
    if (value > -2147483648.0f && value < 2147483648.0f) {
        return static_cast<int32_t>(value);
    }
    if (value > 0) {
        return std::numeric_limits<int32_t>::max();
    }
    return value < 0 ? std::numeric_limits<int32_t>::min() : 0;
}

/// As `TkColorReal::toWrappedBytes`.
_sColor8 wrappedBytes(const TkColorReal& c) {
    // Only the low eight bits survive: 1.5 becomes 382 and then 126, where clampedBytes gives 255.
    const auto wrap = [](float v) { return static_cast<uint8_t>(toInt(v * 255)); };
    return {wrap(c.r), wrap(c.g), wrap(c.b), wrap(c.a)};
}

/// The value brought into [low, high]; NaN stays NaN.
float _Crumple(float value, float low, float high) {
    return value > high ? high : (value < low ? low : value);
}

/// As `TkColorReal::toClampedBytes`.
_sColor8 clampedBytes(const TkColorReal& c) {
    // _Crumple lets NaN through, and toInt then makes it 0.
    const auto clamp = [](float v) { return static_cast<uint8_t>(toInt(_Crumple(v, 0, 1) * 255)); };
    return {clamp(c.r), clamp(c.g), clamp(c.b), clamp(c.a)};
}

} // namespace

ParticlePool::ParticlePool(ModuleBase& module, const ParticleLook& look,
                           const ParticleFlight& flight, const ParticlePaint& paint, Habits habits)
    : module_(module), look_(look), flight_(flight), paint_(paint), habits_(habits),
      scaleKeys_(module.requireKeys(look.scaleKeys, habits.scales ? 2 : 0)),
      colors_(module.requireKeys(paint.colorKeys)), grid_(paint.cellsPerRow, 0) {}

bool ParticlePool::start() {
    texture_ = module_.leafStatus().GetTexturePtr();
    // startCells is run only for animated pictures. The pool size is checked before
    // _InitParticleList, which casts it to unsigned and allocates by it.
    if (!module_.require(texture_ && colors_.isSound() && (paint_.animated != 1 || startCells())) ||
        !module_.requireCount(look_.poolSize)) {
        return false;
    }
    _InitParticleList();
    steadyColor_.reset();
    // A colour track without length has one colour, so it is converted once here. The leaf's
    // colour is left out because it does not come from the keys.
    if (!look_.useLeafColor && colors_.length() < kInstant) {
        steadyColor_ = toBytes(colors_.first());
    }
    if (habits_.scales) {
        scales_._CreateSplineObject(scaleKeys_);
    }
    return true;
}

void ParticlePool::_InitParticleList() {
    const auto capacity = static_cast<uint32_t>(look_.poolSize);
    slots_.assign(capacity, {});
    died_.assign(capacity, 0);
    deaths_ = 0;
    live_.clear();
    // A slot is in one list or the other, so neither outgrows this reservation.
    live_.reserve(capacity);
    free_.clear();
    free_.reserve(capacity);
    // Filled downwards because slots are taken from the back: a capacity of 3 stores 2, 1, 0 and
    // hands out 0 first.
    for (uint32_t slot = capacity; slot-- > 0;) {
        free_.push_back(slot);
    }
}

_stParticlePV& ParticlePool::_GetIdlingParticle() {
    // free_ must not be empty. The slot still holds its previous particle, which _CreateParticle
    // replaces.
    const uint32_t slot = free_.back();
    free_.pop_back();
    live_.push_back(slot);
    return slots_[slot];
}

bool ParticlePool::startCells() {
    const uint32_t textures = module_.leafStatus().resourceLists[_fddLeafControl::kMainList].count;
    // A negative texture number turns into a huge unsigned one and is refused by the same test.
    if (static_cast<uint32_t>(paint_.texture) >= textures || !grid_.isValid() ||
        !grid_.holds(paint_.startCell) || !grid_.holds(paint_.endCell)) {
        return false;
    }
    cells_ = {grid_.count(), paint_.startCell, paint_.endCell, paint_.direction};
    return true;
}

bool ParticlePool::hasReached(const EmissionLimit& limit, float time) const {
    if (limit.kind == EmissionLimit::kCount) {
        // Counts births, not living particles. The limit is truncated, so 2.5 stops at 2, whereas
        // the pre-roll compares it as a float and stops at 3.
        return int64_t{emitted_} >= _sMath::toInt(limit.value);
    }
    return limit.kind == EmissionLimit::kTime && time >= limit.value;
}

Vec3 ParticlePool::drawVelocity() const {
    return flight_.velocityKind == kVelocityDirect ? drawVector(flight_.velocity, _getBetweenValue)
                                                   : Vec3::zero;
}

_stParticlePV& ParticlePool::_CreateParticle(const Vec3& position, const Vec3& velocity) {
    _stParticlePV& particle = _GetIdlingParticle();
    particle = _stParticlePV{position, velocity};
    particle.acceleration = drawVector(flight_.acceleration, _getBetweenValue);
    particle.width = _getBetweenValue(look_.width);
    if (!look_.keepAspect) {
        particle.height = _getBetweenValue(look_.height);
    } else {
        // The height follows the drawn width: with minimum width 2 and height 3, a width of 4
        // doubles the height to 6. A minimum width of 0 would divide by zero, so growth is then 1.
        const float growth = look_.width.min != 0 ? particle.width / look_.width.min : 1;
        particle.height = growth * look_.height.min;
    }
    particle.angle = _sMath::degreesToAngle(_getBetweenValue(flight_.degrees));
    particle.cell = paint_.randomStart ? cells_._getRandomPattern() : paint_.startCell;
    // A random start also shortens the first cell's time, so particles born together change
    // pictures at different moments.
    particle.cellTime = paint_.randomStart ? drawBetween({0, paint_.cellTime}) : paint_.cellTime;
    particle.endValue = flight_.endValue;
    ++emitted_;
    return particle;
}

void ParticlePool::carry(const WdMatrix& move) {
    for (const uint32_t slot : live_) {
        _stParticlePV& particle = slots_[slot];
        // Only the position takes the translation; velocity and acceleration are directions and
        // are just turned or scaled.
        particle.position = transformPoint(move, particle.position);
        particle.velocity = transformDirection(move, particle.velocity);
        particle.acceleration = transformDirection(move, particle.acceleration);
    }
}

void ParticlePool::_ParticlePreExec(float step) {
    for (const uint32_t slot : live_) {
        _stParticlePV& particle = slots_[slot];
        // Death is settled first, so a dead particle is neither aged nor moved.
        _CheckDelete(particle, step);
        if (particle.dead) {
            continue;
        }
        particle.colorTime += step;
        particle.scaleTime += step;
        if (particle.scaleTime >= scales_.length()) {
            // With a length of 10, a time of 12 becomes 2 when looping and otherwise stays at 10.
            particle.scaleTime =
                look_.scaleLoops == 1 ? particle.scaleTime - scales_.length() : scales_.length();
        }
        particle.move(step);
    }
    _DeleteParticle();
}

void ParticlePool::_DeleteParticle() {
    if (deaths_ == 0) {
        return;
    }
    // Survivors keep their order, and so their drawing order. The flag is cleared as the slot is
    // freed, or its next particle would be removed at once.
    std::erase_if(live_, [this](uint32_t slot) {
        if (!died_[slot]) {
            return false;
        }
        died_[slot] = 0;
        free_.push_back(slot);
        return true;
    });
    deaths_ = 0;
}

void ParticlePool::sweep() {
    const TkCamera* camera = TkEnv::currentCamera();
    // The axes serve _Vector2Angle, so they are refreshed only for turning along the path. Without
    // a camera the last ones remain.
    if (camera && flight_.turning >= habits_.alongPath) {
        const Vec3 forward = viewDirection(*camera);
        cameraRight_ = cross(forward, Vec3::unitPY).normalized();
        cameraUp_ = cross(cameraRight_, forward).normalized();
    }
    _DeleteParticle();
}

void ParticlePool::beginPrimitive(TkPrimitiveType type) const {
    TkPrimitiveBegin();
    TkPrimitiveSetType(type, true);
    TkPrimitiveSetTexture(texture_, paint_.surface);
    TkPrimitiveSetBlendMode(look_.blend);
}

void ParticlePool::drawBillboards() {
    TkEnv& env = *g_pEnv;
    beginPrimitive(kTkPrimitiveParticles);
    TkPrimitiveBeginParticleVertex();
    // As `advance`, with each vertex made where the store keeps it.
    for (auto slot = live_.rbegin(); slot != live_.rend(); ++slot) {
        // live_ is walked from the back, so the newest particle is written first. The scale is
        // only there to satisfy the call and is not read afterwards.
        _sVector2d scale = _sVector2d::one;
        ::new (&env.NextParticleStoreVertex())
            TkParticleVertex(_ParticleMainExec(slots_[*slot], scale));
    }
    // Another draw before the next setStep then takes nothing off a running cellTime.
    step_ = 0;
    TkPrimitiveEndParticleVertex();
    TkPrimitiveEnd();
}

void ParticlePool::_SetPatternAnimation(_stParticlePV& particle) const {
    if (step_ < particle.cellTime) {
        particle.cellTime -= step_;
        return;
    }
    // The next cell gets its full time whatever the step overshot, so one call moves on by one
    // cell at most. When next has no successor, the animation restarts or rests on endCell.
    particle.cellTime = paint_.cellTime;
    particle.cell =
        cells_.next(particle.cell).value_or(paint_.cellsLoop ? paint_.startCell : paint_.endCell);
}

_sColor8 ParticlePool::toBytes(const TkColorReal& color) const {
    return habits_.clampsColors ? clampedBytes(color) : wrappedBytes(color);
}

/// Only up to half a turn, which suits pictures that look the same upside down.
int32_t ParticlePool::_Vector2Angle(const Vec3& velocity) const {
    const _sVector2d onScreen =
        _sVector2d(dot(velocity, cameraRight_), dot(velocity, cameraUp_)).normalized();
    // Flipping by the side makes opposite paths agree: (0.6, 0.8) and (-0.6, -0.8) both give -0.8.
    const float cosine = onScreen.x > 0 ? -onScreen.y : onScreen.y;
    // Only the plain mode pays for the true arc cosine; higher turning values use the
    // straight-line bands.
    if (flight_.turning == habits_.alongPath) {
        return _sMath::radiansToAngle(_sMath::acosClamped(cosine));
    }
    return roughAngle(cosine, onScreen.x * onScreen.y > 0);
}

} // namespace fdm
