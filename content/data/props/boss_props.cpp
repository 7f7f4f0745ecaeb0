// What the bosses hand to the players: the drum's shape, gas cylinders and mushrooms; and
// the ambient effects and fires that props carry.

#include "content/generator/recipe.h"
#include "content/kit/collision_builder.h"
#include "content/kit/effects/effect_file.h"
#include "content/kit/modelling.h"

using namespace kit;
using content::Bank;

namespace {

/// The bosses' tanks can be shot, but no land or enemy probe meets them.
constexpr int32_t kShootable = colli::kWall | colli::kIron;

/// Whole, dented and torn: the three shapes by the damage.
Mesh gasCylinder(int damage) {
    // The profile runs as radius and height from the bottom up, and begins and ends at radius 0 so
    // that both ends are closed.
    Mesh body =
        lathe({{0, 0}, {2.8f, 0}, {3, 0.5f}, {3, 8}, {2.2f, 9.6f}, {0.8f, 10.2f}, {0, 10.2f}},
              kCrimson, 12)
            .shaded();
    // Done before the valve is added, so that the valve keeps its shape at any damage. The
    // strength grows with the damage: 0.25 when dented, 0.5 when torn.
    if (damage > 0)
        body = body.roughened(0.25f * float(damage), uint32_t(damage));
    Mesh valve = cylinder(0.5f, 1.2f, kSteel, 6).moved({0, 10.2f, 0}) +
                 box({1.6f, 0.3f, 0.3f}, kSteel).moved({0, 11.2f, 0});
    // The tear is a thin dark patch on the wall: the wall's radius is 3, and the patch reaches
    // from z = 2.95 to 3.15, so that it cuts the surface and shows in front of it.
    if (damage > 1)
        valve += ellipsoid({1.2f, 0.6f, 0.1f}, kInk, 6).moved({0, 5, 3.05f});
    return body + valve;
}

// Built with its underside at y = 0; the recipe lifts it to the top of the stalk. The gradient is
// applied to the cap before the spots are added, so they stay white.
Mesh mushroomCap() {
    return lathe({{0, 0}, {4, 0.4f}, {3.4f, 2}, {1.5f, 3.2f}, {0, 3.4f}}, kCrimson, 12)
               .gradient(kScarlet, kCrimson) +
           ellipsoid({0.6f, 0.2f, 0.6f}, kSnow, 6)
               .turned({20, 0, 0})
               .moved({0, 2.6f, 1.6f})
               .ring(5);
}

// The layer is given a start but no length, unlike the crash of a tyre fire below, which ends
// after 30.
void addLoop(content::Output& out, const std::string& name, const fx::Spray& spray) {
    fx::EffectFile file("effect/" + name);
    file.world(0).spray(spray);
    file.addTo(out, Bank::Common);
}

// Anything that falls in a stream, sand included: the colour alone tells the uses apart. The
// starting speed by itself carries a drop 0.6 * 30 = 18 down in its life, and gravity adds to
// that.
fx::Spray water(Color color) {
    return {.picture = fx::Stock::Glow,
            .count = 16,
            .life = 30,
            .flow = -1,
            .size = 0.8f,
            .endSize = 0.6f,
            .radius = 1,
            .velocity = {0, -0.6f, 0},
            .spread = {0.1f, 0.1f, 0.1f},
            .gravity = 0.05f,
            .color = color};
}

// The widths follow the size, but the rise does not: a puff of size 3 starts within a radius of
// 1.5 and swells to 9, and at any size it climbs 0.3 * 50 = 15.
fx::Spray smoke(Color color, float size) {
    return {.picture = fx::Stock::Glow,
            .count = 12,
            .life = 50,
            .flow = -1,
            .size = size,
            .endSize = size * 3,
            .radius = size * 0.5f,
            .velocity = {0, 0.3f, 0},
            .spread = {0.1f, 0.05f, 0.1f},
            .color = color};
}

// A flame shrinks as it climbs 0.35 * 20 = 7, and its end colour has no alpha, so that it dies out
// instead of vanishing at once. Being additive, the flames brighten where they overlap.
fx::Spray flames(float size) {
    return {.picture = fx::Stock::Glow,
            .count = 16,
            .life = 20,
            .flow = -1,
            .size = size,
            .endSize = size * 0.3f,
            .radius = size * 0.6f,
            .velocity = {0, 0.35f, 0},
            .spread = {0.1f, 0.1f, 0.1f},
            .color = kOrange,
            .endColor = kScarlet.withAlpha(0),
            .additive = true};
}

} // namespace

HVZ_RECIPE(bossProps) {
    // The boss's drum is drawn with the great drum of the story scenes, "ny_bosstank.zfo", which
    // stands 18 high on its origin; this is its shell, in the model's space.
    out.add(Bank::Common, "collision/col_colli_ny_bosstank.pbo",
            CollisionBuilder().add(cylinder(4, 18, Color::white, 12), kShootable).objectBytes());

    // Its centre lies 5 above the model's origin.
    std::vector<Mesh> cylinders;
    cylinders.reserve(3);
    // The place in the set is the damage, so the order matters: whole first, then dented, then
    // torn.
    for (int damage = 0; damage < 3; ++damage)
        cylinders.push_back(gasCylinder(damage));
    out.add(Bank::Common, "object/prop/ny_gascylinder_a.zfo",
            modelSetFile("ny_gascylinder_a", cylinders, {.gloss = 0.6f}));
    // The shell is taken from the whole shape and serves for the damaged ones too, so dents do not
    // change what a shot meets.
    out.add(Bank::Common, "collision/col_colli_gascylinder.pbo",
            CollisionBuilder().add(cylinders[0], kShootable).objectBytes());

    Rig mushroom("su_mushroom");
    // The upper bone sits at the stalk's top, where the cap is attached, so that the cap can move
    // or be scaled about that point without the stalk.
    mushroom.bone("j_mushroom_0", "", Vec3::zero).bone("j_mushroom_1", "j_mushroom_0", {0, 6, 0});
    mushroom.attachRigid("j_mushroom_0", limb({0, 0, 0}, {0, 6, 0}, 1.1f, 0.8f, kIvory).shaded())
        .attachRigid("j_mushroom_1", mushroomCap().moved({0, 6, 0}), {.gloss = 0.3f});
    out.add(Bank::Common, "object/prop/su_mushroom.zfo", mushroom.bytes());

    // Thrown from the jeep: a bucket, a bag and a water can.
    out.add(Bank::Common, "object/prop/ny_pbucket.zfo",
            modelFile("ny_pbucket",
                      lathe({{0, -2}, {1.6f, -2}, {2, 2}, {0, 2}}, kCobalt, 10).shaded() +
                          torus(1.8f, 0.1f, kSteel, 10).turned({90, 0, 0}).moved({0, 2.5f, 0})));
    out.add(Bank::Common, "object/prop/ny_manbag.zfo",
            modelFile("ny_manbag", ellipsoid({2.4f, 1.8f, 1.6f}, kKhaki, 8).mottled() +
                                       torus(1.2f, 0.2f, kBark, 8).moved({0, 1.8f, 0})));
    out.add(Bank::Common, "object/prop/ny_water.zfo",
            modelFile("ny_water", box({3, 4, 2}, kSky).shaded().moved({0, -2, 0}) +
                                      cylinder(0.5f, 1, kSnow, 6).moved({0, 2, 0})));
}

HVZ_RECIPE(propEffects) {
    addLoop(out, "mn_waterdrop02", water(kSky));
    addLoop(out, "mn_sand_fall01", water(kSand));
    addLoop(out, "mn_hall_taki01", water(kSnow));
    addLoop(out, "mn_splashwave01", water(kWater));
    addLoop(out, "mn_firesmoke01", smoke(kCharcoal, 3));
    addLoop(out, "mn_firesmoke02", smoke(kSlate, 4));
    addLoop(out, "mn_firesmoke03", smoke(kStone, 5));
    addLoop(out, "mn_st6_loop01", smoke(kViolet, 3));
    // These five differ in name alone and share one spray.
    for (const char* name : {"mn_st6_02", "mn_st6_04", "mn_st6_07", "mn_st6_08", "mn_st6_11"})
        addLoop(out, name, water(kViolet));
    addLoop(out, "ny_firedrum", flames(3));
    addLoop(out, "ny_18lcan", flames(2.5f));
    addLoop(out, "ny_firewood01", flames(3.5f));

    fx::EffectFile gas("effect/ny_gas01");
    // The jet goes along +z, so whoever starts it must turn that axis to the leak. It reaches 0.6
    // * 24 = 14.4 while it widens from 0.8 to 3.
    gas.world(0).spray({.picture = fx::Stock::Glow,
                        .count = 14,
                        .life = 24,
                        .flow = -1,
                        .size = 0.8f,
                        .endSize = 3,
                        .velocity = {0, 0, 0.6f},
                        .spread = {0.1f, 0.1f, 0.1f},
                        .color = kSnow.withAlpha(160)});
    gas.addTo(out, Bank::Common);

    fx::EffectFile tire("effect/vehicle_car_tirefire");
    tire.world(0, 30).puff(4, kSand, 30);
    tire.addTo(out, Bank::Common);
}
