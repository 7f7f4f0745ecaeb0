#pragma once

#include "engine/math/fwd.h"

#include <cstdint>

class _sSceneNode;

/// Which of a joint's own axes is its bone.
enum JointMode : int32_t {
    kBonePlusX,
    kBoneMinusX,
    kBonePlusY,
    kBoneMinusY,
    kBonePlusZ,
    kBoneMinusZ
};

/// What bone chains and line trees do to a skeleton. A turn changes the joint's local matrix, and
/// the world matrices down its line of first children only roughly; the tree's next update makes
/// them exact.
namespace joint {

/// Zero for a value that is no `JointMode`.
_sVector3d boneAxis(int32_t mode);

/// Null for a leaf, and for null.
_sSceneNode* firstChild(const _sSceneNode* node);
/// The distance to the first child; 0 without one.
float boneLength(const _sSceneNode* node);

/// Turns the bone to a direction in the world, unless the sine or the angle of that turn is below
/// its limit. The joint's own world matrix stays as it is.
void aim(_sSceneNode& node, int32_t mode, const _sVector3d& direction, float leastSine,
         float leastAngle);
/// Takes a tenth off the joint's twist against its parent, if that twist is above `leastTwist`
/// radians and the joint is bent, but by less than a right angle.
void relaxTwist(_sSceneNode& node, int32_t mode, float leastTwist);

} // namespace joint
