#pragma once

#include "engine/math/matrix34.h"

#include <vector>

class _sSceneNode;

namespace oxa {
class Animation;
class SceneObject;
} // namespace oxa

/// The local matrices of an enemy's model, between one animation and the next. A blend starts from
/// the pose as it was last shown, so it also leads into and out of a mirrored animation.
class EnemyPose {
public:
    /// Takes the object's present pose as its rest pose.
    void bind(const oxa::SceneObject& object);

    /// Remembers the pose that was shown last, and puts the nodes at rest.
    void leave();
    /// Poses the nodes by `playing`, which may be null, and mixes that by `rate` into the pose that
    /// was left. `unblended` follows the animation at once.
    void apply(oxa::Animation* playing, float rate, const _sSceneNode* unblended);

private:
    struct Joint {
        _sSceneNode* node;
        _sMatrix34 rest;
        _sMatrix34 left;
    };

    std::vector<Joint> joints_;
    bool shown_ = false;
    bool hasLeftPose_ = false;
};
