// One frame of the effects that draw geometry of their own, as a person would see it.

#include "content/kit/effects/block.h"
#include "content/kit/image.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "engine/font/font_database.h"
#include "engine/font/font_manager.h"
#include "tests/effect/loaded_effect.h"
#include "tests/engine/font/block_font.h"
#include "tests/support/graphics.h"
#include "tests/support/view.h"

#include <cstdlib>

namespace {

using Vec3 = _sVector3d;

/// An 80 by 80 window that shows four pixels to a unit of the plane z = 0, with the block font in
/// slot 0 for the effects' text.
class Render : public test::GraphicsTest {
protected:
    Render() : GraphicsTest(80, 80) {
        manager.initialize(2, 2048);
        manager.setDatabase(0, &font, &view);
        // Text stands in the world, as everything else here does.
        manager.screen2D = _sAttribute::kTRANSFORM_CAMERA;
        const std::vector<uint8_t> file = test::blockFont().bytes();
        font.createFromMemory(file.data(), uint32_t(file.size()));
        system.reset(KivFandrellSystem::initialize(1, &view, &manager, 4));
    }

    /// The pixel where a point of the plane z = 0 appears.
    static std::pair<int, int> pixelOf(float x, float y) {
        return {int(40 + 4 * x), int(40 - 4 * y)};
    }

    test::Screenshot drawFrame(test::LoadedEffect& running) {
        running.run();
        system->postTrunkDraw();
        test::Screenshot shot = graphics.draw();
        system->preTrunkDraw();
        view.restart();
        return shot;
    }

    kit::EffectLeaf& hiddenQuad() {
        return branch.addQuad(effect.addTexture("plain", kit::Image(4, 4, _sColor8::white)), 1, 1)
            .hide();
    }

    test::PrimitiveBuffers buffers{0x40000, 2048};
    test::View view{2, 2048};
    _sFontDatabase font;
    _sFontManager manager;
    std::unique_ptr<KivFandrellSystem> system;
    kit::EffectBuilder effect;
    kit::EffectBranch& branch = effect.addTrunk().addBranch();
};

testing::AssertionResult looksLike(_sColor8 pixel, _sColor8 expected) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
    if (near(pixel.r, expected.r) && near(pixel.g, expected.g) && near(pixel.b, expected.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "(" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << ")";
}

TEST_F(Render, EachKindOfGeometryShowsWhereItIsInItsColour) {
    // A red particle at (-6, 6).
    kit::fx::Block<fdm::ParticleBillboardPV> particle;
    particle.volume.centre = {-6, 6, 0};
    particle.look.width = particle.look.height = {3, 3};
    particle.look.poolSize = 1;
    particle.link(particle.paint.colorKeys, {{0, {1, 0, 0, 1}}});
    kit::fx::add(hiddenQuad(), particle);

    // A green tail along y = -6, from x = 8 back to x = 2.
    kit::EffectLeaf& tailLeaf = hiddenQuad();
    kit::fx::add(tailLeaf, fdm::TranslateNormal{.curve = {{1, -6, 0}}});
    kit::fx::add(tailLeaf, fdm::TranslateAdd{.curve = {{1, 0, 0}}});
    kit::fx::add(tailLeaf, fdm::BillboardTail{.trail = {.history = 8, .segments = 8},
                                              .headWidth = 2,
                                              .tailWidth = 2,
                                              .linear = 1,
                                              .offset = {},
                                              .color = {0, 1, 0, 1}});

    // A blue bolt along y = 0 in two strips.
    kit::fx::Block<fdm::Thunder> bolt;
    bolt.strips = 2;
    bolt.link(bolt.halfWidth, {1, 0});
    const fdm::Thunder::Style blue{{}, {{0, 0}, {0, 0}, {1, 0}, {1, 0}}};
    for (auto& style : bolt.styles) {
        bolt.link(style, blue);
    }
    bolt.link(bolt.timing, {});
    bolt.link(bolt.fade, {});
    bolt.link(bolt.keys, {{.time = 0, .position = {{-8}, {0}, {0}}},
                          {.time = 1, .position = {{8}, {0}, {0}}}});
    kit::fx::add(hiddenQuad(), bolt);

    // A yellow screen quad from (4, 4) to (8, 8).
    kit::fx::Block<fdm::TexScreen> quad;
    const float corners[4][2] = {{4, 8}, {4, 4}, {8, 8}, {8, 4}};
    for (int i = 0; i < 4; ++i) {
        const fdm::TexScreen::Corner corner{.startOffset = {corners[i][0], corners[i][1]},
                                            .startColor = {255, 255, 255, 0},
                                            .endColor = {255, 255, 255, 0}};
        quad.link(quad.corners[i], {corner});
    }
    kit::fx::add(hiddenQuad(), quad);

    // A magenta text box of six blocks, each a unit wide, left of x = -1 and about y = -2.
    kit::fx::Block<fdm::TextBoxEasy> box;
    box.layout = {.x = 0, .y = 0, .width = 60, .height = 20, .scaleX = 0.1f, .scaleY = 0.1f};
    box.link(box.palette, {{{{255, 0, 255}, {255, 0, 255}, {255, 0, 255}, {255, 0, 255}}}});
    kit::EffectLeaf& text = branch.addText(effect.addTextTable("word", {"HHHHHH"}));
    kit::fx::add(text, fdm::TranslateNormal{.curve = {{-8, -2, 0}}});
    kit::fx::add(text, box);

    test::LoadedEffect running(effect);
    for (int frame = 0; frame < 7; ++frame) {
        drawFrame(running);
    }
    const test::Screenshot shot = drawFrame(running);
    const auto at = [&](float x, float y) {
        const auto [px, py] = pixelOf(x, y);
        return shot.at(px, py);
    };
    EXPECT_TRUE(looksLike(at(-6, 6), _sColor8::red));
    EXPECT_TRUE(looksLike(at(5, -6), _sColor8::green));
    EXPECT_TRUE(looksLike(at(-4, 0), _sColor8::blue));
    EXPECT_TRUE(looksLike(at(4, 0), _sColor8::blue));
    EXPECT_TRUE(looksLike(at(6, 6), {255, 255, 0}));
    EXPECT_TRUE(looksLike(at(-6.6f, -2), {255, 0, 255}));
    EXPECT_TRUE(looksLike(at(-2.6f, -2), {255, 0, 255}));
    EXPECT_TRUE(looksLike(at(0, 8), _sColor8::black));
    EXPECT_TRUE(looksLike(at(-6, -8), _sColor8::black));
}

} // namespace
