/*
 * Makes the creature's motions, each a function of t that yields a Pose. The loops compute a fresh
 * stance from sine waves, and the actions blend key stances through `act`; both end in `pose`,
 * which places the feet. The waves run a whole number of times while t goes from 0 to 1, so a loop
 * closes without a jump. `pounce` and `cling` share a stance where one hands over to the other.
 */
#include "content/kit/figure/creature.h"

namespace kit {
namespace {

constexpr Stance kClinging{
    .lean = {-62, 0, 0}, .head = {40, 0, 0}, .tail = {10, 0, 0}, .splay = 1, .bite = 1};

} // namespace

Motion Creature::act(std::vector<Key<Stance>> keys) const {
    return [this, keys = std::move(keys)](float t) { return pose(keyedValue(keys, t)); };
}

Motion Creature::idle(const Stance& stance) const {
    return [this, stance](float t) {
        Stance now = stance;
        now.shift.y += 0.05f * swing(t);
        now.head.y += 7 * swing(t + 0.3f);
        now.tail.x += 4 * swing(t - 0.15f);
        now.bite += 0.25f * swing(2 * t);
        now.wings += 5 * swing(2 * t);
        return pose(now);
    };
}

Motion Creature::walk(const Vec3& stride, float yawDegrees, int steps) const {
    const float lift = anatomy_.body[0].centre.y * anatomy_.scale * 0.4f;
    return [=, this](float t) {
        const float phase = t * float(steps);
        const auto stepOf = [&](int pair, float side) {
            // Neighbours move in turn, with a slight ripple from front to back.
            const float lag = float(pair) * 0.46f + (side > 0 ? 0 : 0.5f);
            const Vec3 foot =
                multiply(anatomy_.legs[size_t(pair)].foot, {side, 1, 1}) * anatomy_.scale;
            // Turning about the origin asks of each foot a step at right angles to its place,
            // growing with its distance. At 18 degrees a left foot 10 out gets about -3.1 along z,
            // so the inner side strides less.
            const Vec3 turning = cross(Vec3::unitPY, foot) * radians(yawDegrees);
            return footfall(phase + lag, stride + turning, lift);
        };
        const Stance stance{.shift = {0, 0.04f * swing(2 * phase), 0},
                            .lean = {0, 2.5f * swing(phase), 2 * swing(phase + 0.25f)},
                            .tail = {3 * swing(2 * phase - 0.2f), -5 * swing(phase - 0.1f), 0},
                            .bite = 0.3f * swing(phase)};
        // The root runs along an arc, of which this is the chord.
        const float halfTurn = radians(yawDegrees) * phase / 2;
        // With 90 degrees and a stride of 10, one round has a half turn of 0.785 and a chord of
        // about 9.0, pointing 45 degrees aside. Without a turn the quotient would be 0 / 0, so its
        // limit of 1 is used.
        const float chord = halfTurn != 0 ? std::sin(halfTurn) / halfTurn : 1;
        const Vec3 come = Matrix::rotationY(halfTurn).transformDirection(stride * (phase * chord));
        return pose(stance, stepOf).travel(come, yawDegrees * phase);
    };
}

Motion Creature::fly(int beats) const {
    return [this, beats](float t) {
        const float phase = t * float(beats);
        // The head's 10 degrees undo the body's lean, and `airborne` keeps the feet from reaching
        // for the ground.
        return pose({.shift = {0, 0.05f * swing(t), 0},
                     .lean = {-10, 0, 0},
                     .head = {10, 0, 0},
                     .tail = {-8 + 4 * swing(t), 0, 0},
                     .airborne = 1,
                     .curl = 0.55f,
                     .wings = flap(phase, -25, 55)});
    };
}

Motion Creature::cling() const {
    return [this](float t) {
        Stance stance = kClinging;
        // At t = 0 the bite is 1 and the other added terms are 0, which gives `kClinging` again.
        // Another phase here would show as a jump after `pounce`.
        stance.bite = swing(2 * t + 0.25f);
        stance.head.x += 8 * swing(2 * t);
        stance.tail.y = 12 * swing(t);
        stance.curl = 0.12f * (1 - swing(t + 0.25f));
        return pose(stance);
    };
}

Motion Creature::strike(float hitAt) const {
    const Stance reared{.shift = {0, 0.25f, -0.35f},
                        .lean = {-28, 0, 0},
                        .head = {14, 0, 0},
                        .tail = {26, 0, 0},
                        .forelegs = 1,
                        .bite = 1,
                        .wings = 55};
    const Stance lunged{.shift = {0, -0.1f, 0.6f},
                        .lean = {6, 0, 0},
                        .head = {-8, 0, 0},
                        .tail = {10, 0, 0},
                        .forelegs = -1,
                        .bite = -0.5f,
                        .wings = -10};
    // With `hitAt` at 0.6 the keys fall at 0.39, 0.48 and 0.6, so the raised pose is held before a
    // quick lunge. `hitAt` must lie strictly between 0 and 1 to keep the keys in order.
    return act(
        {{0, {}}, {hitAt * 0.65f, reared}, {hitAt * 0.8f, reared}, {hitAt, lunged}, {1, {}}});
}

Motion Creature::pounce() const {
    const Stance crouched{
        .shift = {0, -0.4f, -0.3f}, .lean = {5, 0, 0}, .tail = {14, 0, 0}, .bite = 0.5f};
    const Stance stretched{.shift = {0, 0.6f, 0.3f},
                           .lean = {-25, 0, 0},
                           .tail = {-12, 0, 0},
                           .forelegs = 0.8f,
                           .bite = 1,
                           .wings = 55};
    // Up to 0.45 only the front pair leaves the ground; after that the growing splay lifts the
    // others.
    return act({{0, {}}, {0.25f, crouched}, {0.45f, stretched}, {1, kClinging}});
}

Motion Creature::land() const {
    const Stance falling{.shift = {0, 0.4f, 0}, .tail = {14, 0, 0}, .splay = 0.5f, .wings = 55};
    const Stance squashed{.shift = {0, -0.42f, 0}, .head = {10, 0, 0}, .tail = {-12, 0, 0}};
    // The splay is gone by 0.3, so the feet are planted when the body is lowest, at 0.58 of its
    // height.
    return act({{0, falling}, {0.3f, squashed}, {1, {}}});
}

Motion Creature::flinch(float side) const {
    // `side` scales the sideways shift, yaw and roll together, so 0 leaves a recoil straight back.
    const Stance struck{.shift = {0.35f * side, 0.08f, -0.45f},
                        .lean = {-16, 14 * side, -14 * side},
                        .head = {-20, 0, 0},
                        .tail = {22, 0, 0},
                        .forelegs = 0.4f,
                        .bite = 1,
                        .wings = 60};
    return act({{0, {}}, {0.2f, struck}, {0.6f, {.shift = {0, -0.15f, 0}}}, {1, {}}});
}

Motion Creature::die() const {
    const Stance thrown{.shift = {0, 1, -0.5f},
                        .lean = {-35, 0, 70},
                        .head = {-25, 0, 0},
                        .splay = 1,
                        .bite = 1,
                        .wings = 60};
    // On its back the feet must go wholly with the body. Without `airborne`, the splay would carry
    // them by only 0.7.
    const Stance fallen{.shift = {0, -0.3f, -0.9f},
                        .lean = {0, 0, 180},
                        .tail = {-18, 0, 0},
                        .airborne = 1,
                        .splay = 0.7f,
                        .curl = 0.3f,
                        .bite = 1,
                        .wings = -5};
    Stance dead = fallen;
    // The roll eases back by 8 degrees as it settles. The splay copied from `fallen` no longer
    // shows once the curl is 1.
    dead.lean.z = 172;
    dead.head.x = 20;
    dead.curl = 1;
    return act({{0, {}}, {0.22f, thrown}, {0.48f, fallen}, {0.9f, dead}});
}

} // namespace kit
