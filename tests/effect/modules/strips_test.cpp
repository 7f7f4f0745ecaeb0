/*
 * Loads small effects whose hidden quads carry a thunder or line module, runs them frame by frame
 * and checks the vertices they queue. The helpers fill a record with the settings that the tests
 * share and turn it into module parameters. A test attaches these before it loads the effect,
 * since only then does stepping with frame() show them.
 */
#include "tests/effect/modules/strip_stage.h"
#include "tests/support/near.h"

namespace {

using test::DrawnVertex;
using test::paramsOf;
using test::Primitives;

using Strips = test::StripStage;

// The bolt runs along x from -5 to 5 and is 1 wide, so its outer corners lie at (±5, ±0.5). The
// styles are pure red, green and blue, so a vertex's colour tells how much each of them
// contributes.
void boltWith(kit::fx::Block<fdm::Thunder>& thunder, uint32_t segments, uint32_t strips) {
    thunder.segments = segments;
    thunder.strips = strips;
    thunder.link(thunder.halfWidth, {0.5f, 0});
    const auto style = [](float r, float g, float b) {
        return fdm::Thunder::Style{{}, {{r, 0}, {g, 0}, {b, 0}, {1, 0}}};
    };
    thunder.link(thunder.styles[0], style(1, 0, 0));
    thunder.link(thunder.styles[1], style(0, 1, 0));
    thunder.link(thunder.styles[2], style(0, 0, 1));
    thunder.link(thunder.timing, {});
    thunder.link(thunder.fade, {2, 2});
    thunder.link(thunder.keys, {{.time = 0, .position = {{-5}, {0}, {0}}},
                                {.time = 1, .position = {{5}, {0}, {0}}}});
}

kit::Params bolt(uint32_t segments, uint32_t strips) {
    return paramsOf<fdm::Thunder>([&](auto& thunder) { boltWith(thunder, segments, strips); });
}

TEST_F(Strips, ABoltIsDrawnInStripsThatShareTheirEnds) {
    // The counts are vertices, two for each point of a strip. Eight segments in two strips are
    // four each, so 5 points and 10 vertices; of nine, the last strip takes the odd one and has
    // 12. When 16 strips are asked of 8 segments, each still takes one whole segment, and a ninth
    // strip holds just the closing pair.
    struct Case {
        uint32_t segments, strips;
        std::vector<size_t> counts;
    };
    for (const Case& c :
         {Case{8, 2, {10, 10}}, Case{8, 16, {4, 4, 4, 4, 4, 4, 4, 4, 2}}, Case{9, 2, {10, 12}}}) {
        // A builder for each case keeps the bolts of earlier cases out of the counts.
        kit::EffectBuilder one;
        test::hiddenQuad(one, one.addTrunk().addBranch())
            .addModule(fdm::kThunder, bolt(c.segments, c.strips));
        test::LoadedEffect running(one);
        const Primitives strips = frame(running);
        std::vector<size_t> counts;
        for (const auto& strip : strips) {
            counts.push_back(strip.size());
        }
        EXPECT_EQ(counts, c.counts) << c.segments << " in " << c.strips;
        ASSERT_GE(strips.size(), 2u);
        EXPECT_TRUE(test::near(strips[0].front().position, {-5, -0.5f, 0}));
        EXPECT_TRUE(test::near(strips.back().back().position, {5, 0.5f, 0}, 1e-2f));
        EXPECT_EQ(strips[0].front().v, 0);
        EXPECT_EQ(strips[0].back().v, 1);
        const std::vector<DrawnVertex>& first = strips[0];
        // The first strip's last pair of vertices comes again as the second strip's first pair,
        // which leaves no gap between them.
        EXPECT_TRUE(test::near(strips[1].front().position, first[first.size() - 2].position));
    }
}

TEST_F(Strips, ABoltFadesFromItsStartColourThroughTheMiddleToItsEnd) {
    hiddenQuad().addModule(fdm::kThunder, bolt(8, 1));
    start();
    const Primitives strips = frame();
    ASSERT_EQ(strips.size(), 1u);
    // One strip of 8 segments has 9 points. The fade of 2 at either end puts points 1 and 7
    // halfway between two styles, where 0.5 x 255 is cut to 127; points 2 to 6 show the middle
    // style alone.
    const uint8_t expected[9][3] = {{255, 0, 0}, {127, 127, 0}, {0, 255, 0},
                                    {0, 255, 0}, {0, 255, 0},   {0, 255, 0},
                                    {0, 255, 0}, {0, 127, 127}, {0, 0, 255}};
    for (size_t point = 0; point < 9; ++point) {
        const DrawnVertex& vertex = strips[0][2 * point];
        EXPECT_EQ(std::vector(vertex.rgba, vertex.rgba + 3),
                  std::vector(expected[point], expected[point] + 3))
            << point;
    }
}

TEST_F(Strips, ABoltWithoutStripsOrKeysDrawsNothing) {
    hiddenQuad().addModule(fdm::kThunder, bolt(8, 0));
    hiddenQuad().addModule(fdm::kThunder, paramsOf<fdm::Thunder>([](auto& thunder) {
                               boltWith(thunder, 8, 1);
                               thunder.link(thunder.keys, {{}});
                           }));
    start();
    EXPECT_TRUE(frame().empty());
}

// The tweak runs last, so it can replace any of the defaults, the single white colour key
// included.
template <class Tweak>
kit::Params lines(float interval, float life, int32_t perEmission, Tweak tweak) {
    return paramsOf<fdm::LineEx>([&](auto& record) {
        record.form = fdm::LineEx::kLines;
        record.emissionEnd = 100;
        record.interval = interval;
        record.life = life;
        record.perEmission = perEmission;
        record.link(record.colorKeys, {{0, {1, 1, 1, 1}}});
        tweak(record);
    });
}
kit::Params lines(float interval, float life, int32_t perEmission) {
    return lines(interval, life, perEmission, [](auto&) {});
}

TEST_F(Strips, LinesAreEmittedAtTheirIntervalAndDieOfAge) {
    hiddenQuad().addModule(fdm::kLineEx, lines(5, 10, 2));
    start();
    std::vector<size_t> drawn;
    for (int i = 0; i < 16; ++i) {
        const Primitives queued = frame();
        drawn.push_back(queued.empty() ? 0 : queued[0].size() / 2);
    }
    // A pair is emitted at frames 0, 5, 10 and 15. The pair of frame 0 reaches its life of 10 just
    // as the third one appears, so the count stays at 4 instead of growing to 6.
    EXPECT_EQ(drawn, (std::vector<size_t>{2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
}

TEST_F(Strips, ALineSlowsToAStopWhileItsAccelerationGoesOn) {
    const auto slowing = [](auto& record) {
        record.velocity[0] = {1, 1};
        record.velocitySlope = -0.1f;
        record.velocityStops = 1;
        // Each key's time counts from the key before it: 0, 10 and 10 make a loop of 20 frames.
        record.link(record.colorKeys, {{0, {1, 0, 0, 1}}, {10, {0, 1, 0, 1}}, {10, {0, 0, 1, 1}}});
        record.colorLoops = 1;
    };
    // An interval of 100 leaves a single line to follow through the 25 frames, and a life of 40
    // keeps it alive.
    hiddenQuad().addModule(fdm::kLineEx, lines(100, 40, 1, slowing));
    hiddenQuad().addModule(fdm::kLineEx, lines(100, 40, 1, [&](auto& record) {
                               slowing(record);
                               record.acceleration[1] = {0.5f, 0.5f};
                           }));
    start();
    Primitives queued;
    for (int i = 0; i < 25; ++i) {
        queued = frame();
    }
    ASSERT_EQ(queued.size(), 2u);
    // The factor 1 - 0.1 age passes 0 after ten frames; nine of them move it.
    EXPECT_NEAR(queued[0][0].position.x, 4.5f, 1e-4f);
    // The acceleration adds 0.5 to the speed in each frame, so the way is 0.5 x (1 + 2 + ... + 25)
    // = 162.5, unaffected by the stop along x.
    EXPECT_NEAR(queued[1][0].position.y, 0.5f * (25 * 26 / 2.0f), 1e-2f);
    // Age 25 is age 5 of the twenty frames that the colours loop over.
    EXPECT_EQ(std::vector(queued[0][0].rgba, queued[0][0].rgba + 3),
              (std::vector<uint8_t>{127, 127, 0}));
}

TEST_F(Strips, LinesWithoutAnIntervalOrWithANegativeKeyTimeDrawNothing) {
    hiddenQuad().addModule(fdm::kLineEx, lines(0, 10, 1));
    // The interval is valid here, so the key time of -1 alone keeps this module from drawing.
    hiddenQuad().addModule(fdm::kLineEx, lines(1, 10, 1, [](auto& record) {
                               record.link(record.colorKeys, {{0, {}}, {-1, {}}});
                           }));
    start();
    EXPECT_TRUE(frame().empty());
}

} // namespace
