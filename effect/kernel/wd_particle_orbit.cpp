/*
 * Computes where each particle is and how it looks from the elapsed time.
 * `KfParticleBillboardCalculateOrbit_WithWind` resets the live count and runs `stepParticle` on
 * each particle, which finds the current life and age, sets up a new life when the cycle number
 * changes, and appends a vertex. The vertex follows from the age, the set's parameters and the
 * values fixed at birth, so skipped time needs no catching up. Wind is what builds up from call to
 * call, as it is added to the origin. `KfParticleBillboardCarry` rewrites the values fixed at
 * birth when the world moves.
 */
#include "effect/kernel/wd_particle_billboard.h"
#include "engine/math/angle.h"
#include "engine/math/random.h"

#include <algorithm>
#include <span>

namespace {

using _sMath::cosAngle;
using _sMath::sinAngle;

/// The whole part, for angle arithmetic that wraps at 32 bits.
uint32_t whole(float value) {
    // Going through unsigned lets sums of angles wrap instead of overflowing, and a negative angle
    // keeps its direction: -16384 is the same as 49152.
    return static_cast<uint32_t>(_sMath::toInt(value));
}

// The circle lies in the local x-z plane and takes no random draw here, while a box takes three,
// in the order x, y, z.
_sVector3d birthPoint(const KfParticleBillboardParam& param, float radius, int32_t azimuth) {
    if (param.birthType == kKfBirthCircle) {
        return {radius * cosAngle(azimuth), 0, radius * sinAngle(azimuth)};
    }
    _sVector3d point;
    if (param.birthType == kKfBirthBox) {
        for (int axis = 0; axis < 3; ++axis) {
            const float size = param.birthBox[axis];
            // Centres the box on the origin: for a size of 4, draws of 0 and 1 give -2 and 2.
            point[axis] = _sRandom::getRandMT_F32() * size - 0.5f * size;
        }
    }
    return point;
}

_sVector3d startVelocity(const KfParticleBillboardParam& param, int32_t azimuth) {
    if (param.radial && param.birthType == kKfBirthCircle) {
        const float speed = KfParticleRandomSpread(param.radialSpeedBase, param.radialSpeedRange);
        // The same spread as in `KfParticleRandomSpread`, but in whole angle units. With base
        // 8192, range 4096 and a draw of 0.5, the rise is 4096 and the elevation 8192, or 45
        // degrees.
        const uint32_t rise = whole(2 * param.elevationRange * _sRandom::getRandMT_F32());
        const auto elevation =
            static_cast<int32_t>(whole(param.elevationBase) - whole(param.elevationRange) + rise);
        const float outward = cosAngle(elevation) * speed;
        return {outward * cosAngle(azimuth), sinAngle(elevation) * speed,
                outward * sinAngle(azimuth)};
    }
    _sVector3d velocity;
    for (int axis = 0; axis < 3; ++axis) {
        velocity[axis] =
            KfParticleRandomSpread(param.velocityBase[axis], param.velocityRange[axis]);
    }
    return velocity;
}

void KfPaticleBillboardSetUpSub(const KfParticleBillboard& set, KfParticleBillboardSub& particle,
                                int32_t cycle, const WdMatrix* placement) {
    const KfParticleBillboardParam& param = set.param;
    // With a step of 20000 the first three lives start at 20000, 40000 and 60000, and the fourth
    // at 80000, which is a full turn plus 14464.
    const auto azimuth = static_cast<int32_t>((static_cast<uint32_t>(cycle) + 1) *
                                              static_cast<uint32_t>(particle.azimuthStep));
    // The origin comes before the velocity because both may take random draws.
    particle.origin = birthPoint(param, particle.birthRadius, azimuth);
    particle.velocity = startVelocity(param, azimuth);
    particle.acceleration = param.acceleration.xyz();
    particle.swirlAxis = _sVector3d::unitPY;
    if (placement) {
        const _sMatrix34 m = placement->affine();
        particle.origin = m.transformPoint(particle.origin);
        // A vector flagged as being in world space is left as given, while the origin and the
        // swirl axis follow the placement.
        if (!param.velocityInWorld) {
            particle.velocity = m.transformDirection(particle.velocity);
        }
        if (!param.accelerationInWorld) {
            particle.acceleration = m.transformDirection(particle.acceleration);
        }
        particle.swirlAxis = m.transformDirection(particle.swirlAxis);
    }
    particle.cycle = cycle;
    particle.isSetUp = true;
    // This has to come after the placement, so that the velocity already has its final direction
    // when it is added.
    particle.acceleration += set.accelerationPlusVelocity * particle.velocity;
}

/// Five terms of the exponential series. Authored paths rest on its error.
float KfPaticleBillboardExp(float x) {
    // The series is summed for |x| and inverted for a negative x, which keeps the result between 0
    // and 1. Summed directly, its odd terms would drive it below 0 for a large |x|. For x = -1 the
    // sum is 2.71667 and the result 0.36810.
    const float y = std::fabs(x);
    const float y2 = y * y;
    const float series = 1 + y + y2 * 0.5f + y2 * y / 6 + y2 * y2 / 24 + y2 * y2 * y / 120;
    return x < 0 ? 1 / series : series;
}

/// Motion under constant acceleration, with drag in proportion to the velocity.
_sVector3d displacement(const KfParticleBillboardSub& particle, float drag, float age) {
    const _sVector3d& v = particle.velocity;
    const _sVector3d& a = particle.acceleration;
    // Testing the square also catches a drag so small that its square becomes 0, which the formula
    // below would divide by.
    if (drag * drag == 0) {
        return v * age + 0.5f * a * (age * age);
    }
    // With no acceleration, a velocity of 10, drag 1 and age 1, `spent` is about 0.632 and the
    // particle has moved 6.32.
    const float spent = 1 - KfPaticleBillboardExp(-drag * age);
    return a * (age / drag) + (v * drag - a) * (spent / (drag * drag));
}

/// Turns the displacement about the swirl axis; with `fade` it also closes in on the axis.
_sVector3d swirl(const KfParticleBillboardSub& particle, bool fade, float age,
                 const _sVector3d& d) {
    if (particle.swirlSpeed == 0 && !fade) {
        return d;
    }
    const int32_t angle = _sMath::toInt(static_cast<float>(particle.swirlSpeed) * age);
    const float reach = fade ? (particle.life - age) / particle.life : 1;
    const float c = cosAngle(angle) * reach;
    const float s = sinAngle(angle) * reach;
    const _sVector3d& axis = particle.swirlAxis;
    // Rodrigues' rotation formula, with sine and cosine scaled by `reach`. As `reach` falls to 0
    // at the end of the life, only the part of the displacement along the axis remains.
    return d * c + axis * ((1 - c) * dot(axis, d)) + cross(axis, d) * s;
}

const TkUvRect& patternAt(const KfParticleBillboard& set, float age, float life) {
    const auto count = static_cast<uint32_t>(set.param.patternCount);
    // With a rate the patterns repeat: 16 patterns at a rate of 10 show index 17 % 16 = 1 at age
    // 1.75. Without one they run once per life: 4 patterns over a life of 2 show index 3 at age
    // 1.5. The upper limit matters if rounding brings the quotient up to `count`.
    const uint32_t index = set.patternRate > 0
                               ? whole(set.patternRate * age) % count
                               : std::min(whole(static_cast<float>(count) * age / life), count - 1);
    return set.patterns[index];
}

TkColorReal colorAt(const KfParticleBillboard& set, float age, float life) {
    const auto blend = [](const TkColorReal& from, const TkColorReal& to, float time, float span) {
        return _sMath::lerp(from, to, span != 0 ? time / span : 0);
    };
    const KfParticleBillboardParam& param = set.param;
    const float in = param.fadeInTime;
    const float out = param.fadeOutTime;
    // For a life of 10, a fade-in of 2 and a fade-out of 3, the blends cover ages 0 to 2, 2 to 7
    // and 7 to 10. If the fades overlap, the fade-in runs to its end and the fade-out is then
    // joined partway through.
    if (age < in) {
        return blend(param.startColor, param.middleColor, age, in);
    }
    if (age < life - out) {
        return blend(param.middleColor, set.secondMiddleColor, age - in, life - in - out);
    }
    return blend(set.secondMiddleColor, param.endColor, age - (life - out), out);
}

TkParticleVertex vertexAt(const KfParticleBillboard& set, const KfParticleBillboardSub& particle,
                          float age) {
    const KfParticleBillboardParam& param = set.param;
    const _sVector3d moved = displacement(particle, param.drag, age);
    const float size = age * param.sizeGrowth + particle.size;
    // The stepped turn jumps while the other part runs smoothly. With a rate of 2 and a step of
    // 16384, age 1.2 has made 2 steps, which is half a turn.
    const uint32_t steps = whole(age * set.rotationPatternRate);
    const uint32_t angle = steps * static_cast<uint32_t>(set.rotationPatternStep) +
                           whole(age * param.rotationSpeed + particle.angle);
    return {.position = particle.origin + swirl(particle, param.swirlFade != 0, age, moved),
            .color = (colorAt(set, age, particle.life) * set.baseColor).toWrappedBytes(),
            .width = std::max(size, 0.0f),
            .height = std::max(size * set.scaleRatioY, 0.0f),
            .uv = patternAt(set, age, particle.life),
            .angle = static_cast<int32_t>(angle)};
}

void stepParticle(KfParticleBillboard& set, KfParticleBillboardSub& particle, float time,
                  const _sVector3d& wind, const WdMatrix* placement) {
    const float sinceBirth = time - particle.birthTime;
    // A life that is not positive must stop here, as the steps below divide by it.
    if (particle.life <= 0 || sinceBirth < 0) {
        return;
    }
    const int32_t cycle = _sMath::toInt(sinceBirth / particle.life);
    const float end = set.param.endOfBirth;
    // A life that began before `end` plays out. With a life of 2 and an end of 5, cycle 2 runs
    // from 4 to 6, while cycle 3 would begin at 6 and gets no vertex.
    if (end > 0 && sinceBirth >= end && static_cast<float>(cycle) * particle.life >= end) {
        return;
    }
    if (particle.isSetUp && cycle == particle.cycle) {
        // The wind is a shift per call, not per unit of time, so its effect depends on how often
        // the set is calculated. A particle born in this call gets none.
        particle.origin += wind;
    } else {
        KfPaticleBillboardSetUpSub(set, particle, cycle, placement);
    }
    const auto age = static_cast<float>(std::fmod(double{sinceBirth}, double{particle.life}));
    // Vertices are packed without gaps, so a vertex's index need not be its particle's. A particle
    // adds at most one, which keeps `liveCount` within the array.
    set.vertices[set.liveCount++] = vertexAt(set, particle, age);
}

} // namespace

// Moving the start values moves the whole path, while age and cycle stay as they are. The
// parameters are not changed, so later births depend on the placement passed then.
void KfParticleBillboardCarry(KfParticleBillboard* set, const WdMatrix* move) {
    if (!set || !move) {
        return;
    }
    const _sMatrix34 m = move->affine();
    for (KfParticleBillboardSub& particle : std::span(set->particles, size_t(set->param.count))) {
        particle.origin = m.transformPoint(particle.origin);
        particle.velocity = m.transformDirection(particle.velocity);
        particle.acceleration = m.transformDirection(particle.acceleration);
        particle.swirlAxis = m.transformDirection(particle.swirlAxis);
    }
}

void KfParticleBillboardCalculateOrbit(KfParticleBillboard* set, float time,
                                       const WdMatrix* placement) {
    KfParticleBillboardCalculateOrbit_WithWind(set, time, &KfVector::zero, placement);
}

void KfParticleBillboardCalculateOrbit_WithWind(KfParticleBillboard* set, float time,
                                                const KfVector* wind, const WdMatrix* placement) {
    // A null wind leaves the vertices and the live count of the last calculation in place.
    if (!set || !wind) {
        return;
    }
    set->liveCount = 0;
    for (int32_t i = 0; i < set->param.count; ++i) {
        stepParticle(*set, set->particles[i], time, wind->xyz(), placement);
    }
}
