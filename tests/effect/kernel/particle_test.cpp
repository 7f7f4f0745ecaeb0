/*
 * Runs billboard particle sets at chosen times and checks the vertices and live counts that come
 * out. A test fills in the parameters, calls init() to build the set from them, then samples it
 * with at(). Since the random generator is seeded afresh for each test, the drawn values can be
 * predicted.
 */
#include "effect/kernel/wd_particle_billboard.h"
#include "engine/math/random.h"
#include "tests/support/near.h"

#include <random>

namespace {

using test::near;

class Particles : public testing::Test {
protected:
    Particles() { _sRandom::initRandMT(_sRandom::kDefaultSeed); }

    // The block's size follows from the parameters, so they must be filled in first. A later
    // init() may move the block, which is why the set pointer is taken again.
    void init(bool evenBirth = true) {
        block.resize(KfParticleBillboardCalcSize(&param));
        set = reinterpret_cast<KfParticleBillboard*>(block.data());
        KfParticleBillboardInit(set, &param, evenBirth);
    }

    const TkParticleVertex& at(float time, const WdMatrix* placement = nullptr) {
        KfParticleBillboardCalculateOrbit(set, time, placement);
        return set->vertices[0];
    }

    KfParticleBillboardParam param = {.count = 1, .lifeBase = 2, .birthType = kKfBirthPoint};
    std::vector<std::byte> block;
    KfParticleBillboard* set = nullptr;
};

TEST_F(Particles, DrawTheirRandomValuesInOrder) {
    param.birthType = kKfBirthBox;
    param.birthBox = {2, 2, 2, 0};
    param.birthPeriod = 0.5f;
    param.lifeRange = 1;
    param.sizeBase = param.sizeRange = 4;
    param.velocityRange = {1, 1, 1, 0};
    init(false);
    // A reference generator with the same seed predicts the draws: r[3] is the life, r[4] the
    // birth time, r[5] the size, r[7] to r[9] the place and r[10] to r[12] the velocity.
    std::mt19937 reference(5489);
    float r[13];
    for (float& draw : r) {
        draw = static_cast<float>(reference()) * 0x1p-32f;
    }
    EXPECT_FLOAT_EQ(set->particles[0].life, 1 + 2 * r[3]);
    // Birth falls at 0.5 * r[4], so this samples the particle at age 0.5, and its velocity counts
    // by half.
    const TkParticleVertex& vertex = at(0.5f * r[4] + 0.5f);
    EXPECT_FLOAT_EQ(vertex.width, 8 * r[5]);
    const auto spread = [&](int i) {
        return 2 * _sVector3d(r[i], r[i + 1], r[i + 2]) - _sVector3d::one;
    };
    EXPECT_TRUE(near(vertex.position, spread(7) + 0.5f * spread(10)));
    // Equal next values prove that exactly 13 numbers were drawn.
    EXPECT_EQ(_sRandom::getRandMT_U32(), reference());
}

TEST_F(Particles, AreRebornUntilTheEndOfBirth) {
    param.count = 2;
    param.birthPeriod = 1;
    param.endOfBirth = 3;
    init();
    // The two are born at 0 and 0.5 and live for 2. Both are reborn, at 2 and 2.5, but their next
    // births, at 4 and 4.5, lie past the end at 3.
    for (const auto& [time, alive] :
         {std::pair{0.4f, 1}, {0.5f, 2}, {3.9f, 2}, {4, 1}, {4.5f, 0}}) {
        at(time);
        EXPECT_EQ(set->liveCount, alive) << time;
    }
}

TEST_F(Particles, DragMatchesAnIntegratedPathWhileTheSeriesHolds) {
    param.velocityBase = {1, 0, 0, 0};
    param.drag = 1;
    init();
    // The exact distance is 1 - 1/e = 0.6321. The tolerance shuts that out and demands the
    // truncated series, which gives 0.6319.
    EXPECT_NEAR(at(1).position.x, 0.6319f, 5e-5f);

    param.acceleration = {0, -2, 0, 0};
    for (const float drag : {0.0f, 0.2f, -0.2f}) {
        param.drag = drag;
        init();
        _sVector3d position, velocity = param.velocityBase.xyz();
        for (int i = 0; i < 2000; ++i) {
            velocity += (param.acceleration.xyz() - velocity * drag) / 2000;
            position += velocity / 2000;
        }
        EXPECT_TRUE(near(at(1).position, position, 2e-3f)) << drag;
    }
}

TEST_F(Particles, CirclesArePlacedAtBirthThenBlownAndSwirled) {
    param.birthType = kKfBirthCircle;
    param.radial = 1;
    param.radialSpeedBase = 1;
    init();
    set->particles[0].birthRadius = 2;
    set->particles[0].azimuthStep = 16384;
    const WdMatrix placement(_sMatrix34::fromTranslation({10, 0, 0}));
    // One second at radial speed 1 takes the birth radius from 2 to 3, along +Z.
    EXPECT_TRUE(near(at(1, &placement).position, {10, 0, 3}));
    KfParticleBillboardCalculateOrbit_WithWind(set, 1, &KfVector::unitPY, nullptr);
    // The placement taken at birth still holds although none is passed now.
    EXPECT_TRUE(near(set->vertices[0].position, {10, 1, 3}));
    // Age 1 of the second life: the azimuth has moved on a quarter turn, to -X, and the rebirth
    // had no placement.
    EXPECT_TRUE(near(at(3).position, {-3, 0, 0}));
    set->particles[0].swirlSpeed = 16384;
    set->param.swirlFade = 1;
    EXPECT_TRUE(near(at(3).position, {-2, 0, 0.5f}));
}

TEST_F(Particles, ChoosePatternsAndBlendColoursByAge) {
    param.patternLayout = 1;
    param.patternCount = 99;
    param.patternFrameTime = 0.1f;
    param.fadeInTime = param.fadeOutTime = 0.5f;
    param.startColor = param.endColor = {0, 0, 0, 0};
    param.middleColor = {1, 0, 1.2f, 1};
    init();
    const TkColorReal second = {0, 1, 1.2f, 1};
    KfParticleBillboard_SetColorMiddle2(set, &second);
    EXPECT_EQ(at(1.25f).uv, (TkUvRect{0, 0.75f, 0.25f, 1}));
    EXPECT_EQ(at(0.25f).color, _sColor8(127, 0, 153, 127));
    // Halfway between the two middle colours. Blue is not clamped: 1.2 * 255 = 306 wraps to 50.
    EXPECT_EQ(at(1).color, _sColor8(127, 127, 50, 255));
    EXPECT_EQ(at(1.75f).color, _sColor8(0, 127, 153, 127));
    param.patternFrameTime = -1;
    init();
    // A negative frame time spreads the patterns over the life: half of it gives pattern 8 of 16,
    // so the count of 99 was cut to the sheet's 16.
    EXPECT_EQ(at(1).uv, (TkUvRect{0, 0.5f, 0.25f, 0.75f}));
}

TEST_F(Particles, SurviveSenselessParameters) {
    param.patternLayout = 7;
    param.patternCount = 0;
    param.patternFrameTime = 0;
    init();
    KfParticleBillboard_SetRotationPatternAnimation(set, 99, 1);
    EXPECT_EQ(at(1).uv, (TkUvRect{0, 0, 0.125f, 0.25f}));
    EXPECT_EQ(at(1).angle, 57344);
    param.count = -5;
    init();
    // Called directly because at() would return the first vertex of a set that has no particles.
    KfParticleBillboardCalculateOrbit(set, 1, nullptr);
    EXPECT_EQ(set->liveCount, 0);
}

} // namespace
