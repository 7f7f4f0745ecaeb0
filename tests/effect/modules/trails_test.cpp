/*
 * Runs effects whose modules draw what a leaf leaves behind, such as ribbons, belts and sparkles,
 * or a quad on the screen, and compares the vertices queued in each frame. A test sets up its
 * modules first, then starts the effect and steps it, because loading takes the builder as it
 * stands. Belts also need followModel() before the start and startOnModel() in place of start().
 * Each call of strip() or frame() advances the effect, so the frame numbers in the expectations
 * count those calls.
 */
#include "effect/kernel/tk_object3d.h"
#include "tests/effect/modules/strip_stage.h"
#include "tests/support/near.h"

#include <algorithm>

namespace {

using test::DrawnVertex;
using test::paramsOf;
using test::Primitives;
using Vec3 = _sVector3d;

class Trails : public test::StripStage {
protected:
    /// The branch follows a model without nodes, whose node matrices are those of the trunk.
    void followModel() { branch.coordinateMode = _fddBranchData::kTrunkNode; }
    // start() makes a new running effect, so the model has to be set on its trunk after every
    // start.
    void startOnModel() { start().trunk.SetCoordinateObject(&model); }

    /// The primitive that the next frame queues; it must be the only one.
    std::vector<DrawnVertex> strip(float step = 1) {
        const Primitives queued = frame(step);
        // A failed expectation does not end the test, so an empty queue must still give a vector
        // instead of an access to queued[0].
        EXPECT_EQ(queued.size(), 1u);
        return queued.empty() ? std::vector<DrawnVertex>{} : queued[0];
    }

    TkObject3D model{nullptr};
};

// A ribbon has one more pair of vertices than it has segments: 19 segments give 40 vertices and 2
// give 6.
fdm::BillboardTail tail(int32_t history, int32_t segments) {
    return {.trail = {.history = history, .segments = segments}, .linear = 1};
}

TEST_F(Trails, ATailFollowsItsLeafAndThinsOutTowardItsEnd) {
    fdm::BillboardTail record = tail(9, 19);
    record.trail.alphaDecrease = 0.1f;
    kit::EffectLeaf& leaf = hiddenQuad();
    moving(leaf, {1, 0, 0});
    kit::fx::add(leaf, record);
    start();
    // The first frame queues nothing, so strip(), which expects one primitive, is called only from
    // the second on.
    EXPECT_TRUE(frame().empty());
    std::vector<DrawnVertex> ribbon;
    for (int i = 0; i < 12; ++i) {
        ribbon = strip();
    }
    ASSERT_EQ(ribbon.size(), 40u);
    // Of the 13 frames run, the first shows the leaf at 0, so the head is at x = 12.
    EXPECT_TRUE(test::near(ribbon[0].position, {12, -0.5f, 0}));
    EXPECT_TRUE(test::near(ribbon[1].position, {12, 0.5f, 0}));
    EXPECT_EQ(ribbon[38].u, 1);
    EXPECT_EQ(ribbon[39].u, 1);
    for (int pair = 0; pair < 20; ++pair) {
        // Each pair loses a tenth of full alpha against the one before: pair 3 has 0.7 x 255 =
        // 178. From pair 10 on nothing is left, and alpha stays at 0 instead of going negative.
        const int alpha = pair < 10 ? int((1 - 0.1f * float(pair)) * 255) : 0;
        EXPECT_NEAR(ribbon[2 * pair].alpha(), alpha, 1) << pair;
    }
}

TEST_F(Trails, ATailFadesOutAfterItsUpdatingTimeUnlessItHasNoFadeTime) {
    // A positive fade time is compared with zero and a negative one, both of which must leave the
    // tail at full alpha for good.
    for (const float fadeTime : {4.0f, 0.0f, -2.0f}) {
        fdm::BillboardTail record = tail(4, 2);
        record.trail.updateTime = 5;
        record.trail.fadeTime = fadeTime;
        kit::EffectBuilder one;
        kit::EffectBranch& branch = one.addTrunk().addBranch();
        kit::fx::add(test::hiddenQuad(one, branch), record);
        test::LoadedEffect running(one);
        std::vector<std::vector<DrawnVertex>> ribbons;
        for (int i = 0; i < 12; ++i) {
            const Primitives queued = frame(running);
            ribbons.push_back(queued.empty() ? std::vector<DrawnVertex>{} : queued[0]);
        }
        ASSERT_EQ(ribbons[7].size(), 6u);
        // Two frames into the fade, at a quarter of the head's alpha a frame.
        EXPECT_EQ(ribbons[7][0].alpha(), fadeTime > 0 ? 127 : 255) << fadeTime;
        // This is six frames into a fade of four. The vertices are still queued, with their alpha
        // held at 0.
        EXPECT_EQ(ribbons[11][0].alpha(), fadeTime > 0 ? 0 : 255) << fadeTime;
    }
}

TEST_F(Trails, ABeltFadesByWholeTimeUnitsAndNeedsAModel) {
    followModel();
    kit::fx::Block<fdm::BlurBelt> belt;
    belt.trail = {.updateTime = 5, .fadeTime = 10, .history = 4, .segments = 3};
    // The model has no nodes, so both edges start from the trunk's matrix, and the offset of 2
    // along y alone gives the belt its width.
    belt.edges[0] = {.node = 0};
    belt.edges[1] = {.node = -1, .offset = {0, 2, 0}};
    kit::fx::add(hiddenQuad(), belt);
    startOnModel();
    EXPECT_TRUE(frame().empty());
    std::vector<DrawnVertex> surface;
    for (int i = 1; i < 10; ++i) {
        surface = strip();
    }
    ASSERT_EQ(surface.size(), 8u);
    // The rate is the least whole number whose product with the fade time reaches 255.
    for (const DrawnVertex& vertex : surface) {
        // For a fade time of 10 the rate is 26, as 25 x 10 is only 250. Five of the ten frames
        // fade, which leaves 125 on every vertex, where an exact rate of 25.5 would leave 127.
        EXPECT_EQ(vertex.alpha(), 255 - 5 * 26);
    }
    EXPECT_TRUE(test::near(surface[0].position, Vec3::zero));
    EXPECT_TRUE(test::near(surface[1].position, {0, 2, 0}));

    // The same effect is loaded again without a model. One frame would prove nothing, since a belt
    // with a model is also empty on its first, so three are run.
    test::LoadedEffect modelless(effect);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(frame(modelless).empty());
    }
}

// The chain has two segments of 4 along x. At two frames for each segment the belt moves 2 a
// frame, and its 4 rows give 8 vertices.
kit::Params nodeBelt(int32_t preRun) {
    return paramsOf<fdm::NodeBelt>([&](auto& belt) {
        belt.rows = 4;
        belt.framesPerSegment = 2;
        belt.preRun = preRun;
        belt.link(belt.chain, {{0, 1, {0, 0, 0}}, {0, 1, {4, 0, 0}}, {0, 1, {8, 0, 0}}});
    });
}

TEST_F(Trails, ANodeBeltRunsAlongItsChainWaitsForItsTailAndStartsAgain) {
    followModel();
    hiddenQuad().addModule(fdm::kNodeBelt, nodeBelt(0));
    startOnModel();
    std::vector<float> heads;
    std::vector<DrawnVertex> belt;
    for (int i = 0; i < 8; ++i) {
        belt = strip();
        ASSERT_EQ(belt.size(), 8u);
        // The two vertices of a row lie on either side of the chain, so their mean is the point on
        // it.
        heads.push_back((belt[0].position.x + belt[1].position.x) / 2);
        EXPECT_NEAR(belt[1].position.y - belt[0].position.y, -1, 1e-4f);
    }
    // The head reaches the end at 8 in the fourth frame and waits there for two more while the
    // rows behind it close up. Then it starts again, this time from 0, whereas the very first
    // frame already showed it at 2.
    EXPECT_EQ(heads, (std::vector<float>{2, 4, 6, 8, 8, 8, 0, 2}));
    EXPECT_EQ(belt[2].u, 0.25f);
    // A quarter for each row would give the fourth row 0.75, but the last row ends at the full
    // width of the texture.
    EXPECT_EQ(belt[6].u, 1);
    EXPECT_EQ(belt[7].u, 1);
}

TEST_F(Trails, ANodeBeltsPreRunSpreadsItAsThoughItHadRunThatLong) {
    followModel();
    hiddenQuad().addModule(fdm::kNodeBelt, nodeBelt(10));
    hiddenQuad().addModule(fdm::kNodeBelt, nodeBelt(3));
    startOnModel();
    const Primitives belts = frame();
    ASSERT_EQ(belts.size(), 2u);
    // A pre-run of 3 and the frame itself make four steps of 2, which puts the head at 8. The
    // pre-run of 10 must give the same belt: its further steps do not carry it into another round.
    EXPECT_TRUE(test::near(belts[0][0].position, {8, 0.5f, 0}));
    for (size_t i = 0; i < belts[0].size(); ++i) {
        EXPECT_TRUE(test::near(belts[0][i].position, belts[1][i].position)) << i;
    }
}

TEST_F(Trails, ANodeBeltWithoutFramesPerSegmentMovesASegmentAFrameAndOneWithoutAChainNothing) {
    followModel();
    const auto belt = [](int32_t rows, int32_t framesPerSegment, uint32_t entries) {
        return paramsOf<fdm::NodeBelt>([&](auto& record) {
            record.rows = rows;
            record.framesPerSegment = framesPerSegment;
            std::vector<fdm::NodeBelt::Node> chain;
            for (uint32_t i = 0; i < entries; ++i) {
                chain.push_back({0, 1, {4 * float(i), 0, 0}});
            }
            record.link(record.chain, chain);
        });
    };
    // Only this belt draws. The next has a chain of one entry, which makes no segment, and the
    // last has no rows, so one primitive is expected in each frame.
    hiddenQuad().addModule(fdm::kNodeBelt, belt(2, 0, 4));
    hiddenQuad().addModule(fdm::kNodeBelt, belt(2, 2, 1));
    hiddenQuad().addModule(fdm::kNodeBelt, belt(0, 2, 3));
    startOnModel();
    std::vector<float> heads;
    for (int i = 0; i < 3; ++i) {
        const Primitives belts = frame();
        ASSERT_EQ(belts.size(), 1u);
        heads.push_back((belts[0][0].position.x + belts[0][1].position.x) / 2);
    }
    // At the end of the chain the head waits on the last segment's far end.
    EXPECT_EQ(heads, (std::vector<float>{4, 8, 12}));
}

kit::Params sparkles(int32_t perFrame, fdm::EmissionLimit limit = {}) {
    return paramsOf<fdm::SparklingTail>([&](auto& record) {
        // Equal bounds take chance out of the count. The sizes are zero so that every vertex of a
        // particle lies at its centre, and the pool of 64 is larger than the totals expected here.
        record.leastPerFrame = record.mostPerFrame = perFrame;
        record.look.width = record.look.height = {0, 0};
        record.look.poolSize = 64;
        record.limit = limit;
        record.link(record.paint.colorKeys, {{0, {1, 1, 1, 1}}});
    });
}

/// The x of each particle, which have no size.
std::vector<float> particlesOf(const Primitives& queued) {
    std::vector<float> xs;
    for (const auto& primitive : queued) {
        // Six vertices make up one particle, and the first of them is enough to give its place.
        for (size_t i = 0; i < primitive.size(); i += 6) {
            xs.push_back(primitive[i].position.x);
        }
    }
    // Sorting makes the comparison independent of the order in which particles are drawn.
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST_F(Trails, SparklesStartWithOneAndThenSpreadOverTheWayTaken) {
    kit::EffectLeaf& leaf = hiddenQuad();
    moving(leaf, {4, 0, 0});
    leaf.addModule(fdm::kSparklingTail, sparkles(4));
    start();
    EXPECT_EQ(particlesOf(frame()), (std::vector<float>{0}));
    // The way from 0 to 4 is divided among the four new sparkles, at 1, 2, 3 and 4; the one at 0
    // is left from the first frame.
    EXPECT_EQ(particlesOf(frame()), (std::vector<float>{0, 1, 2, 3, 4}));
}

TEST_F(Trails, ACountLimitIsCheckedBeforeEachFramesSparkles) {
    // The total grows 1, 5, 9, 13. At 9 the limit of 10 is not yet reached, so a whole frame's
    // four are still emitted, and the total passes the limit before emission stops.
    hiddenQuad().addModule(fdm::kSparklingTail, sparkles(4, {fdm::EmissionLimit::kCount, 10}));
    start();
    Primitives queued;
    for (int i = 0; i < 6; ++i) {
        queued = frame();
    }
    // One on the first frame, when there is no way yet, then four a frame.
    EXPECT_EQ(particlesOf(queued).size(), 13u);
}

TEST_F(Trails, APauseWhileThePathFillsLeavesNoUnfilledPlaceOnIt) {
    kit::EffectLeaf& leaf = hiddenQuad();
    moving(leaf, {4, 0, 0});
    kit::Params curve = paramsOf<fdm::SparklingTail>([&](auto& record) {
        record.path = fdm::SparklingTail::kBezier;
        record.offset = {100, 0, 0};
        record.leastPerFrame = record.mostPerFrame = 4;
        record.look.width = record.look.height = {0, 0};
        record.look.poolSize = 64;
        record.link(record.paint.colorKeys, {{0, {1, 1, 1, 1}}});
    });
    leaf.addModule(fdm::kSparklingTail, curve);
    start();
    frame();
    // The first frame and the pause leave two particles between them; each later frame adds its
    // full four.
    EXPECT_EQ(particlesOf(frame(0)).size(), 2u);
    // The pause added no place to the path, so the curve waits for three real ones rather than
    // bending toward the world's origin.
    for (int i = 0; i < 3; ++i) {
        const std::vector<float> xs = particlesOf(frame());
        EXPECT_EQ(xs.size(), 6u + 4 * i);
        // The offset starts the path at x = 100 and the leaf moves toward larger x, so a smaller
        // value could only come from a place that was never filled.
        EXPECT_GE(xs.front(), 100) << "frame " << i;
    }
}

TEST_F(Trails, AReversedCountRangeGivesItsMinimumAndAnEmptyOneNothing) {
    // The cases differ in most - least + 1, the number of counts to choose from: -1 for 3 to 1,
    // which gives the minimum of 3, 0 for 3 to 2, which gives nothing, and 1 for 2 to 2.
    for (const auto& [least, most, expected] :
         {std::tuple{3, 1, 3u}, std::tuple{3, 2, 0u}, std::tuple{2, 2, 2u}}) {
        kit::EffectBuilder one;
        kit::EffectBranch& branch = one.addTrunk().addBranch();
        test::hiddenQuad(one, branch)
            .addModule(fdm::kSparklingTail,
                       paramsOf<fdm::SparklingTail>([least = least, most = most](auto& record) {
                           record.leastPerFrame = least;
                           record.mostPerFrame = most;
                           record.look.poolSize = 64;
                           record.link(record.paint.colorKeys, {{0, {1, 1, 1, 1}}});
                       }));
        test::LoadedEffect running(one);
        frame(running);
        const size_t total = particlesOf(frame(running)).size();
        // The one sparkle of the first frame is added to the second frame's count, except for the
        // empty range, which does not emit even that one.
        EXPECT_EQ(total, expected == 0 ? 0 : 1 + expected) << least << " to " << most;
    }
}

kit::Params screenQuad(float scrollU = 0, int32_t scrollStart = 0, int32_t scrollEnd = 0) {
    return paramsOf<fdm::TexScreen>([&](auto& record) {
        record.scrollU = scrollU;
        record.scrollStart = scrollStart;
        record.scrollEnd = scrollEnd;
        // The corners go left to right, upper before lower, and the queued vertices keep this
        // order. Each moves to twice its offset within 10 frames while its alpha rises from 0.
        const float corners[4][2] = {{-2, 2}, {-2, -2}, {2, 2}, {2, -2}};
        for (int i = 0; i < 4; ++i) {
            const float x = corners[i][0], y = corners[i][1];
            record.link(record.corners[i], {{.startOffset = {x, y},
                                             .endOffset = {2 * x, 2 * y},
                                             .offsetEndFrame = 10,
                                             .startColor = {0, 255, 255, 255},
                                             .colorEndFrame = 10}});
        }
    });
}

TEST_F(Trails, AScreenQuadsCornersMoveAndFadeInTrailingByAStep) {
    hiddenQuad().addModule(fdm::kTexScreen, screenQuad());
    start();
    std::vector<std::vector<DrawnVertex>> quads;
    for (int i = 0; i < 13; ++i) {
        quads.push_back(strip());
        ASSERT_EQ(quads.back().size(), 4u);
    }
    EXPECT_TRUE(test::near(quads[0][0].position, {-2, 2, 0}));
    // The third frame shows one tenth of the way: 0.1 x 255 is cut to 25, and the corner at 2 has
    // moved to 2.2. The end is thus reached in the twelfth frame, not the eleventh.
    EXPECT_EQ(quads[2][0].alpha(), 25);
    EXPECT_TRUE(test::near(quads[2][3].position, {2.2f, -2.2f, 0}));
    EXPECT_EQ(quads[10][0].alpha(), 229);
    EXPECT_EQ(quads[11][0].alpha(), 255);
    EXPECT_TRUE(test::near(quads[11][1].position, {-4, -4, 0}));
    const std::vector<DrawnVertex> paused = strip(0);
    EXPECT_TRUE(test::near(paused[1].position, {-4, -4, 0}));
}

TEST_F(Trails, AScreenQuadScrollsWithinItsWindowAndKeepsItsTextureWidth) {
    // With both ends of the window at 0 the quad scrolls in every frame.
    hiddenQuad().addModule(fdm::kTexScreen, screenQuad(0.25f));
    hiddenQuad().addModule(fdm::kTexScreen, screenQuad(0.25f, 2, 3));
    start();
    Primitives queued;
    for (int i = 0; i < 5; ++i) {
        queued = frame();
        ASSERT_EQ(queued.size(), 2u);
        EXPECT_EQ(queued[0][2].u - queued[0][0].u, 1);
    }
    // Five scrolls of 0.25 make 1.25, which wraps to 0.25. Both edges wrap together, so the right
    // one is at 0.75 and the width stays 1.
    EXPECT_EQ(queued[0][0].u, -0.25f);
    EXPECT_EQ(queued[0][3].u, 0.75f);
    // Only the frames 2 and 3 scroll.
    EXPECT_EQ(queued[1][0].u, -0.5f);
    // A frame of no length does not scroll, so the next one adds a single quarter to the 0.25
    // reached before.
    frame(0);
    EXPECT_EQ(frame()[0][0].u, -0.5f);
}

TEST_F(Trails, AScreenQuadWithoutItsCornersDrawsNothing) {
    hiddenQuad().addModule(fdm::kTexScreen, paramsOf<fdm::TexScreen>([](auto&) {}));
    start();
    EXPECT_TRUE(frame().empty());
}

} // namespace
