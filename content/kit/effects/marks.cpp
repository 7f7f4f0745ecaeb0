// The marks that movers leave: a furrow, a crack, shed scales and foam on the water.

#include "content/kit/effects/effect_file.h"

#include <cmath>

namespace kit::fx {
namespace {

/// Applied as it stands, not scaled by the frame's step.
template <class Record>
void hold(Element& element, const Record& record) {
    element.add(record).flags |= EffectModule::kFixedStep;
}

/// Soft wavy bands of foam across the picture, which repeats along both axes.
Image churned() {
    constexpr int kSize = 32;
    return Image::generate(kSize, kSize, [](int x, int y) {
        const float across = kTurn * float(x) / kSize, along = kTurn * float(y) / kSize;
        const float crest = 0.5f + 0.5f * std::sin(2 * along + 1.5f * std::sin(across));
        return kSnow.withAlpha(uint8_t(30 + 150 * crest * crest));
    });
}

/// Specks of light scattered over a picture that repeats along both axes.
Image glitter() {
    constexpr int kSize = 32;
    return Image::generate(kSize, kSize, [](int x, int y) {
        const int hash = (x * 73 + y * 151 + x * y * 7) % 97;
        return Color::white.withAlpha(hash < 4 ? 230 : hash < 9 ? 90 : 0);
    });
}

/// Three bands of lace across the foam, each its own share along it, which drift and wander as
/// the water works them; they lie along -z from `from`.
void lace(Layer& foam, const Vec3& from, float f, int frames) {
    constexpr int kBands = 3;
    Element band =
        foam.sprite(foam.file().texture(churned(), EffectFile::Edges::Tiled), {8 * f, 2 * f});
    band.during(0, frames).upright().turned({-90, 0, 0}).fadeInOut(frames, 6, 12);
    band.leaf().count(kBands);
    band.add(fdm::PlaceLineShaped{from, from + Vec3{0, 0, -10 * f}});
    EffectLeaf& leaf = band.leaf();
    constexpr uint32_t kU = 0, kV = 1;
    send<fdm::SendParamEqualSpace>(leaf, kU, [](auto& share) { share.curve = {0, 0.66f}; });
    send<fdm::SendParamSpline>(leaf, kU, [&](auto& glide) {
        glide.link(glide.curve.keys, {{.duration = 0, .value = 0},
                                      {.duration = float(frames) / 2, .value = 0.15f},
                                      {.duration = float(frames) / 2, .value = 0.05f}});
    });
    send<fdm::SendParamRandomGoal>(leaf, kU, [](auto& wander) {
        wander.link(wander.curve.keys, {{.target = {{0, 0.08f}}, .duration = {12, 20}},
                                        {.target = {{-0.08f, 0}}, .duration = {12, 20}}});
    });
    send<fdm::SendParamRandomSin>(leaf, kV, [](auto& sway) {
        sway.curve.period = {24, 40};
        sway.curve.extremes[0] = {{-0.06f, -0.03f}, {0.03f, 0.06f}};
    });
    // The water tugs at them now and then, and they slowly lag behind.
    send<fdm::SendParamRandomAdd>(leaf, kV, [](auto& tug) {
        tug.curve.min = 0;
        tug.curve.max = 0.01f;
        clamp(tug, kFdkClampWrap, 0, 1);
    });
    send<fdm::SendParamRandomAccel>(leaf, kU, [](auto& lag) {
        lag.curve.min = -0.0001f;
        clamp(lag, kFdkClampLimit, -0.1f, 0);
    });
    send<fdm::SendParamAddGoal>(leaf, kV, [&](auto& drift) {
        drift.link(drift.curve.keys, {{.target = -0.02f, .duration = float(frames) / 2},
                                      {.target = -0.005f, .duration = float(frames) / 2}});
    });
    band.add(fdm::UvSet{});
}

} // namespace

void Layer::furrow(float length, Color color) {
    constexpr int kPuffs = 6, kLife = 30;
    Element puff = sprite(Stock::Smoke, length / 4, color).during(0, kLife);
    puff.leaf().count(kPuffs);
    puff.add(fdm::PlaceLineShaped{{0, length / 20, 0}, {0, length / 12, -length}});
    puff.drift({0, length / 300, 0})
        .faceCamera()
        .scale({{0, 0.5f}, {kLife, 1.3f, Ease::Out}})
        .fade({{0, 0.9f}, {kLife, 0, Ease::In}});
    // Each puff drifts its own way, lies at its own angle, has its own size and shade.
    const float stray = length / 400;
    puff.add(fdm::TranslateRandomAdd{{{-stray, 0, -stray}, {stray, stray, stray}}});
    hold(puff, fdm::RotateRandomNormal{{{0, 0, -180}, {0, 0, 180}}});
    hold(puff, fdm::ScaleRandomNormal{.curve = {all(0.7f), all(1.3f)}, .uniform = 1});
    puff.add(fdm::MaterialColorRandomNormal{{{{0.85f, 1}, {0.8f, 1}, {0.75f, 1}, {0.8f, 1}}}});
    debris(length * 0.4f, darker(color), 4);
    // Pebbles that the foot drags along: they roll back fast, slow down and tip over, and the dust
    // on them thickens.
    Element pebble = sprite(Stock::Chip, length / 9, darker(color, 0.55f)).during(0, kLife);
    pebble.leaf().count(3);
    pebble.faceCamera().fade({{kLife * 3 / 4, 1}, {kLife, 0}});
    Block<fdm::TranslateAddGoal> roll;
    const float speed = length / kLife;
    roll.link(roll.curve.keys,
              {{.target = {0, 0, -speed}},
               {.target = {0, 0, -speed / 4}, .duration = kLife / 2.0f},
               {.target = {}, .duration = kLife / 2.0f, .exit = {.continues = 0}}});
    pebble.add(roll);
    Block<fdm::RotateGoal> tip;
    tip.link(tip.curve.keys,
             {{.target = {}}, {.target = {0, 0, 90}, .duration = kLife, .exit = {.continues = 0}}});
    pebble.add(tip);
    Block<fdm::RotateRandomGoal> wobble;
    using WobbleKey = decltype(fdm::RotateRandomGoal::curve)::Key;
    WobbleKey level{.target = {{0, 0}, {0, 0}, {0, 0}}};
    WobbleKey aside{.target = {{0, 0}, {0, 0}, {-40, 40}},
                    .duration = {kLife / 3.0f, kLife / 2.0f}};
    aside.exit.continues = 0;
    pebble.add(wobble.link(wobble.curve.keys, {level, aside}));
    pebble.add(fdm::ScaleRandomAdd{.curve = {all(0), all(0.02f)}, .uniform = 1});
    pebble.add(fdm::ScaleRandomAccel{.curve = {all(-0.001f), all(0)}, .uniform = 1});
}

void Layer::crack(float size, Color color) {
    constexpr int kCorners = 7, kChips = 14, kLife = 24;
    Block<fdm::PlacePolygonShaped> outline;
    outline.closed = 1;
    std::vector<fdm::PlacePolygonShaped::Point> corners;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = kTurn * float(i) / kCorners;
        const float reach = size / 2 * (i % 2 == 0 ? 1.0f : 0.6f);
        corners.push_back({.position = {std::sin(angle) * reach, 0.3f, std::cos(angle) * reach}});
    }
    Element chip = sprite(Stock::Chip, size / 10, color).during(0, kLife);
    chip.leaf().count(kChips);
    chip.add(outline.link(outline.points, corners));
    const float jump = size / 60;
    chip.drift({0, jump, 0}, {0, -2 * jump / kLife, 0})
        .faceCamera()
        .fade({{kLife * 2 / 3, 1}, {kLife, 0}});
    // Some are flung harder and spin faster, their spin slows, and they shrink as they settle.
    const float fling = jump / kLife;
    chip.add(fdm::TranslateRandomAccel{{{-fling, 0, -fling}, {fling, fling, fling}}});
    chip.add(fdm::RotateRandomAdd{{{0, 0, -14}, {0, 0, 14}}});
    chip.add(fdm::RotateRandomAccel{{{0, 0, -0.3f}, {0, 0, 0.3f}}});
    chip.add(fdm::RotateAccel{{{0, 0, 0.2f}}});
    Block<fdm::ScaleRandomGoal> settle;
    settle.uniform = 1;
    using SettleKey = decltype(fdm::ScaleRandomGoal::curve)::Key;
    SettleKey start{.target = {{1, 1}, {1, 1}, {1, 1}}};
    SettleKey shrink{.target = {{0.3f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.6f}},
                     .duration = {kLife / 2.0f, kLife}};
    shrink.exit.continues = 0;
    chip.add(settle.link(settle.curve.keys, {start, shrink}));
    puff(size * 0.8f, lighter(color, 0.3f), 36);
}

void Layer::shed(float size, Color color, Color glints) {
    constexpr float kLife = 36;
    constexpr int kFrames = 60;
    // The numbers are those of a wing 12 across.
    const float f = size / 12;
    Block<fdm::SparklingTail> glitter;
    glitter.path = fdm::SparklingTail::kSpline;
    glitter.leastPerFrame = 1;
    glitter.mostPerFrame = 3;
    glitter.look.width = glitter.look.height = around(2.2f * f, 0.8f * f);
    glitter.look.keepAspect = 1;
    glitter.look.blend = kTkBlendAdd;
    glitter.look.poolSize = 64;
    glitter.limit = {fdm::EmissionLimit::kTime, 20};
    glitter.flight.degrees = around(0, 180);
    for (fdm::Range& axis : glitter.flight.velocity) {
        axis = around(0, 0.12f * f);
    }
    glitter.flight.acceleration[1] = around(-0.004f * f, 0.002f * f);
    glitter.flight.endValue = kLife;
    glitter.link(glitter.paint.colorKeys, {{0, toReal(Color::white)},
                                           {kLife / 3, toReal(color)},
                                           {kLife * 2 / 3, toReal(glints.withAlpha(0))}});
    // The wing's sweep, which the scales spread along.
    Element wing = sprite(Stock::Star, {1, 1});
    wing.leaf().hide();
    wing.bob(Vec3{6, 2, 0} * f, 20).drift({0, 0, 0.4f * f}).add(glitter);
    // A few larger glints that flutter round the wing, each to its own beat and in its own hue,
    // and wander off where they will.
    Element glint = sprite(Stock::Star, 3 * f, glints).additive().during(0, kFrames);
    glint.leaf().count(5);
    glint.faceCamera().fadeInOut(kFrames, 6, 20);
    glint.add(fdm::TranslateRandomSin{
        {.period = {16, 28},
         .extremes = {{{-6 * f, -3 * f}, {3 * f, 6 * f}}, {{-3 * f, -1 * f}, {1 * f, 3 * f}}},
         .phase = {0, 360}}});
    Block<fdm::TranslateRandomGoal> wander;
    using WanderKey = decltype(fdm::TranslateRandomGoal::curve)::Key;
    WanderKey here{.target = {{0, 0}, {0, 0}, {0, 0}}};
    WanderKey away{.target = {{-8 * f, 8 * f}, {-2 * f, 6 * f}, {0, 24 * f}}, .duration = {40, 60}};
    away.exit.continues = 0;
    glint.add(wander.link(wander.curve.keys, {here, away}));
    glint.add(fdm::RotateSin{{.period = 30, .extremes = {{}, {}, {-30, 30}}}});
    glint.add(
        fdm::RotateRandomSin{{.period = {10, 20}, .extremes = {{}, {}, {{-20, -10}, {10, 20}}}}});
    glint.add(fdm::ScaleRandomSin{
        .curve = {.period = {8, 14}, .extremes = {{{0.5f, 0.7f}, {1.2f, 1.6f}}}, .phase = {0, 360}},
        .uniform = 1});
    glint.add(fdm::MaterialColorRandomSin{{.period = {20, 40},
                                           .extremes = {{{1, 1}, {0.6f, 1}},
                                                        {{0.5f, 1}, {0.5f, 0.8f}},
                                                        {{1, 1}, {0.7f, 1}},
                                                        {{1, 1}, {0.4f, 0.7f}}}}});
}

void Layer::foam(float f, float back, int frames) {
    // Churned water that runs back along -z.
    sprite(file().texture(churned(), EffectFile::Edges::Tiled), {7 * f, 5 * f})
        .during(0, frames)
        .at({0, 0.2f, -back})
        .upright()
        .turned({-90, 0, 0})
        .fadeInOut(frames, 4, 12)
        .scroll(0, -0.06f)
        .add(fdm::UvScrollSin{.period = 50, .u = {-0.08f, 0.08f}, .v = {0, 0}});
    // Glitter on it, which shifts as the view turns over it.
    Block<fdm::UvScrollByCameraDirection> view;
    view.direction = {0, 0, -1};
    view.link(view.byYaw, {{.from = 0, .to = 180, .rate = 0.02f}});
    view.link(view.byPitch, {{.from = 0, .to = 180, .rate = 0.02f}});
    sprite(file().texture(glitter(), EffectFile::Edges::Tiled), {7 * f, 6 * f})
        .during(0, frames)
        .at({0, 0.25f, -back - f})
        .upright()
        .turned({-90, 0, 0})
        .additive()
        .fadeInOut(frames, 6, 14)
        .add(view);
    lace(*this, {0, 0.3f, -back}, f, frames);
}

} // namespace kit::fx
