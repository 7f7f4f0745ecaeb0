#pragma once

#include "content/kit/figure/anatomy.h"
#include "content/kit/motion/clips.h"

namespace kit {

/// A creature's pose in a few numbers. Its feet stay where they stand unless something lifts them.
struct Stance {
    Vec3 shift;         ///< Of the body, in heights of the body above the ground.
    Vec3 lean;          ///< Of the body: (pitch, yaw, roll) in degrees. A negative pitch rears up.
    Vec3 head;          ///< The same of the head.
    Vec3 tail;          ///< The same of every segment behind the first; a positive pitch raises it.
    float forelegs = 0; ///< 1 raises the front pair to strike, -1 has brought it down ahead.
    float airborne = 0; ///< At 1 the feet go along with the body.
    float splay = 0;    ///< At 1 all legs are spread wide, to grab.
    float curl = 0;     ///< At 1 they are folded under the body.
    float bite = 0;     ///< 1 opens the mandibles, -1 crosses them.
    float wings = 20;   ///< Degrees above the level.
};

Stance mix(const Stance& from, const Stance& to, float t);

/// A rigged animal and its motions:
///
///     Anatomy anatomy = Anatomy::spider(kCharcoal, kScarlet);
///     anatomy.segment("j_belly2").spikes = 3;
///     const Creature spider("spider", anatomy);
///     out.add(bank, "enemy/spider.zfo", spider.rig.bytes());
///     out.add(bank, "enemy/walk.oxa", cycle(spider.rig, "walk", 24, spider.walk(9)).bytes());
///
/// Its motions refer to it, so it must outlive them.
class Creature {
public:
    Creature(std::string name, Anatomy anatomy);

    /// Takes further bones and meshes, at the creature's full scale.
    Rig rig;

    /// `stepOf` moves the foot of a pair of legs on a side (1 for left, -1 for right).
    Pose pose(const Stance& stance,
              const std::function<Vec3(int pair, float side)>& stepOf = {}) const;
    /// The motion through key stances.
    Motion act(std::vector<Key<Stance>> keys) const;

    // For `cycle`.
    Motion idle(const Stance& stance = {}) const;
    /// `steps` rounds of the gait with root motion, each covering `stride` (about 0.6 of the legs'
    /// reach at most) and turning by `yawDegrees`. The feet do not slide.
    Motion walk(const Vec3& stride, float yawDegrees = 0, int steps = 1) const;
    Motion walk(float stride) const { return walk({0, 0, stride}); }
    Motion fly(int beats = 1) const;
    /// Spread out and gnawing, as on a victim's face.
    Motion cling() const;

    // For `action`.
    /// Rears, and lunges at t = `hitAt`.
    Motion strike(float hitAt = 0.6f) const;
    /// Crouches, and ends in the air as `cling` begins. The game moves it.
    Motion pounce() const;
    /// From the air to its feet.
    Motion land() const;
    /// Recoils toward its left (1), its right (-1) or straight back.
    Motion flinch(float side = 0) const;
    /// Is thrown on its back, and curls up.
    Motion die() const;

private:
    void addBody();
    void addLimbs();
    void addFace();
    Vec3 footOf(const Stance& stance, const Pose& body, int pair, float side) const;

    Anatomy anatomy_;
};

} // namespace kit
