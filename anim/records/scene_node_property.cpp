/*
 * Evaluates a node's motion and material colours from the object-form record, where a channel is a
 * run of consecutive curve slots. A slot without a curve falls back on the matching component of
 * the constant. Mirroring is applied to the finished value, as the last step before any filter
 * offset is added.
 */
#include "anim/records/scene_node_property.h"

#include "anim/library.h"
#include "anim/records/pose_sampling.h"
#include "anim/skeleton_filter.h"
#include "engine/records/math_fields.h"
#include "foundation/object/reflect.h"

namespace oxa {

PELTRANO_DEFINE_CLASS(oxa::SceneNodeProperty, Liboxa) {
    PELTRANO_FIELD(_translation);
    PELTRANO_FIELD(_scale);
    PELTRANO_FIELD(_quaternion);
}

PELTRANO_DEFINE_CLASS(oxa::ModelNodeProperty, Liboxa) {
    PELTRANO_FIELD(_shaderNameVec);
    PELTRANO_FIELD(_defaultRGBAVec);
}

void SceneNodeProperty::calcTranslation(_sVector3d& out, float frame, bool swapLR) const {
    out = mirrorIf(swapLR, valueOf(kTranslationSlot, frame, _translation));
}

void SceneNodeProperty::calcTranslation(_sVector3d& out, float frame, const SkeletonFilter* filter,
                                        uint32_t nodeIndex, bool swapLR) const {
    calcTranslation(out, frame, swapLR);
    // The offset is mirrored separately because the translation in `out` already is. `filter` is
    // dereferenced, so it must not be null.
    out += mirrorIf(swapLR, filter->offsetOf(nodeIndex));
}

void SceneNodeProperty::calcQuaternion(_sQuaternion& out, float frame, bool swapLR) const {
    const auto rotationAt = [this](float wholeFrame) {
        return _sQuaternion(curveValue(kRotationSlot, wholeFrame, _quaternion.x),
                            curveValue(kRotationSlot + 1, wholeFrame, _quaternion.y),
                            curveValue(kRotationSlot + 2, wholeFrame, _quaternion.z),
                            curveValue(kRotationSlot + 3, wholeFrame, _quaternion.w));
    };
    // `_bHasAnim` is tested once here, which is why `rotationAt` can use `curveValue`. Frame 2.25
    // samples frames 2 and 3 and blends them at 0.25.
    out = mirrorIf(swapLR, _bHasAnim ? sampleRotation(frame, rotationAt) : _quaternion);
}

void SceneNodeProperty::calcScale(_sVector3d& out, float frame) const {
    out = valueOf(kScaleSlot, frame, _scale);
}

void ModelNodeProperty::calcDiffuseColor(_sVector4d& out, float frame, uint32_t material) const {
    constexpr int kComponents = 4;
    out = material < _defaultRGBAVec.size() ? _defaultRGBAVec[material] : _sVector4d::zero;
    // Colour curves follow the ten motion slots, four to a material: green of material 2 is slot
    // 10 + 2 * 4 + 1 = 19. `out[i]` still holds the default when it is passed as the fallback.
    for (int i = 0; i < kComponents; ++i)
        out[i] = curveValue(kSlotCount + size_t{material} * kComponents + i, frame, out[i]);
}

} // namespace oxa
