/*
 * Evaluates a node's translation, rotation and scale at a frame from its compact record, and moves
 * that record to and from a stream. Translation and scale pass their constant to `valueOf`, while
 * rotation fetches its curve here because it must be sampled on whole frames. Mirroring comes
 * last, so the stored values stay unmirrored.
 */
#include "anim/records/node_track.h"

#include "anim/records/pose_sampling.h"
#include "anim/skeleton_filter.h"
#include "engine/records/math_fields.h"
#include "foundation/stream/primitive_operator.h"

namespace oxa {

void SceneNodePropertyPrimitive::calcTranslation(_sVector3d& out, float frame, bool swapLR) const {
    out = mirrorIf(swapLR, valueOf(kTranslation, frame, translation));
}

void SceneNodePropertyPrimitive::calcTranslation(_sVector3d& out, float frame,
                                                 const SkeletonFilter* filter, uint32_t nodeIndex,
                                                 bool swapLR) const {
    calcTranslation(out, frame, swapLR);
    // The translation is mirrored by now, so the offset must be too: z of 3 with an offset of 1
    // gives -3 - 1 = -4. `filter` must not be null.
    out += mirrorIf(swapLR, filter->offsetOf(nodeIndex));
}

void SceneNodePropertyPrimitive::calcQuaternion(_sQuaternion& out, float frame, bool swapLR) const {
    const AnimCurvePrimitive* curve = curveOf(kRotation, 4);
    const auto rotationAt = [curve](float wholeFrame) {
        float q[4];
        curve->calcValue(wholeFrame, q);
        return _sQuaternion(q[0], q[1], q[2], q[3]);
    };
    // `rotationAt` dereferences `curve`, so a null curve has to take the constant instead.
    out = mirrorIf(swapLR, curve ? sampleRotation(frame, rotationAt) : getRotation());
}

void SceneNodePropertyPrimitive::calcScale(_sVector3d& out, float frame) const {
    out = valueOf(kScale, frame, scale);
}

_sQuaternion SceneNodePropertyPrimitive::getRotation() const {
    const auto [x, y, z, w] = rotationCodes;
    return {decode(x), decode(y), decode(z), decode(w)};
}

void SceneNodePropertyPrimitive::setRotation(const _sQuaternion& rotation) {
    rotationCodes = {encode<int16_t>(rotation.x), encode<int16_t>(rotation.y),
                     encode<int16_t>(rotation.z), encode<int16_t>(rotation.w)};
}

void SceneNodePropertyPrimitive::write(peltrano::PrimitiveOperator& out) const {
    writeHead(out);
    // The rotation is streamed decoded, not as its codes; `read` takes the values in this order
    // and encodes the rotation again.
    out << translation << getRotation() << scale;
}

void SceneNodePropertyPrimitive::read(peltrano::PrimitiveOperator& in) {
    readHead(in);
    _sQuaternion rotation;
    in >> translation >> rotation >> scale;
    setRotation(rotation);
}

} // namespace oxa
