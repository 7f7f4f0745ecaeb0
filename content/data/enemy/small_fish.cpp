#include "content/generator/recipe.h"
#include "content/kit/model/model.h"
#include "content/kit/model/solids.h"
#include "content/kit/palette.h"
#include "content/kit/scene_builder.h"
#include "game/enemy/aimode/enemy_fish_micro.h"

using namespace kit;

namespace {

using F = TEnemyFishMicro;

/// The states that the fish's model instances show, in the order of their files' skeletons.
enum class State { Normal, Open, Closed, Damage };

struct Scales {
    Color back;
    Color belly;
    Color fin;
};

/// A fish about 3.5 long facing +z, which the game draws at twice its size; its mouth gapes,
/// snaps shut, or it curls with a pale belly when hurt.
Mesh fish(const Scales& scales, State state) {
    const bool hurt = state == State::Damage;
    const Color back = hurt ? mix(scales.back, kSnow, 0.45f) : scales.back;
    Mesh body = ellipsoid({0.55f, 0.75f, 1.5f}, back, 10).gradient(scales.belly, back);
    const Mesh tail = polygon({{0, 0}, {0.9f, -0.75f}, {0.75f, 0}, {0.9f, 0.75f}}, scales.fin)
                          .turned({0, 90, 0})
                          .doubleSided()
                          .moved({0, 0, -1.35f});
    const Mesh dorsal = polygon({{0, 0}, {0.5f, 0.45f}, {0.8f, 0}}, scales.fin)
                            .turned({0, 90, 0})
                            .doubleSided()
                            .moved({0, 0.65f, 0.2f});
    const Mesh eye = sphere(0.16f, kInk, 6).moved({0.38f, 0.2f, 0.95f}).paired();
    body += dorsal + eye;
    body += hurt ? tail.turned({0, 35, 0}) : tail;
    switch (state) {
    case State::Open:
        // Gaping jaws with a ring of teeth.
        body += ellipsoid({0.32f, 0.34f, 0.2f}, kCrimson, 8).moved({0, -0.05f, 1.42f});
        body +=
            cone(0.05f, 0.16f, kIvory, 4).turned({90, 0, 0}).moved({0.18f, 0.22f, 1.5f}).paired();
        body +=
            cone(0.05f, 0.16f, kIvory, 4).turned({-90, 0, 0}).moved({0.18f, -0.3f, 1.5f}).paired();
        break;
    case State::Closed:
        body += box({0.4f, 0.06f, 0.1f}, kIvory).moved({0, -0.05f, 1.47f});
        break;
    default:
        break;
    }
    return hurt ? body.turned({0, 0, 25}) : body;
}

std::vector<uint8_t> fishFile(const std::string& name, const Scales& scales) {
    SceneBuilder scene(name);
    // Each skeleton shares its index with its shape, as the game expects.
    const std::pair<State, const char*> states[] = {{State::Normal, F::kSlotSkeletons[0]},
                                                    {State::Open, F::kSlotSkeletons[3]},
                                                    {State::Closed, F::kSlotSkeletons[4]},
                                                    {State::Damage, F::kSlotSkeletons[5]}};
    for (const auto& [state, skeleton] : states) {
        const std::string part = name + "_" + skeleton;
        auto* model = addModel(scene, part, {{fish(scales, state), {.gloss = 0.6f}}});
        scene.addSkeleton(part, {{.name = part, .model = model}});
    }
    return scene.bytes();
}

std::string stem(const char* file) {
    const std::string name = file;
    return name.substr(0, name.find('.'));
}

} // namespace

HVZ_RECIPE(smallFish) {
    out.add(content::Bank::Stage2, std::string("enemy/fish_micro/") + F::kModelA,
            fishFile(stem(F::kModelA), {kSteel, kSnow, kCobalt}));
    out.add(content::Bank::Stage2, std::string("enemy/fish_micro/") + F::kModelB,
            fishFile(stem(F::kModelB), {kOlive, kStraw, kOrange}));
}
