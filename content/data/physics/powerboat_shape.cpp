#include "content/data/physics/powerboat_shape.h"

#include "content/kit/modelling.h"

#include <cmath>

using namespace kit;

namespace powerboat {

// The deck lies low, so that the riders' eyes, at 10 above the waterline when they look ahead, 14
// when they look astern and 8 when they lean out, see over the bow, the stern and the gunwales.
float deckHeightAt(float along) {
    return kDeckHeight + 3 * along * along;
}

namespace {

/// `along` runs from the stern to the bow, `across` from -1 to 1.
Vec3 onHull(float across, float along, float depth) {
    const float fullness = 1 - std::pow(along, 3.5f);
    return {across * kHalfBeam * fullness, deckHeightAt(along) - depth * std::sqrt(fullness),
            (along - 0.5f) * kLength};
}

} // namespace

Mesh hull() {
    const auto bottom = [](float u, float v) {
        const float across = 2 * u - 1;
        return onHull(across, v, 11 * (1 - std::pow(std::abs(across), 3.0f)));
    };
    const auto deck = [](float u, float v) { return onHull(1 - 2 * u, v, 0); };
    const auto transom = [&](float u, float v) {
        return _sMath::lerp(bottom(1 - u, 0), deck(u, 0), v);
    };
    return surface(8, 8, bottom).paintedFaces([](const Vertex& v) {
        return std::abs(v.uv.x - 0.5f) > 0.375f ? kScarlet : kSnow;
    }) + surface(2, 8, deck, kWood).mottled() +
           surface(8, 1, transom, kSnow);
}

Mesh cockpit() {
    // The console stays below the riders' eyes even as they lean out, and small: where the boat
    // stands by the bank and the view turns abeam, a taller or broader one stood beside the eye and
    // filled the side of the picture.
    const Mesh console = block({12, 5, 8}, kSnow, 0.8f).moved({0, 2.5f, 6});
    // As the riders turn between the bow and the stern their eyes pass along the rails at 8 above
    // the waterline, from 23 astern of the middle to 32 ahead of it, and the view may tip down
    // onto the deck anywhere on the way; the stern's deck dips under the water as the bow rises.
    // So the windscreen stands above that line, and the boat carries no seats, which would stand in
    // the eye's way amidships or in the water astern.
    const Mesh windscreen = box({15, 6, 0.6f}, kSky).turned({-25, 0, 0}).moved({0, 14, 8});
    const Mesh lifebuoy = torus(3.2f, 1.1f, kOrange, 10).moved({0, 5.5f, 26});
    return console + windscreen + lifebuoy;
}

// The motor hangs on the transom, low: the riders who turn astern to row have their eyes 30 before
// it, at 14 above the waterline, or 8 as they lean out, and over its top at 5 they see the water
// behind the boat instead of the motor.
Mesh outboardMotor() {
    return bevelledBox({7, 4, 9}, 1.2f, kIron).moved({0, 3, kTransom - 3.5f});
}

// The drive leg pivots below the motor: "Engine1" tilts it back by 20 degrees less the boat's
// pitch, so it is built leaning 20 degrees aft and hangs straight while the boat runs level.
Mesh driveLeg() {
    return (box({2, 14, 3}, kSteel).moved({0, -6, 0}) +
            ellipsoid({3, 0.8f, 0.4f}, kGold, 6).moved({0, -12, -2}))
        .turned({kLegLean, 0, 0})
        .moved(kLegPivot);
}

} // namespace powerboat
