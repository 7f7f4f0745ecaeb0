#include "tests/effect/modules/strip_stage.h"

#include <gtest/gtest.h>

namespace {

using test::Primitives;
using Vec3 = _sVector3d;

/// Particles that live long, four to a batch, with a count limit of 10.
void limit(fdm::ParticleBillboardPV& record) {
    record.look.poolSize = 64;
    record.perEmission = 4;
    record.limit = {fdm::EmissionLimit::kCount, 10};
    record.flight.endValue = 1000;
}

/// One unseen particle that flies 2 along x in each frame, for long.
void drifting(fdm::ParticleBillboardPV& record) {
    record.look.width = record.look.height = {0, 0};
    record.flight.velocity[0] = {2, 2};
    record.flight.endValue = 100;
    record.limit = {fdm::EmissionLimit::kCount, 1};
}

class PooledParticles : public test::StripStage {
protected:
    template <class Record>
    void add(kit::fx::Block<Record>& block, fdm::ParticleBillboardPV& particles) {
        block.link(particles.paint.colorKeys, {{0, {1, 1, 1, 1}}});
        kit::fx::add(hiddenQuad(), block);
    }
    static size_t vertices(const Primitives& queued) {
        size_t count = 0;
        for (const auto& primitive : queued) {
            count += primitive.size();
        }
        return count;
    }
};

TEST_F(PooledParticles, AQuadParticlesCountLimitIsMetExactly) {
    kit::fx::Block<fdm::ParticleBillboardEx> quads;
    quads.quadMode = fdm::ParticleBillboardEx::kOriented;
    limit(quads.particles);
    add(quads, quads.particles);
    start();
    std::vector<size_t> counts;
    counts.reserve(5);
    for (int i = 0; i < 5; ++i) {
        // A strip of quads, each after the first joined by two repeated vertices.
        counts.push_back((vertices(frame()) + 2) / 6);
    }
    EXPECT_EQ(counts, (std::vector<size_t>{4, 8, 10, 10, 10}));
}

TEST_F(PooledParticles, ABillboardCountLimitIsCheckedOnlyBeforeEachBatch) {
    kit::fx::Block<fdm::ParticleBillboardPV> billboards;
    limit(billboards);
    add(billboards, billboards);
    start();
    std::vector<size_t> counts;
    counts.reserve(5);
    for (int i = 0; i < 5; ++i) {
        counts.push_back(vertices(frame()));
    }
    // Three batches of four, each batch's first frame showing it.
    EXPECT_EQ(counts[4], counts[0] * 3);
    EXPECT_EQ(counts[1], counts[0] * 2);
}

TEST_F(PooledParticles, OrientedQuadsTurnTheirFaceFromZTowardTheirDirection) {
    // Short of a quarter turn about y for +x: the half angle is 8191, not 8192.
    const float turn = 16382 * 9.58738e-5f;
    const struct {
        Vec3 direction;
        Vec3 topLeft; ///< Of a quad 2 wide and 2 high.
    } cases[] = {{{0, 0, 1}, {-1, 1, 0}}, {{1, 0, 0}, {-std::cos(turn), 1, std::sin(turn)}}};
    for (const auto& c : cases) {
        kit::fx::Block<fdm::ParticleBillboardEx> quads;
        quads.quadMode = fdm::ParticleBillboardEx::kOriented;
        quads.normal[0] = {c.direction.x, c.direction.x};
        quads.normal[1] = {c.direction.y, c.direction.y};
        quads.normal[2] = {c.direction.z, c.direction.z};
        quads.particles.look.width = quads.particles.look.height = {2, 2};
        add(quads, quads.particles);
    }
    start();
    const Primitives queued = frame();
    ASSERT_EQ(queued.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Vec3 corner = queued[i][0].position;
        EXPECT_NEAR(corner.x, cases[i].topLeft.x, 1e-4) << i;
        EXPECT_NEAR(corner.y, cases[i].topLeft.y, 1e-4) << i;
        EXPECT_NEAR(corner.z, cases[i].topLeft.z, 1e-4) << i;
    }
}

TEST_F(PooledParticles, ABillboardMovesAsItIsDrawnAndIsDrawnOnceMoreUnseenWhenItDies) {
    kit::fx::Block<fdm::ParticleBillboardPV> billboard;
    billboard.look.width = billboard.look.height = {0, 0};
    billboard.limit = {fdm::EmissionLimit::kCount, 1};
    billboard.flight.acceleration[0] = {1, 1};
    billboard.flight.endValue = 3;
    add(billboard, billboard);
    start();
    std::vector<float> xs;
    std::vector<int> alphas;
    for (int i = 0; i < 4; ++i) {
        const Primitives queued = frame();
        for (const auto& primitive : queued) {
            xs.push_back(primitive[0].position.x);
            alphas.push_back(primitive[0].alpha());
        }
    }
    // v += a s, then p += v s; the life ends in the third frame, which still shows it.
    EXPECT_EQ(xs, (std::vector<float>{1, 3, 6}));
    EXPECT_EQ(alphas, (std::vector<int>{255, 255, 0}));
}

TEST_F(PooledParticles, ASecondDrawOfAFrameMovesNothing) {
    kit::fx::Block<fdm::ParticleBillboardPV> billboard;
    drifting(billboard);
    add(billboard, billboard);
    start();
    frame();
    running->trunk.ServerDraw();
    const Primitives again = test::drawnPrimitives(view);
    draw();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0][0].position.x, 2);
}

TEST_F(PooledParticles, ASetOfThousandsIsSubmittedWhole) {
    // The game's work buffer. The 10240 vertices that an environment counts are no limit: a set
    // is bounded by the primitive store, 4266 particles.
    _sPrimitive::initializeWorkBuffer(4 << 20, 2048);
    constexpr int32_t kCount = 3000;
    kit::fx::Block<fdm::ParticleBillboardPV> billboards;
    billboards.look.poolSize = billboards.perEmission = kCount;
    billboards.limit = {fdm::EmissionLimit::kCount, kCount};
    billboards.flight.endValue = 100;
    add(billboards, billboards);
    start();
    EXPECT_EQ(vertices(frame()), 6u * kCount);
}

// When the world is moved, the particles let go in it go along, flying on as they flew; those that
// follow their leaf come along with the leaf, so the move does not take them a second time.
TEST_F(PooledParticles, AMoveOfTheWorldTakesAlongOnlyTheParticlesLetGoInIt) {
    const _sMatrix34 move =
        _sMatrix34::fromTranslation({100, 0, -50}) * _sMatrix34::rotationY(0.5f);
    const fdm::Flag inWorld[] = {1, 0};
    for (const fdm::Flag flag : inWorld) {
        kit::fx::Block<fdm::ParticleBillboardPV> billboard;
        billboard.inWorld = flag;
        drifting(billboard);
        add(billboard, billboard);
    }
    start();
    frame();
    running->trunk.carry(WdMatrix(move));
    const Primitives queued = frame();
    ASSERT_EQ(queued.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Vec3 expected = inWorld[i] ? move.transformPoint({4, 0, 0}) : Vec3{4, 0, 0};
        EXPECT_LT(distance(queued[i][0].position, expected), 1e-4f)
            << "in the world: " << int(inWorld[i]);
    }
}

} // namespace
