// What the players ride, seen from their seats: the jeep of the first stage and the elephant of the
// fifth, with the elephant's motions; and what their weapons leave behind them: the rifle's muzzle
// flash, the slingshot's stone and the last stage's final shot.

#include "content/data/characters/players_jeep.h"
#include "content/generator/recipe.h"
#include "content/kit/effects/effect_file.h"
#include "content/kit/modelling.h"

#include <cmath>
#include <tuple>

using namespace kit;
using content::Bank;

namespace {

/// The wheels stand where the ride's ground probes are: 9 to each side, 13 ahead and 17 behind.
/// The players' eyes are about 20 above its origin, a little behind the windscreen.
Rig jeep() {
    Rig rig("su_jeep01");
    rig.bone("Body", "", Vec3::zero);
    Mesh body = bevelledBox({16, 5, 36}, 1, kOlive).moved({0, 7, -2}).shaded();
    body += bevelledBox({15, 3, 10}, 0.8f, darker(kOlive)).moved({0, 10, 10});
    body += box(players_jeep::kGlassSize, kSky)
                .turned({-players_jeep::kGlassLean, 0, 0})
                .moved(players_jeep::kGlassCentre);
    body += box({14.4f, 0.6f, 0.6f}, kCharcoal).moved({0, 15.4f, 6.8f});
    body += limb({-7, 9.5f, -12}, {-7, 18, -12}, 0.4f, 0.4f, kCharcoal, 6);
    body += limb({7, 9.5f, -12}, {7, 18, -12}, 0.4f, 0.4f, kCharcoal, 6);
    body += limb({-7, 18, -12}, {7, 18, -12}, 0.4f, 0.4f, kCharcoal, 6);
    body += bevelledBox({5, 3, 4}, 0.5f, kKhaki).moved({3.5f, 10.5f, -4});
    body += bevelledBox({5, 3, 4}, 0.5f, kKhaki).moved({-3.5f, 10.5f, -4});
    body += cylinder(1.3f, 0.6f, kCharcoal, 10).turned({60, 0, 0}).moved({3.5f, 12.5f, 2});
    for (const Vec3 wheel :
         {Vec3{9, 3.6f, 13}, Vec3{-9, 3.6f, 13}, Vec3{9, 3.6f, -17}, Vec3{-9, 3.6f, -17}}) {
        body += cylinder(3.6f, 2.4f, kCharcoal, 12).turned({0, 0, 90}).moved(wheel);
        body += cylinder(1.6f, 2.6f, kIron, 8).turned({0, 0, 90}).moved(wheel);
    }
    body += box({2, 1.2f, 0.4f}, kLemon).moved({5, 8, 16.2f}).paired();
    rig.attach("Body", body, {.gloss = 0.3f});
    return rig;
}

// The elephant: the players' eyes ride 35 to 36 up, so its back, head and ears stay just below
// them, and its neck carries what rides on its head. While it gets up the players look from 18
// above its root "offset": it kneels low, and as it rises "offset" goes up by those 18 while the
// body is let down on it by as much, so that the eyes come up with its back to where they ride.

/// The measures below are scaled by this, so that the beast fits under its riders' eyes.
constexpr float kElephantSize = 0.65f;

Rig elephant() {
    // Older than the one of the scenes. It wears no saddle cloth: the riders sit on its neck, and
    // whenever the view swings down over its back to the water beside it, a cloth there filled the
    // lower half of the picture in one flat colour and hid what came at them; its bare hide is
    // shaded and reads as the beast's back.
    constexpr Color kHide = kStone;
    Rig rig("su_elephant01");
    rig.bone("j_pelvis", "", {0, 30, -10});
    rig.bone("j_spine1", "j_pelvis", {0, 31, 2});
    // The guide rides on the neck, with her hips as high above it as when she stands, so that
    // her pendant and goad, which ride on it too, hang at her neck and in her hand: the neck lies
    // lower by as much as a seat lowers the hips, and she sits where she would on a seat there.
    constexpr float kGuidesSeatLowersHips = 3.3f;
    rig.bone("j_spine2", "j_spine1", {0, 32 - kGuidesSeatLowersHips / kElephantSize, 16});
    rig.bone("j_head", "j_spine2", {0, 34, 24});
    rig.chain({"j_trunk1", "j_trunk2", "j_trunk3"}, "j_head", {0, 30, 34}, {0, -8, 2});
    rig.bonePair("j_ear", "j_head", {9, 38, 24});
    rig.attach("j_pelvis", ellipsoid({16, 15, 25}, kHide, 14).moved({0, 33, -2}).shaded());
    const Mesh tusk = horn({{4, 30, 34}, {5, 25, 41}, {3.5f, 27, 47}}, 1.4f, 0.3f, kIvory);
    rig.attach("j_head",
               ellipsoid({10.5f, 11, 10}, kHide, 12).moved({0, 36, 28}).shaded() + tusk.paired());
    rig.attachAlong({"j_trunk1", "j_trunk2", "j_trunk3"},
                    limb({0, 32, 34}, {0, 7, 41}, 3.6f, 1.4f, kHide, 8));
    for (const auto& [stem, parent, z, radius] : {std::tuple{"j_foreleg", "j_spine2", 16.0f, 5.0f},
                                                  {"j_hindleg", "j_pelvis", -16.0f, 5.5f}}) {
        rig.bonePair(stem, parent, {8, 24, z});
        rig.attachPair(stem, limb({8, 24, z}, {8, 0, z}, radius, 4.6f, kHide, 8) +
                                 cylinder(4.8f, 1.2f, kSand, 10).moved({8, 0.6f, z}));
    }
    rig.attachPair("j_ear",
                   ellipsoid({8, 10, 1}, kSandstone, 10).turned({0, 35, 0}).moved({15, 37, 21}));
    rig.scale(kElephantSize);
    return rig;
}

constexpr float kTurn = 6.2831853f;

Pose legs(float phase, float swing) {
    const float s = swing * std::sin(phase * kTurn);
    return Pose()
        .turn("j_foreleg_L", {s, 0, 0})
        .turn("j_hindleg_R", {s, 0, 0})
        .turn("j_foreleg_R", {-s, 0, 0})
        .turn("j_hindleg_L", {-s, 0, 0});
}

/// Its motions, in the order of the ride's table: standing, the run, and the attacks, of which the
/// trunk's long lash loops.
void addElephant(content::Output& out) {
    const Rig rig = elephant();
    out.add(Bank::Stage5, "object/ride/su_elephant01.zfo", rig.bytes());
    const auto add = [&](const char* name, const ClipBuilder& clip) {
        out.add(Bank::Stage5, std::string("anim/ride/") + name + ".oxa", clip.bytes());
    };
    constexpr float kRiseOfTheEyes = 18;
    const Pose kneeling = Pose()
                              .shift("offset", {0, 0, 0})
                              .shift("j_pelvis", {0, -34 * kElephantSize, 0})
                              .turnPair("j_foreleg", {-80, 0, 0})
                              .turnPair("j_hindleg", {80, 0, 0});
    const Pose risen =
        Pose().shift("offset", {0, kRiseOfTheEyes, 0}).shift("j_pelvis", {0, -kRiseOfTheEyes, 0});
    add("kw_ehead_stand01", action(rig, "kw_ehead_stand01", 90,
                                   keyPoses({{0, kneeling},
                                             {0.8f, Pose(kneeling).turnPair("j_ear", {0, 20, 0})},
                                             {1, risen}})));
    add("kw_ehead_run01", cycle(rig, "kw_ehead_run01", 40, [](float t) {
            return legs(t, 28)
                .wave({"j_trunk1", "j_trunk2", "j_trunk3"}, {12, 8, 0}, 2 * t)
                .turnPair("j_ear", {0, 20 * std::sin(2 * t * kTurn), 0})
                .shift("j_pelvis", {0, 0.8f * kElephantSize * std::sin(2 * t * kTurn), 0});
        }));
    const Pose raised = Pose().curl({"j_trunk1", "j_trunk2", "j_trunk3"}, {-45, 0, 0});
    const Pose lashed = Pose().curl({"j_trunk1", "j_trunk2", "j_trunk3"}, {35, 0, 0});
    const Pose butt = Pose().turn("j_head", {25, 0, 0}).turn("j_spine2", {8, 0, 0});
    add("kw_ehead_attack01a",
        action(rig, "kw_ehead_attack01a", 40,
               keyPoses({{0, Pose()}, {0.4f, raised}, {0.6f, lashed}, {1, Pose()}})));
    add("kw_ehead_attack02a",
        action(rig, "kw_ehead_attack02a", 24, keyPoses({{0, Pose()}, {1, raised}})));
    add("kw_ehead_attack02b", cycle(rig, "kw_ehead_attack02b", 30, [&](float t) {
            return Pose().curl({"j_trunk1", "j_trunk2", "j_trunk3"},
                               {-45 + 20 * std::sin(t * kTurn), 15 * std::sin(t * kTurn), 0});
        }));
    add("kw_ehead_attack02c", action(rig, "kw_ehead_attack02c", 24,
                                     keyPoses({{0, raised}, {0.4f, lashed}, {1, Pose()}})));
    add("kw_ehead_attack03",
        action(rig, "kw_ehead_attack03", 36, keyPoses({{0, Pose()}, {0.5f, butt}, {1, Pose()}})));
    add("kw_ehead_attack04", action(rig, "kw_ehead_attack04", 50,
                                    keyPoses({{0, Pose()},
                                              {0.3f, Pose(raised).turn("j_head", {-20, 0, 0})},
                                              {0.55f, Pose(lashed).turn("j_head", {20, 0, 0})},
                                              {1, Pose()}})));
}

void addShotEffects(content::Output& out) {
    // Started at the muzzle with every bullet; +z is the bullet's way.
    fx::EffectFile flash("effect/ny_machinegun00");
    fx::Layer muzzle = flash.world(0, 8);
    muzzle.flash(2.2f, kLemon, 4);
    muzzle.puff(1.2f, kStone, 8);
    flash.addTo(out, Bank::Common);

    fx::EffectFile stone("effect/ny_slingshot00");
    fx::Layer flight = stone.world(0, 64);
    flight.sprite(fx::Stock::Dot, 0.9f, kClay).faceCamera();
    flight.trail(0.5f, kSand, 6, false);
    stone.addTo(out, Bank::Common);

    fx::EffectFile finalShot("effect/mn_finalshot01");
    fx::Layer shot = finalShot.world(0, 120);
    shot.sprite(fx::Stock::Glow, 3, kLemon).faceCamera().throb(0.8f, 1.2f, 8).additive();
    shot.trail(1.2f, kOrange, 16);
    shot.sparks(2, kLemon, 8, false);
    // Bolts crackle from the shot's heart back along its way.
    shot.lightning({0, 0, 0}, {2.5f, 1.5f, -9}, 0.8f, kLemon);
    shot.lightning({0, 0, 0}, {-2, -1.8f, -8}, 0.6f, kSky);
    finalShot.addTo(out, Bank::Stage6);
}

} // namespace

HVZ_RECIPE(rides) {
    const Rig car = jeep();
    out.add(Bank::Stage1, "object/ride/su_jeep01.zfo", car.bytes());
    addElephant(out);
    addShotEffects(out);
}
