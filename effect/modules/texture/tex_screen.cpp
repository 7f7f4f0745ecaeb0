// The leaf's texture as one quad on the screen, whose corners move and change colour on their own
// schedules.

#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_matrix.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/kernel/tk_resources.h"
#include "effect/kernel/tk_screen.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/module.h"
#include "effect/modules/records/textures.h"

#include <array>

namespace fdm {
namespace {

constexpr uint32_t kCorners = 4;

/// Up to four values that go from their start to their end between two frames.
struct _ElementCtrl {
    static constexpr uint32_t kValues = 4;

    void _InitElement(const float* from, const float* to, uint32_t count, int32_t first,
                      int32_t last) {
        // Clears all four values, so those beyond count go from 0 to 0 and _CalcCurElemnt() need
        // not know how many are in use.
        start = end = current = change = {};
        for (uint32_t i = 0; i < count; ++i) {
            start[i] = from[i];
            end[i] = to[i];
        }
        startFrame = first;
        endFrame = last;
        // Subtracted as unsigned numbers because frames far apart could overflow a signed
        // subtraction, which is undefined.
        frames = static_cast<int32_t>(static_cast<uint32_t>(last) - static_cast<uint32_t>(first));
        // With a length of 0 or less the element never runs and stays at its start values.
        active = frames > 0;
        current = start;
        lastStep = 0;
        remaining = static_cast<float>(frames);
    }

    /// The remaining time trails the frames by one step.
    void _CalcCurElemnt(int32_t frame, float step) {
        if (!active) {
            return;
        }
        if (frame > endFrame) {
            // Sets the end values exactly, since the share computed below has not reached 1 by the
            // last frame.
            current = end;
            active = false;
            return;
        }
        if (frame <= startFrame) {
            return;
        }
        // Takes off the step of the previous call, so the first call after the start frame still
        // has a share of 0. From frame 10 to 14 with steps of 1, frames 11 to 14 get 0, 0.25, 0.5
        // and 0.75, and frame 15 takes the end values.
        remaining -= lastStep;
        lastStep = step;
        const float share = (static_cast<float>(frames) - remaining) / static_cast<float>(frames);
        for (uint32_t i = 0; i < kValues; ++i) {
            change[i] = (end[i] - start[i]) * share;
            current[i] = start[i] + change[i];
        }
    }

    bool active = false;
    std::array<float, kValues> start{}, end{}, current{}, change{};
    int32_t startFrame = 0, endFrame = 0, frames = 0;
    // Progress is the sum of the steps; the frame number just decides whether the element is
    // waiting, running or over.
    float remaining = 0, lastStep = 0;
};

/// A channel of 0 to 255, of which the low byte is kept.
uint8_t channel(float value) {
    return static_cast<uint8_t>(_sMath::toInt(value));
}

class _fdmTexScreen final : public Module<TexScreen> {
public:
    using Module::Module;

    void create() override {
        requestDrawCalls();
        for (uint32_t corner = 0; corner < kCorners; ++corner) {
            if (const auto entries = requireKeys(param.corners[corner]); !entries.empty()) {
                corners_[corner] = &entries[0];
            }
        }
    }

    void ExecCalling1st(WdMatrix* matrix, float) override {
        texture_ = leaf_->GetTexturePtr();
        // Without a texture texture_ stays null, which makes ExecCallingNow() and DrawCallingNow()
        // return at once.
        if (!require(texture_ != nullptr)) {
            return;
        }
        blendBits_ = blendBitsOf(param.blend);
        // Negated because the picture moves across the quad against the change of its texture
        // coordinates.
        scrollU_ = -param.scrollU;
        scrollV_ = -param.scrollV;
        for (uint32_t corner = 0; corner < kCorners; ++corner) {
            const TexScreen::Corner& record = *corners_[corner];
            offsets_[corner]._InitElement(record.startOffset, record.endOffset, 2,
                                          record.offsetStartFrame, record.offsetEndFrame);
            colors_[corner]._InitElement(record.startColor, record.endColor, 4,
                                         record.colorStartFrame, record.colorEndFrame);
        }
        // Comes after the elements are set up, because it reads their current values. It must not
        // scroll yet, as the texture coordinates are first written below.
        _refreshPolygon(false, *matrix);
        const TkUvRect& uv = param.uv;
        // The corners go top left, bottom left, top right, bottom right, the order in which a
        // strip of two triangles covers the quad.
        const float us[kCorners] = {uv.left, uv.left, uv.right, uv.right};
        const float vs[kCorners] = {uv.top, uv.bottom, uv.top, uv.bottom};
        for (uint32_t corner = 0; corner < kCorners; ++corner) {
            vertices_[corner].u = us[corner];
            vertices_[corner].v = vs[corner];
        }
    }

    void ExecCallingNow(WdMatrix* matrix, float step) override {
        // Scrolling adds a fixed amount per call, whatever the step, so without this test the
        // texture would go on moving while time stands still.
        if (step == 0 || !texture_) {
            return;
        }
        const int32_t frame = _sMath::toInt(GetMyCounter());
        for (uint32_t corner = 0; corner < kCorners; ++corner) {
            offsets_[corner]._CalcCurElemnt(frame, step);
            colors_[corner]._CalcCurElemnt(frame, step);
        }
        _refreshPolygon(scrolls(frame), *matrix);
    }

    void DrawCallingNow(WdMatrix*, float) override {
        if (!texture_ || !g_pEnv) {
            return;
        }
        TkEnv& env = *g_pEnv;
        const TkAttributeScope saved(env);
        setAttribute(env.attribute);
        const int32_t group = env.sortGroup() + param.sortOffset;
        // A negative offset can take the sum below 0, which would become a huge group once
        // unsigned.
        env.SetSortGroup(group < 0 ? 0 : static_cast<uint32_t>(group));
        env.SetTexture(texture_, surface());
        // Any value above 0 draws the quad under the unit matrix, but only 1 makes findAnchor()
        // project the leaf's place. For other values the quad is drawn under whichever matrix is
        // current.
        const bool onItsOwn = param.followsLeaf > 0;
        if (onItsOwn) {
            TkMatrixPush();
            TkMatrixUnit();
        }
        TkMatrixTranslateZ(param.depth);
        TkPolygon2DDrawStrip(vertices_.data(), kCorners, 1);
        if (onItsOwn) {
            TkMatrixPop();
        }
    }

    const std::array<TkTextureVertex, kCorners>& vertices() const { return vertices_; }

private:
    // What the module writes into the attribute for the render binding.
    static constexpr uint32_t kScreenQuadFlag = 0x800;
    static constexpr uint32_t kAlphaTestFlags = 0x2000000;
    static constexpr float kAlphaTestThreshold = 0.5f;
    static constexpr uint8_t kBlendBits = 0x03;
    static constexpr uint8_t kClearedTypeBits = 0x1C;

    static uint8_t blendBitsOf(int32_t blend) {
        // The record's modes 0, 1 and 2 become the bits 0, 1 and 3, and an unknown mode counts as
        // 0.
        constexpr uint8_t kBits[] = {0, 1, 3};
        return blend >= 0 && blend < 3 ? kBits[blend] : 0;
    }

    /// The scroll window: none when its frames are equal, and an end of -1 is open.
    bool scrolls(int32_t frame) const {
        // Equal frames mean that there is no window to keep to, so the texture scrolls all the
        // time. With 10 and -1 it scrolls from frame 10 on, and with 10 and 20 it stops after
        // frame 20.
        return param.scrollStart == param.scrollEnd ||
               (frame >= param.scrollStart && (param.scrollEnd == -1 || frame <= param.scrollEnd));
    }

    void setAttribute(TkAttribute& attribute) const {
        attribute.flags |= kScreenQuadFlag;
        attribute.moduleValue = param.attributeValue;
        if (param.alphaTest) {
            attribute.alphaThreshold = kAlphaTestThreshold;
            attribute.flags = kAlphaTestFlags;
        }
        // The two masks together clear the low five bits, and the upper three are kept: a type of
        // 0xE5 with blend bits 1 becomes 0xE1.
        attribute.type =
            static_cast<uint8_t>((attribute.type & ~(kBlendBits | kClearedTypeBits)) | blendBits_);
    }

    int32_t surface() const {
        if (!leaf_->model) {
            return 0;
        }
        const int32_t surface = leaf_->model->GetTextureSurfaceNumber();
        // A surface number that the texture does not have falls back to the first surface.
        return surface >= 0 && surface < texture_->surfaceCount() ? surface : 0;
    }

    /// Where the quad's corners count from, in screen units; unchanged without a camera.
    void findAnchor(const WdMatrix& matrix) {
        if (param.followsLeaf != 1 || !TkEnv::currentCamera()) {
            if (param.followsLeaf != 1) {
                anchor_ = {0, 0};
            }
            return;
        }
        KfVector point(matrix.translation(), 1);
        const TkObject3D* model = branch_->coordinateObject;
        // In this mode the matrix's translation counts as an offset from the parent's node, so the
        // two places are added. The node's rotation does not turn that offset.
        if (model && leafRecord_->childCoordinateMode == _fddLeafControl::kFollowParentNode) {
            WdMatrix node;
            model->GetNodeConverted(&node, &WdMatrix::unit, leafRecord_->childNode);
            point = {node.translation() + matrix.translation(), 1};
        }
        TkScreen::CalculateProjection(&WdMatrix::unit, &point, &anchor_.x, &anchor_.y);
    }

    void _refreshPolygon(bool scroll, const WdMatrix& matrix) {
        findAnchor(matrix);
        float ax = 1, ay = 1;
        TkScreen::GetAspect2D(&ax, &ay);
        const _sColor8 leafColor = leaf_->materialColor.toWrappedBytes();
        for (uint32_t corner = 0; corner < kCorners; ++corner) {
            TkTextureVertex& vertex = vertices_[corner];
            const auto& offset = offsets_[corner].current;
            vertex.position = {(anchor_.x + offset[0]) / ax, (anchor_.y + offset[1]) / ay, 0};
            const auto& argb = colors_[corner].current;
            // The record's colours have alpha first, so index 0 goes into the last argument.
            vertex.color = param.useLeafColor ? leafColor
                                              : _sColor8(channel(argb[1]), channel(argb[2]),
                                                         channel(argb[3]), channel(argb[0]));
        }
        // A wrap in this loop also shifts corners that have not scrolled yet, which does no harm
        // to the width, as they still get their own scroll afterwards. With u at 0, 0, 1, 1 and a
        // scroll of 0.25, the third corner reaches 1.25 and takes 1 off all four; the fourth goes
        // from 0 to 0.25, and the result is -0.75, -0.75, 0.25, 0.25.
        if (scroll) {
            for (uint32_t corner = 0; corner < kCorners; ++corner) {
                vertices_[corner].u += scrollU_;
                vertices_[corner].v += scrollV_;
                wrap(&TkTextureVertex::u, vertices_[corner].u);
                wrap(&TkTextureVertex::v, vertices_[corner].v);
            }
        }
    }

    /// Moves that coordinate of all four corners back by 1 when one of them passes 1 either way,
    /// so the quad keeps its texture's width.
    void wrap(float TkTextureVertex::*coordinate, float value) {
        const float shift = value > 1 ? -1.0f : (value < -1 ? 1.0f : 0.0f);
        for (TkTextureVertex& vertex : vertices_) {
            vertex.*coordinate += shift;
        }
    }

    // Points into the record's data, which the module does not own. create() fills it, and
    // ExecCalling1st() reads the start, the end and the frames through it.
    std::array<const TexScreen::Corner*, kCorners> corners_ = {};
    TkTexture* texture_ = nullptr;
    std::array<TkTextureVertex, kCorners> vertices_ = {};
    std::array<_ElementCtrl, kCorners> offsets_, colors_;
    uint8_t blendBits_ = 0;
    float scrollU_ = 0, scrollV_ = 0;
    // Kept between calls, so a quad that follows its leaf stays at the last projected place while
    // there is no camera.
    _sVector2d anchor_;
};

} // namespace

void attachScreenTextureModules(FdkMomServer& server) {
    attach<_fdmTexScreen>(server);
}

} // namespace fdm
