/*
 * Turns joints by correcting their local matrices and passing the same turn roughly down the world
 * matrices below. `aim` points a bone in a direction, and `relaxTwist` then eases the roll against
 * the parent. Both measure in world space but apply the rotation in the joint's own frame.
 */
#include "game/object/physics/joint.h"

#include "engine/render/scene/scene_node.h"
#include "game/object/physics/vector_util.h"

#include <iterator>

namespace joint {
namespace {

struct Axes {
    _sVector3d bone;
    _sVector3d twist; ///< Across the bone.
};

// Indexed by `JointMode`, so the order must match that enum.
constexpr Axes kAxes[] = {
    {_sVector3d::unitPX, _sVector3d::unitPZ}, {_sVector3d::unitNX, _sVector3d::unitNZ},
    {_sVector3d::unitPY, _sVector3d::unitPX}, {_sVector3d::unitNY, _sVector3d::unitPX},
    {_sVector3d::unitPZ, _sVector3d::unitPX}, {_sVector3d::unitNZ, _sVector3d::unitNX},
};

constexpr float kProbeLength = 10;
constexpr float kLeastSine = 0.01f;
constexpr float kLeastBend = 0.01f;
constexpr float kTwistRelief = 0.1f;

Axes axesOf(int32_t mode) {
    // An unknown mode gives zero axes, which have no direction to turn from or to.
    return mode >= 0 && mode < std::ssize(kAxes) ? kAxes[mode] : Axes{};
}

_sVector3d inWorld(const _sMatrix34& frame, const _sVector3d& axis) {
    return frame.transformDirection(axis * kProbeLength);
}

void turnLine(_sSceneNode* from, const _sMatrix34& rotation) {
    for (; from; from = firstChild(from))
        from->mtxW *= rotation;
}

} // namespace

_sVector3d boneAxis(int32_t mode) {
    return axesOf(mode).bone;
}

_sSceneNode* firstChild(const _sSceneNode* node) {
    return node ? static_cast<_sSceneNode*>(node->getChild()) : nullptr;
}

float boneLength(const _sSceneNode* node) {
    const _sSceneNode* child = firstChild(node);
    return child ? getVecLength(child->mtxW.translation() - node->mtxW.translation()) : 0;
}

void aim(_sSceneNode& node, int32_t mode, const _sVector3d& direction, float leastSine,
         float leastAngle) {
    const Turn turn(inWorld(node.mtxW, boneAxis(mode)), direction);
    // Written as a negated test so that a NaN is refused as well.
    if (!(turn.axis.length() >= leastSine && turn.angle >= leastAngle))
        return;
    const _sMatrix34 rotation = rotationInFrame(node.mtxW, turn.axis, turn.angle);
    node.mtxL *= rotation;
    // Starts at the child, which leaves this joint's own world matrix unchanged; `relaxTwist`
    // starts at the joint itself.
    turnLine(firstChild(&node), rotation);
}

void relaxTwist(_sSceneNode& node, int32_t mode, float leastTwist) {
    const auto* parent = static_cast<const _sSceneNode*>(node.getParent());
    if (!parent)
        return;
    const Axes axes = axesOf(mode);
    const Turn bend(inWorld(node.mtxW, axes.bone), inWorld(parent->mtxW, axes.bone));
    if (!(bend.axis.length() >= kLeastSine && bend.angle > kLeastBend &&
          bend.angle < _sMath::kHalfPi))
        return;

    // Takes the bend out of a copy first, because otherwise it would be measured as part of the
    // twist.
    const _sMatrix34 straightened = node.mtxW * rotationInFrame(node.mtxW, bend.axis, bend.angle);
    const Turn twist(inWorld(straightened, axes.twist), inWorld(parent->mtxW, axes.twist));
    if (!(twist.axis.length() >= kLeastSine && twist.angle > leastTwist))
        return;
    // A twist of 0.5 radians gets a turn of 0.05, so the roll fades gradually instead of snapping.
    const _sMatrix34 rotation = rotationInFrame(node.mtxW, twist.axis, kTwistRelief * twist.angle);
    node.mtxL *= rotation;
    turnLine(&node, rotation);
}

} // namespace joint
