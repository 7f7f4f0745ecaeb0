// A ribbon whose head runs along a chain of model nodes, a segment at a time, waits at the end
// for its tail and starts again.

#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_matrix.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/kernel/tk_primitive.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/geometry.h"
#include "effect/modules/module.h"
#include "effect/modules/records/strips.h"

#include <algorithm>
#include <vector>

namespace fdm {

/// The node's place in the world, with `matrix` as the model's base.
Vec3 GetNodeWorldPos(const TkObject3D& model, const WdMatrix& matrix, int32_t node) {
    // Works on a copy, because the conversion writes its result over the matrix it is given.
    WdMatrix converted = matrix;
    model.GetNodeConverted(&converted, &converted, node);
    return converted.translation();
}

/// The same with an offset in the node's frame.
Vec3 GetNodeWorldOffPos(const TkObject3D& model, const WdMatrix& matrix, int32_t node,
                        const Vec3& offset) {
    WdMatrix converted = matrix;
    model.GetNodeConverted(&converted, &converted, node);
    // The offset is only turned into the node's frame; the node's position is added separately, so
    // it must not enter twice.
    return converted.translation() + transformDirection(converted, offset);
}

namespace {

/// A cross-section: the chain entry before it and how far it is along to the next.
struct Row {
    // Entry 2 with fraction 0.25 lies a quarter of the way from chain entry 2 to entry 3.
    int32_t entry = 0;
    float fraction = 0;
};

// Rows store places along the chain, not points in space. _addFrame shifts them by one and sets a
// new head, and _execPolygonMode looks up the nodes again in each call, so the whole belt follows
// the model's present pose, including the rows laid down earlier.
class _fdmNodeBelt final : public Module<NodeBelt> {
public:
    using Module::Module;

    void create() override {
        requestDrawCalls();
        requireCount(param.rows);
    }

    void ExecCalling1st(WdMatrix* matrix, float step) override {
        texture_ = leaf_->GetTexturePtr();
        if (!require(texture_ != nullptr)) {
            return;
        }
        const auto rows = static_cast<size_t>(param.rows);
        rows_.assign(rows, {});
        vertices_.assign(2 * rows, {});
        built_ = false;
        _init();
        const int64_t runs = preRunFrames(step);
        // The pre-run advances the rows only. Vertices are first built in ExecCallingNow, which is
        // why built_ stays false here.
        for (int64_t run = 0; run < runs; ++run) {
            _addFrame(*matrix, step);
        }
    }

    void ExecCallingNow(WdMatrix* matrix, float step) override {
        if (step == 0 || !texture_) {
            return;
        }
        _addFrame(*matrix, step);
        _execPolygonMode(*matrix);
    }

    void DrawCallingNow(WdMatrix*, float) override {
        // Until a call has found a camera, vertices_ holds only default values and must not be
        // drawn.
        if (!built_ || !g_pEnv) {
            return;
        }
        TkEnv& env = *g_pEnv;
        const TkAttributeScope saved(env);
        env.attribute.blendType = static_cast<int8_t>(param.blend);
        const TkMatrixScope pushed;
        // The vertices are already placed through the nodes' converted matrices, so no further
        // matrix may act on them.
        TkEnv::SetCurrentMatrix(&WdMatrix::unit);
        env.SetTexture(texture_, 0);
        TkPolygon3DDrawStrip(vertices_.data(), static_cast<int32_t>(vertices_.size()), 1);
    }

    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<TkTextureVertex>& vertices() const { return vertices_; }

private:
    int32_t entries() const { return static_cast<int32_t>(chain_.size()); }

    // Puts the belt back to the state it starts in, with all rows on the first chain entry.
    // preRunFrames relies on this being the same state after each cycle.
    void _init() {
        std::fill(rows_.begin(), rows_.end(), Row{});
        segment_ = 0;
        counter_ = 0;
        finished_ = false;
        countdown_ = 0;
    }

    /// Frames per segment at this step; at least one.
    int32_t framesPerSegment(float step) const {
        // With 2 frames per segment, a step of 0.5 gives 4 calls and a step of 1 gives 2. The
        // lower limit of 1 keeps the division in _addFrame away from zero at large steps.
        return std::max(_sMath::toInt(static_cast<float>(param.framesPerSegment) * (1 / step)), 1);
    }

    /// The belt repeats itself, so a long pre-run only needs its last cycle.
    int64_t preRunFrames(float step) const {
        // Three chain entries, 2 frames per segment and 4 rows make a cycle of 2 * 2 + 4 - 1 = 7
        // calls; a pre-run of 100 then shrinks to 100 % 7 = 2. Negative pre-runs count as none.
        const int64_t cycle = int64_t{entries() - 1} * framesPerSegment(step) + param.rows - 1;
        const int64_t runs = std::max(param.preRun, 0);
        return cycle > 0 && runs > cycle ? runs % cycle : runs;
    }

    // With 3 entries, 2 frames and 4 rows, the head goes through {0, 0.5}, {1, 0} and {1, 0.5}.
    // The fourth call reaches the end and holds the head at {1, 1}, the tail closes up over the
    // next two, and the seventh resets the belt.
    void _addFrame(const WdMatrix&, float step) {
        const int32_t frames = framesPerSegment(step);
        if (++counter_ >= frames) {
            ++segment_;
            counter_ = 0;
            if (!finished_ && segment_ == entries() - 1) {
                finished_ = true;
                countdown_ = param.rows;
            }
        }
        bool held = false;
        if (countdown_ > 0) {
            held = true;
            // Moves the old head onto the last node before the shift, so that the shift copies the
            // end point into the row behind it. The held head is not overwritten below, where
            // segment_ would already point past the last segment.
            rows_[0].fraction = 1;
            if (--countdown_ == 0) {
                _init();
            }
        }
        std::copy_backward(rows_.begin(), rows_.end() - 1, rows_.end());
        if (!held) {
            rows_[0] = {segment_, static_cast<float>(counter_) / static_cast<float>(frames)};
        }
    }

    Vec3 entryPlace(int32_t entry, const WdMatrix& matrix) const {
        const TkObject3D* model = branch_->coordinateObject;
        const uint32_t kind = branchRecord_->coordinateMode;
        // With no model, or with another coordinate mode, every entry falls on the origin and the
        // belt has no extent.
        if (!model ||
            (kind != _fddBranchData::kTrunkNode && kind != _fddBranchData::kFollowBranch)) {
            return Vec3::zero;
        }
        const WdMatrix& base = kind == _fddBranchData::kTrunkNode ? trunk_->matrix : matrix;
        const NodeBelt::Node& node = chain_[static_cast<uint32_t>(entry)];
        return GetNodeWorldOffPos(*model, base, node.node, node.offset);
    }

    static TkColorReal colorOf(const NodeBelt::Node& node) {
        return {node.red, node.green, node.blue, node.alpha};
    }

    void _execPolygonMode(const WdMatrix& matrix) {
        const TkCamera* camera = TkEnv::currentCamera();
        if (!camera) {
            return;
        }
        const Vec3 view = viewDirectionIn(matrix, *camera);
        // The last entry that still has a successor, since each row reads entry + 1. The chain's
        // minimum of two keeps this from going below 0, which the clamps need.
        const int32_t last = entries() - 2;
        const Row& head = rows_[0];
        const int32_t headEntry = std::clamp(head.entry, 0, last);
        // The whole belt takes the colour at its head, blended between the two entries around it;
        // only place and width vary from row to row.
        const _sColor8 color =
            _sMath::lerp(colorOf(chain_[static_cast<uint32_t>(headEntry)]),
                         colorOf(chain_[static_cast<uint32_t>(headEntry + 1)]), head.fraction)
                .toWrappedBytes();
        const auto count = static_cast<float>(rows_.size());
        for (size_t i = 0; i < rows_.size(); ++i) {
            const int32_t entry = std::clamp(rows_[i].entry, 0, last);
            const float f = rows_[i].fraction;
            const Vec3 p = entryPlace(entry, matrix);
            const Vec3 q = entryPlace(entry + 1, matrix);
            const Vec3 point = p + (q - p) * f;
            const float half = chain_[static_cast<uint32_t>(entry)].width / 2;
            const float nextHalf = chain_[static_cast<uint32_t>(entry + 1)].width / 2;
            // The side is square to the whole segment, so rows on the same segment share one
            // direction. The half width is blended: from 1 to 3 at fraction 0.5 it is 2.
            const Vec3 side = cross(view, p - q).normalized() * (half + (nextHalf - half) * f);
            const Vec3 move = param.push != 0
                                  ? (*camera->GetPosition() - point).normalized() * param.push
                                  : Vec3::zero;
            // The last row is set to 1 so that the texture ends with the belt: 4 rows get 0, 0.25,
            // 0.5 and 1.
            const float u = i + 1 == rows_.size() ? 1 : static_cast<float>(i) / count;
            vertices_[2 * i] = {point + side + move, u, 0, color};
            vertices_[2 * i + 1] = {point - side + move, u, 1, color};
        }
        built_ = true;
    }

    const FdkKeys<NodeBelt::Node> chain_ = requireKeys(param.chain, 2);
    TkTexture* texture_ = nullptr;
    std::vector<TkTextureVertex> vertices_;
    std::vector<Row> rows_;
    // The chain entry that the head has passed; entries() - 1 means that it has arrived.
    int32_t segment_ = 0;
    int32_t counter_ = 0; ///< Frames within the segment.
    bool finished_ = false;
    // Calls left until the restart; 0 while the head is running.
    int32_t countdown_ = 0;
    bool built_ = false;
};

} // namespace

void attachNodeBeltModule(FdkMomServer& server) {
    attach<_fdmNodeBelt>(server);
}

} // namespace fdm
