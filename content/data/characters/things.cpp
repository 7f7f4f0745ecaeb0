// What the scripted scenes move besides people: the machine gun, the village door, the
// helicopter, the elephant with its rider's pendant and goad, the tank, the plant's tentacles and
// the rope ladder, each with the clips of its scenes.

#include "content/data/enemy/plant_boss.h"
#include "content/generator/recipe.h"
#include "content/kit/modelling.h"

#include <cmath>

using namespace kit;
using content::Bank;

namespace {

void addClip(content::Output& out, Bank bank, const std::string& file, const ClipBuilder& clip) {
    out.add(bank, file, clip.bytes());
}

// The machine gun: it lies along z, the muzzle ahead. "R" is as far below the barrel as the gun
// rolls round when dropped.
constexpr float kGunRoll = 1.2f;

Mesh machineGun() {
    return box({1.2f, 1.6f, 8}, kCharcoal).moved({0, 0, 1}) +
           cylinder(0.35f, 8, kIron, 8).turned({90, 0, 0}).moved({0, 0.3f, 5}) +
           box({0.9f, 3, 1.4f}, kCharcoal).turned({-20, 0, 0}).moved({0, -1.8f, 2.5f}) +
           bevelledBox({1.1f, 2, 5}, 0.3f, kWood).moved({0, -0.4f, -4.5f}) +
           box({0.8f, 0.8f, 2}, kIron).moved({0, 1.1f, 0});
}

Rig gunRig(const std::string& name) {
    Rig rig(name);
    rig.bone("Body", "", Vec3::zero).bone("R", "Body", {0, -kGunRoll, 0});
    rig.attach("Body", machineGun(), {.gloss = 0.4f});
    return rig;
}

/// Raised off the floor, turned over in the hands and held out.
Motion gunTakenUp() {
    return keyPoses({{0, Pose()},
                     {0.3f, Pose().shift("Body", {0, 10, 0}).turn("Body", {0, 60, 0})},
                     {0.7f, Pose().shift("Body", {3, 12, 4}).turn("Body", {-10, 160, 20})},
                     {1, Pose().shift("Body", {4, 11, 8}).turn("Body", {0, 180, 0})}});
}

// The door of the village's hut, hinged at its left edge.
Rig doorRig() {
    Rig rig("parts01c_door");
    rig.bone("j_hinge", "", {-6, 0, 0});
    rig.attach("j_hinge", bevelledBox({12, 22, 1.2f}, 0.3f, kWood).mottled().moved({0, 11, 0}) +
                              box({1, 1, 0.8f}, kGold).moved({4.5f, 10, 0.9f}));
    return rig;
}

// The helicopter stands on its skids at the origin, which is the pilot's seat: the pilot's clips
// sit there. A ride spins "propeller_main_ctrl" in place, so the rotor's mast stands over that
// point too; the scenes turn "Rotor" and "Tail" themselves. Its doors are slid shut over the sides
// of the cockpit, from the cabin's closed rear to the nose, so that from beside it the hull is
// whole and the pilot shows only through its windscreen, one bubble of tinted glass without a
// frame. The players fight from out beside the cabin, at the doors' height, where the whole of it
// stands behind and above their picture.
namespace heli {

constexpr float kFloor = 1.2f; ///< The top of the floor.
/// The belly under the floor, below the skids' feet: the pilot's boots stand at the origin, and
/// their soles would show through a belly there.
constexpr float kBelly = -0.3f;
constexpr float kRoof = 26;     ///< The underside of the roof.
constexpr float kHalfWidth = 9; ///< To the outside of the side walls.
constexpr float kNose = 18;     ///< The tip of the nose, ahead.
constexpr float kBack = -24;    ///< The cabin's back wall.
constexpr float kDoorBack = -9; ///< The doors close the cockpit from here to the nose.
constexpr float kNoseBack = 4;  ///< The back of the nose under the windscreen.
constexpr float kRotor = 34;    ///< The height of the main rotor's blades.
constexpr float kTailEnd = -60; ///< The tail rotor's place along the boom.
constexpr float kTailHeight = 25;
constexpr uint8_t kGlassAlpha = 28;
constexpr float kGlassGloss = 0.25f;

Mesh cabin() {
    const float height = kRoof - kFloor;
    Mesh shell = box({2 * kHalfWidth, kFloor - kBelly, kNose - kBack}, kOlive)
                     .moved({0, (kFloor + kBelly) / 2, (kNose + kBack) / 2});
    // The rear of the cabin is closed; a sill and the pillars frame the doors.
    const float rear = kDoorBack - kBack;
    shell += box({0.8f, height, rear}, kOlive)
                 .moved({kHalfWidth - 0.4f, kFloor + height / 2, kBack + rear / 2})
                 .paired();
    shell += box({0.3f, 6, 7}, kInk).moved({kHalfWidth + 0.05f, 17, kBack + rear / 2}).paired();
    shell += box({0.8f, 3, 12}, kOlive).moved({kHalfWidth - 0.4f, kFloor + 1.5f, -3}).paired();
    shell += box({1, height, 1}, kCharcoal)
                 .moved({kHalfWidth - 0.5f, kFloor + height / 2, kDoorBack})
                 .paired();
    // The sliding doors, shut: from the floor to the roof's top and from the pillars to the nose,
    // outside the sill, so that no gap is left at their edges to see into the cockpit through.
    const float doorHeight = kRoof + 1.5f - kFloor;
    const float doorLength = kNoseBack - kDoorBack;
    shell += box({0.5f, doorHeight, doorLength}, kOlive)
                 .moved({kHalfWidth + 0.4f, kFloor + doorHeight / 2, kDoorBack + doorLength / 2})
                 .paired();
    shell +=
        box({2 * kHalfWidth, height, 0.8f}, kOlive).moved({0, kFloor + height / 2, kBack + 0.4f});
    shell +=
        box({2 * kHalfWidth, 1.5f, 4 - kBack}, kOlive).moved({0, kRoof + 0.75f, (4 + kBack) / 2});
    // A band of colour round the cabin, so that it reads from afar.
    shell += box({2 * kHalfWidth + 0.2f, 1.2f, rear}, kLemon).moved({0, 9, kBack + rear / 2});
    return shell;
}

/// The nose under the windscreen, the instrument panel on it, and the pilot's seat.
Mesh cockpit() {
    constexpr float kNoseTop = 8;
    Mesh nose = box({2 * kHalfWidth, kNoseTop, 8}, kOlive).moved({0, kNoseTop / 2, kNoseBack + 4});
    nose += ellipsoid({kHalfWidth, kNoseTop / 2, 6}, kOlive, 12).moved({0, kNoseTop / 2, 12});
    // The panel's hood, under the windscreen, sits on the nose.
    nose += box({14, 4, 6}, kCharcoal).moved({0, kNoseTop + 2, 11});
    // The pilot's seat, with its back behind the pilot.
    nose += box({6, 4, 5}, kCharcoal).moved({0, kFloor + 2, -1.5f});
    nose += box({6, 9, 1.2f}, kCharcoal).moved({0, kFloor + 8, -4.4f});
    return nose;
}

/// The engine over the cabin, the mast, the tail boom with its fin, and the skids.
Mesh frame() {
    Mesh mesh = bevelledBox({10, 4, 18}, 1, kOlive).moved({0, kRoof + 3.5f, -8});
    mesh += cylinder(1.2f, kRotor - kRoof - 5, kIron, 8).moved({0, kRoof + 5, 0});
    mesh += limb({0, 20, kBack}, {0, kTailHeight - 1, kTailEnd}, 3, 1.3f, kOlive, 8);
    mesh += box({0.6f, 11, 6}, kOlive).moved({0, kTailHeight + 3, kTailEnd - 1});
    mesh += box({12, 0.6f, 4}, kOlive).moved({0, kTailHeight - 1, kTailEnd + 4});
    // The skids run along the floor's edges; their front ends turn up.
    mesh += box({1, 1, 34}, kIron).moved({kHalfWidth + 1, 0.5f, -4}).paired();
    mesh += beam({kHalfWidth + 1, 0.5f, 13}, {kHalfWidth + 1, 3, 16}, 1, kIron).paired();
    return mesh;
}

/// As tall as the cabin. The glass is clear, with a faint tint and a little shine, so that what
/// stands behind it shows through it as it does beside it.
Mesh windscreen() {
    return ellipsoid({kHalfWidth - 0.5f, kRoof / 2 + 1, 11}, kSky.withAlpha(kGlassAlpha), 16)
        .moved({0, kRoof / 2 - 1, 8});
}

} // namespace heli

Rig helicopterRig() {
    using namespace heli;
    Rig rig("su_helicopter");
    rig.bone("Body", "", {0, kFloor, 0})
        .bone("propeller_main_ctrl", "Body", {0, kFloor, 0})
        .bone("Rotor", "propeller_main_ctrl", {0, kRotor, 0})
        .bone("Tail", "Body", {1.6f, kTailHeight, kTailEnd})
        .bone("Windscreen", "Body", {0, kFloor, 0});
    rig.attach("Body", cabin() + cockpit() + frame())
        .attach("Rotor", (box({64, 0.4f, 2.4f}, kCharcoal) + box({2.4f, 0.4f, 64}, kCharcoal) +
                          cylinder(1.6f, 1.6f, kIron, 10).moved({0, -0.8f, 0}))
                             .moved({0, kRotor, 0}))
        .attach("Tail", (box({0.4f, 10, 1.4f}, kCharcoal) + box({0.4f, 1.4f, 10}, kCharcoal))
                            .moved({1.6f, kTailHeight, kTailEnd}))
        .attachRigid("Windscreen", windscreen(), {.gloss = kGlassGloss, .translucent = true});
    return rig;
}

/// Its rotors speed up, it lifts off and flies away ahead.
Motion helicopterLeaves() {
    return [](float t) {
        const float spin = 360 * 6 * t * t + 360 * 2 * t;
        return Pose()
            .turn("Rotor", {0, spin, 0})
            .turn("Tail", {spin * 2, 0, 0})
            .turn("Body", {-12 * ease(t, 0.3f, 0.6f), 0, 0})
            .travel({0, 80 * ease(t, 0.2f, 0.7f), 300 * ease(t, 0.4f, 1) * t});
    };
}

// The elephant, its rider's pendant and the goad.
Rig elephantRig() {
    Rig rig("su_elephant02");
    rig.bone("j_pelvis", "", {0, 30, -10})
        .bone("j_chest", "j_pelvis", {0, 32, 14})
        .bone("j_head", "j_chest", {0, 36, 26})
        .chain({"j_trunk1", "j_trunk2", "j_trunk3"}, "j_head", {0, 30, 34}, {0, -8, 2})
        .bonePair("j_foreleg", "j_chest", {8, 24, 16})
        .bonePair("j_hindleg", "j_pelvis", {8, 24, -16})
        .bonePair("j_ear", "j_head", {9, 38, 24});
    rig.attach("j_pelvis", ellipsoid({15, 16, 24}, kSlate, 14).moved({0, 34, 0}).shaded())
        .attach("j_head",
                ellipsoid({10, 11, 10}, kSlate, 12).moved({0, 36, 28}).shaded() +
                    horn({{4, 30, 34}, {5, 26, 40}, {4, 27, 45}}, 1.3f, 0.3f, kIvory).paired())
        .attachAlong({"j_trunk1", "j_trunk2", "j_trunk3"},
                     limb({0, 32, 34}, {0, 8, 40}, 3.5f, 1.5f, kSlate, 8))
        .attachPair("j_foreleg", limb({8, 24, 16}, {8, 0, 16}, 5, 4.5f, kSlate, 8))
        .attachPair("j_hindleg", limb({8, 24, -16}, {8, 0, -16}, 5.5f, 4.5f, kSlate, 8))
        .attachPair("j_ear",
                    ellipsoid({7, 9, 1}, kStone, 10).turned({0, 30, 0}).moved({14, 37, 22}));
    return rig;
}

/// Walks on, swinging its trunk and flapping its ears, `distance` over the clip.
Motion elephantWalks(int steps, float distance) {
    return [=](float t) {
        const float phase = float(steps) * t;
        return Pose()
            .turn("j_foreleg_L", {25 * swing(phase), 0, 0})
            .turn("j_hindleg_R", {25 * swing(phase), 0, 0})
            .turn("j_foreleg_R", {-25 * swing(phase), 0, 0})
            .turn("j_hindleg_L", {-25 * swing(phase), 0, 0})
            .wave({"j_trunk1", "j_trunk2", "j_trunk3"}, {10, 6, 0}, phase)
            .turnPair("j_ear", {0, 15 * swing(2 * phase), 0})
            .travel({0, 0, distance * t});
    };
}

Rig pendantRig() {
    Rig rig("si_tarsel_pendant");
    rig.chain({"j_cord", "j_bead1", "j_bead2"}, "", {0, 14, 1}, {0, -1.5f, 0.4f});
    rig.attach("j_cord", torus(1.4f, 0.12f, kGold, 10).moved({0, 13.8f, 0.6f}))
        .attach("j_bead2", sphere(0.6f, kCrimson, 8).moved({0, 11, 1.8f}));
    return rig;
}

Rig stickRig() {
    Rig rig("ny_stick");
    rig.bone("j_stick", "", {3, 10, 3});
    rig.attach("j_stick", limb({3, 10, 3}, {3, 10, 18}, 0.35f, 0.25f, kWood, 6) +
                              horn({{3, 10, 18}, {3, 11, 19.5f}}, 0.35f, 0.05f, kIron));
    return rig;
}

/// The great drum of chemicals: 18 high and 8 across, standing on its origin; the lid turns.
Rig tankRig() {
    Rig rig("ny_bosstank");
    rig.bone("j_hull", "", {0, 9, 0}).bone("j_turret", "j_hull", {0, 18, 0});
    Mesh hull = cylinder(4, 18, kOlive, 16).shaded();
    for (const float y : {3.0f, 9.0f, 15.0f})
        hull += torus(4, 0.3f, kIron, 16).moved({0, y, 0});
    rig.attach("j_hull", hull)
        .attach("j_turret", disc(3.7f, kCharcoal, 16).moved({0, 18.01f, 0}) +
                                cylinder(0.7f, 0.9f, kIron, 8).moved({2, 18, 0}));
    return rig;
}

Rig ratlineRig() {
    Rig rig("tt_ratline");
    const std::vector<std::string> rungs = {"j_rung1", "j_rung2", "j_rung3", "j_rung4", "j_rung5"};
    rig.chain(rungs, "", {0, 0, 0}, {0, -8, 0});
    Mesh ladder;
    for (int i = 0; i < 5; ++i)
        ladder += beam({-4, -8.0f * float(i) - 4, 0}, {4, -8.0f * float(i) - 4, 0}, 0.5f, kWood);
    ladder +=
        beam({-4, 0, 0}, {-4, -40, 0}, 0.3f, kStraw) + beam({4, 0, 0}, {4, -40, 0}, 0.3f, kStraw);
    rig.attachAlong(rungs, ladder);
    return rig;
}

} // namespace

HVZ_RECIPE(sceneThings) {
    out.add(Bank::Common, "object/ny_fal.zfo", gunRig("ny_fal").bytes());
    const Rig handedGun = gunRig("ny_fal_auth");
    out.add(Bank::Stage3, "model/accessories/ny_fal_auth/ny_fal_auth.zfo", handedGun.bytes());
    addClip(out, Bank::Stage3, "object/stage_03/tt_gun_st3_e.oxa",
            action(handedGun, "tt_gun_st3_e", 240, gunTakenUp()));

    const Rig door = doorRig();
    out.add(Bank::Stage3, "model/accessories/stage03/parts01c_door/parts01c_door.zfo",
            door.bytes());
    addClip(out, Bank::Stage3, "object/stage_03/tt_door.oxa",
            action(door, "tt_door", 90,
                   keyPoses({{0, Pose()}, {1, Pose().turn("j_hinge", {0, -100, 0})}})));

    const Rig helicopter = helicopterRig();
    out.add(Bank::Stage3, "model/vehicle/su_helicopter/su_helicopter.zfo", helicopter.bytes());
    addClip(out, Bank::Stage3, "object/stage_03/tt_heli_st3_e.oxa",
            action(helicopter, "tt_heli_st3_e", 240, helicopterLeaves()));

    const Rig elephant = elephantRig();
    const Rig pendant = pendantRig();
    const Rig stick = stickRig();
    out.add(Bank::Stage5, "model/vehicle/su_elephant02/su_elephant02.zfo", elephant.bytes());
    out.add(Bank::Stage5, "model/accessories/si_tarsel_pendant/si_tarsel_pendant.zfo",
            pendant.bytes());
    out.add(Bank::Stage5, "model/accessories/ny_stick/ny_stick.zfo", stick.bytes());
    for (const std::string scene : {"5_4_1", "5_5_1", "5_6_4", "5_7_1", "5_7_2"}) {
        addClip(out, Bank::Stage5, "object/stage_05/si_pendant_" + scene + ".oxa",
                cycle(pendant, "pendant", 60, [](float t) {
                    return Pose().wave({"j_cord", "j_bead1", "j_bead2"}, {12, 0, 8}, t);
                }));
        addClip(out, Bank::Stage5, "object/stage_05/si_stick_" + scene + ".oxa",
                cycle(stick, "stick", 90, [](float t) {
                    return Pose().turn("j_stick", {-20 * swing(t), 10, 0});
                }));
    }
    for (const std::string scene : {"5_6_4", "5_7_1", "5_7_2"}) {
        addClip(out, Bank::Stage5, "object/stage_05/si_eleph_" + scene + ".oxa",
                action(elephant, "eleph", 240, elephantWalks(4, 120)));
    }
    const Rig tank = tankRig();
    // The bosses' drum is drawn with it as well.
    out.add(Bank::Common, "object/ny_bosstank.zfo", tank.bytes());
    addClip(out, Bank::Stage5, "object/stage_05/si_bosstank_5_7_2.oxa",
            action(tank, "bosstank", 120, [](float t) {
                return Pose().turn("j_turret", {0, 70 * ease(t), 0}).travel({0, 0, 60 * t});
            }));
    // The tentacle is the plant boss's arm, whose model its recipe writes.
    const Rig tentacle = plantArmBRig();
    addClip(out, Bank::Stage5, "object/stage_05/si_plant_b_before.oxa",
            cycle(tentacle, "before", 150, plantArmBStandsAndSways()));

    const Rig ratline = ratlineRig();
    out.add(Bank::Stage6, "model/accessories/stage06/tt_ratline/tt_ratline.zfo", ratline.bytes());
    addClip(out, Bank::Stage6, "object/stage_06/tt_ratline_st6_b.oxa",
            cycle(ratline, "ratline", 120, [](float t) {
                return Pose().wave({"j_rung1", "j_rung2", "j_rung3", "j_rung4", "j_rung5"},
                                   {6, 0, 10}, t);
            }));
}
