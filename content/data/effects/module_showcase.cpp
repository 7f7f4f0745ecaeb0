// A sampler of what effects can do that the game's own effects leave unused: the camera driven by
// sent numbers, text in the plain line and box forms, pictures that page through surfaces and cells
// or scroll with the view, and notices on a followed model's motion. Each trunk is one panel.

#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"

#include <numbers>
#include <vector>

using namespace kit;
using content::Bank;
using fx::Stock;

namespace {

/// A hidden leaf at the origin: the modules are all that it is.
EffectLeaf& control(fx::Layer& layer) {
    return layer.record().addLeaf();
}

/// A chequer that shows where its coordinates move.
Image chequer(Color a, Color b, int cells = 4) {
    constexpr int kSize = 32;
    Image image(kSize, kSize, a);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if ((x * cells / kSize + y * cells / kSize) % 2 == 1) {
                image.at(x, y) = b;
            }
        }
    }
    return image;
}

/// A square picture of one colour with a white spot off its centre, so that a turn shows.
Image marked(Color color) {
    Image image(16, 16, color);
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x) {
            image.at(x, y) = Color::white;
        }
    }
    return image;
}

/// Trunk 0: a ring of markers round the origin that the camera circles, while sent numbers roll
/// it and narrow its view. The floor's squares slide by what is sent to its texture.
void cameraWork(fx::EffectFile& file) {
    constexpr int kFrames = 240;
    fx::Layer layer = file.world(0, kFrames);
    // The camera sits on a leaf that circles the origin, and looks at the origin.
    EffectLeaf& eye = control(layer);
    fx::add(eye, fdm::RotateAdd{{{0, 0.75f, 0}}});
    fx::add(eye, fdm::TranslateNormal{{{0, 30, 80}}}).flags |= EffectModule::kFixedStep;
    fx::add(eye, fdm::CameraPosition{});
    fx::add(control(layer), fdm::CameraTarget{});

    // The roll: a steady lean, a slow drift held within bounds, an easing in, a sway and a jolt.
    EffectLeaf& roll = control(layer);
    fx::send<fdm::SendParamNormal>(roll, 0, [](auto& lean) { lean.curve.value = 4; });
    fx::sendRate<fdm::SendParamAdd>(roll, 0, 0.05f, kFdkClampLimit, 0, 6);
    fx::sendRate<fdm::SendParamAccel>(roll, 0, 0.001f, kFdkClampLimit, 0, 4);
    fx::send<fdm::SendParamSin>(roll, 0, [](auto& sway) {
        sway.curve.period = 90;
        sway.curve.extremes[0] = {-8, 8};
    });
    fx::send<fdm::SendParamRandomNormal>(roll, 0, [](auto& jolt) {
        jolt.curve = {-1, 1, fdm::kRandomEveryFrame};
    });
    fx::add(roll, fdm::CameraRoll{});

    // The view narrows and widens again, with a little restless breathing.
    EffectLeaf& lens = control(layer);
    fx::send<fdm::SendParamGoal>(lens, 0, [](auto& zoom) {
        zoom.link(zoom.curve.keys, {{.target = 50},
                                    {.target = 28, .interpolation = fdm::kSine, .duration = 100},
                                    {.target = 50, .interpolation = fdm::kSine, .duration = 100}});
    });
    fx::send<fdm::SendParamRandomAdd>(lens, 0, [](auto& breath) {
        breath.curve.min = 0;
        breath.curve.max = 0.02f;
        fx::clamp(breath, kFdkClampWrap, 0, 2);
    });
    fx::send<fdm::SendParamRandomAccel>(lens, 0, [](auto& sag) {
        sag.curve.min = -0.0002f;
        fx::clamp(sag, kFdkClampLimit, -2, 0);
    });
    fx::add(lens, fdm::ScreenPerspective{});

    // The markers come after the camera's leaves, so that they face where it is in this frame.
    for (int i = 0; i < 8; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / 8;
        layer.sprite(Stock::Dot, 6, i % 2 == 0 ? kOrange : kSky)
            .at({30 * std::sin(angle), 5, 30 * std::cos(angle)})
            .add(fdm::TurnCamera{});
    }
    // A floor whose squares slide under the ring by what five senders feed its texture.
    const int32_t squares = file.texture(chequer(kLime, kMoss, 8), fx::EffectFile::Edges::Tiled);
    fx::Element floor = layer.sprite(squares, {60, 60});
    floor.at({0, -2, 0}).turned({-90, 0, 0});
    EffectLeaf& ground = floor.leaf();
    fx::send<fdm::SendParamRandomSin>(ground, 0, [](auto& sway) {
        sway.curve.period = {80, 120};
        sway.curve.extremes[0] = {{-0.1f, -0.05f}, {0.05f, 0.1f}};
    });
    fx::send<fdm::SendParamAddGoal>(ground, 1, [](auto& push) {
        push.link(push.curve.keys,
                  {{.target = 0.004f, .duration = 120}, {.target = -0.004f, .duration = 120}});
    });
    fx::send<fdm::SendParamSpline>(ground, 0, [](auto& glide) {
        glide.link(glide.curve.keys, {{.duration = 80, .value = 0},
                                      {.duration = 80, .value = 0.25f},
                                      {.duration = 80, .value = 0}});
    });
    fx::send<fdm::SendParamRandomGoal>(ground, 1, [](auto& wander) {
        wander.link(wander.curve.keys, {{.target = {{0, 0.2f}}, .duration = {40, 80}},
                                        {.target = {{-0.2f, 0}}, .duration = {40, 80}}});
    });
    fx::send<fdm::SendParamEqualSpace>(ground, 0, [](auto& share) { share.curve = {0.1f, 0.3f}; });
    fx::add(ground, fdm::UvSet{});
}

/// Trunk 1, on the screen: a title in the plain line of the first font, and a box of words whose
/// second line is in the palette's second colour.
void texts(fx::EffectFile& file) {
    fx::Layer layer = file.screen(1, 180);
    const int32_t table =
        file.addTextTable(file.uniqueName(), {"WHAT EFFECTS CAN WRITE",
                                              "A box of words that wraps\n$c1in two colours"});
    layer.line(table, 0, {-300, 120}, kLemon, kOrange).fadeInOut(180, 10, 20);
    layer
        .box(table, 1,
             {.font = fx::Font::Text32, .color = kSnow, .box = {700, 160}, .palette = {kSky}})
        .at(0, -20)
        .fadeInOut(180, 20, 20);
}

/// Trunk 2: tiles that page through pictures in each of the ways there are, and one whose chequer
/// turns with the view.
void pictures(fx::EffectFile& file) {
    fx::Layer layer = file.world(2, 120);
    const std::vector<Image> hues = {marked(kScarlet), marked(kOrange), marked(kLemon),
                                     marked(kGrass),   marked(kSky),    marked(kViolet)};
    const int32_t sheet = file.addTextures(file.uniqueName(), hues);
    const auto tile = [&](int32_t texture, float x, float y) {
        return layer.sprite(texture, {10, 10}).at({x, y, 0});
    };
    // Surfaces of one picture, by a list of frames and in one run.
    fx::Element listed = tile(sheet, -24, 14);
    fx::Block<fdm::TextureSurfaceAnimation> frames;
    frames.loops = 1;
    frames.link(frames.frames, {{.duration = 10, .surface = 0},
                                {.duration = 10, .surface = 2},
                                {.duration = 20, .surface = 4}});
    listed.add(frames);
    tile(sheet, -8, 14)
        .add(fdm::TextureSurfaceAnimationEasy{.duration = 8, .lastSurface = 5, .loops = 1});
    // Cells of a grid of four.
    const int32_t grid = file.texture(chequer(kScarlet, kSky, 2));
    fx::Block<fdm::TexturePatternAnimation> cells;
    cells.loops = 1;
    cells.link(cells.frames, {{.duration = 12, .columns = 2, .cell = 0},
                              {.duration = 12, .columns = 2, .cell = 1},
                              {.duration = 12, .columns = 2, .cell = 3}});
    tile(grid, 8, 14).add(cells);
    tile(grid, 24, 14).flipbook(2, 2, 6);
    // Pictures of the leaf's list in turn.
    fx::Element turns = tile(file.texture(marked(kPink)), -24, -2);
    for (const Color color : {kMoss, kCobalt}) {
        turns.leaf().refer(EffectLeaf::kMainList, file.texture(marked(color)));
    }
    fx::Block<fdm::TextureListAnimation> list;
    list.loops = 1;
    list.link(list.frames, {{.duration = 7, .texture = 0},
                            {.duration = 9, .texture = 1},
                            {.duration = 11, .texture = 2}});
    turns.add(list);
    // A chequer that scrolls, one that sways, and one that moves with the direction of the view.
    const int32_t tiled = file.texture(chequer(kSnow, kSlate), fx::EffectFile::Edges::Tiled);
    tile(tiled, -8, -2).scroll(0.02f, 0);
    tile(tiled, 8, -2)
        .add(fdm::UvScrollSin{.period = 60, .u = {-0.25f, 0.25f}, .v = {0.1f, -0.1f}});
    fx::Block<fdm::UvScrollByCameraDirection> view;
    view.direction = {0, 0, -1};
    view.link(view.byYaw, {{.from = 0, .to = 180, .rate = 0.01f}});
    view.link(view.byPitch, {{.from = 0, .to = 180, .rate = 0.01f}});
    tile(tiled, 24, -2).faceCamera().add(view);
}

/// Trunk 3: notices on the motion of the model that the game makes the effect follow, with and
/// without one of its node matrices, and a notice by time; a sparkle shows where it follows.
void notices(fx::EffectFile& file) {
    fx::Layer layer = file.world(3, 120);
    layer.record().coordinateMode = _fddBranchData::kTrunkNode;
    layer.sprite(Stock::Star, 6, kLemon).additive().faceCamera().throb(0.7f, 1.2f, 20);
    EffectLeaf& leaf = control(layer);
    fx::Block<fdm::SimpleNoticeByMotion> passes;
    fx::add(leaf,
            passes.link(passes.notices, {{.frame = 10, .value1 = 1}, {.frame = 20, .value1 = 2}}));
    fx::Block<fdm::SimpleNoticeNMByMotion> node;
    fx::add(leaf, node.link(node.notices, {{.frame = 15, .node = 0}}));
    fx::Block<fdm::SimpleNoticeByFrame> ticks;
    ticks.repeats = fdm::SimpleNoticeByFrame::kEndless;
    fx::add(leaf, ticks.link(ticks.notices, {{.interval = 30, .value1 = 3}}));
}

} // namespace

HVZ_RECIPE(moduleShowcase) {
    fx::EffectFile file("effect/showcase_modules");
    cameraWork(file);
    texts(file);
    pictures(file);
    notices(file);
    file.addTo(out, Bank::Extra);
}
