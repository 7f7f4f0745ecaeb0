/*
 * Builds a water bug's rig and clips and registers them under the data that the game holds for
 * that enemy. An anatomy is filled in first and made into a creature, whose finished rig then
 * gains hooks on its forelegs. The recipe gives that rig to the file set and blends four named
 * stances into motions, which several clips share.
 */
#include "game/enemy/water/water_bug.h"

#include "content/kit/enemy_files.h"
#include "content/kit/figure/creature.h"
#include "content/kit/modelling.h"

using namespace kit;

namespace {

/// A giant water bug, twenty units long: a flat brown shield of a body, two pairs of oar legs and
/// a pair of toothed forelegs folded under its head, ready to snatch.
Creature waterBug() {
    const Color shell = darker(kBark, 0.05f);
    const Color legs = darker(kClay, 0.2f);
    Anatomy bug;
    // Later fields refer to these bones by name: the forelegs hang on j_pelvis, the oar legs on
    // j_body, and the head is j_head2. Renaming a part means changing those too.
    bug.body = {
        {"j_pelvis", {0, 2.4f, 0.2f}, {2.4f, 1.3f, 2.4f}, darker(shell)},
        {"j_body",
         {0, 2.6f, -4.6f},
         {5.4f, 1.5f, 7.4f},
         shell,
         Marking::Plates,
         lighter(shell),
         0.35f},
        {"j_head2", {0, 2.7f, 3.8f}, {2.3f, 1.2f, 1.9f}, lighter(shell, 0.1f)},
    };
    // The assignment replaces the whole list, so it stands before addLegs.
    bug.legs = {{"j_forearm1",
                 "j_forearm2",
                 "j_pelvis",
                 {1.6f, 2.2f, 1.6f},
                 {4.2f, 3.4f, 4.6f},
                 {2.4f, 2.6f, 8.4f},
                 0.9f,
                 legs,
                 kStraw,
                 true}};
    bug.addLegs("j_body", 2, 13, 3.2f, 0.55f, legs, kStraw);
    bug.head = "j_head2";
    bug.eyes = {1.0f, kScarlet, false};
    bug.antennae = {"j_antenna", 0};
    bug.mandibles = {"j_jaw", 1.6f, kInk, kStraw};
    bug.gloss = 0.5f;

    // The hooks need the finished rig, because they start from a bone's position in it. The offset
    // used for that equals the foreleg's third point less its second, (2.4, 2.6, 8.4) - (4.2, 3.4,
    // 4.6) = (-1.8, -0.8, 3.8), so moving either point calls for a new offset.
    Creature made("ny_lethocerus", bug);
    // The hooks at the tips of the forelegs.
    const Vec3 tip = made.rig.position("j_forearm2_L") + Vec3(-1.8f, -0.8f, 3.8f);
    made.rig.bonePair("j_forearm3", "j_forearm2", tip)
        .attachPair("j_forearm3",
                    horn({tip, tip + Vec3(-0.6f, -0.9f, 1.4f), tip + Vec3(-1.2f, -2, 1)}, 0.45f,
                         0.1f, kStraw, 5));
    return made;
}

} // namespace

HVZ_RECIPE(waterBug) {
    const Creature bug = waterBug();
    EnemyFiles files(out, content::Bank::Common, "enemy/ny_lethocerus", bug.rig);

    const Stance under{.shift = {0, -1.1f, 0}, .lean = {12, 0, 0}, .head = {8, 0, 0}};
    const Stance poised{.shift = {0, 0.1f, 0},
                        .lean = {-8, 0, 0},
                        .head = {-6, 0, 0},
                        .forelegs = 0.5f,
                        .bite = 0.5f};
    const Stance leaping{.shift = {0, 1.2f, 0.4f},
                         .lean = {-35, 0, 0},
                         .head = {-10, 0, 0},
                         .forelegs = 1,
                         .airborne = 1,
                         .splay = 0.6f,
                         .bite = 1};
    // Forelegs and bite swing from 1 in the leap to -1 here, which makes the snatch. In the
    // 72-frame lunge that takes from about frame 65 to frame 68.
    const Stance grabbing{.shift = {0, 0.6f, 0.6f},
                          .lean = {-60, 0, 0},
                          .forelegs = -1,
                          .airborne = 1,
                          .splay = 1,
                          .bite = -1};
    // Key times are shares of a clip, so one motion fits several lengths: poised falls on frame 14
    // of 20 or frame 21 of 30. It starts from the stance in which the dive ends.
    const Motion surface = bug.act({{0, under}, {0.7f, poised}, {1, {}}});
    // Down by halfway, frame 15 of 30, then held under.
    const Motion dive = bug.act({{0, {}}, {0.5f, under}, {1, under}});
    // The swimming lunge: it rows in, rears, and snatches at frame 68 of 72.
    const Motion lunge = bug.act({{0, {}},
                                  {0.3f, {.lean = {-5, 0, 0}, .forelegs = 0.3f}},
                                  {0.85f, poised},
                                  {0.9f, leaping},
                                  {0.95f, grabbing},
                                  {1, poised}});

    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    // The attack02 clips join end to end, so a stance changed in one must change in its neighbour:
    // a ends under, b goes from there to the leap, c from the leap to the grab, and d back under.
    // The e clip also starts from the leap, but grabs by frame 6 of 30 and holds on.
    files.add(EnemyLethocerusData,
              {{"attack01a", 20, bug.act({{0, {}}, {1, poised}})},
               {"attack01b", 20, bug.strike()},
               {"attack01c", 72, lunge},
               {"attack01d", 30, dive, kCycle},
               {"attack02a", 15, bug.act({{0, {}}, {1, under}})},
               {"attack02b", 30, bug.act({{0, under}, {0.3f, leaping}, {1, leaping}})},
               {"attack02c", 20, bug.act({{0, leaping}, {1, grabbing}})},
               {"attack02d", 20, bug.act({{0, grabbing}, {1, under}})},
               {"attack02e", 30, bug.act({{0, leaping}, {0.2f, grabbing}, {1, grabbing}})},
               {"attack03a", 20, surface},
               {"attack03b", 24, bug.strike(20.0f / 24)},
               {"attack03c", 30, dive, kCycle},
               {"attack04", 20, bug.strike()},
               {"dam", 20, bug.flinch(), kCycle},
               {"dead", 50, bug.die()},
               {"hide", 30, dive, kCycle},
               {"show", 30, surface},
               {"swim", 40, bug.walk({0, 0, 6}), kCycle},
               {"wait02b", 40, bug.idle(poised), kCycle},
               {"wait02a", 40, bug.act({{0, {}}, {0.5f, poised}, {1, {}}}), kCycle},
               {"wait", 60, bug.idle(), kCycle}});
}
