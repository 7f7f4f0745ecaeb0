#include "content/generator/recipe.h"
#include "content/kit/model/model.h"
#include "content/kit/model/solids.h"
#include "content/kit/palette.h"
#include "game/enemy/aimode/enemy_sphere.h"

using namespace kit;

// A weathered boulder, as round as the ball whose collision it has, with moss in its hollows.
HVZ_RECIPE(rollingRock) {
    const float r = TEnemySphere::kRadius;
    Mesh stone = sphere(r, kStone, 12).mottled(0.18f, 5);
    // Ridges and moss break up the outline, so that its roll shows.
    stone += rock({r * 0.5f, r * 0.3f, r * 0.45f}, kSlate, 3).moved({0, r * 0.85f, r * 0.2f});
    stone +=
        rock({r * 0.4f, r * 0.3f, r * 0.4f}, kSlate, 8).moved({-r * 0.8f, -r * 0.2f, r * 0.3f});
    stone += ellipsoid({r * 0.45f, r * 0.12f, r * 0.4f}, kMoss, 8).moved({r * 0.55f, r * 0.78f, 0});
    stone += ellipsoid({r * 0.35f, r * 0.1f, r * 0.3f}, kMoss, 8)
                 .moved({-r * 0.3f, -r * 0.9f, -r * 0.3f});
    out.add(content::Bank::Common, std::string("enemy/sphere/") + TEnemySphere::kModel,
            modelFile("td_obj_sphere_rockball", stone, {.gloss = 0.1f}));
}
