// The players' arms as they see them, and what they hold: the rifle, the oar, the slingshot and the
// guide map, with a clip for every motion that the arms' tables name. A model's origin is where the
// hand grips, and +z runs along the aim; the players' eyes are about 7 behind it and 3.5 above. The
// left player wears blue sleeves, the right red.

#include "content/generator/recipe.h"
#include "content/kit/modelling.h"
#include "game/player/arms/arm_motions.h"

#include <cmath>
#include <set>
#include <string>
#include <string_view>

using namespace kit;
using content::Bank;

namespace {

constexpr const char* kRoot = "j_arm";
constexpr Color kSleeve[2] = {kCobalt, kCrimson};
constexpr Color kCuff[2] = {kSky, kOrange};

/// Gloved in the player's colour, so that each player knows at a glance which arms are whose.
Mesh hand(int side, const Vec3& at) {
    return ellipsoid({0.6f, 0.5f, 0.75f}, kCuff[side], 8).moved(at).shaded() +
           ellipsoid({0.55f, 0.28f, 0.4f}, kSleeve[side], 6).moved(at + Vec3{0, -0.2f, 0.55f});
}

/// A sleeved forearm from the hand back towards the shoulder, which is out of view.
Mesh arm(int side, const Vec3& wrist, const Vec3& elbow, const Vec3& shoulder) {
    return limb(wrist, elbow, 0.42f, 0.6f, kSkin, 8).shaded() +
           limb(elbow + (wrist - elbow) * 0.35f, shoulder, 0.68f, 0.85f, kSleeve[side], 8)
               .shaded() +
           limb(elbow + (wrist - elbow) * 0.38f, elbow + (wrist - elbow) * 0.3f, 0.72f, 0.72f,
                kCuff[side], 8) +
           hand(side, wrist + (wrist - elbow).normalized() * 0.5f);
}

/// The left hand holds the fore-end of what is held, from the left of the body.
Rig leftArm(int side) {
    const Vec3 wrist{0.3f, -0.55f, 2.4f};
    Rig rig(side == 0 ? "si_arm_b_l" : "si_arm_n_l");
    rig.bone(kRoot, "", Vec3::zero);
    // The trinkets that dangle from the wrist: beads for the left player, bands for the right.
    const char* joints[2][2] = {{"j_tm_beads01", "j_tm_beads02"}, {"j_tm_lband01", "j_tm_lband02"}};
    rig.bone(joints[side][0], kRoot, wrist + Vec3{0.3f, -0.4f, -0.6f})
        .bone(joints[side][1], kRoot, wrist + Vec3{-0.2f, -0.5f, -0.7f});
    rig.attach(kRoot, arm(side, wrist, {2.4f, -2.4f, 0}, {4.5f, -5, -6}));
    Mesh trinket;
    for (int bead = 0; bead < 8; ++bead) {
        const float angle = float(bead) * 0.785398f;
        trinket += side == 0 ? ellipsoid({0.16f, 0.16f, 0.16f}, bead % 2 ? kLemon : kTeal, 6)
                                   .moved({0.6f * std::cos(angle), 0.5f * std::sin(angle), 0})
                             : box({0.3f, 0.3f, 0.25f}, kGold)
                                   .moved({0.62f * std::cos(angle), 0.52f * std::sin(angle), 0});
    }
    rig.attach(joints[side][0], trinket.moved(wrist + Vec3{0, 0, -0.6f}));
    return rig;
}

/// The right hand holds the grip, from the right of the body.
Rig rightArm(int side) {
    const Vec3 wrist{-0.1f, -0.6f, -0.3f};
    Rig rig(side == 0 ? "si_arm_b_r" : "si_arm_n_r");
    rig.bone(kRoot, "", Vec3::zero);
    rig.attach(kRoot, arm(side, wrist, {-1.6f, -2.4f, -3.6f}, {-3, -5, -8}));
    return rig;
}

// What is held. Each has its root at the grip; the rifle's muzzle lies 4.4 ahead of it.

Rig rifle() {
    Rig rig("ny_fal_game");
    rig.bone(kRoot, "", Vec3::zero).bone("ny_fal", kRoot, {0, 0.3f, -1.2f});
    const Mesh body = box({0.45f, 0.6f, 3.2f}, kCharcoal).moved({0, 0.1f, 0.6f}) +
                      cylinder(0.12f, 2.4f, kIron, 8).turned({90, 0, 0}).moved({0, 0.25f, 3.2f}) +
                      bevelledBox({0.5f, 0.45f, 1.6f}, 0.1f, kWood).moved({0, 0.05f, 2.4f}) +
                      box({0.32f, 1.1f, 0.5f}, kIron).turned({15, 0, 0}).moved({0, -0.75f, 1}) +
                      box({0.32f, 0.9f, 0.4f}, kWood).turned({-20, 0, 0}).moved({0, -0.5f, -0.2f}) +
                      bevelledBox({0.42f, 0.7f, 1.3f}, 0.12f, kWood).moved({0, -0.15f, -1.5f}) +
                      box({0.1f, 0.3f, 0.1f}, kIron).moved({0, 0.5f, 4.2f}) +
                      box({0.3f, 0.2f, 0.2f}, kIron).moved({0, 0.5f, 0.4f});
    rig.attach(kRoot, body, {.gloss = 0.5f});
    return rig;
}

Rig oar() {
    Rig rig("ny_oar");
    rig.bone(kRoot, "", Vec3::zero);
    rig.attach(kRoot, limb({0, -0.8f, -2.5f}, {0, 0.8f, 6}, 0.2f, 0.18f, kWood, 8).shaded() +
                          ellipsoid({0.15f, 1.4f, 2.2f}, kWood, 10).moved({0, 1.1f, 7.6f}) +
                          box({0.5f, 0.3f, 0.5f}, kScarlet).moved({0, -0.5f, -1.5f}));
    return rig;
}

/// The hand holds the handle, and the frame stands well up out of it: the grip is low in a corner
/// of the picture, and a fork that rose no higher than the rifle's body showed only its tips there.
constexpr Vec3 kForkJoint{0, 0.9f, 0.3f};
constexpr Vec3 kForkTips[2] = {{0.8f, 2.2f, 0.5f}, {-0.8f, 2.2f, 0.5f}};
constexpr Vec3 kPouch{0, 1.8f, -1.2f};

Rig slingshot() {
    Rig rig("ny_slingshot");
    rig.bone(kRoot, "", Vec3::zero);
    Mesh fork = limb({0, -0.9f, 0}, kForkJoint, 0.27f, 0.24f, kBark, 8);
    Mesh band = box({0.45f, 0.3f, 0.3f}, kClay).moved(kPouch);
    for (const Vec3& tip : kForkTips) {
        fork += limb(kForkJoint, tip, 0.2f, 0.16f, kBark, 6);
        band += limb(tip, kPouch, 0.07f, 0.07f, kRust, 4);
    }
    rig.attach(kRoot, fork.shaded() + band);
    return rig;
}

/// Only the right player reads the map, whose grip is 4 to the right of the eye: the sheet is held
/// out from it towards the middle of the picture, where it stands whole. Held to the grip's other
/// side, it ran out of the picture at the right.
constexpr float kMapTowardsTheMiddle = 4.5f;

Rig guideMap() {
    Rig rig("tt_guide_map_opened");
    rig.bone(kRoot, "", Vec3::zero);
    Mesh map = box({5, 3.4f, 0.05f}, kStraw).moved({-1, 1.4f, 3});
    map += box({3, 0.12f, 0.06f}, kRust).turned({0, 0, 20}).moved({-1.2f, 1.2f, 2.96f});
    map += box({0.12f, 1.6f, 0.06f}, kRust).moved({0.2f, 1.9f, 2.96f});
    map += ellipsoid({0.3f, 0.3f, 0.05f}, kScarlet, 8).moved({0.2f, 2.7f, 2.95f});
    map += box({1.2f, 0.8f, 0.06f}, kLeaf).moved({-2.4f, 2.2f, 2.96f});
    rig.attach(kRoot, map.moved({kMapTowardsTheMiddle, 0, 0}).turned({-15, 0, 0}));
    return rig;
}

/// Which part a motion's file moves, by the letter that ends its stem (before "a" or "b").
bool isLeft(std::string_view stem) {
    stem.remove_suffix(stem.back() == 'a' || stem.back() == 'b' ? 1 : 0);
    return stem.back() == 'l';
}

bool contains(std::string_view stem, std::string_view part) {
    return stem.find(part) != std::string_view::npos;
}

/// Every arm motion, by its name: the wait sways, a hit jerks back, out of view hangs low, a
/// take-up rises into view, a stroke swings through, and the stages' gestures wave.
ClipBuilder armClip(const Rig& rig, const std::string& stem) {
    const float left = isLeft(stem) ? 1 : -1;
    const Pose low = Pose().shift(kRoot, {0, -6, -3}).turn(kRoot, {35, 0, 0});
    if (contains(stem, "wait") || contains(stem, "02l") || contains(stem, "02r") ||
        contains(stem, "02o") || contains(stem, "02p") || contains(stem, "01pa") ||
        contains(stem, "01la") || contains(stem, "01ra")) {
        if (contains(stem, "oar") || contains(stem, "pac") || contains(stem, "wait") ||
            contains(stem, "st6")) {
            return cycle(rig, stem, 90, [](float t) {
                return Pose()
                    .shift(kRoot, {0, 0.08f * std::sin(t * 6.2831853f), 0})
                    .turn(kRoot, {1.5f * std::sin(t * 6.2831853f), 0, 0});
            });
        }
    }
    if (contains(stem, "out")) {
        return still(rig, stem, 30, low);
    }
    if (contains(stem, "dam")) {
        const bool large = contains(stem, "b02") || contains(stem, "n02");
        const Pose struck = Pose()
                                .shift(kRoot, {0.4f * left, large ? -1.5f : -0.6f, -1.2f})
                                .turn(kRoot, {large ? 30.0f : 14.0f, 10 * left, 12 * left});
        return action(rig, stem, large ? 30 : 20,
                      keyPoses({{0, Pose()}, {0.25f, struck}, {1, Pose()}}));
    }
    if (contains(stem, "pac") &&
        (contains(stem, "01l") || contains(stem, "01r") || contains(stem, "01p"))) {
        // The slingshot's take-up lays the next stone in the band after every shot, as well as
        // raising it: it draws the band back and lifts the frame up to aim, in view all the way.
        // Brought up from out of view as the gun is, it was out of the picture for most of the
        // time that the trigger was held, and only the stones were seen, low in the corners. It
        // starts where the shot left the slingshot, so that the draw does not jump back at once.
        const Pose drawn = Pose().shift(kRoot, {0, -0.4f, -1}).turn(kRoot, {6, 0, 0});
        return action(rig, stem, 36,
                      keyPoses({{0, Pose()}, {0.2f, drawn}, {0.6f, drawn}, {1, Pose()}}));
    }
    if (contains(stem, "gunset") || contains(stem, "01l") || contains(stem, "01r") ||
        contains(stem, "01o") || contains(stem, "01p") || contains(stem, "01m")) {
        return action(rig, stem, 36,
                      keyPoses({{0, low}, {0.7f, Pose().turn(kRoot, {-6, 0, 0})}, {1, Pose()}}));
    }
    if (contains(stem, "03") && contains(stem, "pac")) {
        // The slingshot draws back and lets go.
        return action(rig, stem, 24,
                      keyPoses({{0, Pose()},
                                {0.35f, Pose().shift(kRoot, {0, 0, -1.5f})},
                                {0.6f, Pose().shift(kRoot, {0, 0.2f, 0.3f})},
                                {1, Pose()}}));
    }
    if (contains(stem, "03") && contains(stem, "oar")) {
        // The stroke of the oar sweeps it down and through, turning it in the hands about the
        // grip. The arms go up and down with the grip but tip only as far as a forearm does whose
        // shoulder stays put: turned with the oar about the hand, an arm swung its shoulder end,
        // which lies below and behind the eye, up through the eye.
        const bool isOar = contains(stem, "03o");
        const float back = isOar ? -40.0f : -10.0f;
        const float through = isOar ? 50.0f : 10.0f;
        return action(
            rig, stem, 24,
            keyPoses({{0, Pose()},
                      {0.35f, Pose().shift(kRoot, {0, 1.5f, 1}).turn(kRoot, {back, 0, 0})},
                      {0.6f, Pose().shift(kRoot, {0, -1.5f, -1}).turn(kRoot, {through, 0, 0})},
                      {1, Pose()}}));
    }
    // A gesture of the stages' direction: the hand comes up and waves, and goes back.
    return action(rig, stem, 48, [left](float t) {
        const float up = std::sin(t * 3.1415927f);
        return Pose()
            .shift(kRoot, {0.8f * left * up, 1.6f * up, 0.5f * up})
            .turn(kRoot, {-20 * up, 0, 25 * left * std::sin(t * 18.849556f) * up});
    });
}

} // namespace

HVZ_RECIPE(playerArms) {
    for (int side = 0; side < 2; ++side) {
        const Rig left = leftArm(side);
        const Rig right = rightArm(side);
        // The cut scenes show the arms too, and find them in their folders.
        out.add(Bank::Common, "model/char/" + left.name() + "/" + left.name() + ".zfo",
                left.bytes());
        out.add(Bank::Common, "model/char/" + right.name() + "/" + right.name() + ".zfo",
                right.bytes());
    }
    for (const Rig& item : {rifle(), oar(), guideMap()}) {
        out.add(Bank::Common, "object/arms/" + item.name() + ".zfo", item.bytes());
    }
    out.add(Bank::Common, "model/accessories/ny_slingshot/ny_slingshot.zfo", slingshot().bytes());

    // One clip for each file of the tables, made once; every model's root is `kRoot`.
    const Rig any = rightArm(0);
    std::set<std::string> made;
    for (const ArmPart part : {kLeftArm, kRightArm, kHeldItem}) {
        for (int32_t side = 0; side < 2; ++side) {
            for (int32_t stage = 0; stage < 8; ++stage) {
                for (const MotionFile& file : stageArmMotions(part, side, stage)) {
                    std::string stem(file.name);
                    stem.resize(stem.size() - 4); // ".oxa"
                    if (made.insert(stem).second) {
                        out.add(Bank::Common, "anim/arms/" + stem + ".oxa",
                                armClip(any, stem).bytes());
                    }
                }
            }
        }
    }
}
