/*
 * Builds the frog's model, hit shape and thirteen clips for the common bank. The anatomy is plain
 * data, from which Creature makes the rig and the motions; EnemyFiles takes that rig first, then
 * the hit shape and the clips. The clips are blends between a few shared stances, so changing one
 * stance alters every clip that uses it.
 */
#include "game/enemy/frog/frog.h"

#include "content/kit/enemy_files.h"
#include "content/kit/figure/creature.h"
#include "content/kit/modelling.h"

using namespace kit;

namespace {

/// A squat green frog, ten units long, that sits with its long hind legs folded beside it.
Anatomy frogAnatomy() {
    const Color skin = kLime;
    const Color back = darker(kGrass, 0.1f);
    Anatomy frog;
    frog.body = {
        {"j_pelvis", {0, 3.2f, -2.2f}, {3.1f, 2.3f, 3}, skin, Marking::Spots, back, 0.2f, -8},
        {"j_chest", {0, 3.9f, 1.1f}, {3.4f, 2.5f, 3.1f}, skin, Marking::Spots, back},
        {"j_head", {0, 4.7f, 4.3f}, {3.1f, 1.9f, 2.4f}, lighter(skin, 0.1f)},
        {"j_belly2", {0, 2.8f, 3.5f}, {2.3f, 1.5f, 1.9f}, kStraw},
    };
    // Hip, knee and foot are points in the model's space, with the ground at y 0, where both feet
    // rest. The hind knee lies ahead of hip and foot (z 0.3 against -2.7 and -3.4), which makes
    // the fold. Each leg hangs from a joint named in the body list above, so rename them together.
    frog.legs = {
        {"j_arm",
         "j_hand",
         "j_chest",
         {1.9f, 3.1f, 2.3f},
         {2.9f, 1.7f, 3.3f},
         {2.7f, 0, 4.7f},
         0.6f,
         skin,
         back},
        {"j_thigh",
         "j_shin",
         "j_pelvis",
         {2.4f, 2.9f, -2.7f},
         {4.8f, 2.8f, 0.3f},
         {4.1f, 0, -3.4f},
         1.05f,
         skin,
         back},
    };
    frog.head = "j_head";
    frog.eyes = {1.35f, kGold, true, 0};
    frog.antennae = {"j_antenna", 0};
    frog.mandibles = {"j_jaw", 0};
    frog.gloss = 0.6f;
    return frog;
}

} // namespace

HVZ_RECIPE(frog) {
    const Creature frog("tt_kid_frog", frogAnatomy());
    EnemyFiles files(out, content::Bank::Common, "enemy/tt_kid_frog", frog.rig);
    // The body and both pairs of legs.
    const auto& chest = EnemyFrogData.collisions.front();
    // The ellipsoid is made round the origin, so it has to be moved to the chest joint. File and
    // bone come from the first collision row of the game's table, which must not be empty.
    files.addHitShape(chest.file, chest.bone,
                      ellipsoid({4.6f, 3.4f, 6.2f}, kInk, 8).moved(frog.rig.position("j_chest")));

    // Stances are offsets from the rest pose, which an empty stance stands for. A negative lean
    // raises the front; here the head turns back by 6 of the 8 degrees to stay nearly level.
    const Stance crouched{.shift = {0, -0.3f, -0.1f}, .lean = {8, 0, 0}, .head = {-6, 0, 0}};
    const Stance stretched{.shift = {0, 1.3f, 0.4f},
                           .lean = {-22, 0, 0},
                           .head = {10, 0, 0},
                           .forelegs = 0.6f,
                           .airborne = 1,
                           .splay = 0.35f};
    // Leaning back 70 degrees stands the body almost upright, belly forward.
    const Stance spread{
        .shift = {0, 0.2f, 0}, .lean = {-70, 0, 0}, .head = {20, 0, 0}, .airborne = 1, .splay = 1};
    const Stance sliding{.shift = {0, -0.2f, 0},
                         .lean = {-60, 0, 8},
                         .head = {-10, 0, 0},
                         .airborne = 1,
                         .splay = 0.6f,
                         .curl = 0.3f};
    const Stance proud{.shift = {0, 0.1f, 0}, .lean = {-12, 0, 0}, .head = {-10, 0, 0}};

    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    // Key times are shares of the clip: jump01 is fully stretched at 0.45 of 20 frames, frame 9.
    // Cycles built from keys must end on the stance they start with, or the loop jumps. The
    // attack04 clips join end to end: a ends crouched where b starts, and b ends stretched where c
    // starts. Likewise attack02 ends spread, as attack03 begins.
    files.add(
        EnemyFrogData,
        {{"wait01", 60, frog.idle(), kCycle},
         {"wait02", 60, frog.idle(proud), kCycle},
         {"wait03", 72, frog.idle(crouched), kCycle},
         {"jump01", 20,
          frog.act({{0, {}}, {0.2f, crouched}, {0.45f, stretched}, {0.85f, crouched}, {1, {}}})},
         {"show01", 40, frog.idle(proud), kCycle},
         {"show02", 15, frog.act({{0, {}}, {1, crouched}})},
         {"attack01", 30, frog.act({{0, spread}, {0.5f, stretched}, {1, spread}}), kCycle},
         {"attack02", 20, frog.act({{0, stretched}, {0.3f, spread}, {1, spread}})},
         {"attack03", 40, frog.act({{0, spread}, {1, sliding}})},
         {"attack04a", 15, frog.act({{0, {}}, {1, crouched}})},
         {"attack04b", 15, frog.act({{0, crouched}, {1, stretched}})},
         {"attack04c", 10, frog.act({{0, stretched}, {1, spread}})},
         {"dead", 50, frog.die()}});
}
