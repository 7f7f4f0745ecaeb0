// What creatures and rides leave where they pass: a boss's feet furrow sand and crack rock, the
// great butterfly sheds glittering scales, water striders and water bugs stir rings on the water,
// and the boat and the tube throw up a wake. The game starts each at a point, often, and lets it
// end by itself; +z is the way that the mover goes.

#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kit;
using content::Bank;
using fx::Stock;

namespace {

/// A hidden quad whose modules draw with the picture.
fx::Element carrier(fx::Layer& layer, Stock picture) {
    fx::Element element = layer.sprite(picture, {1, 1});
    element.leaf().hide();
    return element;
}

/// Sand furrowed by a dragged foot, from where it is back along -z.
void furrow(content::Output& out, const char* stem, Color color, float length) {
    fx::EffectFile file(std::string("effect/") + stem);
    file.world(0, 30).furrow(length, color);
    file.addTo(out, Bank::Common);
}

/// A heavy foot on rock.
void crack(content::Output& out, const char* stem, Color color, float size) {
    fx::EffectFile file(std::string("effect/") + stem);
    file.world(0, 36).crack(size, color);
    file.addTo(out, Bank::Common);
}

/// Glittering scales that trail off the great butterfly's wing.
void scales(content::Output& out) {
    fx::EffectFile file("effect/mn_bossbutterflymove01");
    file.world(0, 60).shed(12, kViolet, kPink);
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
        const float angle = fx::kTurn * float(i) / kPoints;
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
    ring.sprite(file.texture(fx::atlas(Stock::Star, Stock::Glow, Stock::Star, Stock::Glow)),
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
    // The water churned up behind the stern, glittering and laced.
    foam.foam(1, 2, kFrames);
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

/// Spray off a bow or a tube, thrown up and out to the side, whose water climbs no higher than
/// `rise` above where it starts: each part flies as high as its size gives it, or is thrown up
/// the more gently for it, keeping its time aloft.
void spray(content::Output& out, const char* stem, float size, float rise) {
    fx::EffectFile file(std::string("effect/") + stem);
    fx::Layer layer = file.world(0, 30);
    const float speed = size / 40;
    // The share of its own flight that each part keeps, from the height it would reach: its
    // upward speed and its fall are scaled alike, so that its peak comes at the same time.
    const auto within = [rise](float peak, float top) {
        return std::clamp((rise - top) / peak, 0.0f, 1.0f);
    };
    // Drops at up to 2.5 `speed` up, against a fall of `speed / 8`: 25 `speed` high.
    const float lift = within(25 * speed, size / 28);
    layer.spray({.picture = Stock::Drop,
                 .count = 10,
                 .life = 24,
                 .size = size / 14,
                 .endSize = size / 24,
                 .velocity = {0, speed * 1.5f * lift, 0},
                 .spread = {speed * 1.5f, speed * lift, speed},
                 .gravity = speed / 8 * lift,
                 .color = lighter(kSky, 0.4f),
                 .fadeShare = 0.4f});
    // The mist rises to about three quarters of its size, its last puffs included.
    layer.puff(std::min(size * 0.5f, rise * 1.2f), lighter(kSky, 0.7f), 30);
    // Streaks of water that stand upright as they fly, so that they read as sheets of spray.
    fx::Block<fdm::ParticleBillboardEx> sheets;
    sheets.quadMode = fdm::ParticleBillboardEx::kUpright;
    fdm::ParticleBillboardPV& drops = sheets.particles;
    drops.look.width = fx::around(size / 20, size / 60);
    drops.look.height = fx::around(size / 6, size / 18);
    drops.look.blend = kTkBlendAdd;
    drops.look.poolSize = drops.perEmission = 12;
    drops.limit = {fdm::EmissionLimit::kCount, 12}; // one batch
    drops.flight.velocity[0] = drops.flight.velocity[2] = fx::around(0, speed);
    // Up at most 2.2 `speed` against `speed / 10`, they stop at their end: 24.2 `speed` high,
    // with a whole sheet above that.
    const float sheetLift = within(24.2f * speed, size * 2 / 9);
    drops.flight.velocity[1] = fx::around(speed * 1.6f * sheetLift, speed * 0.6f * sheetLift);
    drops.flight.acceleration[1] = fx::around(-speed / 10 * sheetLift, 0);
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
    // At its top a little over a third of `size` up, as the curve swings on past its second
    // key on the way to the third, with half a swollen bead above.
    const float leap = within(size * 0.35f, size / 16);
    arc.link(arc.curve.keys, {{.value = {}},
                              {.duration = 10, .value = {size / 8, size / 3 * leap, size / 10}},
                              {.duration = 10, .value = {size / 4, size / 4 * leap, size / 5}},
                              {.duration = 8, .value = {size / 3, -size / 20 * leap, size / 4}}});
    bead.add(arc);
    fx::Block<fdm::RotateAddGoal> whirl;
    whirl.link(whirl.curve.keys, {{.target = {}},
                                  {.target = {0, 0, 24}, .duration = 8},
                                  {.target = {0, 0, 2}, .duration = 20, .exit = {.continues = 0}}});
    bead.add(whirl);
    fx::Block<fdm::ScaleAddGoal> swell;
    swell.link(swell.curve.keys,
               {{.target = {}},
                {.target = fx::all(0.05f), .duration = 10},
                {.target = fx::all(-0.06f), .duration = 18, .exit = {.continues = 0}}});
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
    // The boat's riders have their eyes 8 above the water as they lean out to row astern, over
    // where its spray is thrown up: it stays well under them.
    spray(out, "ny_boatside01", 16, 5);
    // The tube's rider has the eyes 10 over the tube as it slides, and the tube rolls up the
    // chute's wall, tilting them towards its side: the spray stays well under them too.
    spray(out, "mn_slope01", 20, 4);
}
