// A ribbon behind one moving point, and the surface that the line between two moving points
// sweeps. Both sample their points into a history and fade out after their updating time.

#include "effect/modules/catalogue.h"
#include "effect/modules/strips/trail.h"

#include <algorithm>

namespace fdm {
namespace {

/// Each channel times 255, limited to a byte.
_sColor8 bytesOf(const TkColorReal& rgb, float alpha) {
    return TkColorReal{rgb.r, rgb.g, rgb.b, alpha}.toClampedBytes();
}

uint8_t alphaByte(int64_t alpha) {
    // Limits before narrowing: -5 becomes 0, where the bare cast would wrap it to 251.
    return static_cast<uint8_t>(std::clamp<int64_t>(alpha, 0, 255));
}

// Samples one point per call into a history with the oldest first, derives a spine from it that
// starts at the head, and widens the spine into vertex pairs that face the camera. Positions are
// rebuilt in each call, while colours are set by _SetInit and afterwards only lose alpha.
class _fdmBillboardTail final : public TrailModule<BillboardTail> {
public:
    using TrailModule::TrailModule;

    void ExecCalling1st(WdMatrix*, float) override {
        if (fades()) {
            const float time = trail().fadeTime;
            // The rate is alpha per unit of trail time, as _FadeOut uses it. An alpha of 0.5 over
            // a fade time of 20 starts from 0.025 before raiseUntil is applied.
            fadeRate_ = raiseUntil(param.color.a / time, 1.0f / 255, time, 1.0f);
        }
        if (!start()) {
            return;
        }
        history_.assign(slots(), Vec3::zero);
        keyTimes_.assign(slots(), 0);
        splineKeys_.assign(slots(), {});
        spine_.assign(static_cast<size_t>(pairs()), Vec3::zero);
        pairAlphas_.assign(static_cast<size_t>(pairs()), 0);
        halfHeadWidth_ = param.headWidth / 2;
        const int32_t segments = trail().segments;
        // Half the width difference, spread over the segments. A head of 4 and a tail of 2 with 8
        // segments give 0.125, so pair 0 reaches out by 2 and pair 8 by 1. No segments means no
        // taper, and no division by zero.
        halfWidthStep_ =
            segments != 0 ? (param.headWidth - param.tailWidth) / (2 * static_cast<float>(segments))
                          : 0;
        // Comes last because it fills the arrays sized above.
        _SetInit();
    }

    void ExecCallingNow(WdMatrix* matrix, float step) override {
        if (vertices_.empty() || !hasStarted()) {
            return;
        }
        switch (phase()) {
        case Phase::Updating:
            _UpdateVertex(step, *matrix);
            break;
        case Phase::Fading:
            _UpdateVertex(step, *matrix);
            _FadeOut();
            break;
        default:
            setFlag(kEnded);
            break;
        }
        // Time advances after the sample, so the first point is stored under key 0. The belt below
        // advances its time first.
        trailTime_ += step;
    }

    void DrawCallingNow(WdMatrix*, float) override { drawStrip(); }

    float fadeRate() const { return fadeRate_; }

private:
    void _SetInit() override {
        head_ = 0;
        filled_ = 0;
        trailTime_ = trail().startTime;
        std::fill(history_.begin(), history_.end(), Vec3::zero);
        for (int32_t i = 0; i < pairs(); ++i) {
            // Pairs further from the head start weaker: alpha 1 with a decrease of 0.1 leaves 0.7
            // at pair 3. These starting values stay untouched, so that the fade can be worked out
            // from them anew.
            pairAlphas_[i] =
                std::max(param.color.a - static_cast<float>(i) * trail().alphaDecrease, 0.0f);
            vertices_[2 * i].color = vertices_[2 * i + 1].color =
                bytesOf(param.color, pairAlphas_[i]);
        }
        resetTextureCoordinates();
    }

    // With 3 slots, samples A, B and C fill slots 0 to 2; D then pushes A out and takes slot 2.
    // While the step is no larger than kTrailPause, the newest slot is overwritten instead, so a
    // pause follows the point without using up history.
    void _UpdateVertex(float step, const WdMatrix& matrix) {
        const Vec3 point = _GetNodeWorldPos(param.node, param.offset, matrix);
        if (filled_ == 0) {
            head_ = 0;
            filled_ = 1;
            keyTimes_[0] = 0;
        } else {
            if (step > kTrailPause && filled_ < slots()) {
                head_ = filled_++;
            } else if (step > kTrailPause) {
                // Points, times and spline keys share one index, so all three have to shift
                // together. head_ already stands on the last slot when the history is full.
                std::move(history_.begin() + 1, history_.end(), history_.begin());
                std::move(keyTimes_.begin() + 1, keyTimes_.end(), keyTimes_.begin());
                std::move(splineKeys_.begin() + 1, splineKeys_.end(), splineKeys_.begin());
            }
            keyTimes_[head_] = trailTime_ - trail().startTime;
        }
        history_[head_] = point;
        splineKeys_[head_] = splineKey(keyTimes_[head_], point);
        // A single point has no direction, so no ribbon can be built yet.
        if (filled_ < 2) {
            return;
        }
        buildSpine();
        if (const TkCamera* camera = TkEnv::currentCamera()) {
            buildPairs(*camera);
        }
    }

    void buildSpine() {
        if (param.linear == 0) {
            spline_.Create(splineKeys_.data(), head_ + 1);
            // Walks back in time from the newest key by an even share per pair. With head_ at 8
            // and 16 pairs, each pair lies 0.5 earlier than the one before it; times stop at 0.
            const float step = static_cast<float>(head_) / static_cast<float>(pairs());
            float t = keyTimes_[head_];
            for (Vec3& point : spine_) {
                point = spline_.positionAt(t);
                t = std::max(t - step, 0.0f);
            }
        } else {
            spine_[0] = history_[head_];
            for (int32_t i = 1; i < pairs(); ++i) {
                spine_[i] = _GetLinearPosition(i);
            }
        }
    }

    Vec3 _GetLinearPosition(int32_t pair) const {
        const float head = static_cast<float>(head_);
        // Counts back from the head in slots, not in time. With head_ at 8 and 16 pairs, pair 3
        // gets 6.5 and lies midway between slots 6 and 7.
        const float c = head - static_cast<float>(pair) * head / static_cast<float>(pairs());
        if (c < 0) {
            return history_[0];
        }
        const auto below = static_cast<uint32_t>(c);
        // Keeps the upper neighbour within the slots written so far.
        const uint32_t above = std::min(below + 1, head_);
        return _sMath::lerp(history_[below], history_[above], c - static_cast<float>(below));
    }

    void buildPairs(const TkCamera& camera) {
        const Vec3& eye = *camera.GetPosition();
        // All points are pushed before any side is computed, so that the directions between
        // neighbours belong to the points that are drawn.
        for (Vec3& point : spine_) {
            point = approach(point, camera, param.push);
        }
        Vec3 firstSide;
        for (int32_t i = 0; i < pairs(); ++i) {
            Vec3 along;
            // The last pair reuses the direction of the segment before it. A lone pair keeps a
            // zero direction.
            if (i + 1 < pairs()) {
                along = spine_[i] - spine_[i + 1];
            } else if (i > 0) {
                along = spine_[i - 1] - spine_[i];
            }
            const Vec3 side =
                param.bends == 1 || i == 0 ? cross(along, spine_[i] - eye).normalized() : firstSide;
            if (i == 0) {
                firstSide = side;
            }
            const Vec3 reach = side * (halfHeadWidth_ - static_cast<float>(i) * halfWidthStep_);
            Vec3 first = spine_[i] - reach, second = spine_[i] + reach;
            // A side found anew for each pair may flip on a sharp bend. If the second vertex lies
            // nearer to the first vertex of the pair before, the two are exchanged, which keeps
            // the strip from crossing itself. With the head's side used throughout, no flip can
            // arise.
            if (param.bends == 1 && i > 0) {
                const Vec3& before = vertices_[2 * i - 2].position;
                if (distanceSquared(second, before) < distanceSquared(first, before)) {
                    std::swap(first, second);
                }
            }
            vertices_[2 * i].position = first;
            vertices_[2 * i + 1].position = second;
            // Follows the positions, because the frame buffer mapping reads them.
            mapTexture(i);
        }
    }

    // The mapping along the strip has no branch here, so it keeps the coordinates from
    // resetTextureCoordinates. For the leaf's rectangle the division is by pairs: 4 pairs over 0
    // to 1 get 0, 0.25, 0.5 and 0.75.
    void mapTexture(int32_t pair) {
        TkTextureVertex& a = vertices_[2 * pair];
        TkTextureVertex& b = vertices_[2 * pair + 1];
        if (trail().mapping == Trail::kLeafRectangle) {
            const TkUvRect& uv = leaf_->uv;
            a.u = b.u =
                static_cast<float>(pair) * (uv.right - uv.left) / static_cast<float>(pairs()) +
                uv.left;
            a.v = uv.top;
            b.v = uv.bottom;
        } else if (trail().mapping == Trail::kFrameBuffer) {
            _CalculateFBUV(a.position, param.screen, &a.u, &a.v);
            _CalculateFBUV(b.position, param.screen, &b.u, &b.v);
        }
    }

    void _FadeOut() {
        // Computed from the whole time since updateTime and the stored alphas, so nothing adds up
        // from call to call. A pair at 0.7 that has lost 0.5 ends near 51 of 255.
        const float faded = (trailTime_ - trail().updateTime) * fadeRate_;
        for (int32_t i = 0; i < pairs(); ++i) {
            const uint8_t alpha = alphaByte(_sMath::toInt((pairAlphas_[i] - faded) * 255));
            vertices_[2 * i].color.a = vertices_[2 * i + 1].color.a = alpha;
        }
    }

    float fadeRate_ = 0;
    float halfHeadWidth_ = 0, halfWidthStep_ = 0;
    std::vector<float> pairAlphas_;
    std::vector<Vec3> history_;
    std::vector<float> keyTimes_;
    std::vector<WdInterpolationKBSpline::Key> splineKeys_;
    std::vector<Vec3> spine_;
    WdInterpolationKBSpline spline_;
};

// Keeps one history per edge, both under the same slots and key times, and lays a spline through
// each. Every pair joins the two splines at the same moment, which makes the strip the surface
// between the edges. Slots are chosen by time rather than by call, so small steps do not shorten
// the trail.
class _fdmBlurBelt final : public TrailModule<BlurBelt> {
public:
    using TrailModule::TrailModule;
    using Edge = BlurBelt::Edge;

    void ExecCalling1st(WdMatrix*, float) override {
        if (fades()) {
            const float time = trail().fadeTime;
            // One rate serves both edges, so the stronger alpha sets it. It is in byte units:
            // alpha 1 over a fade time of 51 gives 5.
            const float alpha = std::max(param.edges[0].color.a, param.edges[1].color.a);
            fadeRate_ = raiseUntil<int32_t>(_sMath::toInt(alpha * 255 / time), 1, time, 255);
        }
        if (!start()) {
            return;
        }
        for (EdgeTrack& edge : tracks_) {
            edge.points.assign(slots(), Vec3::zero);
            edge.keys.assign(slots(), {});
        }
        keyTimes_.assign(slots(), 0);
        written_.assign(slots(), false);
        alphas_.assign(vertices_.size(), 0);
        _SetInit();
    }

    void ExecCallingNow(WdMatrix* matrix, float step) override {
        if (vertices_.empty() || !branch_->coordinateObject || !hasStarted()) {
            return;
        }
        // Must be taken before the time advances; slotFor compares against it to see whether a
        // whole unit of time has been completed.
        const float wholeBefore = std::floor(trailTime_);
        trailTime_ += step;
        switch (phase()) {
        case Phase::Updating:
            _UpdateVertex(step, *matrix, wholeBefore);
            break;
        case Phase::Fading:
            _UpdateVertex(step, *matrix, wholeBefore);
            _FadeOut();
            break;
        default:
            break;
        }
    }

    void DrawCallingNow(WdMatrix*, float) override {
        if (IsDebug()) {
            _DrawLine();
        } else {
            drawStrip();
        }
    }

    int32_t fadeRate() const { return fadeRate_; }

private:
    struct EdgeTrack {
        std::vector<Vec3> points;
        std::vector<WdInterpolationKBSpline::Key> keys;
        WdInterpolationKBSpline spline;
    };

    /// Debug mode would show the edges' paths; this renderer draws nothing for them.
    void _DrawLine() const {}

    // Clears the written marks along with the points. Both _UpdateVertex and slotFor decide by
    // those marks, so stale ones would make old samples count.
    void _SetInit() override {
        head_ = 0;
        filled_ = 0;
        sampled_ = false;
        trailTime_ = trail().startTime;
        std::fill(written_.begin(), written_.end(), false);
        for (EdgeTrack& edge : tracks_) {
            std::fill(edge.points.begin(), edge.points.end(), Vec3::zero);
        }
        for (int32_t i = 0; i < pairs(); ++i) {
            for (uint32_t side = 0; side < 2; ++side) {
                const Edge& edge = param.edges[side];
                const float alpha = edge.color.a - static_cast<float>(i) * trail().alphaDecrease;
                // Kept as an integer that may exceed 255, while the vertex gets the limited byte.
                // A fade therefore starts from the full value.
                const int32_t stored = std::max(_sMath::toInt(alpha * 255), 0);
                alphas_[2 * i + side] = stored;
                vertices_[2 * i + side].color = bytesOf(edge.color, 0);
                vertices_[2 * i + side].color.a = alphaByte(stored);
            }
        }
        resetTextureCoordinates();
    }

    /// Both edges; the second takes the first one's node when it names none.
    void _GetNodeWorldPos2(Vec3& a, Vec3& b, const WdMatrix& matrix) const {
        const WdMatrix first = followedNode(param.edges[0].node, matrix);
        const WdMatrix second =
            param.edges[1].node < 0 ? first : followedNode(param.edges[1].node, matrix);
        // Each offset is turned by its own node, so two offsets on one node are enough to span a
        // belt.
        a = first.translation() + transformDirection(first, param.edges[0].offset);
        b = second.translation() + transformDirection(second, param.edges[1].offset);
    }

    /// The slot that a sample at that key time takes.
    uint32_t slotFor(float key, float wholeBefore) {
        // Rounding up makes small steps share a slot: with slot 1 written, keys 1.5 and 2 both
        // take slot 2, and the later sample replaces the earlier.
        const int64_t wanted = std::max<int64_t>(_sMath::toInt(std::ceil(key)), 0);
        const auto history = static_cast<int64_t>(trail().history);
        // An unwritten slot below the wanted one is filled first, the nearest before the others.
        // Slot 0 is left out because the first sample takes it.
        for (int64_t slot = std::min(wanted - 1, history); slot >= 1; --slot) {
            if (!written_[static_cast<size_t>(slot)]) {
                return static_cast<uint32_t>(slot);
            }
        }
        if (wanted <= history) {
            return static_cast<uint32_t>(wanted);
        }
        // The history is full. It shifts only when a whole unit has been completed: at steps of
        // 0.5, going from 3 to 3.5 overwrites the last slot, and going from 3.5 to 4 shifts first.
        if (trailTime_ - wholeBefore >= 1) {
            for (EdgeTrack& edge : tracks_) {
                std::move(edge.points.begin() + 1, edge.points.end(), edge.points.begin());
                std::move(edge.keys.begin() + 1, edge.keys.end(), edge.keys.begin());
            }
            std::move(keyTimes_.begin() + 1, keyTimes_.end(), keyTimes_.begin());
            std::move(written_.begin() + 1, written_.end(), written_.begin());
        }
        return static_cast<uint32_t>(history);
    }

    void _UpdateVertex(float step, const WdMatrix& matrix, float wholeBefore) {
        Vec3 places[2];
        _GetNodeWorldPos2(places[0], places[1], matrix);
        float key = 0;
        if (sampled_) {
            // A paused sample is placed one unit ahead, in the slot that the next moving sample
            // will want. After key 5 a pause uses key 6, and the next full step also arrives at 6.
            key = trailTime_ - trail().startTime + (step < kTrailPause ? 1.0f : 0.0f);
            head_ = slotFor(key, wholeBefore);
        } else {
            head_ = 0;
            sampled_ = true;
        }
        keyTimes_[head_] = key;
        // A paused sample leaves its slot unmarked, so it may be replaced, but it does not unmark
        // a slot that a moving sample has already filled.
        written_[head_] = written_[head_] || step > kTrailPause;
        filled_ = static_cast<uint32_t>(std::count(written_.begin(), written_.end(), true));
        for (uint32_t side = 0; side < 2; ++side) {
            tracks_[side].points[head_] = places[side];
            tracks_[side].keys[head_] = splineKey(key, places[side]);
        }
        // The spline needs a second real sample. The history is checked first because slot 1 need
        // not exist without it.
        if (trail().history < 1 || !written_[1]) {
            return;
        }
        for (EdgeTrack& edge : tracks_) {
            edge.spline.Create(edge.keys.data(), head_ + 1);
        }
        buildPairs(key);
    }

    void buildPairs(float key) {
        const auto count = static_cast<float>(pairs());
        // While the history fills, the pairs spread over all the time so far; afterwards over the
        // last `history` units. Key 4 with 8 pairs gives 0.5 per pair, and so does a full history
        // of 8 with 16 pairs.
        const float step =
            head_ < slots() - 1 ? key / count : static_cast<float>(trail().history) / count;
        const TkCamera* camera = TkEnv::currentCamera();
        float t = key;
        for (int32_t i = 0; i < pairs(); ++i) {
            Vec3 a = tracks_[0].spline.positionAt(t);
            Vec3 b = tracks_[1].spline.positionAt(t);
            // Taken before either end is moved, so that both edges widen along the same line.
            const Vec3 across = unit(b - a);
            a = _RevisionVertex(param.edges[0], a, across, i);
            b = _RevisionVertex(param.edges[1], b, across, i);
            // Maps the points before they are pushed toward the camera, so the push does not alter
            // the texture coordinates.
            mapTexture(i, a, b);
            if (camera) {
                a = approach(a, *camera, param.push);
                b = approach(b, *camera, param.push);
            }
            vertices_[2 * i].position = a;
            vertices_[2 * i + 1].position = b;
            t = std::max(t - step, 0.0f);
        }
    }

    // Both edges move in the direction from the first to the second, so a positive amount draws
    // the first inward and the second outward. Toward the tail, an amount of 8 over 16 pairs moves
    // pair 4 by 2.
    Vec3 _RevisionVertex(const Edge& edge, const Vec3& point, const Vec3& across,
                         int32_t pair) const {
        const auto count = static_cast<float>(pairs());
        switch (edge.widening) {
        case Edge::kTowardTail:
            return point + across * (edge.amount * static_cast<float>(pair) / count);
        case Edge::kInMiddle: {
            // Counts up to the middle and down again. With 8 pairs and an amount of 4, pairs 0, 2,
            // 4 and 7 move by 0, 2, 4 and 0.
            const int32_t middle = pair <= pairs() / 2 ? pair : pairs() - pair - 1;
            return point + across * (2 * edge.amount * static_cast<float>(middle) / count);
        }
        default:
            return point;
        }
    }

    void mapTexture(int32_t pair, const Vec3& a, const Vec3& b) {
        TkTextureVertex& va = vertices_[2 * pair];
        TkTextureVertex& vb = vertices_[2 * pair + 1];
        if (trail().mapping == Trail::kLeafRectangle) {
            const TkUvRect& uv = leaf_->uv;
            const int32_t segments = trail().segments;
            const float along = segments != 0 ? static_cast<float>(pair) * (uv.right - uv.left) /
                                                    static_cast<float>(segments)
                                              : 0;
            // Dividing by the segments lets the texture reach its right edge, and the limit holds
            // any further pair there.
            va.u = vb.u = std::min(along + uv.left, uv.right);
            va.v = uv.top;
            vb.v = uv.bottom;
        } else if (trail().mapping == Trail::kFrameBuffer) {
            _CalculateFBUV(a, param.screen, &va.u, &va.v);
            _CalculateFBUV(b, param.screen, &vb.u, &vb.v);
            // Found before either vertex is changed, since both shifts use it. If the two texels
            // coincide, the zero fallback leaves them in place.
            const _sVector2d direction =
                _sVector2d(vb.u - va.u, vb.v - va.v).normalized(_sVector2d::zero);
            va.u += direction.x * param.edges[0].frameBufferOffset;
            va.v += direction.y * param.edges[0].frameBufferOffset;
            vb.u += direction.x * param.edges[1].frameBufferOffset;
            vb.v += direction.y * param.edges[1].frameBufferOffset;
        }
    }

    void _FadeOut() {
        // Time since updateTime is made whole before it is multiplied, so alpha falls in steps. At
        // rate 5, 10 units take 50 off, and a stored 200 becomes 150. The wider type keeps a long
        // time from overflowing the product.
        const int64_t faded = int64_t{_sMath::toInt(trailTime_ - trail().updateTime)} * fadeRate_;
        for (size_t i = 0; i < vertices_.size(); ++i) {
            vertices_[i].color.a = alphaByte(alphas_[i] - faded);
        }
    }

    int32_t fadeRate_ = 0;
    EdgeTrack tracks_[2];
    std::vector<float> keyTimes_;
    std::vector<bool> written_;
    // Starting alpha of each vertex in byte units, in the order of vertices_: even entries belong
    // to the first edge, odd ones to the second.
    std::vector<int32_t> alphas_;
    bool sampled_ = false;
};

} // namespace

void attachTailModules(FdkMomServer& server) {
    attach<_fdmBlurBelt, _fdmBillboardTail>(server);
}

} // namespace fdm
