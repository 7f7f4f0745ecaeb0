/*
 * Collects changes per bone in a map and turns them into matrices that carry points from rest to
 * the pose. The chained methods end in `turn`, `shift` and `scale`, which add to what a bone
 * already has, whereas `reach` replaces the turns of its two bones. `reach` also reads the pose so
 * far through `deformation`, so the bones above the limb must be posed before it.
 */
#include "content/kit/motion/pose.h"

#include "content/kit/model/rig.h"

#include <algorithm>

namespace kit {
namespace {

_sQuaternion arc(const Vec3& from, const Vec3& to) {
    return _sQuaternion::fromArc(from.normalized(), to.normalized());
}

} // namespace

Pose& Pose::turn(const std::string& bone, const Vec3& degrees) {
    return turn(bone, _sQuaternion::fromMatrix(rotation(degrees)));
}

// The new turn multiplies from the left, so it acts after the earlier ones and about the model's
// axes, not the already turned ones.
Pose& Pose::turn(const std::string& bone, const _sQuaternion& by) {
    changes_[bone].turn = by * changes_[bone].turn;
    return *this;
}

Pose& Pose::turnPair(const std::string& stem, const Vec3& degrees) {
    return turn(stem + "_L", degrees).turn(stem + "_R", -mirrorX(degrees));
}

Pose& Pose::curl(const std::vector<std::string>& bones, const Vec3& degreesEach) {
    for (const std::string& bone : bones) {
        turn(bone, degreesEach);
    }
    return *this;
}

Pose& Pose::wave(const std::vector<std::string>& bones, const Vec3& degreesEach, float phase,
                 float lag) {
    for (size_t i = 0; i < bones.size(); ++i) {
        // With a lag of 0.12, bone 3 at phase 0.5 swings as bone 0 did at phase 0.14.
        turn(bones[i], degreesEach * swing(phase - lag * float(i)));
    }
    return *this;
}

Pose& Pose::shift(const std::string& bone, const Vec3& by) {
    changes_[bone].shift += by;
    return *this;
}

Pose& Pose::scale(const std::string& bone, const Vec3& factors) {
    changes_[bone].scale = multiply(changes_[bone].scale, factors);
    return *this;
}

Pose& Pose::travel(const Vec3& by, float yawDegrees) {
    return shift(Rig::kOffset, by).turn(Rig::kOffset, Vec3(0, yawDegrees, 0));
}

Pose& Pose::reach(const Rig& rig, const std::string& upper, const std::string& lower,
                  const Vec3& tip, const Vec3& target) {
    const int parent = rig.joints()[size_t(rig.indexOf(upper))].parent;
    const Vec3 root = rig.position(upper);
    const Vec3 first = rig.position(lower) - root;
    const Vec3 second = tip - rig.position(lower);
    // The goal is measured from the limb's root with the parents' pose undone, because
    // `deformation` applies their changes on top of the limb's.
    const Vec3 goal =
        deformation(rig, parent).inverse().transformPoint(target) - root - changeOf(upper).shift;

    // The whole limb swings toward the goal, and then bends within its own plane.
    const _sQuaternion aim = arc(first + second, goal);
    const Vec3 line = goal.normalized();
    const Vec3 swung = aim.rotate(first);
    const Vec3 outward = (swung - line * dot(swung, line)).normalized(line.anyPerpendicular());
    const float span = std::max(goal.length(), _sMath::EPSILON);
    // The law of cosines gives the angle between the first bone and the line to the goal. Lengths
    // 3 and 4 with a span of 5 give 18 / 30 = 0.6, about 53 degrees. A span of 8 gives 57 / 48,
    // which is clamped to 1, so the limb stretches out straight.
    const float bend =
        _sMath::acosClamped((first.lengthSquared() + span * span - second.lengthSquared()) /
                            (2 * span * first.length()));
    const Vec3 joint = (line * std::cos(bend) + outward * std::sin(bend)) * first.length();

    const _sQuaternion upperTurn = arc(swung, joint) * aim;
    changes_[upper].turn = upperTurn;
    // The lower bone inherits the upper one's turn, so its direction is first taken back through
    // that turn.
    changes_[lower].turn = arc(second, upperTurn.conjugate().rotate(goal - joint));
    return *this;
}

Pose operator+(Pose under, const Pose& over) {
    for (const auto& [bone, change] : over.changes_) {
        under.turn(bone, change.turn).shift(bone, change.shift).scale(bone, change.scale);
    }
    return under;
}

Pose mix(const Pose& from, const Pose& to, float t) {
    // The sum only gathers the bones of both poses; its values are all overwritten. A bone that
    // one pose lacks blends with the default `Change`.
    Pose mixed = from + to;
    for (auto& [bone, change] : mixed.changes_) {
        const Pose::Change a = from.changeOf(bone), b = to.changeOf(bone);
        change = {slerp(a.turn, b.turn, t).normalized(), _sMath::lerp(a.shift, b.shift, t),
                  _sMath::lerp(a.scale, b.scale, t)};
    }
    return mixed;
}

Pose::Change Pose::changeOf(const std::string& bone) const {
    const auto found = changes_.find(bone);
    return found != changes_.end() ? found->second : Change();
}

Matrix Pose::deformation(const Rig& rig, int bone) const {
    const Rig::Joint& joint = rig.joints()[size_t(bone)];
    if (joint.name == Rig::kOffset || joint.name == Rig::kRoot) {
        return Matrix::unit;
    }
    const Change change = changeOf(joint.name);
    const Vec3 pivot = joint.rest.translation();
    // Read from the right: the joint moves to the origin, the bone is scaled and turned there,
    // then put back with its shift, and the parents' changes follow. The recursion ends at the
    // root or offset bone.
    return deformation(rig, joint.parent) *
           Matrix::compose(pivot + change.shift, change.turn, change.scale) *
           Matrix::fromTranslation(-pivot);
}

} // namespace kit
