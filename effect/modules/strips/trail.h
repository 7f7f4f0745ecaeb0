#pragma once

#include "effect/kernel/fdk_module_helpers.h"
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_matrix.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/kernel/tk_primitive.h"
#include "effect/kernel/tk_screen.h"
#include "effect/modules/geometry.h"
#include "effect/modules/module.h"
#include "effect/modules/records/strips.h"

#include <vector>

namespace fdm {

/// Frames after the start time within which a ribbon starts afresh.
inline constexpr float kTrailRestart = 0.0001f;
/// Steps up to this count as a pause: the newest sample is replaced, not added.
inline constexpr float kTrailPause = 0.0001f;

/// What the strips that remember their path share: their clock, their phases and how they draw.
/// They are made of vertex pairs, the head first, in world space.
template <class Record>
class TrailModule : public Module<Record> {
public:
    using Module<Record>::Module;

    void create() override {
        this->requestDrawCalls();
        const Trail& trail = this->param.trail;
        this->require(trail.history >= 1 && trail.history < kMaxElements && trail.segments >= 0 &&
                      trail.segments < kMaxElements);
    }

    void ExecCallingAfter(WdMatrix* matrix, float step) final {
        ModuleBase::ExecCallingAfter(matrix, step);
        if (!this->_isKeepAffection() && !vertices_.empty()) {
            _SetInit();
        }
    }

    const std::vector<TkTextureVertex>& vertices() const { return vertices_; }

protected:
    enum class Phase { Waiting, Updating, Fading, Over };

    const Trail& trail() const { return this->param.trail; }
    int32_t pairs() const { return trail().segments + 1; }
    uint32_t slots() const { return static_cast<uint32_t>(trail().history) + 1; }

    /// False without a texture. Sizes the vertices; the callers size the rest.
    bool start() {
        texture_ = this->leaf_->GetTexturePtr();
        if (!this->require(texture_ != nullptr)) {
            return false;
        }
        vertices_.assign(2 * static_cast<size_t>(pairs()), {});
        TkScreen::GetSize(&screenWidth_, &screenHeight_);
        return true;
    }

    /// The followed model's motion frame, or the module's counter.
    float timeSource() const {
        const TkObject3D* model = this->branch_->coordinateObject;
        return trail().byMotionFrame && model ? model->motionFrame() : this->GetMyCounter();
    }

    /// False before the start time. Just after it the ribbon starts afresh.
    bool hasStarted() {
        const float time = timeSource();
        if (time < trail().startTime) {
            return false;
        }
        if (time - trail().startTime < kTrailRestart) {
            _SetInit();
        }
        return true;
    }

    /// A fade-out time of 0 or less has no fade phase.
    bool fades() const { return trail().fadeTime > 0; }

    Phase phase() const {
        const Trail& t = trail();
        if (t.updateTime < 0 || trailTime_ <= t.updateTime) {
            return Phase::Updating;
        }
        return fades() && trailTime_ <= t.updateTime + t.fadeTime ? Phase::Fading : Phase::Over;
    }

    /// The u of pair i along the strip: the last pair has exactly 1.
    float alongStrip(int32_t pair) const {
        const int32_t segments = trail().segments;
        return pair >= segments ? 1.0f : static_cast<float>(pair) / static_cast<float>(segments);
    }

    /// Sets the texture coordinates that the reset gives.
    void resetTextureCoordinates() {
        for (int32_t i = 0; i < pairs(); ++i) {
            const float u = trail().mapping == Trail::kAlongStrip ? alongStrip(i) : 0;
            vertices_[2 * i].u = vertices_[2 * i + 1].u = u;
            vertices_[2 * i].v = 0;
            vertices_[2 * i + 1].v = 1;
        }
    }

    /// A point moved toward the camera's eye by the record's distance.
    static Vec3 approach(const Vec3& point, const TkCamera& camera, float distance) {
        return point + (*camera.GetPosition() - point).normalized() * distance;
    }

    /// The frame buffer's texture coordinates at the point's place on the screen.
    void _CalculateFBUV(const Vec3& point, const ScreenMapping& screen, float* u, float* v) const {
        float x = 0, y = 0;
        const KfVector at(point, 1);
        TkScreen::CalculateProjection(&WdMatrix::unit, &at, &x, &y);
        const float across = screenWidth_ != 0 ? (screen.right - screen.left) / screenWidth_ : 0;
        const float down = screenHeight_ != 0 ? (screen.bottom - screen.top) / screenHeight_ : 0;
        _fdkGetFrameBufferUVParam(texture_, u, v, x * across + screen.left, y * down + screen.top);
    }

    /// The node's world place with an offset in its frame, or the matrix's own place.
    Vec3 _GetNodeWorldPos(int32_t node, const Vec3& offset, const WdMatrix& matrix) const {
        if (node < 0 || !this->branch_->coordinateObject) {
            return matrix.translation();
        }
        const WdMatrix world = this->followedNode(node, matrix);
        return world.translation() + transformDirection(world, offset);
    }

    void drawStrip() const {
        if (!g_pEnv || !texture_ || filled_ < 2) {
            return;
        }
        TkEnv& env = *g_pEnv;
        const TkAttributeScope saved(env);
        env.SetTexture(texture_, 0);
        env.attribute.type =
            static_cast<uint8_t>((env.attribute.type & ~kRenderFields) | kStripRenderBits);
        env.attribute.blendType = static_cast<int8_t>(trail().blend);
        const TkMatrixScope matrix;
        TkMatrixUnit();
        TkPolygon3DDrawStrip(vertices_.data(), static_cast<int32_t>(vertices_.size()), 1);
    }

    virtual void _SetInit() = 0;

    TkTexture* texture_ = nullptr;
    std::vector<TkTextureVertex> vertices_;
    float trailTime_ = 0;
    uint32_t head_ = 0;   ///< The newest slot.
    uint32_t filled_ = 0; ///< Slots that hold a sample.
    float screenWidth_ = 0, screenHeight_ = 0;

private:
    /// The attribute's two-bit field (bits 0 and 1) and its three-bit field (bits 2 to 4).
    static constexpr uint8_t kRenderFields = 0x1F;
    static constexpr uint8_t kStripRenderBits = 1 | 3 << 2;
};

/// A fade rate that is raised in steps until the fade can take everything away in its time. The
/// steps stop after a bound, which only senseless data reaches; the rate then takes the least
/// value that does it.
template <class Rate>
Rate raiseUntil(Rate rate, Rate increment, float time, float whole) {
    constexpr int32_t kMostSteps = 1 << 16;
    for (int32_t i = 0; static_cast<float>(rate) * time < whole; ++i) {
        if (i == kMostSteps) {
            if constexpr (std::is_integral_v<Rate>) {
                return static_cast<Rate>(_sMath::toInt(std::ceil(whole / time)));
            } else {
                return whole / time;
            }
        }
        rate += increment;
    }
    return rate;
}

} // namespace fdm
