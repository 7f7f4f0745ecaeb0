// The cast of the cut scenes: people, creatures, vehicles and things, each made from one of a few
// patterns and named as the scene files expect. The loose joints ("j_tm_...") of the two players,
// their bags and the pendants are what the game makes swing while a scene plays.

#include "content/data/characters/scene_cast.h"

#include "content/data/props/prop_models.h"
#include "content/kit/figure/creature.h"
#include "content/kit/figure/human.h"
#include "content/kit/modelling.h"
#include "game/score/cut_scene/scene_models.h"

#include <algorithm>
#include <string_view>

using namespace kit;

namespace content::cast {
namespace {

// The search is case-sensitive and takes a match anywhere in the name, so a short word also hits
// inside longer ones. Most of the choices below rest on it, which makes the order of their tests
// matter.
bool has(std::string_view file, std::string_view word) {
    return file.find(word) != std::string_view::npos;
}

std::string stemOf(std::string_view file) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is taken.
    // The last four characters are cut off without a check that they are ".zfo".
    const size_t slash = file.rfind('/') + 1;
    return std::string(file.substr(slash, file.size() - slash - std::string_view(".zfo").size()));
}

/// A colour of the palette that a name picks, the same every time.
Color pick(std::string_view name, std::initializer_list<Color> colors) {
    // An FNV-1a hash in unsigned arithmetic, which wraps by definition. std::hash may differ
    // between libraries and would not keep the colours the same everywhere.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps the result the same whether plain char is signed or not.
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    // The list must not be empty, as the remainder would then divide by zero. Adding or reordering
    // colours changes what existing names get.
    return colors.begin()[hash % colors.size()];
}

// People.

Outfit outfitOf(std::string_view stem) {
    // The story's people as the stages have them, and those worn by the journey.
    const bool worn = stem.ends_with("_d_cast");
    // Cuts "_d_cast" (7 characters) or "_cast" (5), so "grem_d_cast" and "grem_cast" both ask for
    // "grem". The stem must carry the ending that figureOf appends; a shorter one would wrap the
    // length.
    std::string_view person = stem.substr(0, stem.size() - (worn ? 7 : 5));
    if (const std::optional<Outfit> known = storyOutfit(person)) {
        Outfit outfit = *known;
        // Only shirt and trousers darken; the rest of the outfit stays as the story has it. People
        // whom storyOutfit does not know never get here, so "_d" darkens nothing on them.
        if (worn) {
            outfit.shirt = darker(outfit.shirt, 0.3f);
            outfit.trousers = darker(outfit.trousers, 0.3f);
        }
        return outfit;
    }
    // The whole stem is hashed, ending included, so the "_d" model of an unknown person may wear
    // another colour than the plain one.
    const Color shirt = pick(stem, {kSand, kMoss, kCobalt, kRust, kTeal, kOlive, kClay});
    if (has(stem, "local")) { // the villagers
        return {.skin = kTan,
                .hairColor = kInk,
                .shirt = shirt,
                .trousers = kStraw,
                .shorts = true,
                .mirroring = Mirroring::LeftRight};
    }
    // The rest of the crew.
    return {.hat = has(stem, "03") || has(stem, "05") ? Hat::Helmet : Hat::Cap,
            .hatColor = kOlive,
            .shirt = shirt,
            .vest = kOlive,
            .beard = has(stem, "04"),
            .mirroring = Mirroring::LeftRight};
}

/// A loose joint with a small weight on it, hanging below a bone.
void hang(Rig& rig, const std::string& joint, const std::string& on, const Vec3& at,
          const Mesh& mesh) {
    // The same point places the joint and moves the mesh. Callers therefore model the weight about
    // the origin, and that origin becomes the pivot it swings on.
    rig.bone(joint, on, at).attach(joint, mesh.moved(at));
}

class Person : public Figure {
public:
    // The loose joints go on before rig() or clip() can be called, so the model and its clips are
    // made from one and the same set of bones.
    explicit Person(const std::string& stem) : human_(stem, outfitOf(stem)) {
        addLooseJoints(human_.rig);
    }

    const Rig& rig() const override { return human_.rig; }

    // Every mood has a clip here. The switch has no default, so a compiler that warns of unhandled
    // enumerators will point to a newly added mood; until it is handled, it falls through to none.
    std::optional<ClipBuilder> clip(const std::string& name, int frames, Mood mood) const override {
        switch (mood) {
        case Mood::Still:
            return cycle(human_.rig, name, frames, human_.idle());
        case Mood::Talk:
            return cycle(human_.rig, name, frames, human_.talk());
        case Mood::Wave:
            return cycle(human_.rig, name, frames, human_.wave(false));
        case Mood::Point:
            // Pointing is no motion of its own: it is the idle motion given another stance.
            return cycle(human_.rig, name, frames, human_.idle(human_.pointing()));
        case Mood::Walk:
            return cycle(human_.rig, name, frames, human_.walk(0));
        }
        return std::nullopt;
    }

private:
    Human human_;
};

// Creatures.

/// A slender body under two broad pairs of wings, which are what one sees of it.
Anatomy butterflyOf(Color body, Color wings) {
    // Starts from the wasp and overrides what differs. Parts are found by bone name, so these
    // names must be ones the wasp pattern has.
    Anatomy butterfly = Anatomy::wasp(body, darker(body, 0.3f));
    butterfly.segment("j_chest").radii = {1.7f, 1.7f, 2.5f};
    Anatomy::Segment& belly = butterfly.segment("j_belly2");
    belly.radii = {1.3f, 1.3f, 5.2f};
    belly.pitch = -4;
    belly.taper = 0.5f;
    belly.markingColor = wings;
    const Color inner = lighter(wings, 0.35f);
    // The assignment replaces whatever wings the wasp came with. Both pairs sit on the chest and
    // share their colours, with the inner one lightened from the outer.
    butterfly.wings = {{"j_wing1", "j_chest", {0.8f, 7.9f, 1.6f}, 14, 10, 6, inner, wings, kInk},
                       {"j_wing2", "j_chest", {0.8f, 7.7f, 0}, 10, 8, 50, inner, wings, kInk}};
    // The wasp's legs are cleared first, so that only the thin ones added next remain.
    butterfly.legs.clear();
    butterfly.addLegs("j_chest", 3, 4.6f, 3.8f, 0.22f, body, darker(body, 0.3f));
    butterfly.eyes = {1, darker(wings, 0.5f), false};
    butterfly.mandibles.length = 0;
    return butterfly;
}

// The first word that matches decides the pattern. A stem with none of them still becomes a
// beetle, so an unexpected enemy file shows up as one and raises no error.
Anatomy anatomyOf(std::string_view stem) {
    if (has(stem, "spider")) {
        // The colours are tested in this order, and a spider with none of the three words is plum
        // and orange. Only the cobalt one is enlarged, to 1.6.
        Anatomy spider = has(stem, "cobalt")     ? Anatomy::spider(kCobalt, kSnow)
                         : has(stem, "camel")    ? Anatomy::spider(kSand, kRust)
                         : has(stem, "mushroom") ? Anatomy::spider(kRust, kIvory)
                                                 : Anatomy::spider(kPlum, kOrange);
        spider.mandibles.stem = "j_jaw3"; // the boss wears its fur on them
        spider.scale = has(stem, "cobalt") ? 1.6f : 1;
        return spider;
    }
    if (has(stem, "mantis")) {
        Anatomy mantis = Anatomy::mantis();
        mantis.antennae = {"j_antena_a1", 6, kLime, kCrimson};
        mantis.scale = 1.8f;
        return mantis;
    }
    if (has(stem, "butterfly")) {
        const Color wings = pick(stem, {kCobalt, kLime, kCrimson, kOrange});
        // The appended "_cast" lets a colour letter at the very end of the file name match too:
        // "x_butterfly_b.zfo" becomes "x_butterfly_b_cast", which holds "_b_". Only names without
        // a letter use the hashed wing colour.
        Anatomy butterfly = has(stem, "_b_")   ? butterflyOf(kNavy, kCobalt)
                            : has(stem, "_g_") ? butterflyOf(kForestGreen, kLime)
                            : has(stem, "_r_") ? butterflyOf(kCrimson, kOrange)
                                               : butterflyOf(kInk, wings);
        // The head's bone is renamed in the segment and in the anatomy's own head field; change
        // the two together.
        butterfly.segment("j_head").bone = "j_buhead"; // its antennae hang there
        butterfly.head = "j_buhead";
        // An exact comparison, because has() would enlarge the other butterflies and take their
        // antennae as well.
        if (stem == "su_butterfly_cast") {
            butterfly.scale = 2.2f;
            butterfly.antennae.length = 0; // the scenes hang the great one's on its head
        }
        return butterfly;
    }
    // Fleas and the snake feeder.
    Anatomy beetle =
        has(stem, "snake") ? Anatomy::beetle(kMoss, kLemon) : Anatomy::beetle(kBark, kClay);
    beetle.scale = has(stem, "flea_5") ? 1.4f : 0.8f;
    return beetle;
}

class Animal : public Figure {
public:
    explicit Animal(const std::string& stem)
        : creature_(stem, anatomyOf(stem)), opensItsWings_(has(stem, "butterfly")) {}

    const Rig& rig() const override { return creature_.rig; }

    std::optional<ClipBuilder> clip(const std::string& name, int frames, Mood mood) const override {
        switch (mood) {
        case Mood::Walk:
            return cycle(creature_.rig, name, frames, creature_.walk(0));
        case Mood::Wave:
            return cycle(creature_.rig, name, frames, creature_.fly());
        // Still, Talk and Point all rest in the idle motion, so an animal has a clip for each
        // mood.
        default:
            return cycle(creature_.rig, name, frames, creature_.idle(restingStance()));
        }
    }

private:
    /// A butterfly at rest rears up and holds its wings open, so that one sees them from the front.
    Stance restingStance() const {
        if (opensItsWings_) {
            return {.lean = {-35, 0, 0}, .head = {15, 0, 0}, .wings = 30};
        }
        return {.head = {-10, 0, 0}, .bite = 0.4f};
    }

    Creature creature_;
    bool opensItsWings_;
};

// Vehicles, plants and things: one body that may sway.

Mesh vehicleOf(std::string_view stem) {
    if (has(stem, "jeep")) {
        // Turning by 90 degrees about z lays the wheel's axle along x. Its radius of 2 is also the
        // height it is moved to below, so the rim just touches the ground at y = 0.
        const Mesh wheel = cylinder(2, 1.4f, kCharcoal, 10).turned({0, 0, 90});
        return bevelledBox({10, 4, 18}, 0.6f, kOlive).moved({0, 4, 0}) +
               box({9, 3, 0.4f}, kSky).turned({-20, 0, 0}).moved({0, 7.4f, 4}) +
               wheel.moved({5.4f, 2, 6}).paired() + wheel.moved({5.4f, 2, -6}).paired();
    }
    if (has(stem, "boat")) {
        return block({8, 3, 20}, kSnow, 0.6f).moved({0, 1.5f, 0}) +
               box({6, 2.4f, 5}, kCobalt).moved({0, 4, -2});
    }
    if (has(stem, "helicopter")) {
        // The blades are part of the one mesh on "j_body", so they cannot spin apart from the
        // hull.
        return ellipsoid({4, 4, 8}, kOlive, 12).moved({0, 6, 0}) +
               beam({0, 6, -6}, {0, 7, -18}, 1, kOlive) +
               box({24, 0.2f, 1}, kCharcoal).moved({0, 10.6f, 0}) +
               box({1, 0.2f, 24}, kCharcoal).moved({0, 10.6f, 0});
    }
    // The elephant.
    const Mesh leg = cylinder(1.6f, 7, kSlate, 8).moved({0, 3.5f, 0});
    return ellipsoid({5, 5, 8}, kSlate, 12).moved({0, 11, 0}) +
           ellipsoid({3, 3.2f, 3}, kSlate, 10).moved({0, 13, 8.5f}) +
           horn({{0, 12, 11}, {0, 7, 13}, {0, 3, 12}}, 0.9f, 0.4f, kSlate) +
           leg.moved({3, 0, 5}).paired() + leg.moved({3, 0, -5}).paired();
}

Mesh plantOf(std::string_view stem) {
    if (has(stem, "flower")) {
        // All measures follow from this size, so stem and bloom stay together: at 8 the stem is 16
        // high and the petals sit at 16, at 4 both are 8. A name ending in "_l" counts as large,
        // thanks to the appended "_cast".
        const float size = has(stem, "_l_") ? 8.0f : 4.0f;
        return cylinder(size * 0.15f, size * 2, kForestGreen, 8) +
               leaf(size * 1.2f, size * 0.8f, kCrimson).ring(6).moved({0, size * 2, 0}) +
               sphere(size * 0.4f, kLemon, 8).moved({0, size * 2, 0});
    }
    if (has(stem, "stalk") || has(stem, "moto")) {
        return cone(3, 26, kForestGreen, 10) + leaf(8, 3, kLeaf).ring(4).moved({0, 8, 0});
    }
    // A tentacle.
    return horn({{0, 0, 0}, {2, 8, 1}, {0, 16, 3}, {-2, 22, 2}}, 1.6f, 0.3f,
                has(stem, "_b_") ? kPlum : kMoss);
}

Mesh thingOf(std::string_view stem) {
    // Used only by the small carried things at the end; the other shapes name their own colours.
    const Color color = pick(stem, {kWood, kStone, kRust, kClay, kSandstone, kSteel});
    // From here on the first matching group wins, so a name holding two of the words takes the
    // earlier shape. Put a new word before any group that could catch its names.
    if (has(stem, "wall") || has(stem, "gate") || has(stem, "boards")) {
        return bevelledBox({24, 14, 2}, 0.4f, kWood).mottled().moved({0, 7, 0}) +
               box({26, 1.2f, 2.4f}, kBark).moved({0, 12, 0}) +
               box({26, 1.2f, 2.4f}, kBark).moved({0, 3, 0});
    }
    if (has(stem, "rock") || has(stem, "wrecks") || has(stem, "wood")) {
        return rock({6, 4, 5}, has(stem, "wood") ? kBark : kStone, 7).moved({0, 2, 0}) +
               rock({3, 2.4f, 3}, kStone, 3).moved({6, 1, 2});
    }
    if (has(stem, "mushroom")) {
        return cylinder(1.4f, 6, kIvory, 10) +
               ellipsoid({5, 2.4f, 5}, has(stem, "low") ? kClay : kScarlet, 12).moved({0, 6, 0});
    }
    // Both spellings are listed because has() tells capitals apart.
    if (has(stem, "pedestal") || has(stem, "Pedestal") || has(stem, "column") ||
        has(stem, "hasira") || has(stem, "muloch") || has(stem, "butuzou")) {
        // The foot fills 0 to 1.5 and the column 1.5 to 13.5. The top slab, centred at 14 and 1.2
        // thick, begins at 13.4 and so overlaps the column by 0.1, leaving no gap.
        return box({6, 1.5f, 6}, kSandstone).moved({0, 0.75f, 0}) +
               cylinder(2, 12, kSandstone, 10).moved({0, 1.5f, 0}).mottled() +
               box({5, 1.2f, 5}, kSandstone).moved({0, 14, 0});
    }
    if (has(stem, "tank") || has(stem, "drumcan")) {
        return cylinder(2.4f, 7, has(stem, "tank") ? kSteel : kRust, 12);
    }
    if (has(stem, "sign") || has(stem, "map")) {
        return cylinder(0.3f, 8, kWood, 6) + box({6, 4, 0.4f}, kStraw).moved({0, 8, 0});
    }
    if (has(stem, "plant") || has(stem, "ratline") || has(stem, "stick") || has(stem, "oar")) {
        return beam({0, 0, 0}, {0, 12, 2}, 0.5f, kWood) + beam({0, 6, 1}, {3, 9, 1}, 0.3f, kWood);
    }
    if (has(stem, "arm_")) {
        // A name ending in "_l" bends towards positive x; any other arm is its mirror image. These
        // are the files under "model/char/" that figureOf keeps from becoming people.
        const float side = stem.ends_with("_l_cast") ? 1.0f : -1.0f;
        return limb({0, 0, 0}, {side * 1.5f, 0, 6}, 0.8f, 0.6f, kSkin, 8) +
               sphere(0.8f, kSkin, 8).moved({side * 1.5f, 0, 6.6f});
    }
    if (has(stem, "bird")) {
        return ellipsoid({0.8f, 0.8f, 1.6f}, kCharcoal, 8).moved({0, 1, 0}) +
               wing(2.4f, 1, kCharcoal, kSlate, kInk).moved({0.4f, 1.2f, 0}).paired();
    }
    if (has(stem, "fall")) {
        return box({14, 10, 1}, kWater).moved({0, 5, 0});
    }
    // Small things that are carried: bags, pendants, glasses, a radio, a slingshot.
    return bevelledBox({2.4f, 2, 1.6f}, 0.3f, color).moved({0, 1, 0}) +
           torus(0.8f, 0.15f, kGold, 8).moved({0, 2.4f, 0});
}

class Thing : public Figure {
public:
    // A given prop takes the place of the shape that the name would pick, and is attached as it
    // is, without the shading that the built shapes get. The stem still decides on the loose
    // joint.
    Thing(const std::string& stem, bool sways, std::optional<Mesh> prop = std::nullopt)
        : rig_(stem), sways_(sways) {
        rig_.bone("j_body", "", Vec3::zero);
        const bool vehicle = has(stem, "jeep") || has(stem, "boat") || has(stem, "helicopter") ||
                             has(stem, "elephant");
        const bool plant = has(stem, "su_plant");
        Mesh mesh = vehicle ? vehicleOf(stem) : plant ? plantOf(stem) : thingOf(stem);
        rig_.attach("j_body", prop ? *prop : mesh.shaded());
        if (has(stem, "bag") || has(stem, "pendant")) {
            // Pendants get the joint under the name "j_tm_bag" too. It sits at 2, the top of the
            // small box that thingOf makes: 2 high and centred at 1.
            hang(rig_, "j_tm_bag", "j_body", {0, 2, 0}, sphere(0.3f, kGold, 6));
        }
    }

    const Rig& rig() const override { return rig_; }

    std::optional<ClipBuilder> clip(const std::string& name, int frames, Mood mood) const override {
        // None tells the caller that there is nothing to play. Of those that sway, every mood but
        // Still gives the same motion.
        if (!sways_ || mood == Mood::Still) {
            return std::nullopt;
        }
        // First and last pose are equal, so the clip repeats without a jump. Halfway the body is
        // tilted by 4 degrees and raised by 0.4.
        return cycle(
            rig_, name, frames,
            keyPoses({{0, Pose()},
                      {0.5f, Pose().turn("j_body", {0, 0, 4}).shift("j_body", {0, 0.4f, 0})},
                      {1, Pose()}}));
    }

private:
    Rig rig_;
    bool sways_;
};

} // namespace

// The first name found in the rig's name wins, and a rig with none of them is left unchanged. The
// rig must already have its head, chest and pelvis bones, since the joints hang on these.
void addLooseJoints(Rig& rig) {
    const std::string& name = rig.name();
    if (has(name, "grem")) {
        // The lock reaches 1.6 either way from its centre, which lies 1.4 below the joint. It thus
        // runs from 0.2 above the joint to 3 below, and its upper end hides the pivot.
        hang(rig, "j_tm_hair01", "j_head", {0, 15.6f, -1.6f},
             ellipsoid({0.6f, 1.6f, 0.6f}, kBark, 6).moved({0, -1.4f, 0}));
        hang(rig, "j_tm_vpendant", "j_chest", {0, 12.2f, 1.4f}, sphere(0.4f, kGold, 6));
    } else if (has(name, "brel")) {
        hang(rig, "j_tm_bag", "j_chest", {1.8f, 9.4f, -1.2f},
             bevelledBox({1.6f, 2, 1.2f}, 0.2f, kRust));
        hang(rig, "j_tm_strap_fl", "j_chest", {1.2f, 12, 1}, box({0.3f, 1.2f, 0.2f}, kBark));
    } else if (has(name, "crew")) {
        // The roll is 1.8 long and lowered by as much, so its top meets the joint at 8.2 and its
        // lower end hangs at 6.4.
        hang(rig, "j_tm_bag", "j_pelvis", {-1.8f, 8.2f, 0.6f},
             cylinder(0.7f, 1.8f, kOlive, 8).moved({0, -1.8f, 0}));
    } else if (has(name, "fesk")) {
        hang(rig, "j_tm_skirt", "j_pelvis", {0, 8.2f, 0},
             cone(2.2f, 2.6f, kScarlet, 10).turned({180, 0, 0}));
    } else if (has(name, "tarsel")) {
        hang(rig, "j_tm_tpendant", "j_chest", {0, 12, 1.5f}, sphere(0.45f, kLemon, 6));
    }
}

// The views point at string literals, so the result stays valid for as long as the program runs.
std::optional<std::string_view> propShownAs(int32_t resource) {
    // The tank and drums of the village, the lizard of the sea and the ruin's pedestals.
    static constexpr std::pair<int32_t, std::string_view> kProps[] = {
        {69, "oso_ny_chemicaltank"},
        {70, "oso_ny_gldrumcan"},
        {71, "oso_ny_gldrumcan_leaking"},
        {72, "ti_muloch"},
        {73, "oso_ny_Pedestal"},
        {74, "oso_ny_pedestal_before_p01"},
        {87, "oso_ny_pedestal_before_p02"},
        {88, "oso_ny_pedestal_before_p03"},
        {89, "oso_ny_pedestal_before_p04"},
    };
    const auto* found =
        std::ranges::find(kProps, resource, &std::pair<int32_t, std::string_view>::first);
    return found == std::end(kProps) ? std::nullopt : std::optional(found->second);
}

std::unique_ptr<Figure> figureOf(int32_t resource) {
    // The number is a plain index into the table and is not checked, so it must lie within it. A
    // negative one would turn into a huge index.
    const std::string file = virtual_resource_tbl[static_cast<size_t>(resource)].file;
    // Databases are known by name, and the stages' own figures bear the plain ones.
    const std::string stem = stemOf(file) + "_cast";
    // The folder decides first and the name second: arms lie among the characters and plants among
    // the enemies, yet both have to go on to Thing, as neither has a body of those patterns.
    if (has(file, "model/char/") && !has(stem, "arm_")) {
        return std::make_unique<Person>(stem);
    }
    if (has(file, "model/enemy/") && !has(stem, "su_plant")) {
        return std::make_unique<Animal>(stem);
    }
    // Reached only by what is neither person nor animal. Every name in kProps must have a mesh
    // among the props, since value() is taken without a test. Props never sway, so their clip()
    // gives none.
    if (const std::optional<std::string_view> prop = propShownAs(resource)) {
        return std::make_unique<Thing>(stem, false, content::props::meshOf(*prop).value());
    }
    // Vehicles are known by their folder here but by their name in Thing, so a vehicle with an
    // unfamiliar name still sways, in whatever shape thingOf finds for it.
    const bool sways = has(stem, "su_plant") || has(stem, "bird") || has(file, "model/vehicle/");
    return std::make_unique<Thing>(stem, sways);
}

} // namespace content::cast
