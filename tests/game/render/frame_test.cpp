/*
 * Renders small scenes and checks exposure, glare, packet queues and shadows, partly from the
 * window's pixels and partly from the textures that the shader object keeps between frames.
 * Exposure and glare build up over frames, so the number of frames drawn before a check is part of
 * the expected value. Tests that compare two states draw again after each switch, because a
 * setting shows only in the next frame.
 */
#include "content/kit/modelling.h"
#include "content/kit/scene_builder.h"
#include "content/kit/scenery/water.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/scene/packet.h"
#include "game/core/console.h"
#include "game/render/light_params.h"
#include "game/render/shadow_flags.h"
#include "tests/support/graphics.h"
#include "tests/support/lit_scene.h"
#include "tests/support/temporary_directory.h"

namespace {

using namespace kit;
using test::Screenshot;

/// Counted from the lower left corner.
_sVector4d texel(const _sSerial::_sTexture& texture, int x, int y) {
    // The whole level is read back as floats, so the buffer must hold width times height texels
    // even for one value. The texture stays bound afterwards.
    std::vector<_sVector4d> texels(size_t(texture.width) * texture.height);
    glBindTexture(GL_TEXTURE_2D, texture.glTextureId);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, texels.data());
    // Rows follow one another from the bottom: in a texture 128 wide, (66, 28) is element 28 * 128
    // + 66 = 3650.
    return texels[size_t(y) * texture.width + x];
}

_sStandardModel& show(test::LitScene& scene, const Mesh& mesh, const Look& look) {
    // The name takes the current number of models, so scenes added one after another are called
    // scene0, scene1 and so on.
    SceneBuilder builder("scene" + std::to_string(scene.models.size()));
    addModel(builder, "model", {{mesh, look}});
    return scene.add(builder.load(), 0);
}

class Frame : public test::GraphicsTest {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 96;

    Frame() : GraphicsTest(kWidth, kHeight) {}

    _sStandardModel& fillWith(Color color, bool additive = false) {
        // Unlit, so the colour on the screen does not depend on the light set.
        return show(scene, Mesh::quad(100, 100, color), {.lit = false, .additive = additive});
    }
    _sVector4d adapted() const { return texel(*scene.shader.lumMapCurrent, 66, 28); }
    float glare() const { return texel(*scene.shader.glareMapB, 64, 64).x; }

    test::LitScene scene;
};

TEST_F(Frame, AColourReachesTheWindowAndTheExposureAdaptsFromTheFifthPass) {
    EXPECT_EQ(std::pair(BACK_MAP_SIZE_X, BACK_MAP_SIZE_Y), std::pair(kWidth, kHeight));
    fillWith({51, 51, 51});
    scene.drawFrames(4);
    EXPECT_TRUE(test::sameColor(Screenshot::ofWindow().centre(), {51, 51, 51}));
    EXPECT_NEAR(adapted().x, 0.24f, 1e-3f);
    // The picture has one colour, so these texels must agree. 51 / 255 is 0.2, squared 0.04, and
    // the map keeps its logarithm, about -3.22.
    for (const auto& [x, y] : {std::pair(0, 0), {63, 63}, {66, 0}, {81, 15}, {66, 20}, {69, 23}}) {
        EXPECT_NEAR(texel(*scene.shader.lumMapCurrent, x, y).x, std::log(0.04f), 0.02f) << x;
    }
    EXPECT_NEAR(texel(*scene.shader.lumMapCurrent, 66, 18).x, std::log(0.24f), 0.01f);

    scene.drawFrames();
    // The first step of adaptation covers 0.018 of the way from 0.24 to 0.04, which gives 0.24 -
    // 0.2 * 0.018 = 0.2364.
    EXPECT_NEAR(adapted().x, 0.24f - 0.2f * 0.018f, 5e-4f);
    scene.drawFrames(30);
    // As the adapted value sinks towards the dark picture, the same grey of 51 is drawn brighter.
    EXPECT_GT(Screenshot::ofWindow().centre().r, 55);
}

TEST_F(Frame, APauseFreezesExposureAndWavesButNotTheSkysClock) {
    // Six frames take the exposure past its first step. Before that it stands still anyway, and
    // the freeze would prove nothing.
    scene.drawFrames(6);
    g_bContinuePause = true;
    const _sVector4d exposure = adapted();
    const _sVector4d phase = scene.shader.wavePhase;
    scene.shader.startSpotTransition(40, 3);
    scene.drawFrames(2);
    // The spot transition goes on during the pause: 50 after two of its three frames, and the
    // target of 40 after the third.
    EXPECT_EQ(scene.shader.spotLenSub, 50);
    scene.drawFrames();
    EXPECT_EQ(scene.shader.spotLenSub, 40);
    EXPECT_EQ(adapted(), exposure);
    EXPECT_EQ(scene.shader.wavePhase, phase);
    EXPECT_GT(scene.shader.wavePhaseAccum.x, phase.x);
}

TEST_F(Frame, GlareBuildsUpFadesSlowlyAndCanBeForgotten) {
    // Three additive layers of white push the frame well above 1, where glare begins to gather.
    for (int i = 0; i < 3; ++i) {
        fillWith(Color::white, true);
    }
    scene.drawFrames(40);
    const float built = glare();
    // A frame keeps 0.98 of the old glare and adds 0.02 of the new, so 40 frames reach 1 -
    // 0.98^40, about 0.55. Without a source, five more leave 0.98^5 of that, about 0.50.
    EXPECT_NEAR(built, 1 - std::pow(0.98f, 40.f), 0.04f);
    scene.models.clear();
    scene.drawFrames(5);
    EXPECT_NEAR(glare(), built * std::pow(0.98f, 5.f), 0.015f);
    // No model is left, so this brightness is stored glare alone.
    EXPECT_GT(Screenshot::ofWindow().centre().r, 20);

    g_ctxDebug.glare = false;
    scene.drawFrames();
    EXPECT_TRUE(test::sameColor(Screenshot::ofWindow().centre(), Color::black));

    // Glare is switched on again first, so that the zero below comes from the dropped clear and
    // not from the switch.
    g_ctxDebug.glare = true;
    scene.shader.setFrameClear(false);
    scene.drawFrames();
    EXPECT_EQ(glare(), 0);
    EXPECT_FALSE(viewOfSlot(kViewPrePass)->isEnableClearColor());
}

TEST_F(Frame, ABrightSpotGlowsBeyondItsEdge) {
    for (int i = 0; i < 3; ++i) {
        show(scene, Mesh::quad(2, 2, Color::white), {.lit = false, .additive = true});
    }
    scene.drawFrames(60);
    const Screenshot glowing = Screenshot::ofWindow();
    g_ctxDebug.glare = false;
    scene.drawFrames();
    const Screenshot plain = Screenshot::ofWindow();
    g_ctxDebug.glare = true;

    constexpr int kRow = kHeight / 2;
    int edge = kWidth / 2;
    // Walks right from the centre to the last bright pixel of the plain picture. The bound keeps
    // edge + 1 inside the window.
    while (edge < kWidth - 1 && plain.at(edge + 1, kRow).r > 128) {
        ++edge;
    }
    // Fails if the walk ran to the border, where there would be no dark surround to measure the
    // glow in.
    ASSERT_LT(edge, kWidth - 20);
    EXPECT_EQ(plain.at(edge + 6, kRow).r, 0);
    EXPECT_GT(glowing.at(edge + 6, kRow).r, 15);
    EXPECT_EQ(glowing.at(edge + 60, kRow).r, 0);
}

TEST_F(Frame, CastersAreQueuedOnceAndWaterComesFirstAmongTheTranslucent) {
    const Mesh solidAndGlass = box(Vec3::one) + box(Vec3::one, rgb(0, 100));
    setStateShadowCasterReceiver(&show(scene, solidAndGlass, {}), false);
    setModelShadowCasterReceiverNoSelf(&show(scene, box(Vec3::one), {}), true);
    _sModel& water = show(scene, disc(1, rgb(0, 100)), waterLook());
    setStateShadowCaster(&water, true);
    setStateShadowReceiver(&water, true);
    scene.queueFrame();

    // getPacket gives null past the last packet, which ends the loop. Packets of other types are
    // left out, so indices count shapes only.
    const auto shapePackets = [](ViewSlot slot) {
        std::vector<const scenePacket*> found;
        for (uint32_t i = 0; const scenePacket* packet = viewOfSlot(slot)->getPacket(i); ++i) {
            if (packet->type == scenePacket::kTYPE_SHAPES) {
                found.push_back(packet);
            }
        }
        return found;
    };
    EXPECT_EQ(shapePackets(kViewShadow).size(), 2u);
    EXPECT_EQ(shapePackets(kViewShadowSecond).size(), 1u);
    EXPECT_EQ(shapePackets(kViewPrePass).size(), 1u);
    mainView()->sortPacket();
    // The solid part and the plain box sort first and take places 0 and 1. Place 2 is the first
    // translucent one, so the water must come before the glass.
    EXPECT_EQ(shapePackets(kViewMain).at(2)->shapes.model, &water);
    // Runs the queued frame only now, since the checks above need the packets still waiting in
    // their views.
    _sScene::execute();
}

class Shadows : public test::GraphicsTest {
protected:
    Shadows() : GraphicsTest(320, 180) {}

    int brightnessAt(const Vec3& point) const {
        const Vec3 clip = mainView()->getViewProjectionMatrix().project(point);
        // Turns -1 to 1 into pixels of the 320 by 180 window, with y turned over because rows
        // count from the top: (0.5, 0.5) becomes (240, 45). The point must lie in the picture.
        return Screenshot::ofWindow().at(int(160 * (1 + clip.x)), int(90 * (1 - clip.y))).g;
    }

    test::LitScene scene;
};

TEST_F(Shadows, FallWhereTheSunsRaysSayWithEitherProjection) {
    constexpr Vec3 kCaster{0, 22, 0};
    setLightParams(KTP_ST2_GAME_START, true);
    setStateShadowCasterReceiver(&show(scene, disc(300), {.shader = shader::kGround}), true);
    _sModel& glass = show(scene, box({8, 8, 8}, rgb(0, 9)).moved({30, 22, 0}), {});
    _sModel& block = show(scene, box({8, 8, 8}).moved(kCaster), {});
    setStateShadowCaster(&glass, false);
    scene.drawFrames();
    const Vec3 sun = scene.lights.sunDirection();
    // Follows the ray from the caster down to height 0. With a sun of (0.6, -0.8, 0) the factor is
    // -27.5 and the spot (16.5, 0, 0). The sun must not be level, or this divides by zero.
    const Vec3 spot = kCaster - sun * (kCaster.y / sun.y);

    for (const bool trapezoid : {true, false}) {
        for (const bool selfShadowing : {true, false}) {
            SCOPED_TRACE(testing::Message() << trapezoid << selfShadowing);
            selfShadowing ? setStateShadowCaster(&block, false)
                          : setStateShadowCasterReceiverNoSelf(&block, false);
            const Vec3 aside = cross(sun, Vec3::unitPY).normalized();
            // The view from the side and above gets the trapezoid projection. The other looks
            // almost along the sun's rays, where the plain projection takes over.
            scene.look(spot + (trapezoid ? aside * 120 + Vec3(0, 50, 0) : aside * 35 - sun * 130),
                       spot);
            scene.drawFrames(2);
            ASSERT_EQ(scene.shader.shadowPerspective, trapezoid);
            // The glass hangs 30 beside the block at the same height, so its shadow would fall
            // exactly here. A bright value shows that it casts none, though it was marked as a
            // caster.
            const int lit = brightnessAt(spot + Vec3(30, 0, 0));
            EXPECT_GT(lit, 200);
            EXPECT_NEAR(brightnessAt(spot + aside * 20), lit, 12);
            EXPECT_LT(brightnessAt(spot), lit * 0.75);
        }
    }
}

TEST(CabinetWindow, HasASmallerFrameAndALayerOnePixelShort) {
    const test::Graphics graphics(1360, 768);
    const test::LitScene scene;
    EXPECT_EQ(scene.shader.backColorMap->width, 800);
    EXPECT_EQ(mainView()->getViewport().width, 1360u);
    EXPECT_EQ(viewOfSlot(kView2D)->getViewport().width, 1359u);
}

using WithoutShaders = test::GraphicsTest;

TEST_F(WithoutShaders, FramesStillRun) {
    const test::TemporaryDirectory empty;
    // The scene is built in an empty directory, so its shaders are not found. The run directory is
    // restored before the models are made and before the temporary one is removed.
    std::filesystem::current_path(empty.path());
    test::LitScene scene;
    test::enterRunDirectory();
    setStateShadowCasterReceiver(&show(scene, box(Vec3::one), {.shader = shader::kGround}), true);
    scene.drawFrames(5);
    EXPECT_FALSE(scene.shader.lumToggle);
    EXPECT_TRUE(scene.shader.getShaderConstantParamTop(shader::kGround).empty());
    g_dbgConsole.clear();
}

} // namespace
