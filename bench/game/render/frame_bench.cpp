// Frames at the cabinet's size. With HVZ_PICTURES set to a folder, each scene is also saved there.
#include "content/data/sky/skies.h"
#include "content/kit/figure/creature.h"
#include "content/kit/modelling.h"
#include "content/kit/scenery/buildings.h"
#include "content/kit/scenery/plants.h"
#include "content/kit/scenery/terrain.h"
#include "content/kit/scenery/water.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/tree.h"
#include "game/render/backdrop.h"
#include "game/render/draw_callbacks.h"
#include "game/render/light_params.h"
#include "game/render/shadow_flags.h"
#include "tests/support/graphics.h"
#include "tests/support/lit_scene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kit;

constexpr int kWidth = 1360;
constexpr int kHeight = 768;

// The enumerators must rise in stage order, since the latest stage is tested first and the first
// match wins: a set from KTP_ST5_OPENING up to just before KTP_ST5_HELIPORT gets the evening, and
// whatever comes earlier gets the day.
SkyKind skyOf(int32_t set) {
    if (set >= KTP_ST6_OPENING_A) {
        return kSkyDawn;
    }
    if (set >= KTP_ST5_HELIPORT) {
        return kSkyNight;
    }
    return set >= KTP_ST5_OPENING ? kSkyEvening : kSkyDay;
}

/// A road between trees, beside the sea.
_sSerial::_sSceneDatabase* loadLandscape(int32_t set) {
    // The cave changes only the shaders of the land and its plants; their geometry is the same for
    // every set.
    const bool cave = set >= KTP_ST3_GAME_START && set <= KTP_ST3_ACTION1_END;
    const Terrain land(Path({{0, 6, 100}, {0, 6, -1500}}), {{300, 60, kForestGreen, 20},
                                                            {120, 15, kLeaf, 6},
                                                            {30, 1, kGrass, 1},
                                                            {20, 0, kSand},
                                                            {-20, 0, kSand},
                                                            {-45, 0, kGrass, 1},
                                                            {-80, -12, kSand, 2}});
    Mesh plants = crate(12).placed(land.at(190, -18), 20);
    // The trees stand in three rows, 45, 85 and 125 to one side. The last palm, at 230 + 70 * 19 =
    // 1560, still falls within the path's length of 1600.
    for (int i = 0; i < 20; ++i) {
        plants += tree(70, i).placed(land.at(200 + 60.0f * float(i), 45 + 40.0f * float(i % 3)));
        plants += palm(60, i).placed(land.at(230 + 70.0f * float(i), -40));
    }
    SceneBuilder scene("landscape");
    // The order in which the models are added fixes the indices that landscape() uses: the land is
    // 0, the two far models are 1 and 2, and the sky is 3.
    addModel(scene, "land",
             {{plants, {.shader = cave ? shader::kCaveScenery : shader::kScenery}},
              {land.mesh(), {.shader = cave ? shader::kCaveGround : shader::kGround}}});
    content::addFarModel(scene, kStage6);
    content::addFarModel(scene, kStage3);
    content::addSky(scene, skyOf(set));
    return scene.load();
}

// Three frames are drawn before the clock starts, so that work done on first use stays out of the
// result. glFinish then holds each iteration until the GPU is done; without it the loop could time
// little more than the queueing of commands.
void timeFrames(benchmark::State& state, test::LitScene& scene) {
    scene.drawFrames(3);
    for (auto _ : state) {
        scene.drawFrames();
        glFinish();
    }
}

void landscape(benchmark::State& state) {
    const auto set = int32_t(state.range(0));
    test::Graphics graphics(kWidth, kHeight);
    test::LitScene scene;
    _sSerial::_sSceneDatabase* const database = loadLandscape(set);
    // KTP_ST3_HELI alone also shows far model 2; the other sets stop after the land and far model
    // 1.
    for (int32_t model = 0; model < (set == KTP_ST3_HELI ? 3 : 2); ++model) {
        setStateShadowCasterReceiver(&scene.add(database, model), true);
    }
    _sModel& sky = scene.add(database, 3);
    sky.setSortGroup(0xFFFF);
    setStateCallBackByModel(&sky,
                            skyOf(set) == kSkyNight ? procCallBackSkyDomeN : procCallBackSkyDome,
                            nullptr, nullptr);

    const std::vector<uint8_t> file =
        Creature("spider", Anatomy::spider(kCharcoal, kScarlet)).rig.bytes();
    _sTree spider;
    spider.initialize(mainView(), _sSerial::_sSceneDatabase::createFromMemory(
                                      file.data(), uint32_t(file.size()), 0, 0));
    // The line of sight set below passes x = 4.4 at z = -55, so the spider is close to the middle
    // of the picture from side to side, 16 below eye level. The root is set before update() so
    // that the update works from it.
    spider.mtxRoot = Matrix::fromTranslation({4, 6, -55});
    spider.update();
    setStateShadowCaster(&spider, false);
    // The scene gets only the address, so the spider has to live until the last frame below is
    // drawn.
    scene.trees.push_back(&spider);

    scene.look({0, 22, 0}, {8, 22, -100});
    setLightParams(set, true);
    timeFrames(state, scene);
    // This comes after the timed loop, so neither the extra frames nor the saving count. Each set
    // has its own file, named by its entry in light_param_name.
    if (const char* folder = std::getenv("HVZ_PICTURES")) {
        scene.drawFrames(60);
        test::Screenshot::ofWindow().savePng(std::string(folder) + "/" + light_param_name[set] +
                                             ".png");
    }
}

/// An empty scene, so nearly all of the time is the post passes'.
void postChain(benchmark::State& state) {
    test::Graphics graphics(kWidth, kHeight);
    test::LitScene scene;
    timeFrames(state, scene);
}

/// What `postChain` is held against: the same clears, and as many quads of the same sizes that only
/// show a texture.
void plainQuads(benchmark::State& state) {
    test::Graphics graphics(kWidth, kHeight);
    test::LitScene scene;
    for (auto _ : state) {
        scene.begin();
        // kViewBlurVertical stands twice because that view is to draw two quads, which makes seven
        // in all.
        for (const ViewSlot slot :
             {kViewTone, kViewGlareKeep, kViewGlareBright, kViewBlurHorizontal, kViewBlurVertical,
              kViewBlurVertical, kViewFrameAdd}) {
            const auto drawQuad = [](void*) {
                const _sPolyVertexPT quad[] = {{{-1, 1, 0}, {0, 1}},
                                               {{-1, -1, 0}, {0, 0}},
                                               {{1, 1, 0}, {1, 1}},
                                               {{1, -1, 0}, {1, 0}}};
                // With unit matrices the corners at -1 and 1 are already clip coordinates, so the
                // quad fills its view whatever the view's size.
                _sRender::setMatrix(_sMatrix34::unit, _sMatrix34::unit, _sMatrix44::unit);
                _sRender::drawPrimitive(_sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP, 4, quad,
                                        g_pShader->backColorMap.get());
            };
            viewOfSlot(slot)->addCallBack(_sSceneManager::kCALLBACK_OVERLAY_2, drawQuad, nullptr);
        }
        _sScene::execute();
        glFinish();
    }
}

// Real time is reported because a wait for the GPU need not show as CPU time; the CPU time is the
// whole process's, so it takes in work on other threads too.
BENCHMARK(landscape)
    ->ArgsProduct({{KTP_ST1_GAME_START, KTP_ST1_ACTION2_A, KTP_ST2_GAME_START, KTP_ST3_OPENING,
                    KTP_ST3_GAME_START, KTP_ST3_HELI, KTP_ST5_OPENING, KTP_ST5_HELIPORT,
                    KTP_ST6_OPENING_A}})
    ->Iterations(30)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
// The iterations and clocks match those of plainQuads, so that the two results can be set side by
// side.
BENCHMARK(postChain)->Iterations(100)->UseRealTime()->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(plainQuads)
    ->Iterations(100)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
