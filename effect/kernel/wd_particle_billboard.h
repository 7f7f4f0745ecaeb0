#pragma once

#include "effect/kernel/tk_color.h"
#include "effect/kernel/tk_vertex.h"
#include "effect/kernel/wd_matrix.h"

#include <cstddef>

class TkTexture;

// A set of particles whose state follows in closed form from the set's elapsed time. Each particle
// is reborn as soon as its life is over. The order of the random draws is part of the behaviour.
// All functions ignore a null set.

enum KfParticleBirthType : int32_t {
    kKfBirthCircle = 0,
    kKfBirthBox = 1,
    kKfBirthPoint = 2, ///< So is every other value.
    kKfBirthNoSet = 3,
};

/// What a set is made from. A base and a range give values from base - range to base + range.
/// Angles are in degrees, and rates are per unit of the elapsed time.
struct KfParticleBillboardParam {
    int32_t count = 0; ///< Limited to [0, KfParticleBillboard::kMaxParticles].
    float birthPeriod = 0;
    float endOfBirth = 0; ///< 0: never.
    float lifeBase = 0;
    float lifeRange = 0;
    int32_t birthType = kKfBirthCircle;
    float birthRadius = 0;
    KfVector birthBox;
    int32_t radial = 0; ///< On a circle, particles fly outward instead of along `velocityBase`.
    KfVector velocityBase;
    KfVector velocityRange;
    float radialSpeedBase = 0;
    float radialSpeedRange = 0;
    float elevationBase = 0;
    float elevationRange = 0;
    KfVector acceleration;
    float drag = 0;
    int32_t swirlFade = 0;
    float swirlSpeedBase = 0;
    float swirlSpeedRange = 0;
    int32_t velocityInWorld = 0;
    int32_t accelerationInWorld = 0;
    int32_t patternLayout = 0; ///< 0 the whole texture, 1 a grid of 4 x 4, 2 of 8 x 4.
    int32_t patternCount = 1;
    float patternFrameTime = -1; ///< Not positive: the patterns are spread over the life.
    float sizeBase = 0;
    float sizeRange = 0;
    float sizeGrowth = 0;
    float angleRange = 0;
    float rotationSpeed = 0;
    TkColorReal startColor;
    TkColorReal middleColor;
    TkColorReal endColor;
    float fadeInTime = 0;
    float fadeOutTime = 0;
};

/// One particle. Angles are in 65536 units per turn.
struct KfParticleBillboardSub {
    // Chosen anew for each life.
    _sVector3d origin;
    _sVector3d velocity;
    _sVector3d acceleration;
    _sVector3d swirlAxis;
    int32_t cycle = 0;
    bool isSetUp = false;

    // Drawn once.
    float birthRadius = 0;
    int32_t azimuthStep = 0;
    float birthTime = 0;
    float life = 0;
    float size = 0;
    float angle = 0;
    int32_t swirlSpeed = 0;
};

/// The head of a set's block of memory; its particles and their vertices follow it.
struct KfParticleBillboard {
    static constexpr int32_t kMaxParticles = 0x10000;

    /// As given, but with counts and layout in range, and elevations and the rotation speed in
    /// 65536 units per turn.
    KfParticleBillboardParam param;
    KfParticleBillboardSub* particles = nullptr;
    TkParticleVertex* vertices = nullptr;
    int32_t liveCount = 0; ///< Vertices written by the last calculation.

    const TkUvRect* patterns = nullptr;
    float patternRate = -1;
    float accelerationPlusVelocity = 0;
    float scaleRatioY = 1;
    int32_t rotationPatternStep = 0;
    float rotationPatternRate = 0;
    TkColorReal secondMiddleColor;
    TkColorReal baseColor;
    bool hasSecondMiddleColor = false;
    bool birthEndFade = true;

    // Written by `TkParticleBillboardDraw`.
    TkTexture* texture = nullptr;
    int32_t blendType = 0;
};

/// The bytes of the block that `KfParticleBillboardInit` fills; 0 for null.
size_t KfParticleBillboardCalcSize(const KfParticleBillboardParam* param);
/// Builds a set in a block from `operator new`, which the caller may later simply free. With bit 0
/// of `evenBirth` the births are evenly spread over the birth period instead of at random.
void KfParticleBillboardInit(KfParticleBillboard* set, const KfParticleBillboardParam* param,
                             uint32_t evenBirth);

/// Writes the vertices of the particles alive at `time`. Those born since the last call are placed
/// by `placement` (which may be null); the others are moved by `wind`.
void KfParticleBillboardCalculateOrbit(KfParticleBillboard* set, float time,
                                       const WdMatrix* placement);
void KfParticleBillboardCalculateOrbit_WithWind(KfParticleBillboard* set, float time,
                                                const KfVector* wind, const WdMatrix* placement);
/// Takes the particles along with a move of the world, each on the path that it was born on.
void KfParticleBillboardCarry(KfParticleBillboard* set, const WdMatrix* move);

// A change to what particles are born with reaches each one at its next birth.
void KfParticleBillboard_GetBaseColor(const KfParticleBillboard* set, TkColorReal* color);
void KfParticleBillboard_SetBaseColor(KfParticleBillboard* set, const TkColorReal* color);
float KfParticleBillboard_GetEndBirth(const KfParticleBillboard* set);
void KfParticleBillboard_ChengeEndBirth(KfParticleBillboard* set, float endOfBirth);
int32_t KfParticleBillboard_GetBirthType(const KfParticleBillboard* set);
float KfParticleBillboard_GetBirthRadius(const KfParticleBillboard* set);
/// Draws a new radius for every particle.
void KfParticleBillboard_ChengeBirthRadius(KfParticleBillboard* set, float radius);
void KfParticleBillboard_GetBirthBox(const KfParticleBillboard* set, KfVector* box);
void KfParticleBillboard_ChengeBirthBox(KfParticleBillboard* set, const KfVector* box);
bool KfParticleBillboard_CheckRadially(const KfParticleBillboard* set);
/// A null vector is skipped.
void KfParticleBillboard_GetV0_direct(const KfParticleBillboard* set, KfVector* base,
                                      KfVector* range);
void KfParticleBillboard_ChengeV0_direct(KfParticleBillboard* set, const KfVector* base,
                                         const KfVector* range);
/// Elevations are in 65536 units per turn.
void KfParticleBillboard_GetV0_radially(const KfParticleBillboard* set, float* speedBase,
                                        float* speedRange, float* elevationBase,
                                        float* elevationRange);
void KfParticleBillboard_ChengeV0_radially(KfParticleBillboard* set, float speedBase,
                                           float speedRange, float elevationBase,
                                           float elevationRange);
void KfParticleBillboard_GetAcceleration(const KfParticleBillboard* set, KfVector* acceleration);
void KfParticleBillboard_ChengeAcceleration(KfParticleBillboard* set, const KfVector* acceleration);
KfParticleBillboard* KfParticleBillboard_BirthEndFadeOFF(KfParticleBillboard* set);
/// Each particle's acceleration gains `factor` times its start velocity.
void KfParticleBillboard_SetAccelerationPlusV0(KfParticleBillboard* set, float factor);
/// Turns the quads once per `period` by 0, 45, 90, 180, 270 or 315 degrees, as `index` says.
void KfParticleBillboard_SetRotationPatternAnimation(KfParticleBillboard* set, int32_t index,
                                                     float period);
void KfParticleBillboard_SetScaleRatioY(KfParticleBillboard* set, float ratio);
void KfParticleBillboard_SetColorMiddle2(KfParticleBillboard* set, const TkColorReal* color);

/// One random draw, from base - range to base + range.
float KfParticleRandomSpread(float base, float range);
