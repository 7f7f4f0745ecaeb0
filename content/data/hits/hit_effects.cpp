// What a shot leaves where it lands, and what is left of a creature that it kills: dust on soft
// ground, splinters from wood, sparks from metal, a splash from a creature's body; and the splashes
// and dust that bosses, creatures and the ride stir up. Each file holds trunk 0 alone, which ends
// by itself. The close variants ("...n01") are seen from nearby, and so are smaller.

#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"
#include "game/score/cut_scene/scene_models.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

using namespace kit;
using content::Bank;
using fx::Stock;

namespace {

enum class Look {
    Dust,      ///< Soft ground: puffs thrown back the way the blow came, and pebbles.
    Splinters, ///< Wood and stalks: chips thrown out, a little sawdust.
    Leaves,    ///< Grass and flowers: torn leaves that flutter down.
    Stone,     ///< Rock: chips from a crack, grit, a glint and a spark or two.
    Sparks,    ///< Metal: a glare and a spray of sparks.
    Water,     ///< A splash with a ripple.
    Splash,    ///< A creature hit: drops of its body's colour flung out.
    Death,     ///< A creature killed: a burst of drops, a pop and a cloud.
    WingDeath, ///< A winged one killed, whose wings shed glittering scales as well.
};

struct HitFile {
    const char* stem;
    Look look;
    Color color;
    float size; ///< About the width that it reaches, in the world's units.
    /// The game also asks for a close variant, "<stem>n01" for "<stem>01".
    bool withNear = false;
};

/// The close variants are drawn nearer the eye, so smaller ones look as large.
constexpr float kNearShare = 0.6f;
/// A sight's hit and its break where a boss holds its sights up to the players, 10 to 50 from the
/// eye: a seventh of the size of the ones seen on sights 100 to 200 away. The hit takes a third of
/// the picture's width at 10 and a fourteenth at 50; the break's burst is twice as wide.
constexpr float kSightNear = 4;
constexpr float kSightBrokenNear = 8;

constexpr HitFile kFiles[] = {
    // The scenery.
    {"mn_hit_grass01", Look::Leaves, kGrass, 10, true},
    {"mn_hit_mud01", Look::Dust, kSoil, 12, true},
    {"mn_hit_sand01", Look::Dust, kSand, 12, true},
    {"mn_hit_rock01", Look::Stone, kStone, 10, true},
    {"mn_hit_wood01", Look::Splinters, kWood, 14, true},
    {"mn_hit_flower01", Look::Leaves, kPink, 9, true},
    {"mn_hit_plant01", Look::Splinters, kMoss, 9, true},
    {"mn_hit_mushspider01", Look::Dust, kIvory, 10, true},
    {"ny_hit_metal01", Look::Sparks, kLemon, 10, true},
    {"ny_hit_water01", Look::Water, kSky, 12},
    // Creatures hit.
    {"ny_hit_spider01", Look::Splash, kLime, 9, true},
    {"ny_hit_spider02", Look::Splash, kTeal, 9, true},
    {"ny_hit_spider03", Look::Splash, kLime, 8, true},
    {"ny_hit_bigspider01", Look::Splash, kLime, 20},
    {"ny_hit_bigspider01b", Look::Sparks, kLemon, 14},
    {"ny_hit_bigspider02", Look::Splash, kLime, 28},
    // The close one of the one above, which the plant's arms and flowers start where their sights
    // are, so that it lands nearer the eye than 50 and as near as 10.
    {"ny_hit_bigspidern01", Look::Splash, kLime, kSightNear},
    {"ny_hit_dragonfly01", Look::Splash, kTeal, 8, true},
    {"ny_hit_microfrog01", Look::Splash, kGrass, 8, true},
    {"ny_hit_leech01", Look::Splash, kCrimson, 8, true},
    {"ny_hit_lethocerus01", Look::Splash, kOlive, 10, true},
    {"ny_hit_lethocerus01b", Look::Sparks, kSteel, 8},
    {"ny_hit_bigflog01", Look::Splash, kLime, 24},
    {"mn_hit_butterfly01", Look::Splash, kViolet, 18, true},
    {"mn_hit_gndisopoda01", Look::Stone, kSlate, 12},
    {"mn_hit_eachisopoda01", Look::Splash, kSlate, 10},
    // Creatures killed.
    {"mn_dead_spider01", Look::Death, kLime, 16, true},
    {"mn_dead_cavespider01", Look::Death, kTeal, 16, true},
    {"mn_dead_butterfly01", Look::WingDeath, kViolet, 12, true},
    {"mn_dead_bossbutterfly01", Look::Death, kViolet, 48},
    {"mn_dead_plantmanu01", Look::Death, kMoss, 24},
    {"mn_dead_bossfrog01", Look::Death, kLime, 60},
    {"mn_dead_bossfrog02", Look::Death, kGrass, 40},
    {"ny_dead_spider02", Look::Death, kTeal, 16, true},
    {"ny_dead_spider03", Look::Death, kLime, 14, true},
    {"ny_dead_bigspider01", Look::Death, kLime, 56},
    {"ny_dead_bigspidern01", Look::Death, kLime, kSightBrokenNear}, // likewise
    {"ny_dead_dragonfly01", Look::WingDeath, kTeal, 12, true},
    {"ny_dead_microfish01", Look::Water, kSky, 8},
    {"ny_dead_microfrog01", Look::Death, kGrass, 12, true},
    {"ny_dead_leech01", Look::Death, kCrimson, 12, true},
    {"ny_dead_lethocerus01", Look::Death, kOlive, 18, true},
    {"ny_dead_fly", Look::Death, kCharcoal, 6, true},
    {"ny_dead_flyall", Look::Death, kCharcoal, 24, true},
    {"ny_dead_flywood01", Look::Splinters, kBark, 20},
    // What bosses, creatures and the ride stir up.
    {"ny_splash_M", Look::Water, kSky, 16},
    {"mn_splash_L", Look::Water, kSky, 30},
    {"ny_splash_out", Look::Water, kSky, 20},
    {"mn_splash_boat01", Look::Water, kSky, 24},
    {"mn_frogjump01", Look::Water, kSky, 30},
    {"mn_bossfrog_splash01", Look::Water, kSky, 50},
    {"mn_splash_Lfrog", Look::Water, kSky, 40},
    {"mn_spiderrising", Look::Dust, kSoil, 24},
    {"mn_bossspider_sand01", Look::Dust, kSand, 40},
    {"mn_bossspider_sand02", Look::Dust, kSand, 60},
    {"mn_bossspider_sliding01", Look::Dust, kSand, 30},
    {"ny_move_forest01l", Look::Leaves, kLeaf, 20},
    {"ny_move_Cliff01l", Look::Stone, kStone, 24},
    {"mn_broken_all_manu01", Look::Splinters, kMoss, 40},
    {"mn_regen_manu01", Look::Leaves, kLeaf, 30},
};

/// "mn_hit_mud01" -> "mn_hit_mudn01"; "ny_dead_fly" -> "ny_dead_flyn".
std::string nearStem(std::string stem) {
    size_t digits = stem.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1])))
        --digits;
    stem.insert(digits, "n");
    return stem;
}

/// Drops or bits flung out along +z and falling.
fx::Spray flung(Stock picture, float size, Color color, int count, float life) {
    const float speed = size / life;
    return {.picture = picture,
            .count = count,
            .life = life,
            .size = size / 7,
            .endSize = size / 10,
            .velocity = {0, speed * 0.4f, speed * 0.8f},
            .spread = Vec3::one * speed * 0.8f,
            .gravity = speed / life * 1.5f,
            .drag = 0.02f,
            .spin = picture == Stock::Drop ? 0.0f : 12.0f,
            .color = color,
            .fadeShare = 0.4f};
}

/// A crown of drops that stands up round a splash and falls back, spaced evenly about y.
void crown(fx::Layer& layer, float size, Color color) {
    constexpr int kDrops = 10, kAfar = 5;
    constexpr int kLife = 26;
    fx::Element drop = layer.sprite(Stock::Drop, size / 9, lighter(color, 0.3f)).during(0, kLife);
    // Far off a few will do.
    drop.leaf().count(kDrops).countAfar(80, 400, kAfar);
    drop.add(fdm::PlaceFanShaped{.axis = fdm::kAxisY, .radius = size / 6, .rotates = 1});
    const float rise = size / 50;
    drop.drift({0, rise, size / 120}, {0, -2 * rise / kLife, 0})
        .faceCamera()
        .fade({{kLife / 2, 1}, {kLife, 0}});
}

/// White-hot streaks that fly out and bend down as they cool.
void streaks(fx::Layer& layer, float size, Color color) {
    constexpr float kLife = 14;
    const float speed = size / 2 / kLife;
    fx::Block<fdm::LineEx> lines;
    lines.form = fdm::LineEx::kRibbons;
    lines.points = 5;
    lines.width = size / 45;
    lines.blend = kTkBlendAdd;
    lines.interval = 1;
    lines.life = kLife;
    lines.perEmission = 7;
    lines.velocity[0] = lines.velocity[1] = fx::around(0, speed * 0.8f);
    lines.velocity[2] = fx::around(speed, speed * 0.5f);
    lines.acceleration[1] = fx::around(-speed / kLife, speed / kLife / 3);
    lines.link(lines.colorKeys, {{0, fx::toReal(Color::white)},
                                 {kLife / 3, fx::toReal(color)},
                                 {kLife * 2 / 3, fx::toReal(color.withAlpha(0))}});
    fx::Element element = layer.sprite(Stock::Band, {1, 1});
    element.leaf().hide();
    element.add(lines);
}

/// A big creature goes up in a last few pops, one after the other, at places about its body.
void lastPops(fx::Layer& layer, float size, Color color) {
    constexpr int kPops = 5, kGap = 5, kLife = 12;
    fx::Block<fdm::PlaceSelectLocation> places;
    places.choice = fdm::PlaceSelectLocation::kInTurn;
    std::vector<fdm::Placement> spots;
    for (int i = 0; i < kPops; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) * 2 / kPops;
        spots.push_back(
            {.translation = {std::sin(angle) * size / 4, size / 8 + float(i % 2) * size / 10,
                             std::cos(angle) * size / 4}});
    }
    fx::Element pop = layer.sprite(Stock::Bang, size / 3, lighter(color, 0.6f)).additive();
    pop.every(kGap, kPops * kGap - 1).leaf().life(kLife);
    pop.add(places.link(places.locations, spots));
    pop.faceCamera(size / 8)
        .shake({size / 50, size / 50, 0})
        .scale({{0, 0.3f}, {kLife, 1.2f, fx::Ease::Out}})
        .fade({{0, 1}, {kLife, 0, fx::Ease::In}});
}

/// The branches of a hit's trunk besides the first.
enum Branch : int32_t { kEmberBranch = 1, kPopBranch, kMistBranch, kShockBranch };

/// Bits of hot metal that fly off a struck plate, each shedding glints that stay where they were
/// shed. Far off, where they would be specks, there are fewer of them.
void embers(fx::Layer& layer, float size, Color color) {
    constexpr int kLife = 14, kGlintLife = 6;
    fx::Layer flight = layer.branch(kEmberBranch);
    flight.record().hierarchical();
    const float speed = size / 2 / kLife;
    fx::Element ember = flight.sprite(Stock::Dot, size / 14, lighter(color, 0.6f)).additive();
    ember.leaf().life(kLife).count(3, 5).countAfar(60, 300, 1, 2);
    ember.add(fdm::TranslateRandomAdd{{{-speed, 0, speed * 0.3f}, {speed, speed, speed}}});
    ember.drift({}, {0, -speed / kLife, 0}).faceCamera();
    fx::Element glint = flight.sprite(Stock::Star, size / 20, color).additive();
    glint.leaf().life(kGlintLife).every(2);
    glint.add(fdm::DetachCoordinate{});
    glint.fade({{0, 1}, {kGlintLife, 0}});
}

/// A glint that twinkles on struck rock, cell by cell of one picture.
void twinkle(fx::Layer& layer, float size) {
    // One name for every file's copy, of which the game then keeps one.
    const int32_t cells = layer.file().addTextures(
        "fx_hit_twinkle", {fx::atlas(Stock::Star, Stock::Glow, Stock::Dot, Stock::Star)});
    fx::Block<fdm::TexturePatternAnimation> turns;
    turns.link(turns.frames, {{.duration = 3, .columns = 2, .cell = 0},
                              {.duration = 2, .columns = 2, .cell = 1},
                              {.duration = 3, .columns = 2, .cell = 3},
                              {.duration = 4, .columns = 2, .cell = 2}});
    layer.sprite(cells, {size / 4, size / 4})
        .during(0, 12)
        .at({0, size / 10, 0})
        .faceCamera(size / 8)
        .additive()
        .tinted(kLemon)
        .fade({{6, 1}, {12, 0}})
        .add(turns);
}

/// The glare of a creature hit, which flickers from a glow to a star and back: surfaces of one
/// picture.
void flicker(fx::Layer& layer, float size, Color color) {
    constexpr int kFrames = 5;
    fx::EffectFile& file = layer.file();
    // One name for every file's copy, of which the game then keeps one.
    const int32_t shapes =
        file.addTextures("fx_hit_flicker", {fx::picture(Stock::Glow), fx::picture(Stock::Star)});
    fx::Block<fdm::TextureSurfaceAnimation> pages;
    pages.link(pages.frames,
               {{.duration = 1, .surface = 0}, {.duration = 2, .surface = 1}, {.surface = 0}});
    layer.sprite(shapes, {size, size})
        .during(0, kFrames)
        .faceCamera(size / 4)
        .additive()
        .tinted(color)
        .scale({{0, 0.6f}, {kFrames, 1.1f, fx::Ease::Out}})
        .fade({{0, 1}, {kFrames, 0, fx::Ease::In}})
        .add(pages);
}

/// The moments that a death marks: when it pops, when a big one bursts, and when its last wave
/// has gone. Only the development hook hears notices, and the game's effects run without it.
enum DeathNotice : int32_t { kDeathPopped = 1, kDeathBurst, kDeathSettled };

/// A creature's last pop, where its body was, and then a ring of mist that spreads from where the
/// pop ended: the ring's branch starts when the pop's ends, at the place that it hands over.
void lastPop(fx::Layer& layer, float size, Color color) {
    constexpr int kPop = 10, kMist = 24;
    fx::Layer burst = layer.branch(kPopBranch).during(0, kPop);
    fx::Element pop = burst.sprite(Stock::Bang, size / 3, lighter(color, 0.7f));
    pop.additive()
        .at({0, size / 8, 0})
        .faceCamera(size / 8)
        .scale({{0, 0.4f}, {kPop, 1.1f, fx::Ease::Out}})
        .fade({{0, 1}, {kPop, 0, fx::Ease::In}});
    pop.leaf().flags |= _fddLeafControl::kEmissionNotice;
    pop.leaf().noticeValue1 = kDeathPopped;
    // The pop flips from a bang to a star to a glow, pictures of the leaf's list.
    for (const Stock shape : {Stock::Star, Stock::Glow}) {
        pop.leaf().refer(EffectLeaf::kMainList, layer.file().texture(shape));
    }
    fx::Block<fdm::TextureListAnimation> shapes;
    pop.add(shapes.link(shapes.frames, {{.duration = 3, .texture = 0},
                                        {.duration = 3, .texture = 1},
                                        {.duration = 4, .texture = 2}}));
    fx::Layer mist = layer.branch(kMistBranch).onDemand().during(0, kMist);
    mist.record().flags |= _fddBranchData::kIgnoreTrunkMatrix;
    const auto mistIndex = static_cast<uint32_t>(layer.trunk().parts.size() - 1);
    burst.record().chainTo(mistIndex, _fddBranchChain::kHandOver).keepRotation = 0;
    mist.ring(size * 0.9f, lighter(mix(color, kSnow, 0.5f), 0.3f), kMist).faceCamera();
}

/// Three shock waves, one after the other: a branch that runs three times.
constexpr int kShocks = 3, kShockFrames = 9;
void shocks(fx::Layer& layer, float size, Color color) {
    fx::Layer wave = layer.branch(kShockBranch).during(0, kShockFrames);
    wave.record().repeatCount = kShocks;
    wave.ring(size * 1.2f, lighter(color, 0.5f), kShockFrames).additive().faceCamera();
}

constexpr int lasting(Look look);

/// Foam that the splash leaves on the water, across the middle of its ripple.
void foam(fx::Layer& layer, float size) {
    // The foam's own numbers are those of a boat's stern, 14 across; a splash's foam is a little
    // over half the splash.
    const float f = size / 24;
    layer.foam(f, -5 * f, lasting(Look::Water));
}

/// So large that it ends with pops of its own.
constexpr float kBigDeath = 40;

void draw(fx::Layer& layer, Look look, Color color, float size) {
    switch (look) {
    case Look::Dust:
        layer.furrow(size, color);
        break;
    case Look::Splinters:
        layer.debris(size, color, 9, Stock::Chip);
        layer.puff(size * 0.5f, lighter(color, 0.5f), 24);
        break;
    case Look::Leaves:
        layer.spray(flung(Stock::Leaf, size, color, 8, 30));
        layer.puff(size * 0.4f, kKhaki, 20);
        break;
    case Look::Stone:
        layer.crack(size, color);
        layer.sparks(size * 0.5f, kLemon, 4);
        twinkle(layer, size);
        break;
    case Look::Sparks:
        layer.flash(size * 0.4f, kIvory, 6, Stock::Star);
        layer.sparks(size, color, 14);
        streaks(layer, size, color);
        embers(layer, size, color);
        break;
    case Look::Water:
        layer.splash(size, color);
        crown(layer, size, color);
        foam(layer, size);
        break;
    case Look::Splash:
        flicker(layer, size * 0.3f, lighter(color, 0.5f));
        layer.spray(flung(Stock::Drop, size, color, 12, 24));
        break;
    case Look::WingDeath:
        layer.shed(size, color, lighter(color, 0.5f));
        [[fallthrough]];
    case Look::Death:
        layer.flash(size * 0.5f, lighter(color, 0.6f), 8, Stock::Bang);
        layer.spray(flung(Stock::Drop, size, color, 18, 32));
        layer.puff(size * 0.7f, mix(color, kStone, 0.5f), 36);
        lastPop(layer, size, color);
        if (size >= kBigDeath) {
            lastPops(layer, size, color);
            shocks(layer, size, color);
            layer.trunk()
                .addNotice(0, kDeathBurst)
                .addNotice(kShocks * kShockFrames, kDeathSettled);
        }
        break;
    }
}

/// Frames, which cover the longest part of the look.
constexpr int lasting(Look look) {
    switch (look) {
    case Look::Sparks:
        return 18;
    case Look::Splash:
        return 30;
    case Look::Water:
    case Look::Death:
        return 40;
    case Look::WingDeath:
        return 60;
    default:
        return 36;
    }
}

/// A hit or a death is not seen within so many times its size from the eye, and is seen whole from
/// so many on: its drops fly on towards the eye by about its size. Shots land that near on what
/// sticks to the screen, as a rolling bug does, and both players go on shooting it there: drawn
/// whole, the drops of each hit covered the whole picture. Larger effects, which are made to be
/// seen from afar, fade as one of `kLargestFaded` does.
constexpr float kUnseenWithin = 0.75f;
constexpr float kWholeFrom = 2.5f;
constexpr float kLargestFaded = 8;

/// The effect's pictures, drops and puffs fade out as they come near the eye. The sparks and the
/// streaks of struck metal keep colours of their own and stay: thin lines, which cover little.
void fadeNearTheEye(fx::Layer& layer, float size) {
    const float faded = std::min(size, kLargestFaded);
    for (EffectBranch& branch : layer.trunk().parts) {
        for (EffectLeaf& leaf : branch.leaves) {
            fx::Block<fdm::MaterialColorSetByCamDist> nearness;
            nearness.link(nearness.keys,
                          {{.distance = kUnseenWithin * faded, .color = {1, 1, 1, 0}},
                           {.distance = kWholeFrom * faded, .color = {1, 1, 1, 1}}});
            fx::Element(leaf).add(nearness);
        }
    }
}

void addHit(content::Output& out, const std::string& stem, const HitFile& hit, float share) {
    fx::EffectFile file("effect/" + stem);
    fx::Layer layer = file.world(0, lasting(hit.look));
    draw(layer, hit.look, hit.color, hit.size * share);
    fadeNearTheEye(layer, hit.size * share);
    if (stem + ".fdr" == kBossGateEffect) {
        // The gate that the great spider breaks as it rises; the first stage binds its model.
        layer.model(file.addVirtualResource(kBossGateResource));
    }
    file.addTo(out, Bank::Common);
}

} // namespace

HVZ_RECIPE(hitEffects) {
    for (const HitFile& hit : kFiles) {
        addHit(out, hit.stem, hit, 1);
        if (hit.withNear)
            addHit(out, nearStem(hit.stem), hit, kNearShare);
    }
}
