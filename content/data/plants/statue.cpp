/*
 * Writes two unrelated models: a seated figure on a plinth with moss at its foot, and an unlit
 * pink cube with spikes. The body and the head are each modelled about their own origin, and the
 * statue's recipe stacks them on the plinth.
 */
#include "content/generator/recipe.h"
#include "content/kit/modelling.h"
#include "content/kit/scenery/plants.h"

using namespace kit;

namespace {

Mesh plinth() {
    const Mesh petal = ellipsoid({2.2f, 1.6f, 1.4f}, kSand, 5).moved({0, 5.4f, 7.6f});
    return block({22, 2.5f, 22}, kStone, 0.95f).moved({0, -0.5f, 0}) +
           lathe({{9, 2}, {7, 3.5f}, {8.4f, 6}, {0, 6}}, kSandstone, 8).faceted() + petal.ring(10);
}

/// Cross-legged, with its hands in its lap.
Mesh sitter() {
    // The shin ends at x = -1, past the middle, so that the mirrored pair crosses; the arms end at
    // x = 0, where the hands meet.
    const Mesh leg = tube({{{1, 2, -1}, 2.4f}, {{6.8f, 1.8f, 2.5f}, 2}, {{-1, 1.5f, 5}, 1.2f}});
    const Mesh arm = tube({{{4, 11.4f, -1}, 1.6f}, {{5.6f, 6.4f, 0.5f}, 1.3f}, {{0, 4, 4}, 1}});
    const Mesh torso =
        lathe({{0, 0}, {4.4f, 1}, {3.4f, 6}, {4.5f, 11}, {1.5f, 13}, {1.4f, 15}}, kSnow, 8)
            .scaled({1, 1, 0.72f})
            .moved({0, 0, -1});
    return (leg.paired() + arm.paired() + torso).painted(kSandstone).shaded();
}

Mesh head() {
    const Mesh ear = ellipsoid({0.5f, 1.9f, 0.7f}, kSandstone, 4).moved({2.9f, -0.6f, 0});
    const Mesh eye = box({1.3f, 0.25f, 0.4f}, kSlate).turned({0, 22, 8}).moved({1.15f, 0.3f, 2.6f});
    const Mesh headdress =
        lathe({{3.1f, 1.2f}, {2.6f, 3}, {1.3f, 3.8f}, {1.3f, 4.8f}, {0, 7.5f}}, kGold, 8);
    return ellipsoid({2.9f, 3.3f, 2.9f}, kSandstone, 8) + ear.paired() + eye.paired() +
           block({0.9f, 1.4f, 1}, kSandstone, 0.4f).moved({0, -1, 2.8f}) +
           box({1.4f, 0.22f, 0.4f}, kSlate).moved({0, -1.6f, 2.4f}) + headdress.faceted();
}

} // namespace

// The wayside statue.
HVZ_RECIPE(statue) {
    // The chin, at 16.8 - 3.3 = 13.5, sinks into the neck, which ends at 15, and the figure at 5.8
    // sinks into the plinth's top at 6, so no gap shows.
    const Mesh figure = (sitter() + head().moved({0, 16.8f, -0.8f})).moved({0, 5.8f, 0});
    const Mesh moss = foliage({4, 1.6f, 3}, kMoss).moved({8, 2, 8}) +
                      foliage({3, 1.4f, 4}, kMoss, 2).moved({-9, 2, -3});
    out.add(content::Bank::Common, "model/accessories/stage03/mn_butuzou/mn_butuzou.zfo",
            modelFile("mn_butuzou", plinth() + figure + moss));
}

// Stands in for a model that is missing, and must not be mistaken for anything else.
HVZ_RECIPE(fallbackModel) {
    // Turned to point along z and set on the cube's face at 2, so that the ring puts one on each
    // of the four sides.
    const Mesh spike = cone(1.2f, 3, kInk, 4).turned({90, 0, 0}).moved({0, 0, 2});
    out.add(
        content::Bank::System, "model/dummy/dummy.zfo",
        modelFile("dummy", bevelledBox({4, 4, 4}, 0.5f, kPink) + spike.ring(4), {.lit = false}));
}
