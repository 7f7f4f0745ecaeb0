// The giant plant: its stalk, the stumps and six long arms on it, eight arms that burst out of the
// ground, two flowers, its seeds, and the two characters that its arms seize.

#include "content/data/enemy/plant_boss.h"

#include "content/kit/effects/effect_file.h"
#include "content/kit/enemy_files.h"
#include "content/kit/figure/human.h"
#include "content/kit/modelling.h"
#include "engine/math/quaternion.h"
#include "game/enemy/plant/plant_arm_a.h"
#include "game/enemy/plant/plant_arm_b.h"
#include "game/enemy/plant/plant_boss.h"
#include "game/enemy/plant/plant_flower.h"

#include <cmath>

using namespace kit;

namespace {

constexpr content::Bank kBank = content::Bank::Stage5;
constexpr float kPi = 3.14159265f;
constexpr Color kStem = rgb(0x2F7A3A);
constexpr Color kStemDark = rgb(0x1D4F2A);
constexpr Color kVein = rgb(0x9BD84C);
constexpr Color kThorn = rgb(0xE9E0B0);
constexpr Color kPetal = rgb(0xE0306A);
constexpr Color kPetalSmall = rgb(0xF5A623);
constexpr Color kHeart = rgb(0xFDE23F);

/// The value at `t` of keys in the order of their times, eased from each to the next.
Vec3 keyedVec(const std::vector<Key<Vec3>>& keys, float t) {
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].t) {
            const float u = ease(t, keys[i - 1].t, keys[i].t);
            return keys[i - 1].value * (1 - u) + keys[i].value * u;
        }
    }
    return keys.back().value;
}

float wave01(float t) {
    return std::sin(2 * kPi * t);
}

/// A tube from `from` by `span`, narrowing from `fromRadius` to `toRadius`, with four knots for
/// each of the `bones` that it is to bend along, so that it bends round every joint.
Mesh tapering(const Vec3& from, const Vec3& span, size_t bones, float fromRadius, float toRadius,
              Color color) {
    constexpr size_t kKnotsPerBone = 4;
    const int knotCount = int(bones * kKnotsPerBone) + 1;
    std::vector<Knot> knots;
    for (int k = 0; k < knotCount; ++k) {
        const float along = share(k, knotCount - 1);
        knots.push_back({from + span * along, fromRadius + (toRadius - fromRadius) * along});
    }
    return tube(knots, color, 8);
}

// The stalk.

const std::vector<std::string> kStalk = {"j_pelvis", "j_stalk_1", "j_stalk_2", "j_stalk_3",
                                         "j_stalk_4"};
constexpr float kStalkHeights[] = {6, 24, 42, 60, 76};
/// The whole plant is drawn this much larger than its parts are given here.
constexpr float kScale = 1.5f;

/// Knotted fibres up the stalk, which catch the light: the one surface of the boss with a
/// normal map.
Look stalkBark() {
    constexpr int kFibres = 6; ///< Round the stalk in one picture.
    const auto height = [](float u, float v) {
        const float fibre = 0.5f + 0.5f * std::cos(2 * kPi * (u * kFibres + 0.15f * wave01(v * 2)));
        const float knots = 0.5f + 0.5f * std::cos(2 * kPi * v * 3);
        return fibre * (0.7f + 0.3f * knots);
    };
    return {.texture = {"su_plant_bark", blotches(kStemDark, kStem, 3, 5)},
            .normalMap = {"su_plant_bark_bumps", normalMap(64, height, 0.06f)}};
}

Rig stalkRig() {
    Rig rig("su_plant_stalk");
    const float* heights = kStalkHeights;
    const float radii[] = {15, 12, 10, 8, 6.5f, 5};
    for (size_t i = 0; i < kStalk.size(); ++i)
        rig.bone(kStalk[i], i == 0 ? "" : kStalk[i - 1], {0, heights[i], 0});
    for (size_t i = 0; i < kStalk.size(); ++i) {
        const float from = i == 0 ? -2 : heights[i];
        const float to = i + 1 < kStalk.size() ? heights[i + 1] : 92;
        rig.attach(kStalk[i],
                   limb({0, from, 0}, {0, to, 0}, radii[i], radii[i + 1], Color::white, 12),
                   stalkBark());
        // Ridges up the stalk, and thorns on them.
        for (int k = 0; k < 4; ++k) {
            const float a = float(k) * 90 + float(i) * 25;
            const Vec3 out = {std::cos(radians(a)), 0, std::sin(radians(a))};
            const float r = radii[i] * 0.9f;
            rig.attach(kStalk[i], cone(1.4f, 4, kThorn, 5)
                                      .turned({0, 0, -90})
                                      .turned({0, -a, 0})
                                      .moved(out * r + Vec3{0, (from + to) / 2, 0}));
        }
    }
    // Roots over the ground, and broad leaves low on the stalk.
    for (int k = 0; k < 7; ++k) {
        const float a = float(k) * 360 / 7 + 10;
        const Vec3 out = {std::cos(radians(a)), 0, std::sin(radians(a))};
        rig.attach("j_pelvis", horn({out * 10 + Vec3{0, 4, 0}, out * 24 + Vec3{0, 1, 0},
                                     out * 36 + Vec3{0, -1, 0}},
                                    4, 1, kStemDark));
        rig.attach("j_pelvis", leaf(26, 10, k % 2 ? kStem : kVein, 40)
                                   .turned({0, -a, 0})
                                   .moved(out * 9 + Vec3{0, 14, 0}));
    }
    // A bulb at the top, under the flowers.
    rig.attach("j_stalk_4", ellipsoid({9, 7, 9}, kVein, 12).moved({0, 86, 0}));
    rig.scale(kScale);
    return rig;
}

Motion stalkSway(float degrees, float lag) {
    return [=](float t) { return Pose().wave(kStalk, {degrees * 0.4f, 0, degrees}, t, lag); };
}

void addStalk(content::Output& out) {
    const Rig rig = stalkRig();
    EnemyFiles files(out, kBank, "model/enemy/su_plant_stalk", rig);
    const Pose bowed = Pose().curl(kStalk, {-4, 0, 0});
    const Pose reared = Pose().curl(kStalk, {3, 0, 2});
    files.add(
        EnemyBossPlantData,
        {{"e_at2a", 120, stalkSway(1.5f, 0.1f), EnemyFiles::ClipKind::Cycle},
         {"e_at2b", 60, stalkSway(3, 0.15f), EnemyFiles::ClipKind::Cycle},
         {"e_dam01", 60, keyPoses({{0, Pose()}, {0.2f, bowed}, {0.45f, reared}, {1, Pose()}})},
         {"e_reb01", 90, keyPoses({{0, bowed}, {0.6f, reared}, {1, Pose()}})}});

    Rig stump("su_plant_syokusyu_moto");
    stump.bone("j_moto", "", {0, 0, 0});
    stump.attach("j_moto", ellipsoid({5, 8, 5}, kStemDark, 10).moved({0, 6, 0}));
    stump.attach("j_moto", torus(4.5f, 1.5f, kVein).turned({90, 0, 0}).moved({0, 12, 0}));
    stump.scale(kScale);
    out.add(kBank, std::string("model/enemy/su_plant_syokusyu_moto/") + name_arm_base,
            stump.bytes());
}

// The arms on the stalk: one model, and for each slot clips that place it on its stump.

const std::vector<std::string> kArmChain = {
    "j_pelvis",          "j_syokusyu_a1",     "j_syokusyu_a2",     "j_syokusyututa_a7",
    "j_syokusyututa_a6", "j_syokusyututa_a5", "j_syokusyututa_a4", "j_syokusyututa_a3",
    "j_syokusyututa_a2", "j_syokusyututa_a1"};
const std::vector<std::string> kArmWhip(kArmChain.begin() + 1, kArmChain.end());
constexpr float kArmStep = 6;
constexpr const char* kSapTexture = "su_plant_sap";
constexpr float kSapRings = 7;

/// The arm's skin: one tube its whole length.
Mesh armTube() {
    Mesh tube = tapering({-0.5f, 0, 0}, {kArmStep * float(kArmChain.size()) + 2, 0, 0},
                         kArmChain.size(), 4.2f, 0.6f, Color::white);
    // Rings of sap every few units along it.
    for (Vertex& vertex : tube.vertices)
        vertex.uv.y *= kSapRings;
    return tube;
}

/// The arm's skin, whose rings of sap the clips run out to the tip.
Look armSap() {
    const Image rings = picture(32, [](float, float v) {
        return mix(kStemDark, kVein, std::pow(0.5f + 0.5f * std::cos(2 * kPi * v), 6.0f));
    });
    return {.texture = {kSapTexture, rings}};
}

/// Moves the rings of sap out along the arm, one picture in `frames`.
void flowSap(ClipBuilder& clip) {
    clip.texture(kSapTexture).v.key(0, 0).key(clip.frameCount(), -1).linear();
}

Rig armARig() {
    Rig rig("su_plant_syokusyu_a");
    for (size_t i = 0; i < kArmChain.size(); ++i)
        rig.bone(kArmChain[i], i == 0 ? "" : kArmChain[i - 1], {kArmStep * float(i), 0, 0});
    rig.bone("j_syokusyu_b1", "j_syokusyu_a2", {14, 3, 0});
    rig.bone("j_syokusyu_b2", "j_syokusyu_b1", {20, 6, 0});
    rig.bonesPerVertex(4);
    rig.attachAlong(kArmChain, armTube(), armSap());
    for (size_t i = 0; i < kArmChain.size(); ++i) {
        const float x = kArmStep * float(i);
        const float r1 = std::max(0.6f, 4.2f - 0.36f * float(i + 1));
        // A pale sucker under each segment, a thorn on top.
        rig.attach(kArmChain[i], sphere(r1 * 0.55f, kVein, 6).moved({x + 3, -r1 * 0.8f, 0}));
        if (i > 0)
            rig.attach(kArmChain[i], cone(0.7f, 2.5f, kThorn, 5).moved({x + 2, r1 * 0.8f, 0}));
    }
    rig.attach("j_syokusyu_b1", leaf(10, 5, kVein, 30).turned({0, 0, 30}).moved({14, 3, 0}));
    rig.attach("j_syokusyu_b2", leaf(8, 4, kStem, 30).turned({0, 0, 50}).moved({20, 6, 0}));
    rig.scale(kScale);
    return rig;
}

/// Where the arm of a slot sits on the stalk, by its row of the boss's table, in the boss's axes.
struct ArmSlot {
    std::string name; ///< As the clips call it: "r01" ... "l03".
    Vec3 base;
    Vec3 out; ///< Away from the stalk, level.
};

/// In the arm's own axes, before its base turns it: a positive turn about it lifts the tip.
const Vec3 kBendAxis = {0, 0, 1};

float stalkHeight(const std::string& joint) {
    for (size_t i = 0; i < kStalk.size(); ++i) {
        if (kStalk[i] == joint)
            return kStalkHeights[i] * kScale;
    }
    return 0;
}

std::vector<ArmSlot> armSlots() {
    const char* names[] = {"r01", "r02", "r03", "l01", "l02", "l03"};
    std::vector<ArmSlot> slots;
    for (int32_t i = 0; i < ArmA_PosRotData.count; ++i) {
        const __plant_arm_a_data& row = ArmA_PosRotData.rows[i];
        const Vec3 out = {names[i][0] == 'r' ? -1.0f : 1.0f, 0, 0};
        slots.push_back({names[i], row.position + Vec3{0, stalkHeight(row.joint), 0}, out});
    }
    return slots;
}

/// A direction of the arm: `x` away from the stalk, y up, z towards the players.
Vec3 toward(const ArmSlot& slot, const Vec3& d) {
    return (slot.out * d.x + Vec3::unitPY * d.y + Vec3::unitPZ * d.z).normalized();
}

struct ArmShape {
    Vec3 direction; ///< Of the base, as `toward` takes it.
    float curl = 0; ///< Degrees at each joint; positive lifts the tip.
    float sway = 5; ///< Degrees of the wave at each joint.
    float scale = 1;
};

Pose armPose(const ArmSlot& slot, const ArmShape& shape, float phase) {
    Pose pose;
    pose.shift("j_pelvis", slot.base);
    pose.turn("j_pelvis", _sQuaternion::fromArc({1, 0, 0}, toward(slot, shape.direction)));
    for (size_t i = 0; i < kArmWhip.size(); ++i) {
        const float wave = shape.sway * std::sin(2 * kPi * (phase - 0.12f * float(i)));
        pose.turn(kArmWhip[i], _sQuaternion::fromAxisAngle(kBendAxis, radians(shape.curl + wave)));
        pose.turn(kArmWhip[i], {0, 0.6f * wave, 0});
    }
    if (shape.scale != 1)
        pose.scale("j_pelvis", shape.scale);
    return pose;
}

ArmShape mixShape(const ArmShape& a, const ArmShape& b, float t) {
    return {(a.direction * (1 - t) + b.direction * t), a.curl + (b.curl - a.curl) * t,
            a.sway + (b.sway - a.sway) * t, a.scale + (b.scale - a.scale) * t};
}

/// Through shapes at times from 0 to 1, eased, with a wave that runs `waves` times.
Motion armMotion(const ArmSlot& slot, std::vector<Key<ArmShape>> keys, float waves = 1) {
    return [slot, keys = std::move(keys), waves](float t) {
        ArmShape shape = keys.back().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t < keys[i].t) {
                shape =
                    mixShape(keys[i - 1].value, keys[i].value, ease(t, keys[i - 1].t, keys[i].t));
                break;
            }
        }
        return armPose(slot, shape, t * waves);
    };
}

// At rest the arms reach more towards the players than out to the sides, so that under the
// high view that the boss holds while they show their sights, the outermost tip and its marker
// stay well inside the picture.
const ArmShape kRest = {{0.4f, -0.1f, 0.8f}, 3, 5};
const ArmShape kRestHigh = {{0.4f, 0.1f, 0.8f}, 4, 7};
const ArmShape kCoiled = {{0.4f, -0.6f, 0.3f}, 60, 0, 0.05f};
const ArmShape kWindUp = {{0.45f, 0.8f, -0.45f}, -22, 2};
const ArmShape kStrike = {{0.22f, -0.12f, 0.97f}, 6, 1};
const ArmShape kDive = {{0.3f, -0.85f, 0.45f}, -4, 2, 1.35f};
const ArmShape kBelow = {{0.25f, -0.95f, 0.2f}, 0, 3, 1.35f};
const ArmShape kReared = {{0.25f, 0.95f, 0.15f}, -15, 3};
const ArmShape kFlick = {{0.35f, 0.5f, 0.8f}, 10, 2};
const ArmShape kReach = {{0.65f, -0.2f, 0.75f}, -4, 4};
const ArmShape kGrab = {{0.5f, -0.5f, 0.7f}, 8, 1};
const ArmShape kHold = {{0.7f, 0.25f, 0.65f}, 0, 2};
const ArmShape kDroop = {{0.5f, -0.8f, 0.3f}, -30, 0, 0.5f};

/// The grip of the arm that holds a character up, in the boss's axes.
Vec3 gripOf(const ArmSlot& slot) {
    return slot.base +
           toward(slot, kHold.direction) * ((kArmStep * float(kArmChain.size()) - 4) * kScale);
}

void addArmsA(content::Output& out) {
    const Rig rig = armARig();
    EnemyFiles files(out, kBank, "model/enemy/su_plant_syokusyu_a", rig);
    // Six arms, each with clips of its own slot: keyed a component at a time, which suits their
    // slow waves.
    files.compaction = Compaction::Keys;
    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    std::vector<EnemyFiles::Clip> clips;
    for (const ArmSlot& slot : armSlots()) {
        const std::string s = slot.name;
        auto add = [&](const std::string& stem, int frames, Motion motion, bool cycle = false) {
            clips.push_back({"_" + stem + ".oxa", frames, std::move(motion),
                             cycle ? kCycle : EnemyFiles::ClipKind::Action, flowSap});
        };
        add("reb_" + s, 90, armMotion(slot, {{0, kCoiled}, {0.75f, kRest}, {1, kRest}}));
        add("at2_" + s + (s.ends_with("03") ? "aa" : "a"), 120,
            armMotion(slot, {{0, kRest}, {1, kRest}}), true);
        if (s.ends_with("03"))
            add("at2_" + s + "ab", 120, armMotion(slot, {{0, kRestHigh}, {1, kRestHigh}}, 2), true);
        // Back and up, a whip at the players at frame 40, and home again.
        add("at2_" + s + "b", 130,
            armMotion(
                slot,
                {{0, kRest}, {0.23f, kWindUp}, {0.3f, kStrike}, {0.5f, kStrike}, {1, kRest}}));
        add("dam_" + s, 60, armMotion(slot, {{0, kRest}, {1, kDroop}}, 3));
        add("at_" + s + "a", 120,
            armMotion(slot, {{0, kRest}, {0.3f, kRestHigh}, {0.9f, kDive}, {1, kBelow}}));
        add("at_" + s + "b", 60, armMotion(slot, {{0, kBelow}, {1, kBelow}}), true);
        add("at_" + s + "c", 90, armMotion(slot, {{0, kBelow}, {0.7f, kRestHigh}, {1, kRest}}));
        add("at3_" + s, 130,
            armMotion(slot, {{0, kRest}, {0.6f, kReared}, {0.78f, kFlick}, {1, kRest}}));
        add("at4_" + s + "a", 220, armMotion(slot, {{0, kRest}, {0.45f, kReach}, {1, kReach}}, 2));
        add("at4_" + s + "b", 120, armMotion(slot, {{0, kReach}, {1, kReach}}, 2), true);
        add("at4_" + s + "c", 210, armMotion(slot, {{0, kReach}, {0.7f, kRest}, {1, kRest}}, 2));
        if (s.ends_with("03")) {
            // Down to the player by frame 60, held there, then lifted up.
            add("at4_" + s + "d", 160,
                armMotion(slot,
                          {{0, kRest}, {0.37f, kGrab}, {0.5f, kGrab}, {0.92f, kHold}, {1, kHold}}));
            add("at4_" + s + "e", 120, armMotion(slot, {{0, kHold}, {1, kHold}}, 3), true);
            // Flung at the screen at frame 48.
            add("at4_" + s + "f", 200,
                armMotion(
                    slot,
                    {{0, kHold}, {0.15f, kWindUp}, {0.24f, kStrike}, {0.9f, kRest}, {1, kRest}}));
            add("dam4_" + s, 200,
                armMotion(slot,
                          {{0, kHold}, {0.1f, kDroop}, {0.3f, kHold}, {0.9f, kRest}, {1, kRest}},
                          6));
        }
    }
    files.add(EnemyPlantArmAData, clips);
}

// The arms that burst out of the ground: along +z, which the boss stands up.

const std::vector<std::string> kArmBChain = {
    "j_pelvis",          "j_syokusyub_a1",    "j_syokusyub_a2",
    "j_syokusyututa_b6", "j_syokusyututa_b5", "j_syokusyututa_b4",
    "j_syokusyututa_b3", "j_syokusyututa_b2", "j_syokusyututa_b1"};
const std::vector<std::string> kArmBWhip(kArmBChain.begin() + 1, kArmBChain.end());
constexpr float kArmBStep = 10;

} // namespace

Rig kit::plantArmBRig() {
    Rig rig("su_plant_syokusyu_b");
    // Each joint's x axis runs along the arm, as the sight's offset expects.
    for (size_t i = 0; i < kArmBChain.size(); ++i) {
        const Matrix frame =
            Matrix::fromAxes({0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {0, 0, kArmBStep * float(i)});
        rig.bone(kArmBChain[i], i == 0 ? "" : kArmBChain[i - 1], frame);
    }
    rig.bone("j_syokusyub_b1", "j_syokusyub_a2", {0, 6, 24});
    rig.bone("j_syokusyub_b2", "j_syokusyub_b1", {0, 11, 30});
    // One tube the length of the arm, which bends round each joint over four bones.
    const Mesh tube =
        tapering({0, 0, -1}, {0, 0, kArmBStep * float(kArmBChain.size()) + 3}, kArmBChain.size(), 8,
                 1, kStem)
            .painted([](const Vertex& v) {
                return std::fmod(v.position.z + 1, 2 * kArmBStep) < kArmBStep ? kStemDark : kStem;
            });
    rig.bonesPerVertex(4).attachAlong(kArmBChain, tube);
    for (size_t i = 0; i < kArmBChain.size(); ++i) {
        const float z = kArmBStep * float(i);
        const float r1 = std::max(1.0f, 8 - 0.8f * float(i + 1));
        rig.attach(kArmBChain[i],
                   cone(1.2f, 5, kThorn, 5).turned({-90, 0, 0}).moved({0, r1 * 0.8f, z + 5}));
    }
    rig.attach("j_syokusyub_b1", leaf(18, 8, kVein, 30).turned({0, -90, 60}).moved({0, 6, 24}));
    rig.attach("j_syokusyub_b2", leaf(14, 6, kStem, 30).turned({0, -90, 80}).moved({0, 11, 30}));
    return rig;
}

namespace {

Pose armBPose(float rise, float bend, float sway, float phase, float twist) {
    Pose pose;
    pose.shift("j_pelvis", {0, 0, -90 * (1 - rise)});
    pose.wave(kArmBWhip, {sway, sway * twist, 0}, phase);
    pose.curl(kArmBWhip, {bend, 0, 0});
    return pose;
}

void addArmsB(content::Output& out) {
    const Rig rig = plantArmBRig();
    EnemyFiles files(out, kBank, "model/enemy/su_plant_syokusyu_b", rig);
    // Eight of them burst out of the ground at once.
    files.compaction = Compaction::Keys;
    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    auto lash = [](float sign) {
        return [sign](float t) {
            // Back by frame 25, forward past frame 37, and up again.
            const float bend = t < 0.3f    ? -14 * ease(t, 0, 0.3f)
                               : t < 0.46f ? -14 + 30 * ease(t, 0.3f, 0.46f)
                                           : 16 * (1 - ease(t, 0.46f, 1));
            return armBPose(1, bend * sign, 2, t, 0.5f);
        };
    };
    files.add(EnemyPlantArmBData,
              {{"start01", 75,
                [](float t) { return armBPose(ease(t, 0, 0.8f), 10 * (1 - t), 4, t * 2, 1); }},
               {"wait01", 90, [](float t) { return armBPose(1, 0, 5, t, 0.6f); }, kCycle},
               {"wait02", 90, [](float t) { return armBPose(1, 3, 8, t, -0.4f); }, kCycle},
               {"wait03", 90, [](float t) { return armBPose(1, -3, 4, t * 2, 1.2f); }, kCycle},
               {"attack01", 80, lash(1)},
               {"attack02", 80, lash(-1)},
               {"dead0", 60, [](float t) { return armBPose(1 - t * 0.6f, 20 * t, 6, t * 3, 1); },
                kCycle}});
}

} // namespace

Motion kit::plantArmBStandsAndSways() {
    return [](float t) { return armBPose(1, 0, 7, t, 0.8f).turn("j_pelvis", {-90, 0, 0}); };
}

namespace {

// The flowers on the top of the stalk, facing the players.

/// The flowers' hearts, whose colour the clips animate.
constexpr const char* kHeartLook = "su_plant_heart";

struct FlowerDesign {
    Rig rig;
    std::vector<std::string> petals; ///< Root and tip of each, in turn.
    std::vector<std::string> stem;
};

FlowerDesign flowerL() {
    FlowerDesign f{Rig("su_plant_flower_l"), {}, {}};
    const Vec3 head = {0, 94, 4};
    f.rig.bone("j_pelvis", "", Matrix::fromAxes({0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, head));
    f.rig.attach("j_pelvis", sphere(6, kHeart, 12).scaled({1, 1, 0.6f}).moved(head),
                 {.name = kHeartLook});
    f.rig.attach("j_pelvis", limb({0, 84, 0}, head, 3, 2.5f, kStem, 8));
    const char* names[] = {"a", "b", "c", "d"};
    for (int k = 0; k < 4; ++k) {
        const float a = float(k) * 90 + 45;
        const Vec3 out = {std::cos(radians(a)), std::sin(radians(a)), 0};
        const std::string root = std::string("j_flower_") + names[k] + "1";
        const std::string tip = std::string("j_flower_") + names[k] + "2";
        f.rig.bone(root, "j_pelvis", head + out * 5);
        f.rig.bone(tip, root, head + out * 13);
        f.rig.attach(root,
                     ellipsoid({5, 4, 1.2f}, kPetal, 10).turned({0, 0, a}).moved(head + out * 8));
        f.rig.attach(
            tip,
            ellipsoid({5, 5, 1}, lighter(kPetal), 10).turned({0, 0, a}).moved(head + out * 15));
        f.petals.push_back(root);
        f.petals.push_back(tip);
    }
    f.rig.scale(kScale);
    return f;
}

FlowerDesign flowerS() {
    FlowerDesign f{Rig("su_plant_flower_s"), {}, {}};
    const Vec3 foot = {5, 74, 3};
    const Vec3 head = {16, 84, 8};
    f.stem = {"j_kuki_1", "j_kuki_2", "j_kuki_3"};
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = foot + (head - foot) * (float(i) / 3);
        f.rig.bone(f.stem[size_t(i)], i == 0 ? "" : f.stem[size_t(i) - 1], at);
        f.rig.attach(f.stem[size_t(i)],
                     limb(at, foot + (head - foot) * (float(i + 1) / 3), 2, 1.5f, kStem, 6));
    }
    f.rig.bone("j_pelvis", "j_kuki_3", head);
    f.rig.attach("j_pelvis", sphere(3, kHeart, 10).moved(head), {.name = kHeartLook});
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * 60;
        const Vec3 out = {std::cos(radians(a)), std::sin(radians(a)), 0};
        const std::string root = std::string("j_flowers_") + names[k] + "1";
        const std::string tip = std::string("j_flowers_") + names[k] + "2";
        f.rig.bone(root, "j_pelvis", head + out * 3);
        f.rig.bone(tip, root, head + out * 7);
        f.rig.attach(
            root,
            ellipsoid({3, 2, 0.8f}, kPetalSmall, 8).turned({0, 0, a}).moved(head + out * 4.5f));
        f.rig.attach(tip, ellipsoid({2.5f, 2, 0.6f}, lighter(kPetalSmall), 8)
                              .turned({0, 0, a})
                              .moved(head + out * 8));
        f.petals.push_back(root);
        f.petals.push_back(tip);
    }
    f.rig.scale(kScale);
    return f;
}

/// `open` 1 spreads the petals, 0 folds them shut over the heart.
Pose flowerPose(const FlowerDesign& f, float open, float nod, float sway) {
    Pose pose;
    pose.turn("j_pelvis", {nod, sway, 0});
    for (size_t i = 0; i < f.petals.size(); ++i)
        pose.turn(f.petals[i], {(1 - open) * (i % 2 ? 40.0f : 45.0f), 0, 0});
    if (!f.stem.empty())
        pose.curl(f.stem, {0, sway * 0.5f, 0});
    return pose;
}

Motion flowerMotion(const FlowerDesign& f, std::vector<Key<Vec3>> keys, float wobble = 3) {
    return [&f, keys = std::move(keys), wobble](float t) {
        const Vec3 v = keyedVec(keys, t); // open, nod, lean
        return flowerPose(f, v.x, v.y, v.z + wobble * wave01(t));
    };
}

/// The heart glows brighter and fades, a whole number of times in the clip.
void pulseHeart(ClipBuilder& clip) {
    constexpr int kBeatFrames = 30;
    const int frames = clip.frameCount();
    const int beats = std::max(1, frames / kBeatFrames);
    const auto glow = [=](float frame) {
        const float b = 0.7f + 0.3f * (0.5f - 0.5f * std::cos(2 * kPi * beats * frame / frames));
        return Vec3{b, b, b};
    };
    ClipBuilder::Material& heart = clip.material(kHeartLook);
    heart.diffuse.sample(glow);
    heart.ambient.sample(glow);
}

/// A hit turns the heart red, and it recovers over the first half of the clip.
void flashHeart(ClipBuilder& clip) {
    const float recovery = float(clip.frameCount()) / 2;
    const auto flash = [=](float frame) {
        const float left = 1 - std::min(frame / recovery, 1.0f);
        return Vec3{1, 1 - 0.75f * left, 1 - 0.8f * left};
    };
    ClipBuilder::Material& heart = clip.material(kHeartLook);
    heart.diffuse.sample(flash);
    heart.ambient.sample(flash);
}

void addFlower(content::Output& out, const FlowerDesign& f, const EnemyData& data) {
    EnemyFiles files(out, kBank, std::string("model/enemy/") + f.rig.name(), f.rig);
    files.compaction = Compaction::Keys;
    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    const Vec3 open = {1, 0, 0};
    const Vec3 shut = {0, 10, 0};
    std::vector<EnemyFiles::Clip> clips = {
        {"at1a", 40, flowerMotion(f, {{0, open}, {1, shut}}, 0)},
        {"at1b", 60, flowerMotion(f, {{0, shut}, {1, shut}}, 1), kCycle},
        {"at1c", 40, flowerMotion(f, {{0, shut}, {1, open}}, 0)},
        {"at2a", 120, flowerMotion(f, {{0, open}, {1, open}}), kCycle},
        {"at2b", 60, flowerMotion(f, {{0, {1.2f, -8, 0}}, {1, {1.2f, -8, 0}}}, 6), kCycle},
        {"dam01", 45, flowerMotion(f, {{0, open}, {0.3f, {0.5f, -25, 0}}, {1, open}})},
        {"reb01", 90, flowerMotion(f, {{0, shut}, {1, open}}, 1)},
        // The catch leans towards the first player (a to c) or the second (d to f).
        {"at4a", 150, flowerMotion(f, {{0, open}, {1, {1.2f, 10, 25}}})},
        {"at4b", 60, flowerMotion(f, {{0, {1.2f, 10, 25}}, {1, {1.2f, 10, 25}}}, 4), kCycle},
        {"at4c", 200, flowerMotion(f, {{0, {1.2f, 10, 25}}, {0.8f, open}, {1, open}})},
        {"at4d", 150, flowerMotion(f, {{0, open}, {1, {1.2f, 10, -25}}})},
        {"at4e", 60, flowerMotion(f, {{0, {1.2f, 10, -25}}, {1, {1.2f, 10, -25}}}, 4), kCycle},
        {"at4f", 200, flowerMotion(f, {{0, {1.2f, 10, -25}}, {0.8f, open}, {1, open}})},
        {"dam4a", 200,
         flowerMotion(f, {{0, open}, {0.2f, {0.3f, -30, 0}}, {0.85f, open}, {1, open}}, 6)}};
    for (EnemyFiles::Clip& clip : clips)
        clip.tracks = clip.pattern.starts_with("dam") ? flashHeart : pulseHeart;
    files.add(data, clips);
}

// The two characters in the arms' grip; their models are the game's own.

void addCaptives(content::Output& out) {
    const Human who("reference", {.mirroring = Mirroring::LeftRight});
    const Rig& rig = who.rig;
    const std::vector<ArmSlot> slots = armSlots();
    const ArmSlot* holders[2] = {&slots[TEnemyPlantArmA::kSlotR3],
                                 &slots[TEnemyPlantArmA::kSlotL3]};
    const char* names[2] = {"dunmo", "veliah"};
    for (int i = 0; i < 2; ++i) {
        // The model stands at the boss's root; the grip hangs it from the arm's tip.
        const Vec3 grip = gripOf(*holders[i]) - Vec3{0, 12, 0};
        const Pose held = who.cowering().travel(grip);
        const Motion struggle = [&who, grip](float t) {
            return who.wave(true)(t).travel(grip + Vec3{0, 1.5f * wave01(t), 0});
        };
        const Pose dropped = who.lying().travel(grip * 0.2f);
        const std::string stem = std::string("char/stage_05/tt_") + names[i] + "_";
        out.add(kBank, stem + "at4a.oxa",
                action(rig, "tt_" + std::string(names[i]) + "_at4a.oxa", 100,
                       keyPoses({{0, who.cowering().travel(grip * 0.6f)}, {1, held}}))
                    .bytes());
        out.add(kBank, stem + "at4b.oxa",
                cycle(rig, "tt_" + std::string(names[i]) + "_at4b.oxa", 60, struggle).bytes());
        out.add(kBank, stem + "dam4.oxa",
                action(rig, "tt_" + std::string(names[i]) + "_dam4.oxa", 160,
                       keyPoses({{0, held}, {0.6f, dropped}, {1, dropped}}))
                    .bytes());
        out.add(kBank, stem + "at4c.oxa",
                action(rig, "tt_" + std::string(names[i]) + "_at4c.oxa", 100,
                       keyPoses(
                           {{0, held}, {0.5f, who.fall()(0.5f).travel(grip * 0.5f)}, {1, dropped}}))
                    .bytes());
    }
}

// The seed, its trail, and the volley's effect pair.

void addSeed(content::Output& out) {
    Mesh seed = ellipsoid({1.6f, 2.2f, 1.6f}, kBark, 10);
    seed += cone(0.6f, 1.5f, kVein, 6).moved({0, 2, 0});
    for (int k = 0; k < 3; ++k)
        seed += ellipsoid({0.3f, 1.8f, 0.3f}, kHeart, 5)
                    .moved({0, 0, 0})
                    .turned({0, 120.0f * float(k), 20});
    out.add(kBank, "enemy/ny_seed.zfo", modelFile("ny_seed", seed, {.gloss = 0.5f}));

    fx::EffectFile trail("other/fandrell/effect/stage5/mn_seed01");
    fx::Layer layer = trail.world(0);
    layer.trail(1.2f, kVein, 12);
    trail.addTo(out, kBank);
}

} // namespace

HVZ_RECIPE(plantBoss) {
    addStalk(out);
    addArmsA(out);
    addArmsB(out);
    const FlowerDesign large = flowerL();
    const FlowerDesign small = flowerS();
    addFlower(out, large, EnemyPlantFlowerLData);
    addFlower(out, small, EnemyPlantFlowerSData);
    addCaptives(out);
    addSeed(out);
}
