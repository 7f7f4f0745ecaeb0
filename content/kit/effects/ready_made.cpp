// The particles and ribbons of a `Layer`.

#include "content/kit/effects/effect_file.h"
#include "effect/kernel/wd_particle_billboard.h"

namespace kit::fx {
namespace {

/// Sizes and lives differ by this share of their mean.
constexpr float kVariety = 0.25f;

fdm::Thunder::Style boltStyle(Color color, float jitter) {
    const TkColorReal c = toReal(color);
    return {Vec3::one * jitter, {{c.r}, {c.g}, {c.b}, {c.a}}};
}

} // namespace

Element Layer::spray(const Spray& spray) {
    Block<fdm::ParticleBillboard> set;
    set.useLeafColor = 1;
    set.blend = spray.additive ? kTkBlendAdd : kTkBlendAlpha;
    // A flow of zero has no birth period, for a single burst; any other flow repeats with a period
    // of one life. A negative flow ends birth at 0.
    set.count = spray.count;
    set.birthPeriod = spray.flow == 0 ? 0 : spray.life;
    set.endOfBirth = spray.flow == 0 ? 0.5f : std::max(spray.flow, 0.0f);
    set.evenBirth = 1;
    set.birthEndFade = 0;
    // No particle outlives `life`, by which callers end their trunks.
    set.lifeRange = spray.life * kVariety / 2;
    // The mean is lowered by the range, so that the longest life is `life` itself: 30 gives 26.25
    // with a range of 3.75.
    set.lifeBase = spray.life - set.lifeRange;
    set.birthType = kKfBirthBox;
    // The box takes full side lengths, so particles start within `radius` of the centre along each
    // axis: in a cube, not a ball.
    set.birthBox = Vec3::one * (2 * spray.radius);
    set.velocityBase = spray.velocity;
    set.velocityRange = spray.spread;
    // Positive gravity pulls down; `puff` passes a negative one to rise.
    set.acceleration = {0, -spray.gravity, 0};
    set.accelerationInWorld = 1;
    set.drag = spray.drag;
    set.sizeBase = spray.size;
    set.sizeRange = spray.size * kVariety;
    // Growth per unit of life, so `life` must not be zero. From 30 to 60 over 20 frames it is 1.5.
    // Particles that die earlier stop short of `endSize`.
    set.sizeGrowth = (spray.endSize - spray.size) / spray.life;
    // Only spinning particles start at a random angle; the others keep their picture's own
    // direction.
    set.angleRange = spray.spin != 0 ? 180 : 0;
    set.rotationSpeed = spray.spin;
    set.startColor = set.middleColor = toReal(spray.color);
    // Without an end colour the particle keeps its hue and only loses its alpha.
    set.endColor = toReal(spray.endColor.value_or(spray.color.withAlpha(0)));
    set.fadeOutTime = set.lifeBase * spray.fadeShare;
    Element element = emitter(spray.texture ? *spray.texture : file_->texture(spray.picture));
    element.add(set.link(set.placements, {{}}));
    return element;
}

Element Layer::sparks(float size, Color color, int count, bool aimed) {
    constexpr float kLife = 12;
    // A spark at this speed covers half of `size` in its life: for 120 it is 5 a frame, or 60 in
    // 12 frames.
    const float speed = size / 2 / kLife;
    Block<fdm::ParticleBillboardPV> set;
    set.look.width = around(size / 28, size / 100);
    set.look.height = around(size / 5, size / 16);
    set.look.scales = 1;
    set.look.blend = kTkBlendAdd;
    // The pool holds exactly one emission, and the limit below allows just one, so all sparks
    // leave together.
    set.look.poolSize = set.perEmission = count;
    set.limit = {fdm::EmissionLimit::kCount, 1};
    set.flight.turning = fdm::ParticleFlight::kAlongPath;
    set.flight.velocity[0] = set.flight.velocity[1] = around(0, speed);
    // Aimed sparks fly along +z at 0.3 to 1.7 times the speed, so none goes backwards. The others
    // scatter about zero on all three axes.
    set.flight.velocity[2] = aimed ? around(speed, speed * 0.7f) : around(0, speed);
    set.flight.endValue = kLife;
    set.link(set.look.scaleKeys, {{0, 1, 1}, {kLife, 0.6f, 0.4f}});
    // Two keys share the middle of the life, so the alpha drops to 60 at once there instead of
    // sliding down.
    set.link(set.paint.colorKeys, {{0, toReal(lighter(color, 0.7f))},
                                   {kLife / 2, toReal(color)},
                                   {kLife / 2, toReal(color.withAlpha(60))}});
    Element element = emitter(file_->texture(Stock::Dot));
    element.add(set);
    return element;
}

Element Layer::flash(float size, Color color, int frames, Stock stock) {
    Element glare = sprite(stock, size, color).additive().during(0, frames);
    glare.scale({{0, 0.6f}, {frames, 1.1f, Ease::Out}}).fade({{0, 1}, {frames, 0, Ease::In}});
    // On the screen the sprite is returned as it is; elsewhere it has to be turned to the camera
    // to be seen whole.
    return onScreen_ ? glare : glare.faceCamera(size / 4);
}

// Doesn't face the camera by itself: `splash` lays it flat, and `burst` turns it. The division of
// `frames` is whole, so 14 frames start to fade at frame 3.
Element Layer::ring(float size, Color color, int frames) {
    return sprite(Stock::Ring, size, color)
        .during(0, frames)
        .scale({{0, 0.15f}, {frames, 1, Ease::Out}})
        .fade({{frames / 4, 1}, {frames, 0}});
}

Element Layer::puff(float size, Color color, int frames) {
    constexpr float kDrag = 0.12f;
    // Speed grows with the drag, which keeps `speed / kDrag` at a quarter of `size`. Changing the
    // drag alone thus alters how quickly the smoke slows, not roughly how far it spreads.
    const float speed = size * kDrag / 4;
    return spray({.picture = Stock::Smoke,
                  .count = 6,
                  .life = float(frames),
                  .size = size * 0.3f,
                  .endSize = size * 0.6f,
                  .radius = size / 16,
                  .spread = Vec3::one * speed,
                  .gravity = -speed / float(frames),
                  .drag = kDrag,
                  .spin = 1,
                  .color = color,
                  .fadeShare = 0.7f});
}

// The mean piece climbs for 30 / 3.5, or about 9 frames, then falls. By the end of its life it is
// half of `size` forward and about 0.375 of `size` below its start.
Element Layer::debris(float size, Color color, int count, Stock stock) {
    constexpr float kLife = 30;
    const float speed = size / 2 / kLife;
    return spray({.picture = stock,
                  .count = count,
                  .life = kLife,
                  .size = size / 9,
                  .endSize = size / 14,
                  .velocity = {0, speed, speed},
                  .spread = Vec3::one * speed,
                  .gravity = speed * 3.5f / kLife,
                  .spin = 14,
                  .color = color,
                  .fadeShare = 0.2f});
}

void Layer::splash(float size, Color color) {
    constexpr float kLife = 36;
    const float speed = size / 2 / kLife;
    // The quarter turn about x lays the ring flat, and the small lift keeps it off the plane it
    // spreads over.
    ring(size, lighter(color, 0.6f), 40).upright().at({0, 0.3f, 0}).turned({-90, 0, 0});
    spray({.picture = Stock::Smoke,
           .count = 6,
           .life = kLife * 0.8f,
           .size = size / 5,
           .endSize = size / 2.5f,
           .velocity = {0, speed * 4, 0},
           .spread = {speed / 3, speed * 2.5f, speed / 3},
           .gravity = speed * 8 / kLife,
           .spin = 2,
           .color = lighter(color, 0.7f),
           .fadeShare = 0.7f})
        .upright();
    // For a size of 72 the speed is 1: the mean drop rises at 5 and loses 1/3 a frame, so it peaks
    // 37.5 up at frame 15 and is back at its start by frame 30 of 36.
    spray({.picture = Stock::Drop,
           .count = 18,
           .life = kLife,
           .size = size / 16,
           .endSize = size / 30,
           .velocity = {0, speed * 5, 0},
           .spread = {speed, speed * 2, speed},
           .gravity = speed * 12 / kLife,
           .color = color,
           .fadeShare = 0.3f})
        .upright();
}

// The parts end one after another: the flash after 7 frames, the sparks after 12, the wave after
// 14 and the smoke by 30.
void Layer::burst(float size, Color color) {
    constexpr float kDrag = 0.2f;
    spray({.picture = Stock::Smoke,
           .count = 9,
           .life = 30,
           .size = size * 0.25f,
           .endSize = size * 0.5f,
           .spread = Vec3::one * (size * kDrag / 4),
           .drag = kDrag,
           .spin = 2,
           .color = lighter(color, 0.15f),
           .endColor = darker(color, 0.6f).withAlpha(0),
           .fadeShare = 0.75f});
    Element wave = ring(size * 1.1f, lighter(color, 0.5f), 14).additive();
    // `flash` makes this choice for itself, but `ring` leaves it to its caller.
    if (!onScreen_) {
        wave.faceCamera();
    }
    sparks(size * 1.3f, lighter(color), 14, false);
    flash(size * 0.8f, lighter(color, 0.7f), 7, Stock::Bang);
}

Element Layer::trail(float width, Color color, int frames, bool additive) {
    Element element = emitter(file_->texture(Stock::Band));
    // One segment for each frame of history. The alpha lost per step is the colour's whole alpha
    // divided by `frames`, so the oldest end has faded out; `frames` must not be zero.
    element.add(
        fdm::BillboardTail{.trail = {.history = frames,
                                     .segments = frames,
                                     .alphaDecrease = Color::toLevel(color.a) / float(frames),
                                     .blend = additive ? kTkBlendAdd : kTkBlendAlpha},
                           .headWidth = width,
                           .tailWidth = width / 4,
                           .linear = 1,
                           .color = toReal(color)});
    return element;
}

Element Layer::lightning(const Vec3& from, const Vec3& to, float width, Color color) {
    Block<fdm::Thunder> bolt;
    bolt.segments = 12;
    bolt.textureLength = 1;
    bolt.link(bolt.halfWidth, {width / 2, width / 8});
    bolt.link(bolt.styles[0], boltStyle(color, 0));
    // Only this style strays, by a twentieth of the bolt's length: 5 for points 100 apart. The
    // other two have no jitter, so that they hold to the line.
    bolt.link(bolt.styles[1], boltStyle(color, distance(from, to) / 20));
    bolt.link(bolt.styles[2], boltStyle(color, 0));
    bolt.link(bolt.timing, {.shape = 3});
    bolt.link(bolt.fade, {});
    bolt.link(bolt.keys, {{.time = 0, .position = {{from.x}, {from.y}, {from.z}}},
                          {.time = 1, .position = {{to.x}, {to.y}, {to.z}}}});
    // A bolt's u runs across it, where a ribbon's v does.
    const Image band = picture(Stock::Band);
    // Swaps x and y. The new picture takes the band's height as its width, which keeps `at(y, x)`
    // in range.
    const auto turned = [&](int x, int y) { return band.at(y, x); };
    Element element = emitter(file_->texture(Image::generate(band.height, band.width, turned)));
    element.add(bolt);
    return element;
}

} // namespace kit::fx
