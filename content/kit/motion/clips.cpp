/*
 * Turns functions of time into clips. cycle(), action() and still() share bake(), which first
 * samples the motion into one pose per frame and then writes the tracks bone by bone. Other
 * functions wrap one motion in another or give the positions and angles that motions use. The
 * camera clips skip poses and fill the camera's channels from keys or from one shot per frame.
 */
#include "content/kit/motion/clips.h"

#include "content/kit/model/path.h"
#include "content/kit/model/rig.h"

#include <algorithm>

namespace kit {
namespace {

/// Gives a channel one value per frame, or a constant when they are all the same.
template <class T>
void record(Channel<T>& channel, std::vector<T> values) {
    // Needs at least one value. Only exactly equal values count as constant.
    if (std::ranges::count(values, values[0]) == std::ssize(values)) {
        channel = values[0];
        return;
    }
    channel.sample([values = std::move(values)](float frame) {
        return values[std::min(size_t(_sMath::toInt(frame)), values.size() - 1)];
    });
}

// Poses state changes in the model's axes, while tracks hold values relative to the parent, so
// each part is converted here.
void recordBone(ClipBuilder::Bone& track, const Rig& rig, int bone,
                const std::vector<Pose>& poses) {
    const Rig::Joint& joint = rig.joints()[size_t(bone)];
    const Matrix& parent = bone == 0 ? Matrix::unit : rig.joints()[size_t(joint.parent)].rest;
    const _sQuaternion axes = _sQuaternion::fromMatrix(joint.rest);
    const _sQuaternion intoParent = _sQuaternion::fromMatrix(parent).conjugate();
    const Vec3 place = rig.local(bone).translation();

    std::vector<Vec3> translations, scales;
    std::vector<_sQuaternion> rotations;
    for (const Pose& pose : poses) {
        const Pose::Change change = pose.changeOf(joint.name);
        translations.push_back(place + parent.inverseRotate(change.shift));
        // With no turn this is the rest rotation relative to the parent. The turn sits between the
        // two so that it acts in the model's axes, however the bone itself is oriented.
        rotations.push_back(intoParent * change.turn * axes);
        // Scales the rest axes in the model's space and measures them again: stretching along the
        // model's x lengthens whichever bone axis points that way.
        scales.push_back((Matrix::fromScale(change.scale) * joint.rest).scale());
    }
    record(track.translation, std::move(translations));
    record(track.rotation, std::move(rotations));
    record(track.scale, std::move(scales));
}

/// `span` is the frame on which t is 1.
ClipBuilder bake(const Rig& rig, const std::string& name, int frames, int span,
                 const Motion& motion) {
    std::vector<Pose> poses;
    // Takes span + 1 samples, both ends included; a span of 0 gives a single pose, and with it
    // constant tracks.
    for (int frame = 0; frame <= span; ++frame) {
        poses.push_back(motion(share(frame, span)));
    }
    // Looks up the bone names of the pose halfway through, index 15 of 31, and stops the program
    // at one the rig lacks.
    for (const auto& entry : poses[poses.size() / 2].changes()) {
        require(rig.has(entry.first), entry.first, "is posed, but is no bone of its rig");
    }
    ClipBuilder clip(name, frames);
    for (int bone = 0; bone < int(rig.joints().size()); ++bone) {
        if (!rig.joints()[size_t(bone)].fixed) {
            ClipBuilder::Bone& track = clip.bone(rig.joints()[size_t(bone)].name);
            track.exact = track.name == Rig::kOffset;
            recordBone(track, rig, bone, poses);
        }
    }
    return clip;
}

} // namespace

ClipBuilder cycle(const Rig& rig, const std::string& name, int frames, const Motion& motion) {
    // With 30 frames the last one played, 29, has t = 29/30. The pose at t = 1 falls on frame 30,
    // where the loop is back at its start, so no pose is shown twice in a row.
    return bake(rig, name, frames, frames, motion).loop();
}

ClipBuilder action(const Rig& rig, const std::string& name, int frames, const Motion& motion) {
    // With 30 frames the span is 29, which puts t = 1 on the last frame played.
    return bake(rig, name, frames, frames - 1, motion);
}

ClipBuilder still(const Rig& rig, const std::string& name, int frames, const Pose& pose) {
    return bake(rig, name, frames, 0, [&](float) { return pose; });
}

Motion keyPoses(std::vector<Key<Pose>> keys) {
    // The keys move into the returned function, which therefore outlives the caller's list. There
    // must be at least one, since times past the last key answer its value.
    return [keys = std::move(keys)](float t) { return keyedValue(keys, t); };
}

Motion travelling(const Motion& motion, const Vec3& by, float yawDegrees) {
    return [=](float t) { return motion(t).travel(by * t, yawDegrees * t); };
}

Motion following(const Motion& motion, const Path& path) {
    // Copies the motion and the path, so neither needs to outlive the result.
    return [=](float t) {
        const Matrix frame = path.frame(t * path.length());
        return motion(t)
            .travel(frame.translation())
            .turn(Rig::kOffset, _sQuaternion::fromMatrix(frame));
    };
}

Vec3 footfall(float phase, const Vec3& stride, float lift, float contact) {
    phase -= std::floor(phase);
    if (phase < contact) {
        // Slides back exactly as fast as the body advances, so the planted foot stays put on the
        // ground. With a contact of 0.55 it goes from 0.275 strides ahead to 0.275 behind.
        return stride * (contact / 2 - phase);
    }
    // Runs from 0 to 1 while the foot is in the air, bringing it from 0.275 behind to 0.275 ahead,
    // where the next step begins. A contact of 1 never gets here, so the division holds.
    const float carried = (phase - contact) / (1 - contact);
    return stride * (contact * (ease(carried) - 0.5f)) + Vec3(0, lift * swing(carried / 2), 0);
}

float flap(float phase, float low, float high) {
    constexpr float kDownstroke = 0.4f;
    // Starts at `high`, reaches `low` at 0.4 of the beat and spends the remaining 0.6 rising.
    return _sMath::lerp(high, low, pulse(phase - std::floor(phase), 0, kDownstroke, 1));
}

ClipBuilder cameraClip(const std::string& name, int frames, const std::vector<Key<Shot>>& shots) {
    ClipBuilder clip(name, frames);
    ClipBuilder::Camera& camera = clip.camera();
    for (const auto& [t, shot] : shots) {
        // Rounds to the nearest frame: with 61 frames, t = 0.5 is frame 30 and t = 1 is frame 60.
        const int frame = _sMath::toInt(t * float(frames - 1) + 0.5f);
        camera.position.key(frame, shot.eye);
        camera.target.key(frame, shot.target);
        camera.fovY.key(frame, radians(shot.fovDegrees));
    }
    return clip;
}

ClipBuilder cameraClip(const std::string& name, int frames,
                       const std::function<Shot(float)>& shotAt) {
    std::vector<Vec3> eyes, targets;
    std::vector<float> fovs;
    for (int frame = 0; frame < frames; ++frame) {
        // Dividing by frames - 1 puts t = 1 on the last frame.
        const Shot shot = shotAt(share(frame, frames - 1));
        eyes.push_back(shot.eye);
        targets.push_back(shot.target);
        fovs.push_back(radians(shot.fovDegrees));
    }
    ClipBuilder clip(name, frames);
    record(clip.camera().position, std::move(eyes));
    record(clip.camera().target, std::move(targets));
    record(clip.camera().fovY, std::move(fovs));
    return clip;
}

ClipBuilder courseClip(const std::string& name, int frames, const Path& path, float lookAhead) {
    return cameraClip(name, frames, [&](float t) {
        // Near the end the target's distance exceeds the path's length, by the full `lookAhead` on
        // the last frame.
        return Shot{path.at(t * path.length()), path.at(t * path.length() + lookAhead)};
    });
}

} // namespace kit
