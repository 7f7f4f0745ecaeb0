// A lightning bolt: a spline through jittering key points, sampled into a polyline that jitters
// again, and drawn as camera-facing strips whose colour fades from the start to the end.

#include "effect/kernel/fdk_module_helpers.h"
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_matrix.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/kernel/tk_primitive.h"
#include "effect/kernel/tk_resources.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/geometry.h"
#include "effect/modules/module.h"
#include "effect/modules/particles/birth.h"
#include "effect/modules/records/strips.h"

#include <algorithm>
#include <array>
#include <vector>

namespace fdm {
namespace {

// Indexes styles_ and styleRecords_, with kStyles as their length. Only the first point has the
// start style and only the last the end style; a point's style picks its jitter, while its colour
// comes from the ramp in _RefreshPolyLine.
enum StyleIndex : uint32_t { kStartStyle, kMiddleStyle, kEndStyle, kStyles };
enum FadeMark : int8_t { kFadingIn = -1, kSteady = 0, kFadingOut = 1 };

// The three vectors change at different rates: _RefreshCenterPos sets onSpline on each call,
// _RefreshPolyLine draws jitter only when the shape is due, and _Refresh adds them into position.
// Keeping them apart lets the bolt follow its leaf while its jagged shape holds still.
struct Point {
    Vec3 onSpline, jitter, position;
    StyleIndex style = kMiddleStyle;
    float width = 0;
    TkColorReal color;
    FadeMark fade = kSteady;
};

/// A style's colours: the base, how far a draw may stray from it, and the current one.
struct StyleColor {
    TkColorReal base, range, current;
    bool random = false;
};

TkColorReal channels(const Jitter (&color)[4], float Jitter::*part) {
    return {color[0].*part, color[1].*part, color[2].*part, color[3].*part};
}

/// Each channel times 255, truncated, and at most 255, of which the low byte is kept.
_sColor8 toBytes(const TkColorReal& color) {
    // Examples: 0.5 gives 127 and 1.2 gives 255. There is no lower bound, so a negative channel
    // would wrap to a bright byte; _Refresh clips tinted colours at zero before it calls this.
    const auto byte = [](float v) {
        return static_cast<uint8_t>(std::min(_sMath::toInt(v * 255), 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Works in the leaf's local space. Two independent clocks drive it: one redraws the key offsets,
// the other the widths, jitter and colours. Each live call still converts the keys and resamples
// the spline, because the leaf or a followed node may have moved; _Refresh then turns the points
// into vertex pairs, which DrawCallingNow submits strip by strip.
class _fdmThunder final : public Module<Thunder> {
public:
    using Module::Module;

    void create() override {
        requestDrawCalls();
        pointCount_ = param.segments + 1;
        require(pointCount_ > 1 && keys_.size() >= 2 && param.strips != 0);
        requireCount(int64_t{pointCount_});
        // Must come before the division below, since param.strips may be 0 here.
        if (isUnusable()) {
            return;
        }
        stripCount_ = param.strips;
        segmentsPerStrip_ = param.segments / param.strips;
        // More strips than segments: each segment gets its own strip. With 2 segments and 5 strips
        // there are 3 points and 3 strips, the last holding a single point and so no segment.
        if (segmentsPerStrip_ == 0) {
            stripCount_ = pointCount_;
            segmentsPerStrip_ = 1;
        }
        for (uint32_t style = 0; style < kStyles; ++style) {
            setUpStyle(styles_[style], styleRecords_[style]);
        }
        widthRandom_ = width_.reach != 0;
    }

    // Sizes all buffers anew, so a leaf can start again after _release emptied them. The inverse
    // has to be ready before keys are converted, and setUpPoints has to run before
    // _RefreshPolyLine, which reads the styles and fade marks. An interval of 0 or less means one
    // draw here that lasts for the whole run.
    void ExecCalling1st(WdMatrix* matrix, float) override {
        WdMatrixInvert(&inverse_, matrix);
        splineKeys_.assign(keys_.size(), {});
        keyPositions_.assign(keys_.size(), Vec3::zero);
        points_.assign(pointCount_, {});
        vertices_.assign(2 * size_t{pointCount_}, {});
        released_ = false;
        built_ = false;
        firstCall_ = true;
        setUpPoints();
        keyTimer_ = shapeTimer_ = 0;
        keysOnTimer_ = timing_.keys > 0;
        if (!keysOnTimer_) {
            _RefreshCenterPos(*matrix, true);
        }
        shapeOnTimer_ = timing_.shape > 0;
        if (!shapeOnTimer_) {
            _RefreshPolyLine();
        }
    }

    void ExecCallingNow(WdMatrix* matrix, float step) override {
        if (released_) {
            return;
        }
        WdMatrixInvert(&inverse_, matrix);
        if (!keysOnTimer_) {
            _RefreshCenterPos(*matrix, false);
        } else if (keyTimer_ <= 0) {
            _RefreshCenterPos(*matrix, true);
            keyTimer_ = timing_.keys - step;
        } else {
            _RefreshCenterPos(*matrix, false);
            keyTimer_ -= step;
        }
        if (shapeOnTimer_) {
            if (shapeTimer_ <= 0) {
                _RefreshPolyLine();
                shapeTimer_ = timing_.shape;
            }
            shapeTimer_ -= step;
        }
        // A step of 0 leaves the vertices as they are, so a paused bolt doesn't turn with the
        // camera. The first call builds them whatever the step, or there would be nothing to draw.
        if (firstCall_ || step != 0) {
            _Refresh();
        }
        firstCall_ = false;
    }

    void ExecCallingAfter(WdMatrix* matrix, float step) override {
        ModuleBase::ExecCallingAfter(matrix, step);
        _release();
    }

    void DrawCallingNow(WdMatrix*, float) override {
        const TkTexture* texture = leaf_->GetTexturePtr();
        if (!built_ || released_ || leaf_->resourceKind != _fddLeafControl::kQuad || !texture) {
            return;
        }
        // The strips take the texture's surfaces in turn, so one without any cannot be drawn.
        const int32_t surfaces = texture->surfaceCount();
        if (!require(surfaces > 0)) {
            return;
        }
        // A pattern outside the texture's surfaces falls back to surface 0. With 3 surfaces and
        // pattern 2, the strips take 2, 0, 1, 2 and so on.
        int32_t surface = leaf_->texturePattern >= 0 && leaf_->texturePattern < surfaces
                              ? leaf_->texturePattern
                              : 0;
        const bool pushed = param.push != 0;
        if (pushed) {
            const KfVector move(cameraPush_, 0);
            TkMatrixPush();
            TkMatrixTranslate(&move);
        }
        TkPrimitiveBegin();
        TkPrimitiveSetType(kTkPrimitiveStrip3D, true);
        TkPrimitiveSetTextureFilterMode({});
        const float length = static_cast<float>(param.textureLength);
        for (uint32_t strip = 0; strip < stripCount_; ++strip) {
            const uint32_t first = strip * segmentsPerStrip_;
            const uint32_t points = pointsOfStrip(strip);
            TkTextureVertex* vertices = &vertices_[2 * size_t{first}];
            TkPrimitiveSetTexture(texture, surface);
            TkPrimitiveSetBlendMode(param.blend);
            // Neighbouring strips share a vertex pair, which needs v = length as the end of one
            // and v = 0 as the start of the next. Both ends are therefore rewritten just before
            // each strip is submitted.
            vertices[0].v = vertices[1].v = 0;
            vertices[2 * points - 2].v = vertices[2 * points - 1].v = length;
            TkPrimitiveSetTextureVertex(vertices, static_cast<int32_t>(2 * points),
                                        static_cast<int32_t>(2 * points));
            surface = surface + 1 < surfaces ? surface + 1 : 0;
        }
        TkPrimitiveEnd();
        if (pushed) {
            TkMatrixPop();
        }
    }

    const std::vector<TkTextureVertex>& vertices() const { return vertices_; }

private:
    /// Consecutive strips share their boundary point; the last takes what is left.
    uint32_t pointsOfStrip(uint32_t strip) const {
        // With 10 segments in 3 strips, segmentsPerStrip_ is 3 and the strips start at points 0, 3
        // and 6. The first two have 4 points and the last has 11 - 6 = 5.
        const uint32_t first = strip * segmentsPerStrip_;
        return strip + 1 < stripCount_ ? segmentsPerStrip_ + 1 : pointCount_ - first;
    }

    static void setUpStyle(StyleColor& style, const Thunder::Style& record) {
        style.base = channels(record.color, &Jitter::base);
        const TkColorReal reach = channels(record.color, &Jitter::reach);
        // Keeps base plus or minus range within 0 to 1 for a base in that range: base 0.8 with
        // reach 0.5 gets 0.2, so 0.6 to 1. A base of exactly 0 or 1 can't vary at all.
        const auto clampReach = [](float range, float base) {
            return std::min({range, base, 1 - base});
        };
        style.range = {clampReach(reach.r, style.base.r), clampReach(reach.g, style.base.g),
                       clampReach(reach.b, style.base.b), clampReach(reach.a, style.base.a)};
        style.random = style.range != TkColorReal{0, 0, 0, 0};
        // _RefreshPolyLine writes current only for random styles, so a fixed style has to receive
        // its colour here.
        if (!style.random) {
            style.current = style.base;
        }
    }

    void setUpPoints() {
        const uint32_t last = pointCount_ - 1;
        const float length = static_cast<float>(param.textureLength);
        for (uint32_t j = 0; j < pointCount_; ++j) {
            Point& point = points_[j];
            point.style = j == 0 ? kStartStyle : (j == last ? kEndStyle : kMiddleStyle);
            // A mark says how the colour changes after this point. With 11 points, in = 3 and out
            // = 2, points 0 to 2 fade in and 8 to 10 fade out. Point 3 is then the first with the
            // full middle colour, point 8 the last, and point 10 gets the end colour. Where the
            // ranges overlap, fading in wins.
            if (j < fade_.in) {
                point.fade = kFadingIn;
            } else if (j >= pointCount_ - fade_.out - 1) {
                point.fade = kFadingOut;
            } else {
                point.fade = kSteady;
            }
            point.width = width_.base;
            // The cap gives leftover points to the last strip. With 10 segments in 3 strips, point
            // 10 would fall in strip 3 but goes to strip 2, 4 segments along out of 4, so its v is
            // the full length. A shared point counts as the start of the later strip.
            const uint32_t strip = std::min(j / segmentsPerStrip_, stripCount_ - 1);
            const uint32_t segments = pointsOfStrip(strip) - 1;
            const uint32_t along = j - strip * segmentsPerStrip_;
            const float v =
                segments == 0 ? 0
                              : static_cast<float>(along) * (length / static_cast<float>(segments));
            vertices_[2 * j] = {{}, 0, v, {}};
            vertices_[2 * j + 1] = {{}, 1, v, {}};
        }
    }

    // With jitter set, draws new key offsets into keyPositions_; without it, reuses the stored
    // ones, so the keys keep their offsets between draws. Either way the keys are converted again
    // and the spline rebuilt and resampled.
    void _RefreshCenterPos(const WdMatrix& matrix, bool jitter) {
        for (uint32_t k = 0; k < keys_.size(); ++k) {
            const Thunder::Key& key = keys_[k];
            Vec3& stored = keyPositions_[k];
            if (jitter) {
                stored = {key.position[0].base, key.position[1].base, key.position[2].base};
                if (key.position[0].reach != 0 || key.position[1].reach != 0 ||
                    key.position[2].reach != 0) {
                    for (int axis = 0; axis < 3; ++axis) {
                        stored[axis] += drawSigned() * key.position[axis].reach;
                    }
                }
            }
            const Vec3 position = convert(key, stored, matrix);
            splineKeys_[k] = splineKey(key.time, position, key.shape);
        }
        spline_.Create(splineKeys_.data(), static_cast<uint32_t>(splineKeys_.size()));
        const float step = 1 / static_cast<float>(pointCount_ - 1);
        float t = 0;
        for (Point& point : points_) {
            // Adding rounded steps can carry t slightly past 1, hence the cap.
            point.onSpline = spline_.positionAt(std::min(t, 1.0f));
            t += step;
        }
        if (param.push != 0) {
            centre_ = spline_.positionAt(0.5f);
        }
    }

    // Returns the key in the leaf's local space, whatever space it was given in. A kFromLeaf
    // offset is added to the leaf's place along the world axes, so it doesn't turn with the leaf.
    // A kNode key without a model is taken as already local.
    Vec3 convert(const Thunder::Key& key, const Vec3& stored, const WdMatrix& matrix) const {
        switch (key.space) {
        case Thunder::Key::kWorld:
            return transformPoint(inverse_, stored);
        case Thunder::Key::kFromLeaf:
            return transformPoint(inverse_, matrix.translation() + stored);
        case Thunder::Key::kNode:
            if (const TkObject3D* model = branch_->coordinateObject) {
                WdMatrix node;
                model->GetNodeConverted(&node, &matrix, key.node);
                return transformPoint(inverse_, transformPoint(node, stored));
            }
            return stored;
        default:
            return stored;
        }
    }

    // Redraws what the shape clock governs: random style colours first, since the ramp is built
    // from them, then each point's width, jitter and colour. Fixed widths stay as setUpPoints left
    // them.
    void _RefreshPolyLine() {
        for (StyleColor& style : styles_) {
            if (style.random) {
                style.current.r = style.base.r + drawSigned() * style.range.r;
                style.current.g = style.base.g + drawSigned() * style.range.g;
                style.current.b = style.base.b + drawSigned() * style.range.b;
                style.current.a = style.base.a + drawSigned() * style.range.a;
            }
        }
        const TkColorReal& start = styles_[kStartStyle].current;
        const TkColorReal& middle = styles_[kMiddleStyle].current;
        const TkColorReal& end = styles_[kEndStyle].current;
        // The colour change per point: going from 0 to 1 over 4 points adds 0.25 each. A fade of
        // no points adds nothing and avoids the division.
        const TkColorReal in = fade_.in ? (middle - start) * (1 / static_cast<float>(fade_.in))
                                        : TkColorReal{0, 0, 0, 0};
        const TkColorReal out = fade_.out ? (end - middle) * (1 / static_cast<float>(fade_.out))
                                          : TkColorReal{0, 0, 0, 0};
        TkColorReal color = start;
        for (Point& point : points_) {
            if (widthRandom_) {
                point.width = width_.base + drawSigned() * width_.reach;
            }
            const Vec3& jitter = styleRecords_[point.style].jitter;
            point.jitter = Vec3::zero;
            if (jitter != Vec3::zero) {
                for (int axis = 0; axis < 3; ++axis) {
                    point.jitter[axis] = drawSigned() * jitter[axis];
                }
            }
            // Stored before stepping, so point 0 has exactly the start colour.
            point.color = color;
            if (point.fade == kFadingIn) {
                color = color + in;
            } else if (point.fade == kFadingOut) {
                color = color + out;
            }
        }
    }

    /// Needs a camera; without one the bolt keeps its last vertices.
    void _Refresh() {
        const TkCamera* camera = TkEnv::currentCamera();
        if (!camera) {
            return;
        }
        // The points are in leaf space, so the view direction has to be brought there too before
        // the cross product.
        const Vec3 facing = transformDirection(inverse_, viewDirection(*camera)).normalized();
        if (param.push != 0) {
            cameraPush_ =
                (transformPoint(inverse_, *camera->GetPosition()) - centre_).normalized() *
                param.push;
        }
        const bool tinted = (leaf_->flags & _fdkLeafStatus::kColorSet) != 0;
        for (uint32_t i = 0; i < pointCount_; ++i) {
            Point& point = points_[i];
            point.position = point.onSpline + point.jitter;
            // Relies on the points being visited in order. Point i uses the finished position of
            // point i - 1; point 0 has no predecessor, and the position of point 1 isn't computed
            // yet, so it aims at that point's place on the spline, without jitter.
            const Vec3 tangent = i == 0 ? points_[1].onSpline - point.position
                                        : point.position - points_[i - 1].position;
            // Perpendicular to both the view and the bolt, which turns the strip's flat side to
            // the camera. The width is applied to each side, so a width of 0.5 gives a strip 1
            // across.
            const Vec3 side = cross(facing, tangent).normalized() * point.width;
            // Tinting works on a copy; point.color stays untouched, so the leaf's colour doesn't
            // build up from call to call.
            TkColorReal color = point.color;
            if (tinted) {
                SetColor(&color, param.leafBlend, &point.color, &leaf_->color);
                _fdkColorRealClipUnderZero(&color);
            }
            const _sColor8 bytes = toBytes(color);
            vertices_[2 * i].position = point.position + side;
            vertices_[2 * i].color = bytes;
            vertices_[2 * i + 1].position = point.position - side;
            vertices_[2 * i + 1].color = bytes;
        }
        built_ = true;
    }

    // Empties the buffers. After this, released_ has to keep ExecCallingNow and DrawCallingNow
    // from indexing them until ExecCalling1st sizes them again.
    void _release() {
        if (released_) {
            return;
        }
        vertices_ = {};
        points_ = {};
        keyPositions_ = {};
        splineKeys_ = {};
        released_ = true;
    }

    const FdkKeys<Thunder::Key> keys_ = requireKeys(param.keys, 2);
    const Jitter width_ = requireEntry(param.halfWidth);
    const std::array<Thunder::Style, kStyles> styleRecords_ = {requireEntry(param.styles[0]),
                                                               requireEntry(param.styles[1]),
                                                               requireEntry(param.styles[2])};
    const Thunder::Timing timing_ = requireEntry(param.timing);
    const Thunder::Fade fade_ = requireEntry(param.fade);

    // After a successful create, pointCount_ is at least 2, and stripCount_ and segmentsPerStrip_
    // are at least 1, which the divisions in setUpPoints and _RefreshCenterPos depend on.
    uint32_t pointCount_ = 0;
    uint32_t stripCount_ = 0;
    uint32_t segmentsPerStrip_ = 0;
    std::array<StyleColor, kStyles> styles_;
    bool widthRandom_ = false;

    WdInterpolationKBSpline spline_;
    std::vector<WdInterpolationKBSpline::Key> splineKeys_;
    std::vector<Vec3> keyPositions_;
    std::vector<Point> points_;
    std::vector<TkTextureVertex> vertices_;
    WdMatrix inverse_; ///< Of the leaf's matrix.
    // Both in leaf space and updated only when param.push isn't 0: the spline's midpoint, and the
    // shift from there toward the camera that DrawCallingNow applies to the whole bolt.
    Vec3 centre_, cameraPush_;
    // Time left until the next redraw; 0 or less means it is due, so starting at 0 makes the first
    // call draw.
    float keyTimer_ = 0, shapeTimer_ = 0;
    bool keysOnTimer_ = false, shapeOnTimer_ = false;
    // built_ turns true once _Refresh has found a camera; until then the vertices have no
    // positions and nothing is drawn.
    bool firstCall_ = true, built_ = false, released_ = false;
};

} // namespace

void attachThunderModule(FdkMomServer& server) {
    attach<_fdmThunder>(server);
}

} // namespace fdm
