// What creatures and rides leave where they pass: a boss's feet furrow sand and crack rock, the
// great butterfly sheds glittering scales, water striders and water bugs stir rings on the water,
// and the boat and the tube throw up a wake. The game starts each at a point, often, and lets it
// end by itself; +z is the way that the mover goes. They use the stock pictures alone.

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
    layer.debris(length * 0.4f, darker(color), 4);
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
        .spin(9)
        .fade({{kLife * 2 / 3, 1}, {kLife, 0}});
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
    ring.ring(radius * 2.4f, lighter(kSky, 0.6f), frames)
        .upright()
        .turned({-90, 0, 0})
        .shimmer(0.5f, 8);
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
