#include "content/kit/enemy_files.h"
#include "content/kit/figure/creature.h"
#include "content/kit/modelling.h"
#include "game/enemy/aimode/enemy_dragonfly.h"

using namespace kit;

namespace {

/// A slender darter: a long banded tail, two pairs of long glassy wings and great round eyes.
Anatomy dragonfly() {
    Anatomy fly = Anatomy::wasp(kTeal, kNavy);
    fly.body = {
        {"j_pelvis", {0, 6, -1.4f}, {1, 1, 1.4f}, kNavy},
        {"j_chest", {0, 6.4f, 1.2f}, {2, 2.1f, 2.6f}, kTeal, Marking::Stripe, kLime},
        {"j_head", {0, 6.6f, 4.6f}, {2.4f, 1.9f, 1.6f}, kTeal},
        {"j_belly2", {0, 6, -9.5f}, {0.9f, 0.9f, 9}, kCobalt, Marking::Bands, kNavy, 0.6f, -4},
    };
    fly.legs.clear();
    fly.addLegs("j_chest", 3, 3.2f, 4.8f, 0.25f, kNavy, kTeal);
    fly.wings = {{"j_wing1", "j_chest", {1, 8, 2}, 15, 2.8f, 4},
                 {"j_wing2", "j_chest", {1, 7.9f, 0.4f}, 14, 3.2f, 18}};
    fly.eyes = {2.1f, kScarlet, false};
    fly.antennae = {"j_antenna", 1.5f, kNavy, kNavy};
    fly.mandibles = {"j_jaw", 1.2f, kNavy, kIvory};
    fly.mirroring = Mirroring::LeftRight;
    return fly;
}

/// Its body rides at the height of the point that flies it, where its hit sphere is.
constexpr float kBodyHeight = 6.2f;

Motion centred(const Motion& motion) {
    return [motion](float t) { return motion(t).shift("j_pelvis", {0, -kBodyHeight, 0}); };
}

} // namespace

HVZ_RECIPE(dragonfly) {
    const Creature fly("ny_snakefeeder", dragonfly());
    EnemyFiles files(out, content::Bank::Common, "model/enemy/ny_snakefeeder", fly.rig);

    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    // The dart, the approach and the bites run past frame 59, where their modes move on.
    files.add(EnemyDragonflyData, {{"dam01", 16, centred(fly.flinch()), kCycle},
                                   {"dead", 40, centred(fly.die()), kCycle},
                                   {"fly01", 12, centred(fly.fly(2)), kCycle},
                                   {"fly02", 12, centred(fly.fly(3)), kCycle},
                                   {"fly03", 10, centred(fly.fly(3)), kCycle},
                                   {"fly04", 10, centred(fly.fly(4)), kCycle},
                                   {"attack01", 64, centred(fly.pounce()), kCycle},
                                   {"attack02", 16, centred(fly.fly(4)), kCycle},
                                   {"attack03", 16, centred(fly.fly(5)), kCycle},
                                   {"attack04", 64, centred(fly.cling()), kCycle},
                                   {"attack05", 64, centred(fly.strike(0.1f)), kCycle}});
}
