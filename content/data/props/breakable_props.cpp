// The breakable props of the stages, each with the crash effect that it breaks into, and the coins.
// A model stands on y = 0 and is lowered by its `sink`: its origin lies that far below the body's
// centre less the body's radius, as the factory places it.

#include "content/data/props/prop_models.h"
#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"
#include "content/kit/modelling.h"

#include <functional>
#include <map>

using namespace kit;
using content::Bank;

namespace {

// The body is centred on the origin and reaches 0.9 of the size up and down, so callers that set
// it on something must lift it. The stalk starts at 0.8, inside the skin, which leaves no gap. Its
// thickness and its lean of 0.1 are fixed and do not grow with the size.
Mesh fruit(Color skin, Color green, float size) {
    const Mesh body = ellipsoid({size, size * 0.9f, size}, skin, 10).shaded();
    const Mesh stalk = limb({0, size * 0.8f, 0}, {0.1f, size * 1.2f, 0}, 0.08f, 0.05f, kBark);
    const Mesh blade = leaf(size * 0.8f, size * 0.4f, green).moved({0.1f, size * 1.1f, 0});
    return body + stalk + blade;
}

// Stands on y = 0 and is 2.1 high. The label is a sleeve of radius 0.42 round glass of radius 0.4,
// from 0.5 to 1 up, where the wall is straight; on the shoulder above 1.2 it would stand away from
// the glass.
Mesh bottle(Color glass, Color label) {
    return lathe({{0, 0},
                  {0.35f, 0},
                  {0.4f, 0.1f},
                  {0.4f, 1.2f},
                  {0.15f, 1.6f},
                  {0.12f, 2.1f},
                  {0, 2.1f}},
                 glass, 8)
               .shaded() +
           cylinder(0.42f, 0.5f, label, 8).moved({0, 0.5f, 0});
}

/// Stands on y = 0, as the heights of its rim and its bottles take it: the rim lies round the top
/// of its frame, and the bottles stand in it.
Mesh crate(Color glass) {
    constexpr float kHeight = 2.2f;
    // The box is built about its centre and so is lifted by half its height. The rim is 0.2 wider
    // and deeper than the frame, standing out by 0.1 on each side.
    const Mesh frame =
        bevelledBox({4, kHeight, 3}, 0.2f, kWood).mottled().moved({0, kHeight / 2, 0}) +
        box({4.2f, 0.3f, 3.2f}, darker(kWood)).moved({0, 2, 0});
    Mesh bottles;
    // One row of three at x = -1.3, 0 and 1.3. The bottles are scaled before they are moved, so
    // that the spacing stays as written. From 1.2 they reach 1.2 + 0.9 * 2.1 = 3.09, which leaves
    // their necks above the crate's top at 2.2.
    for (int i = 0; i < 3; ++i)
        bottles += bottle(glass, kSnow).scaled(0.9f).moved({-1.3f + 1.3f * float(i), 1.2f, 0});
    // The row is copied one step forward and one back, which makes nine bottles. The outer ones
    // reach about 1.4 from the middle, inside the crate's half depth of 1.5.
    return frame + bottles + bottles.moved({0, 0, 1}) + bottles.moved({0, 0, -1});
}

// Stands upright with its faces along z and its middle near the origin, with a radius of 1 before
// the rim. Callers scale and tip it as they need; the rim and the mark take their shades from the
// one metal given.
Mesh coin(Color metal) {
    const Mesh face = cylinder(1, 0.25f, metal, 12).turned({90, 0, 0}).moved({0, 0, 0.12f});
    const Mesh rim = torus(1, 0.15f, lighter(metal), 12).turned({90, 0, 0});
    const Mesh mark = box({0.3f, 1, 0.32f}, darker(metal));
    return face.shaded() + rim + mark;
}

// All widths are shares of the radius and all levels shares of the height: the belly is widest at
// 0.45, the neck narrowest at 0.9, and the lip flares out again at the top. The profile ends at
// radius 0 on the full height, so the mouth is closed by a flat lid.
Mesh pot(float radius, float height, Color clay, Color band) {
    const float r = radius;
    const Mesh body = lathe({{0, 0},
                             {r * 0.6f, 0},
                             {r, height * 0.45f},
                             {r * 0.75f, height * 0.85f},
                             {r * 0.45f, height * 0.9f},
                             {r * 0.55f, height},
                             {0, height}},
                            clay, 12)
                          .shaded();
    // The band lies at the belly's level. With a ring of 0.98 and a thickness of 0.06 it sinks
    // into the wall and stands out to 1.04 of the radius: 4.16 for a pot of radius 4. It has the
    // same 12 sides as the body, and both counts should change together.
    return body + torus(r * 0.98f, r * 0.06f, band, 12).moved({0, height * 0.45f, 0});
}

// The jar is 1.6 times as high as its radius, and the coins lie just over its closed mouth: for a
// radius of 6 the lid is at 9.6 and the coins, scaled to 0.72, are centred at 9.72 and 9.9.
Mesh coinJar(float radius, Color clay) {
    const Mesh jar = pot(radius, radius * 1.6f, clay, kGold);
    const Mesh coins = coin(kGold).scaled(radius * 0.12f).turned({-60, 0, 0});
    return jar + coins.moved({0, radius * 1.62f, 0}) +
           coins.moved({radius * 0.2f, radius * 1.65f, radius * 0.1f});
}

/// Stands on y = 0, as the heights of its bands take it: both lie across its sides.
Mesh woodenBox(float size) {
    // The box is lower than it is wide. At a size of 12 it is 9.6 high, and its bands are centred
    // at 1.8 and 7.2, each 12.24 wide, so that they stand 0.12 proud of the planks.
    const float height = size * 0.8f;
    const Mesh planks =
        bevelledBox({size, height, size}, size * 0.05f, kWood).mottled().moved({0, height / 2, 0});
    const Mesh band = box({size * 1.02f, size * 0.1f, size * 1.02f}, kIron);
    return planks + band.moved({0, size * 0.15f, 0}) + band.moved({0, size * 0.6f, 0});
}

// Stands on y = 0. The lid's disc is raised by 0.01 because two surfaces in one plane would
// flicker against each other. The rings divide the can in thirds: at 2.97 and 5.94 for a height of
// 9.
Mesh drum(float radius, float height, Color paint, Color band) {
    const Mesh can = cylinder(radius, height, paint, 12).shaded();
    const Mesh rings = torus(radius, radius * 0.05f, band, 12);
    return can + rings.moved({0, height * 0.33f, 0}) + rings.moved({0, height * 0.66f, 0}) +
           disc(radius * 0.9f, band, 12).moved({0, height + 0.01f, 0});
}

// The height given is that of the straight wall; the dome and the cap come on top of it. For a
// radius of 2 and a height of 3 the dome peaks at 4, and the cap runs from 3.8 to 4.6, starting
// inside the dome so that no gap shows under it.
Mesh tank(float radius, float height, Color paint) {
    return cylinder(radius, height, paint, 10).shaded() +
           ellipsoid({radius, radius * 0.5f, radius}, paint, 10).moved({0, height, 0}) +
           cylinder(radius * 0.2f, radius * 0.4f, kSteel, 6).moved({0, height + radius * 0.4f, 0});
}

// The size is the seat's width, and the other measures follow from it: the seat lies at half of it
// and the back ends at 1.15 of it. A chair of size 6 has its seat at 3 and its top at 6.9. The
// back is on the -z side.
Mesh chair(Color frame, Color seat, float size) {
    const float h = size;
    Mesh legs;
    for (const float x : {-0.4f, 0.4f})
        for (const float z : {-0.4f, 0.4f})
            legs += limb({x * h, 0, z * h}, {x * h, h * 0.5f, z * h}, h * 0.05f, h * 0.05f, frame);
    const Mesh top = box({h, h * 0.08f, h}, seat).moved({0, h * 0.5f, 0});
    const Mesh back = box({h, h * 0.6f, h * 0.08f}, seat).moved({0, h * 0.85f, -h * 0.45f});
    return legs + top + back;
}

// The seat rests on the column's top, at 0.6 of the size, and the foot is a flat plate round the
// column's base. At a size of 5 the seat lies from 3 to 3.5.
Mesh stool(Color color, float size) {
    return cylinder(size * 0.5f, size * 0.1f, color, 8).moved({0, size * 0.6f, 0}) +
           cylinder(size * 0.12f, size * 0.6f, darker(color), 8) +
           cylinder(size * 0.4f, size * 0.05f, darker(color), 8);
}

// The candle starts where the stand's dish ends, at 1.05 of the size, and is 0.3 long. The flame
// is centred at 1.45 and reaches down to 1.3, so that it overlaps the candle's top at 1.35 instead
// of floating over it.
Mesh candleStand(float size) {
    return lathe({{0, 0},
                  {size * 0.4f, 0},
                  {size * 0.1f, size * 0.2f},
                  {size * 0.08f, size},
                  {size * 0.3f, size * 1.05f},
                  {0, size * 1.05f}},
                 kGold, 8) +
           cylinder(size * 0.08f, size * 0.3f, kIvory, 6).moved({0, size * 1.05f, 0}) +
           ellipsoid({0.1f * size, 0.15f * size, 0.1f * size}, kOrange, 6)
               .moved({0, size * 1.45f, 0});
}

/// A shaft on a plinth under a cap, each on the one below it, from y = 0 up.
Mesh pillar(float radius, float height, Color stone) {
    // The height given is the shaft's alone, and a slab is added below and above. With a radius of
    // 3 and a height of 14 the slabs are 1.2 thick and the whole pillar stands 16.4 high.
    const float slab = radius * 0.4f;
    const Mesh block = box({radius * 2.4f, slab, radius * 2.4f}, darker(stone));
    // The block is centred on its own origin and so is lifted by half a slab more than the level
    // it rests on.
    return block.moved({0, slab / 2, 0}) +
           cylinder(radius, height, stone, 10).faceted().moved({0, slab, 0}) +
           block.moved({0, slab + height + slab / 2, 0});
}

/// Steps, each narrower than the one below it and resting on it, from y = 0 up.
Mesh pedestal(float radius, Color stone, int steps) {
    // The height comes from the radius and the count: three steps at a radius of 5 are 2.5 each
    // and 7.5 in all.
    const float step = radius * 0.5f;
    Mesh mesh;
    for (int i = 0; i < steps; ++i) {
        // A step loses 0.15 of the full width against the one below: 10, 8.5 and 7 at a radius of
        // 5. The width stays above zero for up to seven steps; an eighth would turn it negative.
        const float width = radius * 2 * (1 - 0.15f * float(i));
        mesh += box({width, step, width}, i % 2 ? stone : darker(stone))
                    .moved({0, step * (float(i) + 0.5f), 0});
    }
    return mesh;
}

// The parts are laid out round the middle of the body with the head towards +z, and the finished
// beast is lifted once at the end.
Mesh lizard(float size) {
    const Mesh body = ellipsoid({size * 0.5f, size * 0.35f, size}, kMoss, 10).shaded();
    const Mesh head = ellipsoid({size * 0.35f, size * 0.3f, size * 0.45f}, kOlive, 8)
                          .moved({0, size * 0.15f, size * 1.1f});
    const Mesh tail = horn(
        {{0, 0, -size}, {0, -0.1f * size, -1.6f * size}, {0.3f * size, -0.2f * size, -2.2f * size}},
        size * 0.25f, 0.02f, kMoss);
    Mesh spikes;
    // The spikes run along the back from head to tail at 0.6, 0.3, 0, -0.3 and -0.6 of the size.
    for (int i = 0; i < 5; ++i)
        spikes += cone(size * 0.1f, size * 0.35f, kGold, 5)
                      .moved({0, size * 0.3f, size * (0.6f - 0.3f * float(i))});
    // The lift is the body's half height, which brings the belly to y = 0. The tail's tip, the
    // lowest point of its curve at -0.2 of the size, then still hangs 0.15 above the ground.
    return (body + head + tail + spikes).moved({0, size * 0.35f, 0});
}

// One row of the table that the models, the lookup by name and the broken pieces are all made
// from.
struct PropModel {
    // Serves as the file's name and as the key of the lookup, which returns the first match, so it
    // must be unique.
    const char* name;
    // Builds the shape when called, so that searching the table by name does not model the rows it
    // passes over.
    std::function<Mesh()> mesh;
    float sink; ///< How far the model lies below the ground line.
    Color crash;
};

// The table is made anew at each call, so a pointer or reference to a row must not outlive the
// loop that walks it. The names in crashPieces refer to these rows and must be changed along with
// them.
std::vector<PropModel> propModels() {
    return {
        {"oso_ny_fruit_a", [] { return fruit(kScarlet, kLeaf, 1); }, 1, kScarlet},
        {"oso_ny_fruit_b", [] { return fruit(kLemon, kLeaf, 1); }, 1, kLemon},
        {"oso_ny_fruit_c", [] { return fruit(kOrange, kForestGreen, 1); }, 1, kOrange},
        {"oso_ny_fruit_d", [] { return fruit(kLime, kForestGreen, 1); }, 1, kLime},
        {"oso_ny_fruit_e", [] { return fruit(kPlum, kLeaf, 1); }, 1, kPlum},
        {"oso_ny_fruit_e_group",
         [] {
             // Two below and one on top. The lower ones are 1.6 apart with a radius of 0.9, so
             // they press into each other slightly.
             return fruit(kPlum, kLeaf, 0.9f).moved({-0.8f, 0, 0}) +
                    fruit(kPlum, kLeaf, 0.9f).moved({0.8f, 0, 0}) +
                    fruit(kPlum, kLeaf, 0.9f).moved({0, 1.1f, 0});
         },
         2, kPlum},
        {"oso_ny_fruit_f", [] { return fruit(kPink, kLeaf, 1.5f); }, 1.5f, kPink},
        {"oso_ny_bottle_a", [] { return bottle(kForestGreen, kSnow); }, 0.5f, kForestGreen},
        {"oso_ny_bottle_b", [] { return bottle(kBark, kGold); }, 0.5f, kBark},
        {"oso_ny_bottle_c", [] { return bottle(kSky, kScarlet); }, 0.5f, kSky},
        {"oso_ny_bottlecase_a", [] { return crate(kForestGreen); }, 0, kWood},
        {"oso_ny_bottlecase_b", [] { return crate(kBark); }, 0, kWood},
        {"oso_ny_bottlecase_c", [] { return crate(kSky); }, 0, kWood},
        {"oso_ny_coinjar01", [] { return coinJar(6, kClay); }, 8, kClay},
        {"oso_ny_coinjar02", [] { return coinJar(6, kRust); }, 8, kRust},
        {"oso_ny_coinjar03", [] { return coinJar(6, kSandstone); }, 8, kSandstone},
        {"oso_ny_woodenbox", [] { return woodenBox(12); }, 8, kWood},
        {"oso_ny_coinjar01_spot", [] { return coinJar(6, kClay); }, 8, kClay},
        {"oso_ny_coinjar02_spot", [] { return coinJar(6, kRust); }, 8, kRust},
        {"oso_ny_coinjar03_spot", [] { return coinJar(6, kSandstone); }, 8, kSandstone},
        {"oso_ny_woodenbox_spot", [] { return woodenBox(12); }, 8, kWood},
        {"oso_ny_pipechair", [] { return chair(kSteel, kScarlet, 6); }, 0, kSteel},
        {"oso_ny_nowa",
         [] {
             // The ring is turned upright. Its outer radius is 1.6 + 0.4 = 2, and lifting it by 2
             // makes it just touch the ground.
             return torus(1.6f, 0.4f, kStraw, 12).turned({90, 0, 0}).moved({0, 2, 0});
         },
         0, kStraw},
        {"oso_ny_fruitstand",
         [] {
             // The stand borrows the legs of a chair: the filter keeps what has its centre below y
             // = 2, which drops the backrest, starting at 2.2, and the top of the seat. The board
             // lies at the seat's level in its place.
             return box({4, 0.3f, 3}, kWood).moved({0, 2, 0}) +
                    chair(kWood, kWood, 4).where([](const Vec3& c) { return c.y < 2; }) +
                    fruit(kScarlet, kLeaf, 0.6f).moved({-1, 2.8f, 0}) +
                    fruit(kLemon, kLeaf, 0.6f).moved({0.6f, 2.8f, 0.4f});
         },
         0, kWood},
        {"oso_ny_tank_oil", [] { return tank(2, 3, kCrimson); }, 0, kCrimson},
        {"oso_ny_tank_water", [] { return tank(2, 3, kCobalt); }, 0, kCobalt},
        {"oso_ny_tank_water_b", [] { return tank(2, 3, kTeal); }, 0, kTeal},
        {"oso_ny_coconut",
         [] {
             return ellipsoid({2, 2.2f, 2}, kBark, 10).mottled().moved({0, 2, 0});
         },
         0, kBark},
        {"oso_ny_bamboocase",
         [] {
             // Five canes of radius 0.5, set 1 apart, touch side by side and are 5 wide together;
             // the two straps are 5.2 wide and 1.4 deep and so wrap round them.
             Mesh canes;
             for (int i = 0; i < 5; ++i)
                 canes += cylinder(0.5f, 5, kStraw, 6).moved({-2 + float(i), 0, 0});
             return canes + box({5.2f, 0.4f, 1.4f}, kBark).moved({0, 1, 0}) +
                    box({5.2f, 0.4f, 1.4f}, kBark).moved({0, 4, 0});
         },
         0, kStraw},
        {"oso_ny_rock",
         [] {
             return rock({3, 2.4f, 3}, kStone, 7).moved({0, 2.2f, 0});
         },
         0, kStone},
        {"oso_ny_woodchair", [] { return chair(kWood, kWood, 4); }, 0, kWood},
        {"oso_ny_bamboostool", [] { return stool(kStraw, 5); }, 0, kStraw},
        {"oso_ny_candlestand", [] { return candleStand(5); }, 0, kGold},
        {"oso_ny_chemicaltank", [] { return tank(2, 3, kLime); }, 0, kLime},
        {"oso_ny_jar01", [] { return pot(4, 9, kClay, kTeal); }, 0, kClay},
        {"oso_ny_jar02", [] { return pot(4, 8, kRust, kGold); }, 0, kRust},
        {"oso_ny_jar03", [] { return pot(4, 10, kSandstone, kCrimson); }, 0, kSandstone},
        {"oso_ny_jar01_spot", [] { return pot(4, 9, kClay, kTeal); }, 0, kClay},
        {"oso_ny_jar02_spot", [] { return pot(4, 8, kRust, kGold); }, 0, kRust},
        {"oso_ny_jar03_spot", [] { return pot(4, 10, kSandstone, kCrimson); }, 0, kSandstone},
        {"oso_ty_st5_hashira", [] { return pillar(3, 14, kSandstone); }, 5, kSandstone},
        {"oso_ny_Pedestal", [] { return pedestal(5, kStone, 3); }, 5, kStone},
        {"oso_ny_pedestal_before_p01", [] { return pedestal(5, kSandstone, 1); }, 5, kSandstone},
        {"oso_ny_pedestal_before_p02", [] { return pedestal(5, kSandstone, 2); }, 5, kSandstone},
        {"oso_ny_pedestal_before_p03", [] { return pedestal(5, kSandstone, 3); }, 5, kSandstone},
        {"oso_ny_pedestal_before_p04", [] { return pedestal(5, kSandstone, 4); }, 5, kSandstone},
        {"oso_ny_gldrumcan_mush",
         [] {
             // The mushroom grows from the lid off its middle: its centre is 1.4 out and its cap 2
             // wide, so it stays within the lid's radius of 3.6.
             return drum(4, 9, kOlive, kIron) +
                    lathe({{0, 0}, {2, 0.5f}, {1.5f, 1.2f}, {0, 1.4f}}, kCrimson, 10)
                        .moved({1, 9, 1});
         },
         0, kOlive},
        {"oso_ny_drumcan", [] { return drum(4, 9, kCobalt, kIron); }, 0, kCobalt},
        {"oso_ny_gldrumcan", [] { return drum(4, 9, kOlive, kIron); }, 0, kOlive},
        {"oso_ny_gldrumcan_leaking",
         [] {
             // The puddle is lifted by 0.02 to keep it off the plane of the ground. Its centre is
             // about 4.5 from the drum's axis, so part of it lies under the drum.
             return drum(4, 9, kOlive, kIron) + disc(3, kInk, 10).moved({2, 0.02f, 4});
         },
         0, kOlive},
        {"oso_ny_wood",
         [] {
             // The cut face is raised by 0.01 over the log's end to avoid flicker, and its smaller
             // radius leaves a rim of bark 0.2 wide.
             return cylinder(3.5f, 9, kBark, 10).mottled() +
                    disc(3.3f, kStraw, 10).moved({0, 9.01f, 0});
         },
         0, kBark},
        {"oso_ny_drumcan_spot", [] { return drum(4, 9, kScarlet, kIron); }, 0, kScarlet},
        {"oso_ny_bosstank_set", [] { return drum(4, 9, kIron, kLemon); }, 0, kIron},
        {"oso_ny_firedrum", [] { return drum(4, 8, kCharcoal, kRust); }, 0, kCharcoal},
        {"oso_ny_18lcan",
         [] {
             // From the ground to its top, with its cap on the top.
             return box({5, 7, 5}, kSteel).shaded().moved({0, 3.5f, 0}) +
                    box({1.5f, 1, 1.5f}, kIron).moved({1.2f, 7, 0});
         },
         0, kSteel},
        {"oso_ny_firewood",
         [] {
             Mesh logs;
             // The logs share their foot at the origin. Each leans 25 degrees and is turned 72 on
             // from the last, which fills the circle with five, so a change of the count needs a
             // change of the angle.
             for (int i = 0; i < 5; ++i)
                 logs +=
                     limb({0, 0, 0}, {0, 6, 0}, 0.7f, 0.6f, kBark).turned({25, float(i) * 72, 0});
             return logs;
         },
         0, kBark},
    };
}

/// A spiked lizard: the factory asks for it with the folder's slash, "/ti_muloch.zfo".
Mesh muloch() {
    // It has no row in the table of props, so the lookup and the recipe each name it on their own;
    // taking the size from here keeps the two alike.
    return lizard(8);
}

/// The pieces that a prop breaks into: its model cut into bands from the bottom up, each about its
/// own middle. The game gives them their shadows by these names.
struct Pieces {
    // Must be a name that the lookup knows, because throwPieces uses its result without a test.
    const char* prop;
    // One piece is thrown for each name. One or two names cut the prop in as many bands; three or
    // more cut it in three.
    std::vector<const char*> names;
};

/// The crash effects that throw pieces of their prop, by the effect's name.
const std::map<std::string, Pieces>& crashPieces() {
    // Built once, at the first call, and kept, so that references into it stay valid. The keys are
    // the names passed to addCrash, without the "effect/" folder. A key that matches no crash is
    // never looked up, and its pieces are then not made.
    static const std::map<std::string, Pieces> pieces = {
        {"ny_crash_drumcan",
         {"oso_ny_drumcan", {"ny_drumcan_p01", "ny_drumcan_p02", "ny_drumcan_p03"}}},
        {"ny_crash_gldrumcan",
         {"oso_ny_gldrumcan", {"ny_gldrumcan_p1", "ny_gldrumcan_p2", "ny_gldrumcan_p3"}}},
        {"ny_crash_jar01", {"oso_ny_jar01", {"ny_jar01p1", "ny_jar01p2"}}},
        {"ny_crash_jar02", {"oso_ny_jar02", {"ny_jar02p1", "ny_jar02p2"}}},
        {"ny_crash_jar03", {"oso_ny_jar03", {"ny_jar03p1", "ny_jar03p2", "ny_jar03p3"}}},
        {"ny_crash_tank_oil",
         {"oso_ny_tank_oil", {"ny_tank_oil_p1", "ny_tank_oil_p2", "ny_tank_oil_p3"}}},
        {"ny_crash_tank_water",
         {"oso_ny_tank_water", {"ny_tank_water_p1", "ny_tank_water_p2", "ny_tank_water_p3"}}},
        {"ny_crash_rock", {"oso_ny_rock", {"ny_rock_p01"}}},
        {"ny_crash_candlestand",
         {"oso_ny_candlestand", {"ny_candlestand_p1", "ny_candlestand_p2"}}},
        {"ny_crash_chemicaltank",
         {"oso_ny_chemicaltank",
          {"ny_chemicaltank_p1", "ny_chemicaltank_p2", "ny_chemicaltank_p3"}}},
        {"ny_crash_bottle_b",
         {"oso_ny_bottle_b", {"ny_bottle_p01b", "ny_bottle_p02b", "ny_bottle_p03b"}}},
        {"ny_crash_bottle_c",
         {"oso_ny_bottle_c", {"ny_bottle_p01c", "ny_bottle_p02c", "ny_bottle_p03c"}}},
        {"ny_crash_coinjar01",
         {"oso_ny_coinjar01", {"ny_coinjar01_p01", "ny_coinjar01_p02", "ny_coinjar01_p03"}}},
        {"ny_crash_coinjar02",
         {"oso_ny_coinjar02",
          {"ny_coinjar02_p01", "ny_coinjar02_p02", "ny_coinjar02_p03", "ny_coinjar02_p1",
           "ny_coinjar02_p2"}}},
        {"ny_crash_coinjar03",
         {"oso_ny_coinjar03", {"ny_coinjar03_p01", "ny_coinjar03_p02", "ny_coinjar03_p03"}}},
        {"ny_crash_woodenbox",
         {"oso_ny_woodenbox", {"ny_woodenbox_p01", "ny_woodenbox_p02", "ny_woodenbox_p03"}}},
        {"ny_crash_coinjar01_spot",
         {"oso_ny_coinjar01_spot",
          {"ny_coinjar01_p01_spot", "ny_coinjar01_p02_spot", "ny_coinjar01_p03_spot"}}},
        {"ny_crash_coinjar02_spot",
         {"oso_ny_coinjar02_spot",
          {"ny_coinjar02_p01_spot", "ny_coinjar02_p02_spot", "ny_coinjar02_p03_spot"}}},
        {"ny_crash_coinjar03_spot",
         {"oso_ny_coinjar03_spot",
          {"ny_coinjar03_p01_spot", "ny_coinjar03_p02_spot", "ny_coinjar03_p03_spot"}}},
        {"ny_crash_woodenbox_spot",
         {"oso_ny_woodenbox_spot",
          {"ny_woodenbox_p01_spot", "ny_woodenbox_p02_spot", "ny_woodenbox_p03_spot"}}},
    };
    return pieces;
}

/// Band `index` of `count` of the mesh, from the bottom up, moved so that its middle is the origin.
Mesh band(const Mesh& mesh, int index, int count) {
    // The bounds start beyond any model's size, so that the first vertex replaces both.
    float low = 1e9f;
    float high = -1e9f;
    for (const Vertex& vertex : mesh.vertices) {
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    const float step = (high - low) / float(count);
    const float from = low + step * float(index);
    // The last band reaches 1 beyond the top. The test below leaves out its upper bound, and
    // without the margin a flat lid lying exactly at the top would belong to no band.
    const float to = index + 1 == count ? high + 1 : from + step;
    // Faces are not cut: a whole face goes to the band that holds its centre, so a shard's edges
    // may reach past its band. The shift is in height alone, to the middle of the band and not of
    // the faces found in it, and the prop's own axis stays the shard's axis.
    return mesh.where([&](const Vec3& centre) { return centre.y >= from && centre.y < to; })
        .moved({0, -(from + step / 2), 0});
}

/// The pieces fly up and out from where the prop stood, tumble and fall, and fade at the end.
void throwPieces(fx::EffectFile& file, fx::Layer& burst, const Pieces& pieces) {
    // The model is taken as it stands, without its sink; this makes no difference, since band
    // moves its shards to the origin anyway.
    const Mesh whole = *content::props::meshOf(pieces.prop);
    const int count = int(pieces.names.size());
    for (int i = 0; i < count; ++i) {
        const char* piece = pieces.names[size_t(i)];
        // With two names the prop falls into halves. With five, as for the second coin jar, the
        // bands run 0, 1, 2, 0, 1, so the last two pieces repeat the lower shapes under names of
        // their own.
        const Mesh shard = band(whole, i % 3, std::min(count, 3));
        // Spreads the pieces evenly round the circle: three fly 120 degrees apart. The division
        // must be done in floats, as whole numbers would give 0 for every piece.
        const float turn = float(i) / float(count) * _sMath::PI2;
        // The shard's model is stored in the effect's own file and the layer refers to it there.
        // Higher bands start higher and rise faster. The lowest, at 0.9 with a pull of 0.06, peaks
        // after 15 and is back at its starting height after 30. The fade ends at 36, the length
        // that addCrash gives the layer, and the two must be kept in step.
        burst.model(file.addResource(modelFile(piece, shard, {.gloss = 0.3f})))
            .at({0, 2 + 2 * float(i % 3), 0})
            .drift({std::sin(turn) * 0.5f, 0.9f + 0.2f * float(i % 3), std::cos(turn) * 0.5f},
                   {0, -0.06f, 0})
            .spin(6 + 3 * float(i))
            .fade({{0, 1}, {26, 1}, {36, 0}});
    }
}

// The name has a double use: with the folder it is the file's, and bare it is the key to the
// pieces.
void addCrash(content::Output& out, const std::string& name, Color color) {
    fx::EffectFile file("effect/" + name);
    fx::Layer burst = file.world(0, 36);
    // The colour given tints the debris and the dust; thrown pieces keep the paint of their prop.
    burst.debris(6, color, 10);
    burst.puff(5, lighter(color));
    // A crash without an entry is no error: it shows debris and dust alone, as the fruits do.
    if (const auto pieces = crashPieces().find(name); pieces != crashPieces().end()) {
        throwPieces(file, burst, pieces->second);
    }
    // Comes last, since the pieces' models must be in the file before it is handed over.
    file.addTo(out, Bank::Common);
}

} // namespace

// Gives the shape as it was modelled, before the sink is taken off, so a caller that wants it as
// placed must lower it itself. The mesh is returned by value and does not depend on the table,
// which is gone after the call. The name is matched exactly and without folder or ending; an
// unknown one gives an empty result.
std::optional<Mesh> content::props::meshOf(std::string_view name) {
    if (name == "ti_muloch") {
        return muloch();
    }
    for (const PropModel& prop : propModels()) {
        if (name == prop.name) {
            return prop.mesh();
        }
    }
    return std::nullopt;
}

HVZ_RECIPE(breakableProps) {
    // The sink is taken off here and nowhere in the shapes themselves. The wooden box, 9.6 high
    // with a sink of 8, ends up from -8 to 1.6 about its origin.
    for (const PropModel& prop : propModels())
        out.add(Bank::Common, std::string("object/prop/") + prop.name + ".zfo",
                modelFile(prop.name, prop.mesh().moved({0, -prop.sink, 0}), {.gloss = 0.3f}));
    // Written without a sink, so its belly stays at y = 0.
    out.add(Bank::Common, "object/prop/ti_muloch.zfo", modelFile("ti_muloch", muloch()));
    // The placement table spells the ruin's pillar without the "h" that the prop's own row has.
    for (const PropModel& prop : propModels())
        if (std::string_view(prop.name) == "oso_ty_st5_hashira")
            out.add(Bank::Common, "object/prop/oso_ty_st5_hasira.zfo",
                    modelFile("oso_ty_st5_hasira", prop.mesh().moved({0, -prop.sink, 0}),
                              {.gloss = 0.3f}));
    // The coins are kept apart from the table of props: they have no sink, their origin stays in
    // their middle, and the lookup by name does not find them.
    const std::pair<const char*, Color> coins[] = {
        {"oso_ny_coin_g", kGold}, {"oso_ny_coin_s", kSnow}, {"oso_ny_coin_b", kRust}};
    for (const auto& [name, metal] : coins)
        out.add(Bank::Common, std::string("object/prop/") + name + ".zfo",
                modelFile(name, coin(metal), {.gloss = 0.8f}));
}

// Lists the crash effects to be written with the tint of their debris. The colours are given here
// on their own, so a prop that is repainted needs its entry changed too. To throw pieces, an entry
// must be spelled exactly as its key in crashPieces; a misspelt one still builds, but without
// them.
HVZ_RECIPE(propCrashes) {
    const std::pair<const char*, Color> crashes[] = {
        {"ny_fruit_a_crash", kScarlet},      {"ny_fruit_b_crash", kLemon},
        {"ny_fruit_c_crash", kOrange},       {"ny_fruit_d_crash", kLime},
        {"ny_fruit_e_crash", kPlum},         {"ny_fruit_f_crash", kPink},
        {"ny_crash_bottle_a", kForestGreen}, {"ny_crash_bottle_b", kBark},
        {"ny_crash_bottle_c", kSky},         {"ny_ammobox_crash01", kWood},
        {"ny_bottlecase_crash01", kWood},    {"ny_crash_coinjar01", kClay},
        {"ny_crash_coinjar02", kRust},       {"ny_crash_coinjar03", kSandstone},
        {"ny_crash_woodenbox", kWood},       {"ny_crash_coinjar01_spot", kClay},
        {"ny_crash_coinjar02_spot", kRust},  {"ny_crash_coinjar03_spot", kSandstone},
        {"ny_crash_woodenbox_spot", kWood},  {"ny_pipechair_crash01", kSteel},
        {"ny_crash_fruitstand", kWood},      {"ny_crash_tank_oil", kCrimson},
        {"ny_crash_tank_water", kCobalt},    {"ny_crash_tank_water_b", kTeal},
        {"ny_crash_rock", kStone},           {"ny_crash_candlestand", kGold},
        {"ny_crash_chemicaltank", kLime},    {"ny_crash_jar01", kClay},
        {"ny_crash_jar02", kRust},           {"ny_crash_jar03", kSandstone},
        {"ny_crash_drumcan", kCobalt},       {"ny_crash_gldrumcan", kOlive},
        {"mn_hit_mushspider02", kCrimson},
    };
    for (const auto& [name, color] : crashes)
        addCrash(out, name, color);

    // Made apart from the loop because it is a blast with neither debris nor pieces; its burst is
    // given the same length of 30 as its layer.
    fx::EffectFile blast("effect/ny_explode_L");
    blast.world(0, 30).burst(30);
    blast.addTo(out, Bank::Common);
}
