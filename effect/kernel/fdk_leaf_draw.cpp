/*
 * Draws a leaf from what its exec left: the matrix, the status and the culling results. The
 * modules draw first, then the attributes are set from the record and the status, and then the
 * resource is drawn according to its kind. A quad is only entered in its branch's list, and lights
 * and cameras draw nothing beyond what their modules do.
 */
#include "effect/kernel/fdk_culling.h"
#include "effect/kernel/fdk_leaf.h"
#include "effect/kernel/fdk_module_helpers.h"
#include "effect/kernel/fdk_sprite.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_matrix.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/kernel/tk_primitive.h"

namespace {

using Control = _fddLeafControl;

} // namespace

void _fdkLeaf::ServerDraw() {
    if (hasFlag(kEnded | kFailed) || (record_->options & Control::kAttached)) {
        return;
    }
    TkEnv& env = *g_pEnv;
    const TkAttributeScope savedAttribute(env);
    if (record_->kind == Control::kSprite) {
        env.passSortGroupToFonts();
    }
    if (isCulledFromDraw()) {
        return;
    }
    const TkMatrixScope savedMatrix;
    if (trunk_->multiplyCurrent) {
        TkMatrixMul(&matrix_);
    } else {
        TkMatrixSet(&matrix_);
    }
    // The modules come before the hidden test, so a hidden leaf still gets their draw calls, and
    // before applyAttribute, so that it sees the color they set.
    drawModules();
    if (record_->flags & Control::kHidden) {
        return;
    }
    applyAttribute(env);
    if (record_->kind == Control::kQuad) {
        registerQuad(env);
    } else if (record_->kind == Control::kModel) {
        _serverObjectiveDraw();
    } else if (record_->kind == Control::kSprite) {
        _serverSpriteDraw();
    }
}

// The flags are tested again because a result may be meant for the exec alone: a leaf with just
// kSphereCullExec can be clipped and still be drawn.
bool _fdkLeaf::isCulledFromDraw() const {
    return (sphereClipped_ && (record_->flags & Control::kSphereCullDraw)) ||
           (distanceClipped_ && (record_->flags & Control::kDistanceCullDraw));
}

bool _fdkLeaf::isTinted() const {
    return trunk_->colorOn || (status_.flags & _fdkLeafStatus::kColorSet);
}

void _fdkLeaf::applyAttribute(TkEnv& env) {
    TkAttribute& attribute = env.attribute;
    // Of the flags already in the environment only kBranchSwitch survives; the rest come from this
    // leaf.
    uint32_t flags = record_->attributeBits | (attribute.flags & TkAttribute::kBranchSwitch);
    if (isTinted()) {
        // Clipped in place, so _serverSpriteDraw passes on the same clipped color.
        _fdkColorRealClipUnderZero(&status_.color);
        attribute.color = status_.color;
        flags |= TkAttribute::kUseColor | TkAttribute::kFilterColor;
        if (status_.color.a < 1) {
            flags |= TkAttribute::kForcedAlpha;
        }
    }
    if (status_.flags & _fdkLeafStatus::kMarked) {
        flags |= TkAttribute::kLeafMark;
    }
    if ((record_->options & Control::kOwnBlendMode) && record_->kind != Control::kSprite) {
        flags |= TkAttribute::kForcedBlend;
        // With kTkBlendNone the blend is still forced, but with the type that the environment
        // already holds.
        if (record_->blendMode != kTkBlendNone) {
            attribute.blendType = static_cast<int8_t>(record_->blendMode);
        }
    }
    attribute.flags = flags;
}

void _fdkLeaf::registerQuad(TkEnv& env) {
    branch_->quadsTransparent = !(env.attribute.flags & TkAttribute::kOpaque);
    TkPrimitiveSetType(kTkPrimitiveStrip3D, branch_->quadsTransparent);
    // The current matrix includes what multiplyCurrent and the modules' draw calls did to it, so
    // it replaces the one from the exec and gives the distance.
    matrix_ = *TkMatrixGetCurrent();
    // The room is for the quads that the exec counted; one that it culled may find none.
    if (branch_->quadCount < branch_->quads.size()) {
        branch_->quads[branch_->quadCount++] = {this, _fdkCameraDistanceSq(matrix_).value_or(0)};
    }
}

void _fdkLeaf::_serverObjectiveDraw() {
    if (!status_.model) {
        return;
    }
    if (record_->drawMode == Control::kDrawNormal) {
        status_.model->Draw();
    } else if (record_->drawMode == Control::kDrawVolume) {
        status_.model->DrawVolume();
    } else if (record_->drawMode == Control::kDrawVolumeEffector) {
        status_.model->DrawVolumeEffector();
    }
}

void _fdkLeaf::_serverSpriteDraw() {
    if (!status_.sprite) {
        return;
    }
    if (isTinted()) {
        status_.sprite->SetColor(&status_.color);
    }
    status_.sprite->Draw();
}
