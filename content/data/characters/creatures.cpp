// The ambient creatures: the chicken, whose legs and wings the game poses itself, the butterfly
// with its flight, the spore, and the small spider that climbs onto the windscreen of the players'
// jeep in the first stage.

#include "content/data/characters/players_jeep.h"
#include "content/generator/recipe.h"
#include "content/kit/figure/creature.h"
#include "content/kit/modelling.h"

#include <cmath>

using namespace kit;
using content::Bank;

namespace {

/// The body's centre is 3 above the ground, where the game puts its point body. The game poses the
/// legs and wings about their joints' z axes, which run across the body here: a positive turn
/// swings a leg back. At rest the shanks slant back, to stand upright in the middle of a stride.
constexpr Vec3 kHip{0.7f, 2.7f, 0};
constexpr Vec3 kKnee{0.7f, 1.6f, 0.1f};
constexpr float kShank = 1.5f;

Matrix acrossTheBody(const Vec3& at) {
    return Matrix::fromAxes({0, 0, -1}, {0, 1, 0}, {1, 0, 0}, at);
}

Mesh shank(float side) {
    const Vec3 knee{side * kKnee.x, kKnee.y, kKnee.z};
    const Vec3 foot = knee + Vec3(0, -1, -1) * (kShank / std::sqrt(2.0f));
    return limb(knee, foot, 0.14f, 0.12f, kOrange, 5) +
           box({0.6f, 0.1f, 0.9f}, kOrange).moved(foot + Vec3(0, -0.05f, 0.3f));
}

Rig chickenRig() {
    Rig rig("su_chicken");
    rig.bone("j_body", "", {0, 3, 0}).bone("j_neck", "j_body", {0, 4.2f, 1.4f});
    for (const float side : {1.0f, -1.0f}) {
        const std::string suffix = side > 0 ? "_L" : "_R";
        rig.bone("j_cleg_2" + suffix, "j_body", acrossTheBody({side * kHip.x, kHip.y, kHip.z}))
            .bone("j_cleg_3" + suffix, "j_cleg_2" + suffix,
                  acrossTheBody({side * kKnee.x, kKnee.y, kKnee.z}))
            .bone("j_chane" + suffix, "j_body", {side * 1.3f, 3.6f, 0.2f});
        rig.attach("j_cleg_2" + suffix,
                   limb({side * kHip.x, kHip.y, kHip.z}, {side * kKnee.x, kKnee.y, kKnee.z}, 0.35f,
                        0.2f, kSnow, 6))
            .attach("j_cleg_3" + suffix, shank(side))
            .attach(
                "j_chane" + suffix,
                ellipsoid({0.3f, 1, 1.6f}, kIvory, 8).moved({side * 1.5f, 3.3f, -0.2f}).shaded());
    }
    rig.attach("j_body",
               ellipsoid({1.6f, 1.5f, 2.1f}, kSnow, 10).moved({0, 3.3f, 0}).shaded() +
                   block({1.6f, 1.4f, 1}, kSnow, 0.3f).turned({-40, 0, 0}).moved({0, 4, -2}))
        .attach("j_neck",
                ellipsoid({0.8f, 1, 0.9f}, kSnow, 8).moved({0, 5.3f, 1.7f}) +
                    cone(0.3f, 0.7f, kOrange, 6).turned({90, 0, 0}).moved({0, 5.3f, 2.5f}) +
                    ellipsoid({0.15f, 0.45f, 0.5f}, kScarlet, 6).moved({0, 6.3f, 1.7f}) +
                    sphere(0.16f, kInk, 5).moved({0.55f, 5.5f, 2.1f}).paired());
    return rig;
}

Rig butterflyRig() {
    Rig rig("ny_butterfly");
    rig.bone("j_body", "", {0, 0, 0}).bonePair("j_wing", "j_body", {0.2f, 0, 0});
    rig.attach("j_body", ellipsoid({0.25f, 0.25f, 1.4f}, kInk, 6) +
                             horn({{0, 0.1f, 1.2f}, {0.4f, 0.5f, 2}}, 0.04f, 0.02f, kInk).paired())
        .attachPair("j_wing",
                    wing(2.6f, 2.2f, kOrange, kLemon, kInk).turned({0, 0, 0}).moved({0.2f, 0, 0}),
                    {.twoSided = true});
    return rig;
}

/// A loop round a flower bed, rising and dipping, with the wings beating all the while.
constexpr int kFlightFrames = 360;
constexpr int kWingBeats = 60;
constexpr float kLoopRadius = 25;

Pose flightAt(float t) {
    const float angle = _sMath::PI2 * t;
    const float beat = flap(float(kWingBeats) * t - std::floor(float(kWingBeats) * t), -50, 60);
    const Vec3 from{kLoopRadius, 0, 0};
    const Vec3 at{kLoopRadius * std::cos(angle), 6 * std::sin(3 * angle),
                  kLoopRadius * std::sin(angle)};
    const float heading = -360 * t;
    return Pose().turnPair("j_wing", {0, 0, beat}).travel(at - from, heading);
}

/// The spider on the players' windscreen is the enemy's, small enough for the glass.
constexpr float kWindowSpider = 0.2f;

/// Where on the windscreen of the players' jeep: `up` along the glass from its centre. The bonnet
/// hides its lowest part.
Vec3 onTheGlass(float up) {
    return players_jeep::glassFace() + players_jeep::glassUp() * up;
}

/// Where the spider's feet are, how it lies and how large it is.
struct Hold {
    Vec3 at;        ///< The point below its body, in the jeep's axes.
    float lean = 0; ///< Degrees that its back is turned from up toward ahead.
    float roll = 0; ///< Degrees about its own length, as it tumbles.
    float size = 0; ///< Of the enemy's; 0 hides it.
};

Hold mix(const Hold& from, const Hold& to, float t) {
    return {_sMath::lerp(from.at, to.at, t), _sMath::lerp(from.lean, to.lean, t),
            _sMath::lerp(from.roll, to.roll, t), _sMath::lerp(from.size, to.size, t)};
}

/// The character that plays this clip holds on to the jeep for its first 1.5 seconds, wherever
/// the jeep goes, and is then let go where it is; after 3 seconds it is ended as soon as the
/// jeep's origin, where its body is, is out of the picture, which is at once while the players
/// look out of the jeep. So the spider keeps out of sight until it is let go: a jeep that drives
/// on leaves it behind, out of the players' view, and only beside a jeep that stands does it climb
/// onto the glass. It comes up from under the glass's lower edge, clings to the glass, and is
/// shaken off over the jeep's left side, down beside it out of sight, before it is ended.
constexpr int kWindowFrames = 200;
constexpr float kSecond = 60.0f / float(kWindowFrames - 1);

const std::vector<Key<Hold>> kOnTheWindow = {
    {0, {onTheGlass(-2.3f), players_jeep::kGlassLean + 70, 0, 0}},
    {1.5f * kSecond, {onTheGlass(-2.3f), players_jeep::kGlassLean + 70, 0, 0}},
    {1.58f * kSecond, {onTheGlass(-2.0f), players_jeep::kGlassLean + 70, 0, kWindowSpider}},
    {1.85f * kSecond, {onTheGlass(0.1f), players_jeep::kGlassLean + 70, 0, kWindowSpider}},
    {2.7f * kSecond, {onTheGlass(0.3f), players_jeep::kGlassLean + 70, 0, kWindowSpider}},
    {2.8f * kSecond, {Vec3{9, 14, 7}, players_jeep::kGlassLean + 70, -60, kWindowSpider}},
    {2.92f * kSecond, {Vec3{13, 0, 5}, 0, -200, kWindowSpider}},
    {2.95f * kSecond, {Vec3{13, 0, 5}, 0, -200, 0}},
    {1, {Vec3{13, 0, 5}, 0, -200, 0}},
};

/// The legs run while it climbs and spread as it holds on; the hold carries the whole figure
/// there, turned and scaled about its body's joint.
Motion onTheWindow(const Creature& spider, const Anatomy& anatomy) {
    const std::string body = anatomy.body[0].bone;
    const Vec3 pivot = anatomy.body[0].centre * anatomy.scale;
    const Vec3 stride{0, 0, 6};
    const Motion walk = spider.walk(stride);
    const Motion holding = spider.idle({.splay = 0.5f, .bite = 0.5f});
    return [=](float t) {
        const Hold hold = keyedValue(kOnTheWindow, t);
        // Four strides a second, walked on the spot: the hold moves it.
        const float step = std::fmod(t * float(kWindowFrames) / 15, 1.0f);
        const float climbing = 1 - ease(t, 1.8f * kSecond, 1.95f * kSecond);
        Pose pose =
            mix(holding(std::fmod(t * 2, 1.0f)), walk(step).travel(stride * -step), climbing);
        // Its back turns to face out of the glass, its head up the glass.
        const _sQuaternion lie = _sQuaternion::fromAxisAngle(Vec3::unitPX, radians(hold.lean)) *
                                 _sQuaternion::fromAxisAngle(Vec3::unitPY, _sMath::PI) *
                                 _sQuaternion::fromAxisAngle(Vec3::unitPZ, radians(hold.roll));
        const Vec3 joint = hold.at + lie.rotate(Vec3{0, pivot.y, 0}) * hold.size;
        const Vec3 bob = pose.changeOf(body).shift;
        return pose.turn(body, lie)
            .shift(body, joint - pivot - bob + lie.rotate(bob) * hold.size)
            .scale(body, hold.size);
    };
}

} // namespace

HVZ_RECIPE(ambientCreatures) {
    out.add(Bank::Common, "object/su_chicken.zfo", chickenRig().bytes());

    const Rig butterfly = butterflyRig();
    out.add(Bank::Common, "object/ny_butterfly.zfo", butterfly.bytes());
    out.add(Bank::Common, "butterfly/butterfly.oxa",
            cycle(butterfly, "butterfly", kFlightFrames, flightAt).bytes());

    const Mesh spore = sphere(1, kSnow, 8).shaded(0.25f) +
                       sphere(0.2f, kLemon, 5).moved({0.6f, 0.3f, 0.6f}).ring(5);
    out.add(Bank::Stage5, "object/mn_houshi_model.zfo",
            modelFile("mn_houshi_model", spore, {.lit = false, .translucent = true}));

    // The same spider as the enemy, for its one clip.
    Anatomy anatomy = Anatomy::spider();
    anatomy.mirroring = Mirroring::LeftRight;
    const Creature spider("tt_spider_a", anatomy);
    out.add(
        Bank::Stage1, "char/stage_01/kw_spi_mister00.oxa",
        action(spider.rig, "kw_spi_mister00", kWindowFrames, onTheWindow(spider, anatomy)).bytes());
}
