/*
 * Builds a particle set in one caller-supplied block and gives access to its settings afterwards.
 * The caller asks `KfParticleBillboardCalcSize` for the size and hands the block to
 * `KfParticleBillboardInit`, which copies the parameters, limits and converts them, and draws the
 * values that a particle keeps from life to life. Apart from the birth radius, which is drawn
 * again for each particle, the setters change just the head, and the orbit calculation reads it
 * later. The random draws all go through `_sRandom::getRandMT_F32`, so adding, dropping or
 * reordering one shifts the values that later draws get.
 */
#include "effect/kernel/wd_particle_billboard.h"

#include "engine/math/angle.h"
#include "engine/math/random.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace {

// Cuts the texture into equal cells, row by row. In the 4 x 4 grid index 6 is column 2, row 1, so
// its corners are (0.5, 0.25) and (0.75, 0.5).
template <int Columns, int Rows>
constexpr auto makeGrid() {
    std::array<TkUvRect, Columns * Rows> cells;
    for (int i = 0; i < Columns * Rows; ++i) {
        const auto column = static_cast<float>(i % Columns);
        // This division has to be done in integers: 6 / 4 must give row 1, not 1.5.
        const int rowIndex = i / Columns;
        const auto row = static_cast<float>(rowIndex);
        cells[i] = {column / Columns, row / Rows, (column + 1) / Columns, (row + 1) / Rows};
    }
    return cells;
}

constexpr auto kWholeTexture = makeGrid<1, 1>();
constexpr auto pattern_2_UV_16 = makeGrid<4, 4>();
constexpr auto pattern_2_UV_32 = makeGrid<8, 4>();
// The spans point into the arrays above, which have static storage, so the `patterns` pointer that
// a set takes from here stays valid. The order must match `maxtable`, as `patternLayout` indexes
// both.
constexpr std::array<std::span<const TkUvRect>, 3> divishion = {kWholeTexture, pattern_2_UV_16,
                                                                pattern_2_UV_32};
/// The most patterns that each layout holds.
constexpr std::array<int32_t, 3> maxtable = {kWholeTexture.size(), pattern_2_UV_16.size(),
                                             pattern_2_UV_32.size()};
// One step of the rotation animation, in 65536 units per turn: 8192 is 45 degrees. The steps are
// uneven, as 135 and 225 degrees are left out.
constexpr std::array<int32_t, 6> angletable = {0, 8192, 16384, 32768, 49152, 57344};

template <class Table>
int32_t limitIndex(int32_t index, const Table& table) {
    return std::clamp(index, 0, static_cast<int32_t>(table.size()) - 1);
}

// Sizing and initialization share this limit. If they differed, the arrays would not fit the block
// that was allocated for them.
int32_t particleCount(const KfParticleBillboardParam& param) {
    return std::clamp(param.count, 0, KfParticleBillboard::kMaxParticles);
}

// Turns the copied parameters into the form that the orbit code reads. It must run just once per
// copy, as a second run would convert the angles again.
void initHeader(KfParticleBillboard& set) {
    KfParticleBillboardParam& param = set.param;
    param.count = particleCount(param);
    param.elevationBase = static_cast<float>(_sMath::degreesToAngle(param.elevationBase));
    param.elevationRange = static_cast<float>(_sMath::degreesToAngle(param.elevationRange));
    param.rotationSpeed *= _sMath::kAnglesPerDegree;
    // The layout has to be limited before the next steps index `divishion` and `maxtable` with it.
    param.patternLayout = limitIndex(param.patternLayout, divishion);

    const std::span<const TkUvRect> layout = divishion[param.patternLayout];
    // At least one pattern remains, because `patternAt` divides by the count. In layout 1 a count
    // of 40 becomes 16 and a count of 0 becomes 1.
    param.patternCount = std::clamp(param.patternCount, 1, maxtable[param.patternLayout]);
    set.patterns = layout.data();
    // A frame time of 0.25 gives 4 patterns per unit of time. The -1 makes `patternAt` spread the
    // patterns over the life instead.
    set.patternRate = param.patternFrameTime > 0 ? 1 / param.patternFrameTime : -1;
    // Until `KfParticleBillboard_SetColorMiddle2` gives another colour, both middle colours are
    // equal and the time between the fades shows one steady colour.
    set.secondMiddleColor = param.middleColor;
}

// The statements stand in draw order, so they can't be swapped freely. A particle takes seven
// draws, or six with even births.
KfParticleBillboardSub drawParticle(const KfParticleBillboardParam& param, int32_t index,
                                    bool evenBirth) {
    KfParticleBillboardSub particle;
    particle.birthRadius = _sRandom::getRandMT_F32() * param.birthRadius;
    // Each life turns the azimuth on by this step, so it changes from life to life without another
    // draw.
    particle.azimuthStep = _sMath::toInt(_sRandom::getRandMT_F32() * _sMath::kFullTurn);
    particle.swirlSpeed =
        _sMath::degreesToAngle(KfParticleRandomSpread(param.swirlSpeedBase, param.swirlSpeedRange));
    particle.life = KfParticleRandomSpread(param.lifeBase, param.lifeRange);
    // With 4 particles and a period of 2, even births fall at 0, 0.5, 1 and 1.5.
    particle.birthTime =
        evenBirth ? static_cast<float>(index) * param.birthPeriod / static_cast<float>(param.count)
                  : _sRandom::getRandMT_F32() * param.birthPeriod;
    particle.size = KfParticleRandomSpread(param.sizeBase, param.sizeRange);
    particle.angle = KfParticleRandomSpread(0, param.angleRange) * _sMath::kAnglesPerDegree;
    return particle;
}

template <class T>
void copyIfGiven(T* to, const T* from) {
    if (to && from) {
        *to = *from;
    }
}

} // namespace

// With base 5 and range 2, draws of 0, 0.5 and 1 give 3, 5 and 7. A range of 0 still takes a draw,
// so the sequence doesn't depend on the range.
float KfParticleRandomSpread(float base, float range) {
    return base - range + 2 * range * _sRandom::getRandMT_F32();
}

// Counts the head, then the particles, then the vertices, with no padding in between.
// `KfParticleBillboardInit` lays them out in the same way.
size_t KfParticleBillboardCalcSize(const KfParticleBillboardParam* param) {
    constexpr size_t kPerParticle = sizeof(KfParticleBillboardSub) + sizeof(TkParticleVertex);
    return param ? sizeof(KfParticleBillboard) + kPerParticle * particleCount(*param) : 0;
}

void KfParticleBillboardInit(KfParticleBillboard* set, const KfParticleBillboardParam* param,
                             uint32_t evenBirth) {
    if (!set || !param) {
        return;
    }
    // The limits and conversions that follow work on this copy, so the caller's parameters stay as
    // they are.
    std::construct_at(set)->param = *param;
    initHeader(*set);
    const int32_t count = set->param.count;
    // `set + 1` is the first address after the head. The vertices start where the limited number
    // of particles ends, so the count can't be raised later within the same block.
    set->particles = reinterpret_cast<KfParticleBillboardSub*>(set + 1);
    set->vertices = reinterpret_cast<TkParticleVertex*>(set->particles + count);
    for (int32_t i = 0; i < count; ++i) {
        std::construct_at(&set->particles[i], drawParticle(set->param, i, evenBirth & 1));
        std::construct_at(&set->vertices[i]);
    }
}

void KfParticleBillboard_GetBaseColor(const KfParticleBillboard* set, TkColorReal* color) {
    if (set) {
        copyIfGiven(color, &set->baseColor);
    }
}

void KfParticleBillboard_SetBaseColor(KfParticleBillboard* set, const TkColorReal* color) {
    if (set) {
        copyIfGiven(&set->baseColor, color);
    }
}

float KfParticleBillboard_GetEndBirth(const KfParticleBillboard* set) {
    return set ? set->param.endOfBirth : 0;
}

void KfParticleBillboard_ChengeEndBirth(KfParticleBillboard* set, float endOfBirth) {
    if (set) {
        set->param.endOfBirth = endOfBirth;
    }
}

int32_t KfParticleBillboard_GetBirthType(const KfParticleBillboard* set) {
    return set ? set->param.birthType : kKfBirthNoSet;
}

float KfParticleBillboard_GetBirthRadius(const KfParticleBillboard* set) {
    return set ? set->param.birthRadius : 0;
}

// `birthPoint` reads the new radii at a birth, so a living particle keeps its course until then.
void KfParticleBillboard_ChengeBirthRadius(KfParticleBillboard* set, float radius) {
    if (!set) {
        return;
    }
    set->param.birthRadius = radius;
    for (int32_t i = 0; i < set->param.count; ++i) {
        set->particles[i].birthRadius = _sRandom::getRandMT_F32() * radius;
    }
}

void KfParticleBillboard_GetBirthBox(const KfParticleBillboard* set, KfVector* box) {
    if (set) {
        copyIfGiven(box, &set->param.birthBox);
    }
}

void KfParticleBillboard_ChengeBirthBox(KfParticleBillboard* set, const KfVector* box) {
    if (set) {
        copyIfGiven(&set->param.birthBox, box);
    }
}

bool KfParticleBillboard_CheckRadially(const KfParticleBillboard* set) {
    return set && set->param.radial != 0;
}

void KfParticleBillboard_GetV0_direct(const KfParticleBillboard* set, KfVector* base,
                                      KfVector* range) {
    if (set) {
        copyIfGiven(base, &set->param.velocityBase);
        copyIfGiven(range, &set->param.velocityRange);
    }
}

void KfParticleBillboard_ChengeV0_direct(KfParticleBillboard* set, const KfVector* base,
                                         const KfVector* range) {
    if (set) {
        copyIfGiven(&set->param.velocityBase, base);
        copyIfGiven(&set->param.velocityRange, range);
    }
}

void KfParticleBillboard_GetV0_radially(const KfParticleBillboard* set, float* speedBase,
                                        float* speedRange, float* elevationBase,
                                        float* elevationRange) {
    if (set) {
        copyIfGiven(speedBase, &set->param.radialSpeedBase);
        copyIfGiven(speedRange, &set->param.radialSpeedRange);
        copyIfGiven(elevationBase, &set->param.elevationBase);
        copyIfGiven(elevationRange, &set->param.elevationRange);
    }
}

// The elevations are stored without conversion, whereas `KfParticleBillboardInit` takes degrees:
// 45 degrees is 8192 here. Values from `KfParticleBillboard_GetV0_radially` can be passed back as
// they are.
void KfParticleBillboard_ChengeV0_radially(KfParticleBillboard* set, float speedBase,
                                           float speedRange, float elevationBase,
                                           float elevationRange) {
    if (set) {
        set->param.radialSpeedBase = speedBase;
        set->param.radialSpeedRange = speedRange;
        set->param.elevationBase = elevationBase;
        set->param.elevationRange = elevationRange;
    }
}

void KfParticleBillboard_GetAcceleration(const KfParticleBillboard* set, KfVector* acceleration) {
    if (set) {
        copyIfGiven(acceleration, &set->param.acceleration);
    }
}

void KfParticleBillboard_ChengeAcceleration(KfParticleBillboard* set,
                                            const KfVector* acceleration) {
    if (set) {
        copyIfGiven(&set->param.acceleration, acceleration);
    }
}

KfParticleBillboard* KfParticleBillboard_BirthEndFadeOFF(KfParticleBillboard* set) {
    if (set) {
        set->birthEndFade = false;
    }
    return set;
}

// The factor is applied once, at birth, so a change doesn't bend the path of a living particle.
void KfParticleBillboard_SetAccelerationPlusV0(KfParticleBillboard* set, float factor) {
    if (set) {
        set->accelerationPlusVelocity = factor;
    }
}

void KfParticleBillboard_SetRotationPatternAnimation(KfParticleBillboard* set, int32_t index,
                                                     float period) {
    if (set) {
        set->rotationPatternStep = angletable[limitIndex(index, angletable)];
        // A period of 0.5 gives 2 steps per unit of time. A period that is not positive gives a
        // rate of 0, so no step is ever made.
        set->rotationPatternRate = period > 0 ? 1 / period : 0;
    }
}

void KfParticleBillboard_SetScaleRatioY(KfParticleBillboard* set, float ratio) {
    if (set) {
        set->scaleRatioY = ratio;
    }
}

void KfParticleBillboard_SetColorMiddle2(KfParticleBillboard* set, const TkColorReal* color) {
    if (set && color) {
        set->secondMiddleColor = *color;
        set->hasSecondMiddleColor = true;
    }
}
