#pragma once

#include "content/kit/clip_builder.h"
#include "content/kit/motion/pose.h"

// Clips from poses and paths. Each answers a builder: `bytes()` is the ".oxa" file. The game plays
// 60 frames a second.

namespace kit {

class Path;

/// The pose at t, which runs from 0 to 1 over a clip.
using Motion = std::function<Pose(float t)>;

/// A clip that repeats: t would be 1 on the frame after the last.
ClipBuilder cycle(const Rig& rig, const std::string& name, int frames, const Motion& motion);
/// A clip that plays once: t is 1 on its last frame.
ClipBuilder action(const Rig& rig, const std::string& name, int frames, const Motion& motion);
/// A clip that holds one pose.
ClipBuilder still(const Rig& rig, const std::string& name, int frames, const Pose& pose = {});

/// A value that a motion passes through at a time t.
template <class Value>
struct Key {
    float t;
    Value value;
};

/// The value at `t` of keys in the order of their times, eased from each to the next.
template <class Value>
Value keyedValue(const std::vector<Key<Value>>& keys, float t) {
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].t) {
            return mix(keys[i - 1].value, keys[i].value, ease(t, keys[i - 1].t, keys[i].t));
        }
    }
    return keys.back().value;
}

/// The motion through key poses:
///
///     action(rig, "nod", 30, keyPoses({{0, Pose()}, {0.3f, down}, {1, Pose()}}))
Motion keyPoses(std::vector<Key<Pose>> keys);

/// A motion with steady root motion added: by its end it has come `by` and turned `yawDegrees`.
Motion travelling(const Motion& motion, const Vec3& by, float yawDegrees = 0);
/// A motion whose root runs the length of a path, facing along it.
Motion following(const Motion& motion, const Path& path);

/// Where a foot is in a gait, relative to where it stands. While `phase` goes from 0 to 1 the body
/// covers `stride`; the foot is planted for the share `contact` of that and is otherwise carried
/// forward, up to `lift` high.
Vec3 footfall(float phase, const Vec3& stride, float lift, float contact = 0.55f);
/// A wing's angle in degrees, between `low` and `high`, with a downstroke quicker than the rise.
float flap(float phase, float low, float high);

struct Shot {
    Vec3 eye;
    Vec3 target;
    float fovDegrees = 45; ///< From the bottom of the picture to its top.
};

/// A camera that glides through shots, with times from 0 to 1.
ClipBuilder cameraClip(const std::string& name, int frames, const std::vector<Key<Shot>>& shots);
/// A camera whose shot is a function of t, which is 1 on the last frame.
ClipBuilder cameraClip(const std::string& name, int frames,
                       const std::function<Shot(float t)>& shotAt);
/// A course or a route: a camera whose eye runs the length of a path at a steady speed, looking at
/// the point `lookAhead` units farther on.
ClipBuilder courseClip(const std::string& name, int frames, const Path& path, float lookAhead = 50);

} // namespace kit
