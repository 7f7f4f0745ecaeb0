#pragma once

#include "content/kit/model/rig.h"
#include "content/kit/motion/clips.h"
#include "content/kit/palette.h"

namespace kit {

enum class Hair { Bald, Short, Long, Ponytail };
enum class Hat { None, Cap, Brimmed, Helmet, Bandana };

/// What tells one person from another. A colour with an alpha of 0 leaves the thing out.
struct Outfit {
    Color skin = kSkin;
    Hair hair = Hair::Short;
    Color hairColor = kBark;
    Hat hat = Hat::None;
    Color hatColor = kKhaki;
    Color shirt = kCobalt;
    Color trousers = kKhaki;
    Color boots = kBark;
    Color vest;
    Color scarf;
    Color backpack;
    bool longSleeves = false;
    bool shorts = false;
    bool beard = false;
    bool woman = false;
    float girth = 1; ///< Of the trunk.
    float height = 17;
    Mirroring mirroring = Mirroring::None;
};

/// A rigged person of about 1100 triangles, with motions that refer to it.
///
/// Its bones are "j_pelvis", "j_chest", "j_head" and "j_mouth", and with "_L" and "_R"
/// "j_shoulder", "j_elbow", "j_wrist", "j_hip", "j_knee" and "j_ankle". At rest its arms hang: a
/// negative pitch swings a limb forward, and a positive roll lifts a left arm sideways. Clips fit
/// every person of the same height and girth.
class Human {
public:
    Human(std::string name, const Outfit& outfit);

    /// Takes further bones and meshes.
    Rig rig;

    /// `pose` with the wrists, or the ankles, brought to two points of the model's space.
    Pose withHands(Pose pose, const Vec3& left, const Vec3& right) const;
    Pose withFeet(Pose pose, const Vec3& left, const Vec3& right) const;

    /// Standing with the hips lowered by `depth`, from 0 to 1, and the feet in place.
    Pose crouched(float depth) const;
    /// On a seat a quarter of its height above the ground.
    Pose seated() const;
    /// The arms and trunk of one who holds a long gun level.
    Pose aiming() const;
    /// The right arm stretched out ahead.
    Pose pointing() const;
    /// Crouched, with the arms over the head.
    Pose cowering() const;
    /// On its back.
    Pose lying() const;

    // For `cycle`. Those that take a pose move only the upper body, on top of it.
    Motion idle(const Pose& base = {}) const;
    Motion talk(const Pose& base = {}) const;
    /// Waves the right arm, or both, overhead.
    Motion wave(bool bothArms = false, const Pose& base = {}) const;
    Motion shoot(const Pose& base = {}) const;
    /// Two steps with root motion over `stride`: about 12 for a walk, and 22 for a run.
    Motion walk(float stride) const;
    /// Flailing in the air.
    Motion fall() const;

private:
    float scale_;
};

} // namespace kit
