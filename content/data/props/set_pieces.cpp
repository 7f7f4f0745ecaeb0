// The set pieces that fall on the players: stalactites and the signboard group with its gates.
// Each shape's number is the one that the game shows for a state.

#include "content/data/props/set_pieces.h"

#include "content/generator/recipe.h"
#include "content/kit/collision_builder.h"
#include "content/kit/effects/effect_file.h"
#include "content/kit/modelling.h"

using namespace kit;
using content::Bank;
using content::props::kSignboardHeight;

namespace {

/// Shots find it; nothing stands on it.
constexpr int32_t kShotTarget = colli::kWall | colli::kBlock2;

/// Hangs from its origin; its tip is 35 below, where the marker shows.
Mesh stalactite(float radius, float length) {
    return lathe({{0, 0},
                  {radius, 0},
                  {radius * 0.8f, -length * 0.3f},
                  {radius * 0.4f, -length * 0.7f},
                  {0, -length}},
                 kSandstone, 8)
        .faceted()
        .gradient(kSandstone, kIvory, -Vec3::unitPY);
}

Mesh stump(float radius) {
    return lathe({{0, 0}, {radius, 0}, {radius * 0.8f, -radius}, {0, -radius * 1.4f}}, kSandstone,
                 8)
        .faceted()
        .roughened(0.3f);
}

/// A board on two posts, which the sign's name runs across in stripes. Its origin is the board's
/// middle, where its marker shows and where shots take it down; the posts reach the ground
/// `kSignboardHeight` below.
Mesh signboard(Color board, Color letters, float width) {
    constexpr float kBoardTop = 4;
    const float postLength = kSignboardHeight + kBoardTop;
    Mesh posts;
    for (const float x : {-width * 0.4f, width * 0.4f})
        posts += box({1, postLength, 1}, kBark).moved({x, kBoardTop - postLength / 2, 0});
    Mesh words;
    for (int i = 0; i < 3; ++i)
        words += box({width * (0.6f - 0.1f * float(i)), 1, 0.3f}, letters)
                     .moved({0, 5 - 2.2f * float(i), 0.5f});
    return posts + bevelledBox({width, 8, 0.8f}, 0.3f, board) + words;
}

Mesh gate(float side) {
    Mesh planks;
    for (int i = 0; i < 5; ++i)
        planks += box({3.6f, 22, 1}, i % 2 ? kWood : darker(kWood, 0.1f))
                      .moved({side * (2 + 4 * float(i)), 0, 0});
    const Mesh bar = box({20, 1.5f, 1.4f}, kBark).moved({side * 10, 6, 0.3f}) +
                     box({20, 1.5f, 1.4f}, kBark).moved({side * 10, 16, 0.3f});
    return planks + bar;
}

void addBreak(content::Output& out, const std::string& name, Color color, float size) {
    fx::EffectFile file("effect/" + name);
    fx::Layer burst = file.world(0, 40);
    burst.debris(size, color, 12);
    burst.puff(size, lighter(color), 40);
    file.addTo(out, Bank::Common);
}

} // namespace

HVZ_RECIPE(stalactites) {
    const Mesh large = stalactite(12, 45);
    const Mesh small = stalactite(6, 38);
    out.add(Bank::Common, "object/prop/parts02c_nyuseki.zfo",
            modelSetFile("parts02c_nyuseki", {large, stump(12), small, stump(6)}));
    out.add(Bank::Common, "collision/col_colli_dainyu.pbo",
            CollisionBuilder().add(large, kShotTarget).objectBytes());
    out.add(Bank::Common, "collision/col_colli_shounyu.pbo",
            CollisionBuilder().add(small, kShotTarget).objectBytes());
    addBreak(out, "mn_broken_syounyuu02", kSandstone, 8);
}

HVZ_RECIPE(signboards) {
    const Mesh signs[] = {signboard(kScarlet, kSnow, 22), signboard(kCobalt, kLemon, 18),
                          signboard(kLemon, kInk, 20), signboard(kTeal, kSnow, 16)};
    out.add(Bank::Common, "object/prop/ye_5st_kanban.zfo",
            modelSetFile("ye_5st_kanban",
                         {gate(1), gate(-1), signs[0], signs[1], signs[2], signs[3]},
                         {.gloss = 0.2f}));
    const char* const shapes[] = {"col_colli_kanban_a", "col_colli_kanban_b", "col_colli_kanban_c"};
    for (int i = 0; i < 3; ++i)
        out.add(Bank::Common, std::string("collision/") + shapes[i] + ".pbo",
                CollisionBuilder().add(signs[i], kShotTarget).objectBytes());
    const std::pair<const char*, Color> downs[] = {
        {"ny_kanban_a", kScarlet}, {"ny_kanban_b", kCobalt}, {"ny_kanban_c", kLemon},
        {"ny_kanban_d", kTeal},    {"ny_gate_a", kWood},     {"ny_gate_b", kWood}};
    for (const auto& [name, color] : downs)
        addBreak(out, name, color, 10);
}
