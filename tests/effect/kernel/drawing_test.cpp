/*
 * Runs small effects and checks the pixels, the order of calls and the counts that come out. A
 * test fills in the fixture's effect, loads it into a LoadedEffect, and draws; changes to the
 * builder count for effects loaded after them. At four pixels to a unit, a point (x, y) of the
 * plane z = 0 lands on pixel (40 + 4x, 40 - 4y), from which the sampled places follow. Modules
 * report or interfere through static hooks and a static log, which tests empty as they read it.
 */
#include "content/kit/clip_builder.h"
#include "content/kit/scene_builder.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/kernel/tk_resources.h"
#include "effect/kernel/wd_particle_billboard.h"
#include "engine/runtime/fix.h"
#include "tests/effect/kernel/effect_stage.h"
#include "tests/support/near.h"

namespace {

using test::LoadedEffect;
using test::Mover;
using test::Puppet;
using test::sameColor;

constexpr _sColor8 kGrey(100, 100, 100);
// Has no zero in it and differs from the unit matrix, so a failed query that cleared or reset its
// output would show.
const WdMatrix kFull = {{1, 2, 0.5f, 4}, {-2, 1, 3, 5}, {0.25f, -1, 2, 6}, {0.1f, 0.2f, 0.3f, 1}};

class Drawing : public test::EffectStage {
protected:
    int32_t plainTexture(_sColor8 color) { return effect.addTexture("plain", {8, 8, color}); }

    static void place(kit::EffectLeaf& leaf, _sVector3d offset) {
        leaf.addModule(Mover::kId, {offset, _sVector3d::zero, 0});
    }

    /// A white square on a bone that a motion moves right by one unit a frame.
    kit::EffectLeaf& addSlider() {
        kit::SceneBuilder scene("slider");
        auto* square = scene.addModel("square", kit::Mesh::quad(4, 4),
                                      scene.addState("plain", {.lit = false}));
        scene.addSkeleton("slider",
                          {{.name = "root", .local = _sMatrix34::fromTranslation({0, 5, 0})},
                           {.name = "slide", .model = square}});
        kit::ClipBuilder clip("slide", 11);
        clip.bone("slide").translation.key(0, {0, 0, 0}).key(10, {10, 0, 0}).linear();
        const int32_t model = effect.addScene(scene);
        kit::EffectLeaf& leaf = branch.addModel(model, {effect.addMotion(clip)});
        leaf.addModule(Puppet::kId);
        // The frame comes from the module's own counter, so the square's x in units equals that
        // counter up to the last key at 10.
        Puppet::onExec = [](Puppet& module) {
            const _fddResourceList& motions =
                module.leaf_->resourceLists[_fddLeafControl::kMotionList];
            module.leaf_->model->SetMotion(module.data_->resource<TkMotion>(motions, 0));
            module.leaf_->model->SetFrameMotion(module.GetMyCounter());
        };
        return leaf;
    }
};

TEST_F(Drawing, QuadsShowTheirTextureUprightAndTinted) {
    const auto topLeftRed = [](int x, int y) {
        return x < 8 && y < 8 ? _sColor8::red : _sColor8::white;
    };
    branch.addQuad(effect.addTexture("corner", kit::Image::generate(16, 16, topLeftRed)), 10, 10);
    LoadedEffect running(effect);
    running.trunk.status().color = {1, 0.5f, 0.25f, 1};
    const test::Screenshot shot = draw(running);
    EXPECT_TRUE(sameColor(shot.at(30, 30), _sColor8::red));
    // The quad covers pixels 20 to 60 both ways, and this one lies in the white part: 255 * 0.5
    // and 255 * 0.25, cut to whole numbers, give 127 and 63.
    EXPECT_TRUE(sameColor(shot.at(50, 50), {255, 127, 63}));
    EXPECT_EQ(shot.count(_sColor8::black), 80 * 80 - 40 * 40);
}

TEST_F(Drawing, QuadsBlendByTheirControl) {
    view.setBackgroundColor(kGrey);
    const int32_t texture = plainTexture({200, 0, 0, 128});
    place(branch.addQuad(texture, 4, 4), {-5, 0, 0});
    place(branch.addQuad(texture, 4, 4).blend(kTkBlendAdd), {5, 0, 0});
    // A later leaf's module leaves another primitive type behind.
    branch.addLeaf().addModule(Puppet::kId);
    Puppet::onDraw = [](Puppet&) { TkPrimitiveSetType(kTkPrimitiveLines, false); };
    LoadedEffect running(effect);
    const test::Screenshot shot = draw(running);
    // Alpha 128 is about one half: red is 200 / 2 + 100 / 2 = 150 and green 0 + 50. Added instead,
    // the grey stays whole: 100 + 100 = 200 for red, 100 for green.
    EXPECT_TRUE(sameColor(shot.at(20, 40), {150, 50, 50}));
    EXPECT_TRUE(sameColor(shot.at(60, 40), {200, 100, 100}));
}

TEST_F(Drawing, OnlyTheSecondQuadWithoutATextureIsDrawnAndPlainly) {
    place(branch.addQuad(plainTexture(_sColor8::green), 4, 4).life(1), {0, 5, 0});
    place(branch.addQuad({}, 4, 4), {-5, 0, 0});
    place(branch.addQuad({}, 4, 4), {5, 0, 0});
    LoadedEffect running(effect);
    draw(running);
    const test::Screenshot shot = draw(running);
    EXPECT_TRUE(sameColor(shot.at(20, 40), _sColor8::black));
    // White means that the green texture of the first leaf does not carry over to a quad that has
    // none.
    EXPECT_TRUE(sameColor(shot.at(60, 40), _sColor8::white));
}

TEST_F(Drawing, ModelsMoveBlendAndCarryTheirChildren) {
    view.setBackgroundColor(kGrey);
    branch.hierarchical();
    kit::EffectLeaf& slider = addSlider();
    kit::EffectLeaf& rider = branch.addLeaf();
    rider.childCoordinateMode = _fddLeafControl::kFollowParentNode;
    rider.childNode = 1;
    // The tint's red of 2 is capped at 1 and its alpha halves the square: 127.5 + 50 gives 177, or
    // 127.5 + 100 gives 227 when added. Without a blend mode the model still blends by alpha.
    const std::pair<TkBlendMode, _sColor8> cases[] = {{kTkBlendAlpha, {177, 50, 50}},
                                                      {kTkBlendAdd, {227, 100, 100}},
                                                      {kTkBlendNone, {177, 50, 50}}};
    for (const auto& [mode, color] : cases) {
        slider.blend(mode);
        LoadedEffect running(effect);
        running.trunk.status().colorOn = true;
        running.trunk.status().color = {2, 0, 0, 0.5f};
        draw(running);
        // The first frame counts as 0, this step leads to 4 and the next draw to 5, so the square
        // centres on (5, 5), which is pixel (60, 20). The rider must follow node 1 there.
        running.trunk.ServerExec(4);
        running.trunk.ServerPostExec();
        const test::Screenshot shot = draw(running);
        EXPECT_TRUE(sameColor(shot.at(60, 20), color)) << mode;
        EXPECT_EQ(shot.count(kGrey), 80 * 80 - 16 * 16);
        EXPECT_TRUE(test::near(running.leaves().front().children.front().matrix().translation(),
                               {5, 5, 0}));
        EXPECT_EQ(running.trunk.searchTkObject3D(0, 0)->GetNodeCount(), 2u);
    }
}

TEST_F(Drawing, AnInstanceWithoutAModelOrMotionIsHarmless) {
    TkObject3D model(nullptr, nullptr);
    WdMatrix out = kFull;
    EXPECT_FALSE(model.GetNodeMatrix(&out, 0));
    EXPECT_FALSE(model.GetNodeConverted(&out, &WdMatrix::unit, 0));
    EXPECT_EQ(out, kFull);
    EXPECT_EQ(model.GetNodeCount(), 0u);
    EXPECT_EQ(model.GetTextureSurfaceNumber(), 0);
    model.SetFrameMotion(3, &WdMatrix::unit);
    EXPECT_TRUE(model.Draw());

    model.SetUvOffset(1, 0.5f, 0.25f);
    // The type of the last argument picks the overload that takes the layer last; the calls in the
    // loop below pass it first. Layer 1 becomes 0.5 + 0.25 and 0.25 + 0.5, and layers out of range
    // must change nothing.
    model.AddUvOffset(0.25f, 0.5f, uint8_t{1});
    for (const int32_t outside : {-1, -2, 2}) {
        model.SetUvOffset(outside, 9, 9);
        model.AddUvOffset(outside, 9, 9);
        float u = 7, v = 7;
        model.GetUvOffset(outside, &u, &v);
        EXPECT_EQ(std::pair(u, v), std::pair(7.0f, 7.0f)) << outside;
    }
    const std::pair<float, float> expected[] = {{0, 0}, {0.75f, 0.75f}};
    for (int32_t layer = 0; layer < TkObject3D::kUvLayers; ++layer) {
        float u = 7, v = 7;
        model.GetUvOffset(layer, &u, &v);
        EXPECT_EQ(std::pair(u, v), expected[layer]) << layer;
    }
}

TEST_F(Drawing, ACameraLeafSendsTheEffectToItsView) {
    branch.addCamera(effect.addCamera(
        "flat", {.cameraId = kOverlaySlot, .perspective = false, .width = 80, .height = 80}));
    // The quad sits in another branch than the camera and must still go to its view. That camera
    // maps 80 units to 80 pixels, so the quad covers 10 x 20 pixels around x = 40 + 25.
    place(record.addBranch().addQuad(plainTexture(_sColor8::green), 10, 20), {25, 0, 0});
    LoadedEffect running(effect);
    draw(); // The overlay takes up the new camera with its next list.
    const test::Screenshot shot = draw(running);
    EXPECT_EQ(shot.count(_sColor8::green), 10 * 20);
    EXPECT_TRUE(sameColor(shot.at(65, 40), _sColor8::green));
    running.trunk.FinishBranch(0);
    // Finishing a branch does not stop it at once.
    EXPECT_TRUE(running.trunk.IsBranchRunning(0));

    // Without its view the effect is not drawn at all, rather than falling back to the default
    // one.
    system->removeSceneManager(kOverlaySlot);
    EXPECT_EQ(draw(running).count(_sColor8::green), 0);
}

TEST_F(Drawing, AParticleSetIsCutToTheSharedBuffer) {
    const KfParticleBillboardParam param = {
        .count = 600, .lifeBase = 9, .sizeBase = 5, .middleColor = {1, 0.5f, 0, 1}};
    std::vector<std::byte> block(KfParticleBillboardCalcSize(&param));
    auto* set = reinterpret_cast<KfParticleBillboard*>(block.data());
    KfParticleBillboardInit(set, &param, 1);
    KfParticleBillboardCalculateOrbit(set, 1, nullptr);
    TkParticleBillboardDraw(set);
    // Of the 600 particles 512 are drawn, with six vertices each, which takes 3072 of the buffer's
    // 10240. They all lie on one spot, 5 units or 20 pixels wide.
    EXPECT_EQ(g_pEnv->GetRestVertexCount(), 10240 - 512 * 6);
    EXPECT_EQ(draw().count({255, 127, 0}), 20 * 20);
}

TEST_F(Drawing, WhatIsQueuedOutlivesItsData) {
    addSlider();
    branch.addQuad(plainTexture(_sColor8::green), 4, 4);
    // The temporary effect is destroyed at the end of this statement, before anything queued is
    // drawn.
    LoadedEffect(effect).run();
    const test::Screenshot shot = draw();
    EXPECT_EQ(shot.count(_sColor8::green), 16 * 16);
    EXPECT_EQ(shot.count(_sColor8::white), 16 * 16);
}

TEST_F(Drawing, DrawCallsFollowTheExecAndStopWithDistance) {
    kit::EffectLeaf& leaf = branch.addLeaf();
    leaf.addModule(test::Recorder::kId).window(1, 1).hold();
    const auto logOf = [&](int frames) {
        LoadedEffect running(effect);
        running.run(frames);
        EXPECT_EQ(g_pEnv->attributeDepth(), 0u);
        return std::exchange(test::Recorder::log, "");
    };
    EXPECT_EQ(logOf(3), "Xx1NXinxFAXfax");
    // The limits are set on all three levels at once, but a level culls only when its flag is set,
    // so the flags below bring in leaf, branch and trunk one by one. Culling the trunk's exec
    // leaves the log empty.
    leaf.cullFarSq = branch.cullDistanceSq = record.cullDistanceSq = 99;
    leaf.flags = _fddLeafControl::kDistanceCullDraw;
    EXPECT_EQ(logOf(2), "Xx1NX") << "a leaf is not culled in its first frame";
    branch.flags |= _fddBranchData::kDistanceCullDraw;
    EXPECT_EQ(logOf(2), "X1NX");
    record.flags = _fddTrunkData::kDistanceCullExec;
    EXPECT_EQ(logOf(2), "");
}

TEST_F(Drawing, AModuleSetToAFrameOpensItsWindowAgainAndGoesOnDrawing) {
    branch.addLeaf().addModule(test::Recorder::kId);
    LoadedEffect running(effect);
    running.run(2);
    EXPECT_EQ(std::exchange(test::Recorder::log, ""), "1NXinxNXnx");
    running.trunk.setFrame(1);
    running.run(2);
    // The jump runs the frame and a paused one, undrawn; the next frames draw from a new first.
    EXPECT_EQ(std::exchange(test::Recorder::log, ""), "1NXNXNXinxNXnx");
}

TEST_F(Drawing, CountsDependOnTheDistanceToTheCamera) {
    kit::EffectLeaf& leaf = branch.addLeaf().count(10);
    leaf.farCount.min = 2;
    const struct {
        float nearSq, farSq;
        // The squared distance to the camera is 100. Between the limits the count falls linearly
        // with the square: 10 - (10 - 2) * 100 / 400 = 8. Equal limits leave no range to divide
        // by, and the full count holds.
        size_t count;
    } cases[] = {{200, 300, 10}, {0, 50, 2}, {0, 400, 8}, {100, 100, 10}};
    for (const auto& c : cases) {
        leaf.nearDistanceSq = c.nearSq;
        leaf.farDistanceSq = c.farSq;
        LoadedEffect running(effect);
        running.run();
        EXPECT_EQ(running.leaves().size(), c.count) << c.farSq;
    }
}

TEST_F(Drawing, TheOverlayAveragesTheLastFrames) {
    _sFix::initialize();
    _sSystem::ulPrevCPUTime = 4000;
    // The loop counts with the system's own frame counter. The CPU time stays at 4000, so its
    // average must be exactly that, and nothing is drawn in between, so four packets a pass pile
    // up.
    for (_sSystem::ulCount = 0; _sSystem::ulCount < 130; ++_sSystem::ulCount) {
        _sFix::clear();
        KivFandrellSystem::drawPerformance(0, 0);
    }
    EXPECT_STREQ(_sFix::getLine(5), "CPU Time(usec)      :     4000");
    EXPECT_EQ(overlay.getPacketCount(), 130 * 4u);
}

} // namespace
