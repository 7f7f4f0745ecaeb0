#pragma once

#include "effect/modules/records/textures.h"

// Particles take the texture of their leaf, which as a rule is a hidden quad.

namespace fdm {

/// Any other value is `kInSphere`.
enum BirthShape : int32_t { kInSphere, kOnSphere, kInBox, kOnBox };

struct BirthVolume {
    Vec3 centre;
    Flag atCamera = 0; ///< `centre` is to the camera's right, above it and behind it.
    float radius = 0;
    Vec3 box;
};

/// Any other value gives no velocity.
enum VelocityKind : int32_t { kVelocityDirect, kVelocityRadial };

struct ScaleKey {
    float duration = 0; ///< Since the key before.
    float x = 1, y = 1;
    SplineShape shape;
};

struct ParticleLook {
    Range width{1, 1}, height{1, 1};
    Flag keepAspect = 0; ///< That of the two minima.
    Flag scales = 0;
    KeyList<ScaleKey> scaleKeys; ///< Two for a line, or more for a spline.
    Flag scaleLoops = 0;         ///< Must be 1.
    Flag useLeafColor = 0;
    TkBlendMode blend = kTkBlendAlpha;
    int32_t poolSize = 16;
};

struct EmissionLimit {
    enum Kind : int32_t { kNone, kCount, kTime };

    Kind kind = kNone;
    float value = 0;
};

struct ParticleFlight {
    enum End : int32_t { kByAge, kWhenFast, kWhenSlow };
    /// Values of `turning`; `ParticleBillboardEx` has its own.
    enum Turning : int32_t { kUnturned, kAlongPath, kRoughlyAlongPath };

    Range degrees; ///< In the quad's plane.
    int32_t turning = kUnturned;
    VelocityKind velocityKind = kVelocityDirect;
    Range velocity[3] = {};
    Range radialSpeed;
    Range acceleration[3] = {};
    End end = kByAge;
    float endValue = 30; ///< The life, or the speed that ends it.
};

struct ParticlePaint {
    KeyList<ColorKey> colorKeys; ///< At least one.
    Flag colorLoops = 0;
    Flag animated = 0; ///< Must be 1 for a run of cells.
    int32_t texture = 0;
    int32_t surface = 0;
    float cellTime = 1;
    Flag cellsLoop = 0;
    int32_t cellsPerRow = 1; ///< And as many rows.
    int32_t startCell = 0, endCell = 0;
    CellDirection direction = kCellsForward;
    Flag randomStart = 0;
};

struct ParticleBillboardPV {
    static constexpr Id kId = kParticleBillboardPV;

    BirthShape shape = kInSphere;
    Flag inWorld = 0; ///< 1: particles stay behind when the leaf moves, and ignore its axes.
    BirthVolume volume;
    ParticleLook look;
    float interval = 1;
    int32_t perEmission = 1;
    EmissionLimit limit;
    ParticleFlight flight;
    float preRoll = 0; ///< Frames that are simulated before the first.
    ParticlePaint paint;
};

/// The same particles as quads with a matrix of their own.
struct ParticleBillboardEx {
    static constexpr Id kId = kParticleBillboardEx;
    enum QuadMode : int32_t { kFacingCamera, kUpright, kOriented };
    enum Turning : int32_t { kTurned, kTurnedBeforeScaling, kAlongPath, kRoughlyAlongPath };

    QuadMode quadMode = kFacingCamera;
    Range normal[3] = {}; ///< Of oriented quads.
    ParticleBillboardPV particles;
};

/// The same particles, strewn along the path of a moving point.
struct SparklingTail {
    static constexpr Id kId = kSparklingTail;
    enum Path : int32_t { kLine, kBezier, kSpline };

    Path path = kLine;
    float startTime = 0;
    int32_t leastPerFrame = 1, mostPerFrame = 1;
    int32_t node = -1; ///< Of the model that the branch follows; negative: the leaf.
    Vec3 offset;
    ParticleLook look;
    EmissionLimit limit;
    ParticleFlight flight;
    ParticlePaint paint;
};

/// Particles that `KfParticleBillboard` computes; its parameters explain the fields.
struct ParticleBillboard {
    static constexpr Id kId = kParticleBillboard;
    enum Orbit : int32_t { kStill, kWindy, kZeroWind };
    struct Wind {
        RandomKind random = kRandomOnce;
        Flag accelerates = 0; ///< The target is the wind's acceleration, not its velocity.
        Range target[3] = {};
        Range duration;
        Interpolation interpolation = kLinear;
        Range power{2, 2};
        Flag easeIn = 0;
    };

    int32_t surface = 0;
    Flag useLeafColor = 0;
    TkBlendMode blend = kTkBlendAdd;
    float timeOffset = 0;
    int32_t count = 16;
    float birthPeriod = 0, endOfBirth = 0;
    float lifeBase = 30, lifeRange = 0;
    Flag evenBirth = 0;
    Flag birthEndFade = 1;
    int32_t birthType = 0;
    float birthRadius = 0;
    Vec3 birthBox;
    Flag radial = 0;
    Vec3 velocityBase, velocityRange;
    float radialSpeedBase = 0, radialSpeedRange = 0;
    float elevationBase = 0, elevationRange = 0;
    Vec3 acceleration;
    float accelerationPlusVelocity = 0;
    float drag = 0;
    Flag swirlFade = 0;
    float swirlSpeedBase = 0, swirlSpeedRange = 0;
    Flag velocityInWorld = 0, accelerationInWorld = 0;
    int32_t patternLayout = 0, patternCount = 1;
    float patternFrameTime = -1;
    float sizeBase = 1, sizeRange = 0, sizeGrowth = 0;
    float scaleRatioY = 1;
    float angleRange = 0, rotationSpeed = 0;
    int32_t rotationPattern = 0;
    float rotationPatternPeriod = 0;
    TkColorReal startColor, middleColor;
    Flag hasSecondMiddleColor = 0;
    TkColorReal secondMiddleColor, endColor;
    float fadeInTime = 0, fadeOutTime = 0;
    Orbit orbit = kStill;
    Flag windLoops = 0;
    KeyList<Wind> winds;
    KeyList<Placement> placements; ///< The set is drawn once under each; at least one.
};

static_assert(sizeof(ParticleBillboardPV) == 232 && offsetof(ParticleBillboardPV, flight) == 100);
static_assert(sizeof(ParticleBillboardEx) == 260 && sizeof(ScaleKey) == 32);
static_assert(sizeof(SparklingTail) == 212 && offsetof(SparklingTail, paint) == 164);
static_assert(sizeof(ParticleBillboard) == 284 && offsetof(ParticleBillboard, sizeBase) == 160);
static_assert(sizeof(ParticleBillboard::Wind) == 56);

} // namespace fdm
