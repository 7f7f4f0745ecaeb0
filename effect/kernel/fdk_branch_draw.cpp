/*
 * Draws the branch in two passes: the leaves draw themselves and register their quads in the
 * branch's status, then the registered quads are drawn together in that order. `ServerDraw` relies
 * on the culling results and the quad count that the last `ServerExec` left behind. Around both
 * passes it sets the environment's branch switch and sort group. The quads are drawn under an
 * identity matrix, since each one brings its leaf's matrix along.
 */
#include "effect/kernel/fdk_branch.h"
#include "effect/kernel/fdk_sprite.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_matrix.h"
#include "effect/kernel/tk_primitive.h"

#include <algorithm>

namespace {

constexpr uint32_t kQuadGrowth = 32;

void setBranchSwitch(TkAttribute& attribute, bool on) {
    attribute.flags &= ~TkAttribute::kBranchSwitch;
    if (on) {
        attribute.flags |= TkAttribute::kBranchSwitch;
    }
}

bool sameSurface(const _fdkLeafStatus& a, const _fdkLeafStatus& b) {
    return a.texture == b.texture && a.texturePattern == b.texturePattern;
}

void drawQuad(const _fdkLeaf& leaf) {
    const _fddLeafControl& control = leaf.record();
    const _fdkLeafStatus& status = leaf.status();
    TkPrimitiveClearTexture();
    TkPrimitiveSetTexture(status.texture, status.texturePattern);
    const bool ownBlend = control.options & _fddLeafControl::kOwnBlendMode;
    // Set for every quad, so that one leaf's own blend mode does not carry over to the next.
    TkPrimitiveSetBlendMode(ownBlend ? TkBlendMode{control.blendMode} : kTkBlendAlpha);

    const TkUvRect& uv = status.uv;
    const _sColor8 color = status.color.toClampedBytes();
    // Strip order: both corners at x0, then both at x1, with y1 before y0 each time. The top of
    // the texture lies at y1.
    const TkTextureVertex corners[] = {{{control.x0, control.y1, 0}, uv.left, uv.top, color},
                                       {{control.x0, control.y0, 0}, uv.left, uv.bottom, color},
                                       {{control.x1, control.y1, 0}, uv.right, uv.top, color},
                                       {{control.x1, control.y0, 0}, uv.right, uv.bottom, color}};
    TkPrimitiveSetTextureVertex(corners, 4, 4, &leaf.matrix());
}

} // namespace

void _fdkBranch::ServerDraw() {
    if (!isActive()) {
        return;
    }
    TkEnv& env = *g_pEnv;
    const bool switchWasOn = env.attribute.flags & TkAttribute::kBranchSwitch;
    // With `keepAttribute` the leaves see the switch as the caller left it. It is put back at the
    // end in either case.
    if (!status_.keepAttribute) {
        setBranchSwitch(env.attribute, status_.setAttribute);
    }
    // A negative group is drawn as group 0, which is also the group left behind afterwards,
    // whatever was set before.
    env.SetSortGroup(static_cast<uint32_t>(std::max(record_->sortGroup, 0)));
    if (!isCulledFromDraw()) {
        // Must precede the leaves' drawing: it makes the room, then sets the count to 0 so that
        // they can register from the start of the array.
        makeRoomForQuads();
        for (Control& control : controls_) {
            walk(control.leaves, [](_fdkLeaf& leaf) { leaf.ServerDraw(); });
        }
        drawQuads();
    }
    env.SetSortGroup(0);
    setBranchSwitch(env.attribute, switchWasOn);
}

bool _fdkBranch::isCulledFromDraw() const {
    return (sphereClipped_ && (record_->flags & _fddBranchData::kSphereCullDraw)) ||
           (distanceClipped_ && (record_->flags & _fddBranchData::kDistanceCullDraw));
}

void _fdkBranch::makeRoomForQuads() {
    // Rounds up to a multiple of 32: a count of 33 gives room for 64, and 0 gives none. The array
    // does not shrink here, which spares repeated allocation.
    const uint32_t room = (status_.quadCount + kQuadGrowth - 1) / kQuadGrowth * kQuadGrowth;
    if (status_.quads.size() < room) {
        status_.quads.resize(room);
    }
    status_.quadCount = 0;
}

void _fdkBranch::drawQuads() const {
    if (status_.quadCount == 0) {
        return;
    }
    const TkMatrixScope savedMatrix;
    TkMatrixUnit();
    TkPrimitiveBegin();
    // The modules of a later leaf may have drawn other primitives since the last quad registered.
    TkPrimitiveSetType(kTkPrimitiveStrip3D, status_.quadsTransparent);
    TkPrimitiveSetBlendMode(kTkBlendAlpha);
    const _fdkLeafStatus* previous = nullptr;
    for (const _fdkPrimitiveControl& quad : std::span(status_.quads).first(status_.quadCount)) {
        const _fdkLeafStatus& status = quad.leaf->status();
        // Of a run of quads without a texture, only the first is left out.
        if (status.texture || (previous && sameSurface(status, *previous))) {
            drawQuad(*quad.leaf);
        }
        previous = &status;
    }
    TkPrimitiveEnd();
}

void _fdkBranch::_quickSort(_fdkPrimitiveControl* entries, uint32_t count) {
    // The sort is not stable, so quads with equal keys may change places.
    std::sort(entries, entries + count, [](const auto& a, const auto& b) { return a.key > b.key; });
}

void _fdkBranch::_spriteConvertMatrix(WdMatrix* out, const TkSpriteMatrixBase* sprite) {
    const auto& s = sprite->m;
    *out = {{s[0][0], s[1][0], 0, s[2][0]},
            {s[0][1], s[1][1], 0, s[2][1]},
            {s[0][2], s[1][2], 0, s[2][2]},
            KfVector::unitPW};
}
