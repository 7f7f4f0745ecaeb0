// The ally jeep of the first stage; its routes follow the forest road.

#include "content/generator/recipe.h"
#include "content/kit/collision_builder.h"
#include "content/kit/modelling.h"

using namespace kit;
using content::Bank;

namespace {

/// In the order of the jeep's wheel records; their centres, where the bones are.
constexpr std::pair<const char*, Vec3> kWheels[] = {{"tire_FL", {10, 4, 20}},
                                                    {"tire_FR", {-10, 4, 20}},
                                                    {"tire_LL", {10, 4, -20}},
                                                    {"tire_LR", {-10, 4, -20}}};

// Both cylinders are built upright and then turned to lie along the axle. The hub is 0.2 longer
// than the tyre and shifted 0.1 further, so that it shows past the tyre on both faces. The radius
// of 4 matches the height of the bones in kWheels, which puts the tread on y = 0.
Mesh wheel() {
    return cylinder(4, 3, kCharcoal, 12).turned({0, 0, 90}).moved({1.5f, 0, 0}) +
           cylinder(2, 3.2f, kSteel, 8).turned({0, 0, 90}).moved({1.6f, 0, 0});
}

Mesh body() {
    const Mesh hull = bevelledBox({18, 6, 46}, 1.5f, kForestGreen).moved({0, 5, 0}).mottled(0.04f);
    const Mesh bonnet = bevelledBox({17, 2, 14}, 1, darker(kForestGreen, 0.1f)).moved({0, 11, 15});
    const Mesh screen = box({16, 6, 0.6f}, kSky).turned({-15, 0, 0}).moved({0, 14, 7.5f});
    // The upright is built on one side and paired to the other; the crossbar already spans -8 to 8
    // and stays out of the pairing.
    const Mesh bar = limb({-8, 11, -8}, {-8, 19, -8}, 0.5f, 0.5f, kSteel).paired() +
                     limb({-8, 19, -8}, {8, 19, -8}, 0.5f, 0.5f, kSteel);
    const Mesh seats = bevelledBox({6, 4, 5}, 0.8f, kKhaki).moved({-4, 11, 0}).paired() +
                       bevelledBox({16, 4, 6}, 0.8f, kKhaki).moved({0, 11, -12});
    const Mesh spare = cylinder(4, 2, kCharcoal, 10).turned({90, 0, 0}).moved({0, 10, -24});
    const Mesh lamps = sphere(1.2f, kLemon, 6).moved({-6, 9, 23}).paired();
    // Lies just ahead of the bonnet, whose nose ends at z = 15 + 7 = 22. Its lower corner, 2.8
    // below its centre, clears the hull's top at y = 8.
    const Mesh star = box({4, 4, 0.2f}, kSnow).turned({0, 0, 45}).moved({0, 11, 22.2f});
    return hull + bonnet + screen + bar + seats + spare + lamps + star;
}

} // namespace

HVZ_RECIPE(allyJeep) {
    Rig rig("su_jeep02");
    rig.bone("Body", "", Vec3::zero);
    for (const auto& [name, at] : kWheels)
        rig.bone(name, "Body", at);
    rig.attachRigid("Body", body(), {.gloss = 0.3f});
    for (const auto& [name, at] : kWheels)
        rig.attachRigid(name, (at.x > 0 ? wheel() : wheel().mirrored()).moved(at));
    out.add(Bank::Common, "object/vehicle/su_jeep02.zfo", rig.bytes());
    // One box with the hull's width and length, from y = 0 to the bonnet's top at 12; the
    // windscreen and the bar rise above it.
    out.add(Bank::Common, "collision/col_colli_jeep1.pbo",
            CollisionBuilder()
                .add(box({18, 12, 46}).moved({0, 6, 0}), colli::kWall | colli::kIron)
                .objectBytes());
}
