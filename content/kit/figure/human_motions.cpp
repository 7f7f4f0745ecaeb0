/*
 * Poses the figure by turning and shifting named bones, and makes motions that compute such a pose
 * for a time t. Where hands or feet must hit a point, the trunk is posed first and the limbs are
 * solved afterwards, because they start from wherever the trunk has put them. Lengths are written
 * for a height of 17 and multiplied by `scale_`, while angles are in degrees and need no scaling.
 * Most motions carry copies of the poses they need; the one from `walk` keeps a pointer to its
 * `Human`, which must outlive it and stay in place.
 */
#include "content/kit/figure/human.h"

namespace kit {
namespace {

/// A stride of this many units, at a height of 17, is half a walk and half a run.
constexpr float kJogStride = 17;

Pose mouthOpen(float amount) {
    // An amount of 0 leaves the mouth as modelled; 0.5 makes it 0.9 times as wide and 2.3 times as
    // high.
    return Pose().scale("j_mouth", {1 - 0.2f * amount, 1 + 2.6f * amount, 1});
}

} // namespace

Pose Human::withHands(Pose pose, const Vec3& left, const Vec3& right) const {
    return pose.reach(rig, "j_shoulder_L", "j_elbow_L", rig.position("j_wrist_L"), left)
        .reach(rig, "j_shoulder_R", "j_elbow_R", rig.position("j_wrist_R"), right);
}

Pose Human::withFeet(Pose pose, const Vec3& left, const Vec3& right) const {
    for (const auto& [side, target] : {std::pair<std::string, Vec3>{"_L", left}, {"_R", right}}) {
        pose.reach(rig, "j_hip" + side, "j_knee" + side, rig.position("j_ankle" + side), target);
        // The shin's rotation is known only after the reach. Its inverse on the ankle cancels it,
        // so a sole that was level at rest stays level however the knee bends.
        const Matrix shin = pose.deformation(rig, rig.indexOf("j_knee" + side));
        pose.turn("j_ankle" + side, _sQuaternion::fromMatrix(shin).conjugate());
    }
    return pose;
}

Pose Human::crouched(float depth) const {
    Pose pose;
    // The feet are solved for their resting places, so lowering the pelvis is what bends the
    // knees. A depth of 0.5 at a height of 17 moves it down by 2.1 and back by 0.7.
    pose.shift("j_pelvis", Vec3(0, -4.2f, -1.4f) * (depth * scale_));
    pose.turn("j_chest", {35 * depth, 0, 0}).turn("j_head", {-25 * depth, 0, 0});
    pose.turnPair("j_shoulder", {-40 * depth, 0, 0}).turnPair("j_elbow", {-50 * depth, 0, 0});
    return withFeet(pose, rig.position("j_ankle_L"), rig.position("j_ankle_R"));
}

Pose Human::seated() const {
    Pose pose;
    // The trunk's lowest point sinks from 7.3 to 4, about the height of the seat, and the feet go
    // forward to make room for the thighs.
    pose.shift("j_pelvis", {0, -3.3f * scale_, 0});
    pose.turnPair("j_shoulder", {-15, 0, -8}).turnPair("j_elbow", {-35, 0, 0});
    const Vec3 foot = rig.position("j_ankle_L") + Vec3(0, 0, 3.8f * scale_);
    return withFeet(pose, foot, mirrorX(foot));
}

Pose Human::aiming() const {
    Pose pose;
    // The head turns back by the chest's 24 degrees, so the face still looks ahead. Both turns
    // precede `withHands`, because the chest carries the shoulders along.
    pose.turn("j_chest", {4, -24, 0}).turn("j_head", {0, 24, 0});
    pose = withHands(pose, Vec3(-0.4f, 11.6f, 4.4f) * scale_, Vec3(-1, 11.3f, 1.9f) * scale_);
    // The right hand takes the body's axes again, so that what it holds points ahead.
    const Matrix forearm = pose.deformation(rig, rig.indexOf("j_elbow_R"));
    return pose.turn("j_wrist_R", _sQuaternion::fromMatrix(forearm).conjugate());
}

Pose Human::pointing() const {
    return Pose()
        .turn("j_chest", {0, 12, 0})
        .turn("j_head", {0, -12, 0})
        .turn("j_shoulder_R", {-100, -8, 0});
}

Pose Human::cowering() const {
    // The crouch has already tipped the head back by 25 degrees, so 45 leaves it bowed by about
    // 20.
    const Pose pose = crouched(1).turn("j_head", {45, 0, 0});
    // The point beside the resting skull is carried along by the head's deformation, so the hands
    // follow the bowed head. Mirroring it serves the right hand because the pose is symmetrical so
    // far.
    const Vec3 hand = pose.deformation(rig, rig.indexOf("j_head"))
                          .transformPoint(Vec3(1.6f, 16.2f, 0.6f) * scale_);
    return withHands(pose, hand, mirrorX(hand));
}

Pose Human::lying() const {
    Pose pose;
    // The pelvis comes down from 8.6 to 1.3, about the depth of the chest behind the spine, so the
    // back rests on the ground.
    pose.shift("j_pelvis", {0, -7.3f * scale_, 0}).turn("j_pelvis", {-90, 0, 0});
    return pose.turn("j_head", {0, 30, 0})
        .turnPair("j_shoulder", {0, 0, 35})
        .turnPair("j_hip", {0, 0, 8});
}

Motion Human::idle(const Pose& base) const {
    return [base](float t) {
        Pose pose = base;
        pose.turn("j_chest", {1.5f * swing(t), 0, 0})
            .turn("j_head", {-swing(t), 8 * swing(t + 0.2f), 0});
        return pose.turnPair("j_shoulder", {0, 0, 1.5f * swing(t)}).turnPair("j_elbow", {-6, 0, 0});
    };
}

Motion Human::talk(const Pose& base) const {
    return [base](float t) {
        // The absolute value keeps the amount from going negative, which would turn the mouth's
        // height scale below 1 and even below 0.
        Pose pose = base + mouthOpen(std::abs(swing(3 * t)));
        pose.turn("j_chest", {0, 6 * swing(t), 0})
            .turn("j_head", {5 * swing(2 * t), -4 * swing(t), 0});
        pose.turn("j_shoulder_R", {-14, 0, -6})
            .turn("j_elbow_R", {-62 + 16 * swing(2 * t), -25, 0});
        return pose.turn("j_elbow_L", {-28 - 16 * swing(t), 20, 0});
    };
}

Motion Human::wave(bool bothArms, const Pose& base) const {
    return [=](float t) {
        Pose pose = base + mouthOpen(0.8f);
        const Vec3 upper(-10, 0, 128 + 14 * swing(t)), lower(0, 0, 22 + 24 * swing(t - 0.12f));
        if (bothArms) {
            return pose.turnPair("j_shoulder", upper)
                .turnPair("j_elbow", lower)
                .turn("j_head", {-8, 0, 0});
        }
        // Mirroring and negating keeps the pitch and flips yaw and roll: (-10, 0, 128) becomes
        // (-10, 0, -128), the same lift for a right arm.
        pose.turn("j_shoulder_R", -mirrorX(upper)).turn("j_elbow_R", -mirrorX(lower));
        return pose.turn("j_chest", {0, 0, -4 - 2 * swing(t)});
    };
}

Motion Human::shoot(const Pose& base) const {
    return [pose = base, arms = aiming()](float t) {
        Pose aimed = pose;
        for (const char* bone : {"j_shoulder_L", "j_shoulder_R", "j_elbow_L", "j_elbow_R"}) {
            // Turns accumulate, so the base's arm turns are undone before the aiming ones are
            // added; otherwise a base with bent arms would spoil the aim.
            aimed.turn(bone, pose.changeOf(bone).turn.conjugate());
        }
        return (aimed + arms).turn("j_chest", {-3 * pulse(t, 0, 0.2f, 1), 0, 0});
    };
}

Motion Human::walk(float stride) const {
    // Dividing by the scale judges the stride relative to the body: 6 at a height of 8.5 counts as
    // 12. The blend runs from 13 to 21.
    const float haste = ease(stride / scale_, kJogStride - 4, kJogStride + 4);
    const auto by = [haste](float walking, float running) {
        return _sMath::lerp(walking, running, haste);
    };
    return [=, this](float t) {
        // The share of the cycle that a foot stands. Twice 0.55 exceeds 1, so a walk has moments
        // on both feet; twice 0.32 does not, so a run has moments in the air.
        const float contact = by(0.55f, 0.32f);
        const float ahead = swing(t + 0.5f - contact / 2); // of the left foot
        const float bounce = by(0.2f, -0.35f) * swing(2 * t + 0.25f - contact);
        Pose pose;
        // At rest a leg is almost straight, spanning 7.20 with 7.24 of bone. Without the lowered
        // pelvis the feet could not reach the ends of a stride.
        pose.shift("j_pelvis", {0, (bounce - by(0.45f, 0.7f)) * scale_, 0})
            .turn("j_pelvis", {0, -6 * ahead, 0});
        // Pelvis, chest and head yaw by -6, 13 and -7 times `ahead`, which sums to 0 and keeps the
        // face forward.
        pose.turn("j_chest", {by(3, 14), 13 * ahead, 0})
            .turn("j_head", {by(-2, -10), -7 * ahead, 0});
        pose.turn("j_shoulder_L", {by(25, 45) * ahead, 0, 0})
            .turn("j_shoulder_R", {-by(25, 45) * ahead, 0, 0});
        pose.turnPair("j_elbow", {by(-15, -75), 0, 0});
        const auto foot = [&](const char* ankle, float phase) {
            return rig.position(ankle) +
                   footfall(phase, {0, 0, stride}, by(0.9f, 2.6f) * scale_, contact);
        };
        return withFeet(pose, foot("j_ankle_L", t), foot("j_ankle_R", t + 0.5f))
            .travel({0, 0, stride * t});
    };
}

Motion Human::fall() const {
    return [waving = wave(true)](float t) {
        Pose pose = waving(t);
        pose.turn("j_pelvis", {-20, 0, 0}).turnPair("j_knee", {55, 0, 0});
        // The thighs swing in opposition, each between -5 and -65 degrees if `swing` spans -1 to
        // 1.
        return pose.turn("j_hip_L", {-35 + 30 * swing(t), 0, 10})
            .turn("j_hip_R", {-35 - 30 * swing(t), 0, -10});
    };
}

} // namespace kit
