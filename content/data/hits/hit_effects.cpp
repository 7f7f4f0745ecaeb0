// What a shot leaves where it lands, and what is left of a creature that it kills: dust on soft
// ground, splinters from wood, sparks from metal, a splash from a creature's body; and the splashes
// and dust that bosses, creatures and the ride stir up. Each file holds trunk 0 alone, which ends
// by itself. The close variants ("...n01") are seen from nearby, and so are smaller.

#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"
#include "game/score/cut_scene/scene_models.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

using namespace kit;
using content::Bank;
using fx::Stock;

namespace {

enum class Look {
    Dust,      ///< Soft ground: a cloud and a few clods.
    Splinters, ///< Wood and stalks: chips thrown out, a little sawdust.
    Leaves,    ///< Grass and flowers: torn leaves that flutter down.
    Stone,     ///< Rock: grit, chips and a spark or two.
    Sparks,    ///< Metal: a glare and a spray of sparks.
    Water,     ///< A splash with a ripple.
    Splash,    ///< A creature hit: drops of its body's colour flung out.
    Death,     ///< A creature killed: a burst of drops, a pop and a cloud.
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
    {"ny_hit_bigspidern01", Look::Splash, kLime, 17}, // the close one of the one above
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
    {"mn_dead_butterfly01", Look::Death, kViolet, 12, true},
    {"mn_dead_bossbutterfly01", Look::Death, kViolet, 48},
    {"mn_dead_plantmanu01", Look::Death, kMoss, 24},
    {"mn_dead_bossfrog01", Look::Death, kLime, 60},
    {"mn_dead_bossfrog02", Look::Death, kGrass, 40},
    {"ny_dead_spider02", Look::Death, kTeal, 16, true},
    {"ny_dead_spider03", Look::Death, kLime, 14, true},
    {"ny_dead_bigspider01", Look::Death, kLime, 56, true},
    {"ny_dead_dragonfly01", Look::Death, kTeal, 12, true},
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

fdm::Range around(float middle, float reach) {
    return {middle - reach, middle + reach};
}

/// A crown of drops that stands up round a splash and falls back, spaced evenly about y.
void crown(fx::Layer& layer, float size, Color color) {
    constexpr int kDrops = 10;
    constexpr int kLife = 26;
    fx::Element drop = layer.sprite(Stock::Drop, size / 9, lighter(color, 0.3f)).during(0, kLife);
    drop.leaf().count(kDrops);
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
    lines.velocity[0] = lines.velocity[1] = around(0, speed * 0.8f);
    lines.velocity[2] = around(speed, speed * 0.5f);
    lines.acceleration[1] = around(-speed / kLife, speed / kLife / 3);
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

/// So large that it ends with pops of its own.
constexpr float kBigDeath = 40;

void draw(fx::Layer& layer, Look look, Color color, float size) {
    switch (look) {
    case Look::Dust:
        layer.puff(size, color, 30);
        layer.debris(size * 0.6f, darker(color), 5);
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
        layer.puff(size * 0.8f, color, 30);
        layer.debris(size * 0.8f, darker(color), 6);
        layer.sparks(size * 0.5f, kLemon, 4);
        break;
    case Look::Sparks:
        layer.flash(size * 0.4f, kIvory, 6, Stock::Star);
        layer.sparks(size, color, 14);
        streaks(layer, size, color);
        break;
    case Look::Water:
        layer.splash(size, color);
        crown(layer, size, color);
        break;
    case Look::Splash:
        layer.flash(size * 0.3f, lighter(color, 0.5f), 5);
        layer.spray(flung(Stock::Drop, size, color, 12, 24));
        break;
    case Look::Death:
        layer.flash(size * 0.5f, lighter(color, 0.6f), 8, Stock::Bang);
        layer.spray(flung(Stock::Drop, size, color, 18, 32));
        layer.puff(size * 0.7f, mix(color, kStone, 0.5f), 36);
        if (size >= kBigDeath) {
            lastPops(layer, size, color);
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
    default:
        return 36;
    }
}

void addHit(content::Output& out, const std::string& stem, const HitFile& hit, float share) {
    fx::EffectFile file("effect/" + stem);
    fx::Layer layer = file.world(0, lasting(hit.look));
    draw(layer, hit.look, hit.color, hit.size * share);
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
