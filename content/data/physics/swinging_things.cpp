// Hair, fur, antennae, straps and strings: meshes along a line of joints that the physics moves.

#include "content/generator/recipe.h"
#include "content/kit/modelling.h"
#include "game/object/decoration/mountings.h"

using namespace kit;
using content::Bank;

namespace {

/// The joints of a line and its mesh, in the frame of its first joint.
struct Line {
    std::string firstJoint;
    int joints;
    Vec3 step;
    Mesh mesh;
};

/// Adds the line below `parent`, with its first joint at `frame`.
Rig rigged(Rig rig, const Line& line, const Matrix& frame = Matrix::unit,
           const std::string& parent = "") {
    std::vector<std::string> names;
    for (int i = 0; i < line.joints; ++i) {
        // The first joint keeps the bare name and the others count from 1: seven joints from
        // "j_strap5" end at "j_strap5_6".
        const std::string name = line.firstJoint + (i == 0 ? "" : "_" + std::to_string(i));
        // Joint frames are in the model's space, not the parent's. `frame` comes first so that it
        // turns the whole line, and the mesh has to go through the same matrix to stay on its
        // joints.
        rig.bone(name, i == 0 ? parent : names.back(),
                 frame * Matrix::fromTranslation(line.step * float(i)));
        names.push_back(name);
    }
    return rig.attachAlong(names, line.mesh.transformed(frame));
}

/// A tube from the origin with a ring of each radius, `step` apart.
Mesh strand(const Vec3& step, const std::vector<float>& radii, Color color, float flatten = 1) {
    std::vector<Knot> knots;
    knots.reserve(radii.size());
    // `knots.size()` is the index of the knot about to be added, so n radii make a tube n - 1
    // steps long. A last radius of 0 brings the tip to a point.
    for (const float radius : radii)
        knots.push_back({step * float(knots.size()), radius});
    return tube(knots, color, 6, flatten);
}

Mesh garlicBulb() {
    return lathe({{0, -1.1f}, {0.9f, -0.9f}, {1.2f, -0.2f}, {0.7f, 0.6f}, {0.15f, 1}, {0, 1.7f}},
                 kIvory, 7)
        .gradient(kSand, kSnow);
}

Line sausages(Color color) {
    // Six rings 0.72 apart make 3.6, the distance between joints. So four sausages fill the gaps
    // between five joints, and each narrows to 0.1 at a joint, where the string bends.
    const Mesh sausage = strand({0, -0.72f, 0}, {0.1f, 0.75f, 0.9f, 0.9f, 0.75f, 0.1f}, color);
    return {"j_sausage5", 5, {0, -3.6f, 0}, sausage.repeated(4, {0, -3.6f, 0}).mottled()};
}

} // namespace

HVZ_RECIPE(ponytail) {
    const Vec3 step(0.8f, 0, 0);
    // Rings at half steps bend more smoothly than one ring per joint. The lengths still have to
    // agree: nine radii span 8 * 0.4 = 3.2, and five joints span 4 * 0.8.
    const Mesh hair =
        strand(step / 2, {0.25f, 0.3f, 0.5f, 0.62f, 0.62f, 0.55f, 0.45f, 0.3f, 0}, kRust)
            .gradient(darker(kRust), kClay, Vec3::unitPX);
    const Mesh ribbon = limb({0.2f, 0, 0}, {0.55f, 0, 0}, 0.4f, 0.4f, kTeal);
    // It leaves the back of a head that faces +z.
    const Matrix onHead = Matrix::rotationY(_sMath::kHalfPi).withTranslation({0, 1.3f, -1.2f});
    const Line line{"j_vhair_mass_02", 5, step, hair + ribbon};
    // The inverse cancels the hair's mounting, so that `onHead` can place the ponytail in the
    // head's own axes.
    out.add(Bank::Common, "object/si_vhair.zfo",
            rigged(Rig("si_vhair"), line, hairMounting().inverse() * onHead).bytes());
}

HVZ_RECIPE(earring) {
    const Mesh hoop = torus(0.25f, 0.05f, kGold, 10).turned({90, 0, 0}).moved({0, -0.25f, 0});
    const Mesh drop = ellipsoid({0.13f, 0.22f, 0.13f}, kTeal, 6).moved({0, -0.7f, 0});
    out.add(Bank::Common, "object/si_dunmopiace.zfo",
            modelFile("si_dunmopiace", hoop + drop, {.gloss = 0.8f}));
}

HVZ_RECIPE(spiderFur) {
    const Mesh lock =
        strand({1.5f, 0, 0}, {0.9f, 1.2f, 1, 0.7f, 0}, kCobalt).gradient(kNavy, kSky, Vec3::unitPX);
    const Mesh tuft =
        lock + lock.turned({0, 14, 9}).scaled(0.8f) + lock.turned({0, -14, 9}).scaled(0.8f);
    Rig rig("tt_cobalt_spider_fur");
    // An extra root at the same spot as the line's first joint. It carries no skin, as `rigged`
    // binds the tuft to the line's own four joints.
    rig.bone("j_fur7_L", "", Vec3::zero);
    out.add(Bank::Stage1, "object/tt_cobalt_spider_fur.zfo",
            rigged(rig, {"j_fur5_L", 4, {2, 0, 0}, tuft}, Matrix::unit, "j_fur7_L").bytes());
}

HVZ_RECIPE(antennae) {
    const Mesh whip = strand({0, 0, -4}, {0.7f, 0.55f, 0.45f, 0.35f, 0.25f, 0.15f, 0}, kLime)
                          .gradient(kLemon, kLeaf, Vec3::unitPZ);
    out.add(Bank::Stage3, "object/su_mantis_antenna.zfo",
            rigged(Rig("su_mantis_antenna"), {"j_mantis_antenna_mass_03", 7, {0, 0, -4}, whip})
                .bytes());

    // The shaft ends at 25, still 0.4 thick; the knob, centred at 26 and reaching back to 23.6,
    // covers that end.
    const Mesh club = strand({5, 0, 0}, {0.8f, 0.6f, 0.5f, 0.45f, 0.4f, 0.4f}, kPlum) +
                      ellipsoid({2.4f, 1.3f, 1.3f}, kGold, 8).moved({26, 0, 0});
    out.add(
        Bank::Stage6, "object/su_butterfly_antenna.zfo",
        rigged(Rig("su_butterfly_antenna"), {"j_buantenna_mass_03", 6, {5, 0, 0}, club}).bytes());
}

HVZ_RECIPE(gunStrap) {
    const Vec3 step(0.9f, 0, 0);
    const Mesh band = strand(step, std::vector(7, 0.16f), kOlive, 0.3f);
    // Six steps separate the first of seven joints from the last, so a buckle sits at either end
    // of the band.
    const Mesh buckles = box({0.25f, 0.2f, 0.4f}, kSteel).repeated(2, step * 6);
    out.add(Bank::Common, "object/ny_strap.zfo",
            rigged(Rig("ny_strap"), {"j_strap5", 7, step, band + buckles}).bytes());
}

HVZ_RECIPE(hangingFood) {
    const Vec3 step(0, -2.6f, 0);
    const Mesh pair = garlicBulb().turned({0, 0, 25}).moved({0.8f, -2.2f, 0}) +
                      garlicBulb().turned({0, 0, -25}).moved({-0.8f, -3.3f, 0.3f});
    // The cord ends at -10.4, and the lowest bulb, at -3.3 - 3 * 2.6 = -11.1, hangs just below it.
    const Line garlic{"j_garlic5", 5, step,
                      strand(step, std::vector(5, 0.2f), kStraw) + pair.repeated(4, step)};

    const std::pair<const char*, Line> strings[] = {{"oso_ny_garlic", garlic},
                                                    {"ny_gerlic", garlic},
                                                    {"oso_ny_sausage01", sausages(kRust)},
                                                    {"oso_ny_sausage02", sausages(kCrimson)}};
    for (const auto& [name, line] : strings)
        out.add(Bank::Common, std::string("object/") + name + ".zfo",
                rigged(Rig(name), line).bytes());
}
