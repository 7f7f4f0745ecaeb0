#pragma once

#include "content/kit/basics.h"

#include <map>
#include <string>
#include <vector>

namespace kit {

class Rig;

/// How the bones of a rig differ from their rest pose. A bone takes its children along. Turns and
/// shifts are meant in the model's axes, whatever axes the bone has, and add up when repeated:
///
///     Pose bow = Pose().turn("j_chest", {40, 0, 0}).turnPair("j_shoulder", {-30, 0, 10});
class Pose {
public:
    struct Change {
        _sQuaternion turn;
        Vec3 shift;
        Vec3 scale = Vec3::one;
    };

    /// About the bone's joint, by (pitch, yaw, roll) in degrees; see `rotation`.
    Pose& turn(const std::string& bone, const Vec3& degrees);
    Pose& turn(const std::string& bone, const _sQuaternion& by);
    /// Turns `stem`_L so, and `stem`_R as its mirror image.
    Pose& turnPair(const std::string& stem, const Vec3& degrees);
    /// Turns every bone of a line by the same, which curls it.
    Pose& curl(const std::vector<std::string>& bones, const Vec3& degreesEach);
    /// Bends a line of bones in a wave that runs outward as `phase` goes from 0 to 1. Each bone
    /// trails the one before by `lag` of a period.
    Pose& wave(const std::vector<std::string>& bones, const Vec3& degreesEach, float phase,
               float lag = 0.12f);
    Pose& shift(const std::string& bone, const Vec3& by);
    /// A factor of 0 hides the bone and its children.
    Pose& scale(const std::string& bone, float factor) { return scale(bone, Vec3::one * factor); }
    Pose& scale(const std::string& bone, const Vec3& factors);
    /// Root motion: moves and turns the bone "offset", and with it the whole figure.
    Pose& travel(const Vec3& by, float yawDegrees = 0);

    /// Bends the limb of `upper` and its child `lower` so that `tip`, a point of `lower` at rest,
    /// comes to `target`, or as near as it can. The target goes along with the root motion. Pose
    /// the body first. The limb must be a little bent at rest, which says where its joint points.
    Pose& reach(const Rig& rig, const std::string& upper, const std::string& lower, const Vec3& tip,
                const Vec3& target);

    /// Both poses at once.
    friend Pose operator+(Pose under, const Pose& over);
    /// `from` at t = 0 and `to` at t = 1.
    friend Pose mix(const Pose& from, const Pose& to, float t);

    const std::map<std::string, Change>& changes() const { return changes_; }
    Change changeOf(const std::string& bone) const;
    /// Takes a point that moves with the bone from its rest to this pose, root motion aside.
    Matrix deformation(const Rig& rig, int bone) const;

private:
    std::map<std::string, Change> changes_;
};

Pose mix(const Pose& from, const Pose& to, float t);

} // namespace kit
