// What creatures and rides leave where they pass: a boss's feet furrow sand and crack rock, the
// great butterfly sheds glittering scales, water striders and water bugs stir rings on the water,
// and the boat and the tube throw up a wake. The game starts each at a point, often, and lets it
// end by itself; +z is the way that the mover goes.

#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"

#include <cmath>
#include <numbers>
#include <vector>

using namespace kit;
using content::Bank;
using fx::Stock;

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

fdm::Range around(float middle, float reach) {
    return {middle - reach, middle + reach};
}

/// Applied as it stands, not scaled by the frame's step.
template <class Record>
void hold(fx::Element& element, const Record& record) {
    element.add(record).flags |= EffectModule::kFixedStep;
}

/// The same three ranges for x, y and z.
Vec3 all(float value) {
    return Vec3::one * value;
}

/// Four stock pictures in a grid of two by two, counted row by row.
Image atlas(Stock a, Stock b, Stock c, Stock d) {
    const Image cells[] = {fx::picture(a), fx::picture(b), fx::picture(c), fx::picture(d)};
    const int size = cells[0].width;
    return Image::generate(2 * size, 2 * size, [&](int x, int y) {
        return cells[(y / size) * 2 + x / size].at(x % size, y % size);
    });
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

/// A hidden quad whose modules draw with the picture.
fx::Element carrier(fx::Layer& layer, Stock picture) {
    fx::Element element = layer.sprite(picture, {1, 1});
    element.leaf().hide();
    return element;
}

/// Puffs of sand in a row behind a dragged foot, from where it is back along -z.
void furrow(content::Output& out, const char* stem, Color color, float length) {
    constexpr int kPuffs = 6, kLife = 30;
    fx::EffectFile file(std::string("effect/") + stem);
    fx::Layer layer = file.world(0, kLife);
    fx::Element puff = layer.sprite(Stock::Smoke, length / 4, color).during(0, kLife);
    puff.leaf().count(kPuffs);
    puff.add(fdm::PlaceLineShaped{{0, length / 20, 0}, {0, length / 12, -length}});
    puff.drift({0, length / 300, 0})
        .faceCamera()
        .scale({{0, 0.5f}, {kLife, 1.3f, fx::Ease::Out}})
        .fade({{0, 0.9f}, {kLife, 0, fx::Ease::In}});
    // Each puff drifts its own way, lies at its own angle, has its own size and shade.
    const float stray = length / 400;
    puff.add(fdm::TranslateRandomAdd{{{-stray, 0, -stray}, {stray, stray, stray}}});
    hold(puff, fdm::RotateRandomNormal{{{0, 0, -180}, {0, 0, 180}}});
    hold(puff, fdm::ScaleRandomNormal{.curve = {all(0.7f), all(1.3f)}, .uniform = 1});
    puff.add(fdm::MaterialColorRandomNormal{{{{0.85f, 1}, {0.8f, 1}, {0.75f, 1}, {0.8f, 1}}}});
    layer.debris(length * 0.4f, darker(color), 4);
    // Pebbles that the foot drags along: they roll back fast, slow down and tip over, and the dust
    // on them thickens.
    fx::Element pebble =
        layer.sprite(Stock::Chip, length / 9, darker(color, 0.55f)).during(0, kLife);
    pebble.leaf().count(3);
    pebble.faceCamera().fade({{kLife * 3 / 4, 1}, {kLife, 0}});
    fx::Block<fdm::TranslateAddGoal> roll;
    const float speed = length / kLife;
    roll.link(roll.curve.keys,
              {{.target = {0, 0, -speed}},
               {.target = {0, 0, -speed / 4}, .duration = kLife / 2.0f},
               {.target = {}, .duration = kLife / 2.0f, .exit = {.continues = 0}}});
    pebble.add(roll);
    fx::Block<fdm::RotateGoal> tip;
    tip.link(tip.curve.keys,
             {{.target = {}}, {.target = {0, 0, 90}, .duration = kLife, .exit = {.continues = 0}}});
    pebble.add(tip);
    fx::Block<fdm::RotateRandomGoal> wobble;
    using WobbleKey = decltype(fdm::RotateRandomGoal::curve)::Key;
    WobbleKey level{.target = {{0, 0}, {0, 0}, {0, 0}}};
    WobbleKey aside{.target = {{0, 0}, {0, 0}, {-40, 40}},
                    .duration = {kLife / 3.0f, kLife / 2.0f}};
    aside.exit.continues = 0;
    pebble.add(wobble.link(wobble.curve.keys, {level, aside}));
    pebble.add(fdm::ScaleRandomAdd{.curve = {all(0), all(0.02f)}, .uniform = 1});
    pebble.add(fdm::ScaleRandomAccel{.curve = {all(-0.001f), all(0)}, .uniform = 1});
    file.addTo(out, Bank::Common);
}

/// A heavy foot on rock: chips jump from a jagged crack round it, and dust rises.
void crack(content::Output& out, const char* stem, Color color, float size) {
    constexpr int kCorners = 7, kChips = 14, kLife = 24;
    fx::EffectFile file(std::string("effect/") + stem);
    fx::Layer layer = file.world(0, 36);
    fx::Block<fdm::PlacePolygonShaped> outline;
    outline.closed = 1;
    std::vector<fdm::PlacePolygonShaped::Point> corners;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = kTurn * float(i) / kCorners;
        const float reach = size / 2 * (i % 2 == 0 ? 1.0f : 0.6f);
        corners.push_back({.position = {std::sin(angle) * reach, 0.3f, std::cos(angle) * reach}});
    }
    fx::Element chip = layer.sprite(Stock::Chip, size / 10, color).during(0, kLife);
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
    fx::Block<fdm::ScaleRandomGoal> settle;
    settle.uniform = 1;
    using SettleKey = decltype(fdm::ScaleRandomGoal::curve)::Key;
    SettleKey start{.target = {{1, 1}, {1, 1}, {1, 1}}};
    SettleKey shrink{.target = {{0.3f, 0.6f}, {0.3f, 0.6f}, {0.3f, 0.6f}},
                     .duration = {kLife / 2.0f, kLife}};
    shrink.exit.continues = 0;
    chip.add(settle.link(settle.curve.keys, {start, shrink}));
    layer.puff(size * 0.8f, lighter(color, 0.3f), 36);
    file.addTo(out, Bank::Common);
}

/// Glittering scales that trail off the wing along the way it beats, and sink as they fade.
void scales(content::Output& out) {
    constexpr float kLife = 36;
    fx::EffectFile file("effect/mn_bossbutterflymove01");
    fx::Layer layer = file.world(0, 60);
    fx::Block<fdm::SparklingTail> glitter;
    glitter.path = fdm::SparklingTail::kSpline;
    glitter.leastPerFrame = 1;
    glitter.mostPerFrame = 3;
    glitter.look.width = glitter.look.height = around(2.2f, 0.8f);
    glitter.look.keepAspect = 1;
    glitter.look.blend = kTkBlendAdd;
    glitter.look.poolSize = 64;
    glitter.limit = {fdm::EmissionLimit::kTime, 20};
    glitter.flight.degrees = around(0, 180);
    for (fdm::Range& axis : glitter.flight.velocity) {
        axis = around(0, 0.12f);
    }
    glitter.flight.acceleration[1] = around(-0.004f, 0.002f);
    glitter.flight.endValue = kLife;
    glitter.link(glitter.paint.colorKeys, {{0, fx::toReal(Color::white)},
                                           {kLife / 3, fx::toReal(kViolet)},
                                           {kLife * 2 / 3, fx::toReal(kPink.withAlpha(0))}});
    // The wing's sweep, which the scales spread along.
    carrier(layer, Stock::Star).bob({6, 2, 0}, 20).drift({0, 0, 0.4f}).add(glitter);
    // A few larger glints that flutter round the wing, each to its own beat and in its own hue,
    // and wander off where they will.
    fx::Element glint = layer.sprite(Stock::Star, 3, kPink).additive().during(0, 60);
    glint.leaf().count(5);
    glint.faceCamera().fadeInOut(60, 6, 20);
    glint.add(fdm::TranslateRandomSin{{.period = {16, 28},
                                       .extremes = {{{-6, -3}, {3, 6}}, {{-3, -1}, {1, 3}}},
                                       .phase = {0, 360}}});
    fx::Block<fdm::TranslateRandomGoal> wander;
    using WanderKey = decltype(fdm::TranslateRandomGoal::curve)::Key;
    WanderKey here{.target = {{0, 0}, {0, 0}, {0, 0}}};
    WanderKey away{.target = {{-8, 8}, {-2, 6}, {0, 24}}, .duration = {40, 60}};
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
    file.addTo(out, Bank::Common);
}

/// A ring on the water that runs round and round: a chain of points in a circle, which the
/// ribbon's head travels while its tail follows.
void ripple(content::Output& out, const char* stem, float radius, int frames) {
    constexpr int kPoints = 12;
    fx::EffectFile file(std::string("effect/") + stem);
    fx::Layer spot = file.world(0, frames);
    // The ring hangs on an unseen model, whose place the belt takes.
    spot.record().addModel(file.texture(Stock::Solid)).hide().life(float(frames));
    fx::Layer ring = spot.branch(1);
    ring.record().coordinateMode = _fddBranchData::kFollowBranch;
    ring.record().followedBranch = 0;
    fx::Block<fdm::NodeBelt> belt;
    belt.rows = 8;
    belt.framesPerSegment = 2;
    belt.preRun = 6;
    belt.blend = kTkBlendAdd;
    std::vector<fdm::NodeBelt::Node> chain;
    for (int i = 0; i <= kPoints; ++i) {
        const float angle = kTurn * float(i) / kPoints;
        const float reach = radius * (0.6f + 0.4f * float(i) / kPoints); // spreading as it runs
        const float fading = 1 - float(i) / kPoints;
        chain.push_back({.node = 0,
                         .width = radius / 5,
                         .offset = {std::sin(angle) * reach, 0.2f, std::cos(angle) * reach},
                         .alpha = 0.8f * fading,
                         .red = 0.8f,
                         .green = 0.95f});
    }
    carrier(ring, Stock::Band).add(belt.link(belt.chain, chain));
    // The light glints on it as it spreads.
    fx::Element glint = ring.ring(radius * 2.4f, lighter(kSky, 0.6f), frames)
                            .upright()
                            .turned({-90, 0, 0})
                            .shimmer(0.5f, 8);
    // Far off, the glint dims, so that a pond full of striders does not glare.
    fx::Block<fdm::MaterialColorSetByCamDist> distance;
    distance.link(distance.keys, {{.distance = 100, .color = {1, 1, 1, 1}},
                                  {.distance = 600, .color = {0.8f, 0.9f, 1, 0.35f}}});
    glint.add(distance);
    // Sparkles on the ring that flicker from one shape to the next.
    ring.sprite(file.texture(atlas(Stock::Star, Stock::Glow, Stock::Star, Stock::Glow)),
                {radius, radius})
        .during(0, frames)
        .at({radius * 0.7f, 0.4f, 0})
        .faceCamera()
        .additive()
        .tinted(lighter(kSky, 0.7f))
        .fadeInOut(frames, 4, frames / 2)
        .flipbook(2, 2, 3);
    // Two rings of foam: one spreads steadily, the other gathers speed, both a little oval.
    const float rate = 1.0f / float(frames);
    ring.sprite(Stock::Circle, radius * 2, kSnow.withAlpha(160))
        .during(0, frames)
        .upright()
        .turned({-90, 0, 0})
        .scaled({1.2f, 1, 1})
        .fade({{frames / 2, 1}, {frames, 0}})
        .add(fdm::ScaleAdd{{{rate * 1.5f, rate * 1.5f, rate * 1.5f}}});
    ring.sprite(Stock::Circle, radius * 3, kSnow.withAlpha(110))
        .during(4, frames - 4)
        .upright()
        .turned({-90, 0, 0})
        .fade({{(frames - 4) / 2, 1}, {frames - 4, 0}})
        .add(fdm::ScaleAccel{{{2 * rate * rate, 2 * rate * rate, 2 * rate * rate}}});
    file.addTo(out, Bank::Common);
}

/// The boat's wake: the foam that the hull's two sides leave, spreading behind it.
void wake(content::Output& out) {
    constexpr int kFrames = 40;
    fx::EffectFile file("effect/ny_boatback01");
    fx::Layer stern = file.world(0, kFrames);
    // An unseen model that falls back from the stern; the belt sweeps its two sides.
    fx::Element hull(stern.record().addModel(file.texture(Stock::Solid)).hide());
    hull.drift({0, 0, -0.8f});
    fx::Layer foam = stern.branch(1);
    foam.record().coordinateMode = _fddBranchData::kFollowBranch;
    foam.record().followedBranch = 0;
    fx::Block<fdm::BlurBelt> belt;
    belt.trail = {.updateTime = 24,
                  .fadeTime = 16,
                  .history = 16,
                  .segments = 16,
                  .alphaDecrease = 0.04f,
                  .blend = kTkBlendAlpha};
    const TkColorReal white = fx::toReal(kSnow.withAlpha(200));
    belt.edges[0] = {.node = 0,
                     .offset = {-4, 0.3f, 0},
                     .color = white,
                     .widening = fdm::BlurBelt::Edge::kTowardTail,
                     .amount = -6};
    belt.edges[1] = {.node = -1,
                     .offset = {4, 0.3f, 0},
                     .color = white,
                     .widening = fdm::BlurBelt::Edge::kTowardTail,
                     .amount = 6};
    carrier(foam, Stock::Band).add(belt);
    // The water churned up right behind the stern runs back under it.
    const int32_t churn = file.texture(churned(), fx::EffectFile::Edges::Tiled);
    foam.sprite(churn, {7, 5})
        .during(0, kFrames)
        .at({0, 0.2f, -2})
        .upright()
        .turned({-90, 0, 0})
        .fadeInOut(kFrames, 4, 12)
        .scroll(0, -0.06f);
    // Patches of foam that the stern drops as it goes: each is let go of where it was born.
    fx::Element patch = foam.sprite(Stock::Smoke, 5, kSnow.withAlpha(180)).every(6, kFrames - 12);
    patch.leaf().life(18);
    patch.upright()
        .turned({-90, 0, 0})
        .scale({{0, 0.6f}, {18, 1.4f, fx::Ease::Out}})
        .fade({{6, 1}, {18, 0}});
    patch.add(fdm::DetachCoordinate{.time = 1});
    file.addTo(out, Bank::Common);
}

/// Spray off a bow or a tube, thrown up and out to the side.
void spray(content::Output& out, const char* stem, float size) {
    fx::EffectFile file(std::string("effect/") + stem);
    fx::Layer layer = file.world(0, 30);
    const float speed = size / 40;
    layer.spray({.picture = Stock::Drop,
                 .count = 10,
                 .life = 24,
                 .size = size / 14,
                 .endSize = size / 24,
                 .velocity = {0, speed * 1.5f, 0},
                 .spread = {speed * 1.5f, speed, speed},
                 .gravity = speed / 8,
                 .color = lighter(kSky, 0.4f),
                 .fadeShare = 0.4f});
    layer.puff(size * 0.5f, lighter(kSky, 0.7f), 30);
    // Streaks of water that stand upright as they fly, so that they read as sheets of spray.
    fx::Block<fdm::ParticleBillboardEx> sheets;
    sheets.quadMode = fdm::ParticleBillboardEx::kUpright;
    fdm::ParticleBillboardPV& drops = sheets.particles;
    drops.look.width = around(size / 20, size / 60);
    drops.look.height = around(size / 6, size / 18);
    drops.look.blend = kTkBlendAdd;
    drops.look.poolSize = drops.perEmission = 12;
    drops.limit = {fdm::EmissionLimit::kCount, 12}; // one batch
    drops.flight.velocity[0] = drops.flight.velocity[2] = around(0, speed);
    drops.flight.velocity[1] = around(speed * 1.6f, speed * 0.6f);
    drops.flight.acceleration[1] = around(-speed / 10, 0);
    drops.flight.endValue = 22;
    sheets.link(drops.paint.colorKeys, {{0, fx::toReal(kSnow)},
                                        {14, fx::toReal(lighter(kSky, 0.5f))},
                                        {8, fx::toReal(kSky.withAlpha(0))}});
    carrier(layer, Stock::Drop).add(sheets);
    // Beads that leap in an arc, spin up and slow, swell and dwindle, and catch the light.
    // Each bead glints as it turns: drop, bright drop, glow.
    const int32_t glints =
        file.addTextures(file.uniqueName(), {fx::picture(Stock::Drop), fx::picture(Stock::Dot),
                                             fx::picture(Stock::Glow)});
    fx::Element bead = layer.sprite(glints, {size / 12, size / 12}).during(0, 28);
    bead.add(fdm::TextureSurfaceAnimationEasy{.duration = 3, .lastSurface = 2, .loops = 1});
    bead.leaf().count(3);
    bead.faceCamera();
    fx::Block<fdm::TranslateSpline> arc;
    arc.type = static_cast<_fdkMomBase::TRANS_VEC_TYPE>(-1); // along its own axes
    arc.link(arc.curve.keys, {{.value = {}},
                              {.duration = 10, .value = {size / 8, size / 3, size / 10}},
                              {.duration = 10, .value = {size / 4, size / 4, size / 5}},
                              {.duration = 8, .value = {size / 3, -size / 20, size / 4}}});
    bead.add(arc);
    fx::Block<fdm::RotateAddGoal> whirl;
    whirl.link(whirl.curve.keys, {{.target = {}},
                                  {.target = {0, 0, 24}, .duration = 8},
                                  {.target = {0, 0, 2}, .duration = 20, .exit = {.continues = 0}}});
    bead.add(whirl);
    fx::Block<fdm::ScaleAddGoal> swell;
    swell.link(swell.curve.keys,
               {{.target = {}},
                {.target = all(0.05f), .duration = 10},
                {.target = all(-0.06f), .duration = 18, .exit = {.continues = 0}}});
    bead.add(swell);
    fx::Block<fdm::MaterialColorRandomGoal> sheen;
    using LevelKey = fdm::RandomGoalKey<float>;
    const auto level = [](fdm::Range start, fdm::Range end) {
        LevelKey last{.target = {end}, .duration = {20, 28}};
        last.exit.continues = 0;
        return std::vector<LevelKey>{{.target = {start}}, last};
    };
    sheen.link(sheen.curve.channels[0], level({0.7f, 1}, {0.5f, 0.8f}));
    sheen.link(sheen.curve.channels[1], level({0.9f, 1}, {0.7f, 1}));
    sheen.link(sheen.curve.channels[2], level({1, 1}, {0.9f, 1}));
    sheen.link(sheen.curve.channels[3], level({1, 1}, {0, 0.2f}));
    bead.add(sheen);
    file.addTo(out, Bank::Common);
}

} // namespace

HVZ_RECIPE(traces) {
    furrow(out, "ny_move_sand01l", kSand, 30);
    crack(out, "ny_move_rock01l", kStone, 26);
    crack(out, "mn_leth_walkinghit01", kSlate, 20);
    scales(out);
    ripple(out, "mn_onthewater", 3, 30);
    ripple(out, "mn_tag_wat01", 5, 40);
    wake(out);
    spray(out, "ny_boatside01", 16);
    spray(out, "mn_slope01", 20);
}
