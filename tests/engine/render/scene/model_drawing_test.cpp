/*
 * Draws models through the whole engine and checks the pixels, or the shader constants that the
 * last draw left behind. Models are queued in a view first and drawn later, so several tests
 * change or delete something in between to pin down what is fixed at queuing. The window shows
 * four pixels to a unit at z = 0, and the expected colours and areas follow from that scale.
 */
#include "engine/render/gl/render.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/tree.h"
#include "engine/render/shader/shader_constant.h"
#include "engine/render/shader/shader_manager.h"
#include "tests/engine/render/scene/drawing.h"

using _sSerial::_sState;
using test::sameColor;

namespace {

class ModelDrawing : public test::DrawingTest {
protected:
    static _sShaderConstant& constants() { return *_sScene::pShaderManager->getShaderConstant(); }
    // Gives the state of the first shape only. It is the loaded material itself, not a copy, so a
    // change shows in whatever else uses it.
    static _sState& stateOf(const _sModel& model) {
        return *model.getShapeHeader()->shape[0]->state;
    }
};

TEST_F(ModelDrawing, LightsAreTakenWhenQueuedAndAppliedInModelSpace) {
    auto& model = square(10, {}, {});
    stateOf(model).ambient = _sColor8::white;
    // The turn of 60 degrees halves the diffuse light, as cos 60 = 0.5, while the scale must not
    // brighten it. Red is 1 * 0.5, green 0.5 * 0.5 and blue the ambient 0.25: 128, 64, 64.
    model.setWorldMatrix(_sMatrix34::rotationY(_sMath::PI / 3).scaled({2, 2, 2}));

    _sLight light;
    light.initialize(_sLight::kKIND_DIRECTIONAL, 0);
    light.vAmbient = {0, 0, 0.25f, 1};
    light.vDiffuse = {1, 0.5f, 0, 1};
    light.enable(true);
    view.addModel(&model);
    // The queued model keeps the light it was queued with; only the next one, queued in the dark,
    // shows its plain white.
    light.enable(false);
    EXPECT_TRUE(sameColor(draw().centre(), {128, 64, 64}));
    EXPECT_TRUE(sameColor(draw(model).centre(), _sColor8::white));

    light.enable(true);
    // Directions of no length must not turn into NaN when they are normalised.
    light.vDirection = view.camera.vDirection = _sVector3d::zero;
    view.restart();
    draw(model);
    EXPECT_TRUE(constants().lightDirection[0].xyz().isFinite());
    EXPECT_TRUE(constants().cameraDirection.xyz().isFinite());

    view.addModel(&model);
    // A terminated light, unlike one merely switched off, is gone for models already queued too.
    light.terminate();
    EXPECT_TRUE(sameColor(draw().centre(), _sColor8::white));
}

TEST_F(ModelDrawing, OverridesTintAndFadeTheMaterial) {
    auto& model = square(10, {}, {.lit = false, .color = {200, 200, 200}});
    // Setting the values alone changes nothing; each override has its own switch. The filter then
    // gives 200 * 128 / 255 = 100 for green, and the alpha of 0.5 halves the result over black.
    model.setFilterColor({255, 128, 0});
    model.setTransparency(0.5f);
    EXPECT_TRUE(sameColor(draw(model).centre(), {200, 200, 200}));
    model.enableFilterColor(true);
    EXPECT_TRUE(sameColor(draw(model).centre(), {200, 100, 0}));
    model.enableForcedAlpha(true);
    EXPECT_TRUE(sameColor(draw(model).centre(), {100, 50, 0}));

    EXPECT_EQ(model.getColorHandler("other"), _sModel::kNoHandler);
    // An unknown name gives kNoHandler, and setting through that must have no effect, or the model
    // would vanish here.
    model.setAlphaByHandler(0, _sModel::kNoHandler);
    // The handler's alpha takes the place of the forced 0.5: the colour is 80, 80 * 128 / 255 = 40
    // and 0, not half of that.
    model.setAlphaByHandler(255, model.getColorHandler("square"));
    model.setConstantColorByHandler({80, 80, 80}, model.getColorHandler("square"));
    EXPECT_TRUE(sameColor(draw(model).centre(), {80, 40, 0}));

    view.setBackgroundColor({10, 10, 10});
    // With a destination factor of one the background is added in full: 80 + 10, 40 + 10, 0 + 10.
    model.setBlendFactorDst(_sScene::kBLEND_FACTOR_ONE);
    model.enableForcedBlendMode(true);
    EXPECT_TRUE(sameColor(draw(model).centre(), {90, 50, 10}));
    model.enableUserDraw(true);
    EXPECT_TRUE(sameColor(draw(model).centre(), {10, 10, 10}));
}

TEST_F(ModelDrawing, AShapePastTheHandlersKeepsItsMaterial) {
    _sState* shared = scene.addState("shared", {.lit = false, .color = _sColor8::red});
    scene.addModel("pair", {{kit::Mesh::quad(20, 20), shared}, {kit::Mesh::quad(4, 4), shared}});
    _sStandardModel model;
    model.initialize(scene.load(), 0);
    // Both shapes use one state, yet handler 0 may recolour only the first. The large quad fills
    // the window and the small one covers pixels 32 to 47, so the corner shows the first shape and
    // the centre the second.
    model.setConstantColorByHandler(_sColor8::blue, 0);
    model.setAlphaByHandler(255, 0);
    const test::Screenshot shot = draw(model);
    EXPECT_TRUE(sameColor(shot.at(5, 5), _sColor8::blue));
    EXPECT_TRUE(sameColor(shot.centre(), _sColor8::red));
}

TEST_F(ModelDrawing, UvOffsetsOfTheModelAndItsHandlersAddUp) {
    const _sColor8 bands[] = {_sColor8::red, _sColor8::green, _sColor8::blue, _sColor8::yellow};
    auto* texture = scene.addTexture(
        "bands", kit::Image::generate(32, 4, [&](int x, int) { return bands[x / 8]; }));
    auto& model = square(20, {}, {.textures = {texture}, .lit = false});
    // Pixel 10 of 80 is u = 0.125, in the first of four bands. The offsets move it to 0.375 and
    // then to 0.875, the last band; an offset that replaced the other would end in the third.
    EXPECT_TRUE(sameColor(draw(model).at(10, 40), bands[0]));
    model.setUVOffset({0.25f, 0}, 0);
    EXPECT_TRUE(sameColor(draw(model).at(10, 40), bands[1]));
    model.setUVOffsetByHandler({0.5f, 0}, model.getUVHandler("bands"));
    EXPECT_TRUE(sameColor(draw(model).at(10, 40), bands[3]));
}

TEST_F(ModelDrawing, SkinnedVerticesFollowTheirBone) {
    kit::Mesh mesh = kit::Mesh::quad(4, 4);
    for (kit::Vertex& vertex : mesh.vertices) {
        // The right edge hangs on the hand and the left edge on the root.
        vertex.influences[0].bone = vertex.position.x > 0 ? 1 : 0;
    }
    auto* skin = scene.addModel("skin", mesh, scene.addState("skin", {.bonesPerVertex = 2}));
    scene.addSkeleton("arm", {{.name = "root", .model = skin},
                              {.name = "hand", .local = _sMatrix34::fromTranslation({2, 0, 0})}});
    _sTree tree;
    ASSERT_TRUE(tree.initialize(&view, scene.load()));
    tree.mtxRoot = _sMatrix34::fromTranslation({0, 5, 0});
    // The hand rests at x = 2, so this moves the right edge by 6, from 2 to 8. The quad becomes 10
    // by 4 units, or 40 by 16 pixels, and pixel (71, 12) is its upper right corner.
    tree.getNodeByName("hand")->mtxL.setTranslation({8, 0, 0});
    tree.update();
    tree.addScene();

    const test::Screenshot shot = draw();
    EXPECT_EQ(kSize * kSize - shot.count(_sColor8::black), 40 * 16);
    EXPECT_FALSE(sameColor(shot.at(71, 12), _sColor8::black));
}

TEST_F(ModelDrawing, ScreenSpaceAndViewSpaceModelsIgnoreTheCamera) {
    // Turns the camera away from both squares, so that neither would show if the view matrix were
    // applied.
    view.camera.vTarget = {0, 0, 20};
    view.camera.setLookAt();
    view.setOrthoScaleWindowSize(kSize / 2, kSize / 2);
    view.enableOrthoScale(true);
    view.restart();

    auto& held = square(4, {0, 0, -10}, {.lit = false, .color = _sColor8::red});
    held.enableUseViewMatrix(false);
    // The window of 40 is scaled by 2, which puts the icon at (10, 20) with 8 pixels a side.
    // Screen y runs downwards and reverses the winding, hence twoSided.
    auto& icon =
        square(4, {5, 10, 0.5f}, {.lit = false, .color = _sColor8::green, .twoSided = true});
    icon.getShapeHeader()->flag |= _sSerial::_sShapeHeader::kFlagScreenSpace;
    view.addModel(&held);
    const test::Screenshot shot = draw(icon);
    EXPECT_EQ(shot.count(_sColor8::red), 16 * 16);
    EXPECT_EQ(shot.count(_sColor8::green), 8 * 8);
    EXPECT_TRUE(sameColor(shot.at(10, 20), _sColor8::green));
}

TEST_F(ModelDrawing, FogReachesTheConstantsOfModelsThatUseIt) {
    auto& model = square(4, {}, {});
    bool fogged = false;
    // The callback runs while the model is drawn, when the fog switch has the value meant for it.
    model.setCallBack([](void* out) { _sRender::getEnableFog(static_cast<bool*>(out)); }, &fogged);
    view.setFog(_sScene::kFOG_KIND_LINEAR, 0, 10, 50, _sColor8::white);
    draw(model);
    EXPECT_TRUE(fogged);
    // At distance 20 the fog from 10 to 50 leaves (50 - 20) / 40 = 0.75.
    EXPECT_FLOAT_EQ(constants().fogOffset + constants().fogScale * 20, 0.75f);

    // Equal start and end would divide by zero.
    view.setFog(_sScene::kFOG_KIND_LINEAR, 0, 0.1f, 0.1f, _sColor8::white);
    draw(model);
    EXPECT_TRUE(std::isfinite(constants().fogOffset) && std::isfinite(constants().fogScale));
    model.enableUseFog(false);
    draw(model);
    EXPECT_FALSE(fogged);
}

TEST_F(ModelDrawing, AModelDeletedWhileQueuedIsNotDrawn) {
    view.addModel(&square(4, {}, {}));
    // Destroys the model while the view still has it queued; the draw must not follow the stale
    // pointer.
    models.clear();
    EXPECT_EQ(draw().count(_sColor8::black), kSize * kSize);
}

} // namespace
