#include "content/kit/enemy_files.h"
#include "content/kit/figure/creature.h"
#include "content/kit/modelling.h"
#include "game/enemy/water/strider.h"

using namespace kit;

namespace {

/// A water strider: a slim dark body on four long legs that rest on the water far to each side,
/// and a short pair in front that it strikes with.
Anatomy striderAnatomy() {
    const Color body = mix(kCharcoal, kBark, 0.4f);
    const Color legs = darker(body, 0.2f);
    Anatomy strider;
    strider.body = {
        {"j_pelvis", {0, 5, -1.2f}, {1.3f, 1.1f, 1.7f}, darker(body)},
        {"j_chest", {0, 5.2f, 1.6f}, {1.8f, 1.4f, 3.3f}, body, Marking::Stripe, kKhaki},
        {"j_head", {0, 5.6f, 5.4f}, {1.3f, 1.1f, 1.4f}, lighter(body, 0.1f)},
        {"j_belly2", {0, 4.8f, -6}, {1.7f, 1.2f, 5}, body, Marking::Bands, kKhaki, 0.6f, 6},
    };
    strider.legs = {
        {"j_leg1_a",
         "j_leg1_b",
         "j_chest",
         {1, 4.6f, 3.6f},
         {2.8f, 6.4f, 6.6f},
         {2.6f, 0, 9.5f},
         0.4f,
         legs,
         kKhaki},
        {"j_leg2_a",
         "j_leg2_b",
         "j_chest",
         {1.3f, 4.6f, 1.4f},
         {10, 8.5f, 4},
         {19, 0, 8},
         0.35f,
         legs,
         kKhaki},
        {"j_leg3_a",
         "j_leg3_b",
         "j_chest",
         {1.2f, 4.6f, 0},
         {9.5f, 8, -6.5f},
         {17, 0, -15},
         0.35f,
         legs,
         kKhaki},
    };
    strider.eyes = {0.8f, kOrange, false};
    strider.antennae = {"j_antenna", 4.5f, body, kKhaki};
    strider.mandibles = {"j_jaw", 1.4f, kInk, kKhaki};
    strider.mirroring = Mirroring::LeftRight;
    return strider;
}

} // namespace

HVZ_RECIPE(waterStrider) {
    const Creature strider("tt_water_spider_b", striderAnatomy());
    EnemyFiles files(out, content::Bank::Common, "enemy/tt_water_spider_b", strider.rig);
    files.addModel(EnemyGerrisData.model);
    // Its hit shapes are the common spider's, which follow bones of the same names.
    const Stance rearing{
        .shift = {0, 0.5f, 0}, .lean = {-30, 0, 0}, .head = {-10, 0, 0}, .forelegs = 1, .bite = 1};
    const Stance struck{.shift = {0, 0.2f, 0.4f}, .lean = {-10, 0, 0}, .forelegs = -1, .bite = -1};
    const Stance leaping{.shift = {0, 1.6f, 0.3f},
                         .lean = {-20, 0, 0},
                         .forelegs = 0.8f,
                         .airborne = 1,
                         .splay = 0.5f,
                         .bite = 1};

    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    files.addClips(
        EnemyGerrisData.animations,
        {{"show", 30, strider.act({{0, leaping}, {1, {}}})},
         {"dam", 20, strider.flinch(), kCycle},
         {"dead", 60, strider.die()},
         // A stroke at frame 3 carries it on; it glides past frame 15.
         {"walk01", 40, strider.walk({0, 0, 4}), kCycle},
         {"walk02", 40, strider.walk({0, 0, 4}, 10), kCycle},
         {"a.oxa", 30, strider.act({{0, {}}, {0.3f, leaping}, {1, rearing}})},
         // The strike lands at frame 10.
         {"b.oxa", 16, strider.act({{0, rearing}, {0.55f, rearing}, {0.65f, struck}, {1, struck}})},
         {"c.oxa", 30, strider.act({{0, struck}, {1, {}}})},
         {"jump", 30, strider.act({{0, {}}, {0.4f, leaping}, {1, {}}}), kCycle}});
}
