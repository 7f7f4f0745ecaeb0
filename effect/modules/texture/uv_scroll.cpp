/*
 * Moves the uv rectangle of a quad, or one uv layer of a model, through the shared shiftUv. The
 * three scroll classes only compute offset_ in ExecCallingNow, from a counter or from the camera;
 * their base UvScroll applies it in Exec, once ExecCalling1st has set affecting_. _fdmUvSet has no
 * such split: it sums the values sent through SetExternControlParam and applies them in
 * ExecCallingNow.
 */
#include "effect/kernel/fdk_module_helpers.h"
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/modules/animation/timing.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/module.h"
#include "effect/modules/records/textures.h"
#include "engine/math/angle.h"

#include <array>

namespace fdm {
namespace {

using Vec2 = _sSerial::_sVector2d;

/// Moves the two corners of a quad's rectangle, or a model's layer by `first`. Nothing resets
/// layer 1, so there the offsets add up from frame to frame.
void shiftUv(_fdkLeafStatus& leaf, int32_t layer, const Vec2& first, const Vec2& second) {
    if (leaf.resourceKind == _fddLeafControl::kQuad) {
        const TkUvRect& uv = leaf.uv;
        leaf.uv = {uv.left + first.x, uv.top + first.y, uv.right + second.x, uv.bottom + second.y};
    } else if (leaf.model) {
        leaf.model->AddUvOffset(layer, first.x, first.y);
    }
}

template <class Record>
class UvScroll : public Module<Record> {
public:
    using Module<Record>::Module;

    void ExecCalling1st(WdMatrix*, float) final { this->affecting_ = true; }

    void Exec(WdMatrix*, float) final {
        if (this->affecting_) {
            shiftUv(*this->leaf_, layer(), offset_, offset_);
        }
    }

protected:
    Vec2 offset_;

private:
    int32_t layer() const {
        if constexpr (requires { this->param.layer; }) {
            return this->param.layer;
        }
        return 0;
    }
};

class _fdmUvScrollNormal final : public UvScroll<UvScrollNormal> {
public:
    using UvScroll::UvScroll;

    void ExecCallingNow(WdMatrix*, float) override {
        const float time = GetGTCounter(param.counter);
        // The offset comes from the whole time and not from the last offset, so no rounding errors
        // pile up. fmod drops whole turns and keeps the sign: 0.3 at time 4 gives 1.2 and so 0.2,
        // while -0.3 gives -0.2.
        offset_ = {std::fmod(param.u * time, 1.0f), std::fmod(param.v * time, 1.0f)};
    }
};

class _fdmUvScrollSin final : public UvScroll<UvScrollSin> {
public:
    using UvScroll::UvScroll;

    void ExecCallingNow(WdMatrix*, float) override {
        const float sine = waveSine(param.period, param.phase, GetGTCounter(param.counter));
        offset_ = {swingBetween(param.u.first, param.u.second, sine),
                   swingBetween(param.v.first, param.v.second, sine)};
    }
};

class _fdmUvScrollByCameraDirection final : public UvScroll<UvScrollByCameraDirection> {
public:
    using UvScroll::UvScroll;

    void ExecCallingNow(WdMatrix*, float) override {
        const TkCamera* camera = TkEnv::currentCamera();
        if (!camera) {
            return;
        }
        const Vec3 direction = camera->viewMatrix().affine().inverseRotate(param.direction);
        WdRotation turn;
        _fdkVectorToRotation(&turn, direction.x, direction.y, direction.z);
        offset_ = {offsetAt(byYaw_, turn.y), offsetAt(byPitch_, turn.x)};
    }

private:
    using Segments = FdkKeys<Record::Segment>;

    // Adds up rate times width for the segments before the one that holds the angle. With {0, 90,
    // 0.01} and {90, 180, 0.02}, 120 degrees give 0.9 + 30 * 0.02 = 1.5. The segments must ascend,
    // and an angle outside all of them gives 0, not the sum so far.
    static float travelled(const Segments& segments, float degrees) {
        float total = 0;
        for (const auto& [from, to, rate] : segments) {
            if (from <= degrees && degrees <= to) {
                return (degrees - from) * rate + total;
            }
            total += rate * (to - from);
        }
        return 0;
    }

    // The segments are searched with the absolute angle, and the sign is put back afterwards: an
    // amount of 0.3 gives 0.3 for a positive angle and -0.3 + 1 = 0.7 for a negative one. At most
    // one unit is added or taken off, so 1.5 becomes 0.5.
    static float offsetAt(const Segments& segments, int32_t angle) {
        const float amount = travelled(segments, std::fabs(_sMath::angleToDegrees(angle)));
        const float offset = angle < 0 ? -amount : amount;
        if (offset < 0) {
            return offset + 1;
        }
        return offset > 1 ? offset - 1 : offset;
    }

    const Segments byYaw_ = requireKeys(param.byYaw);
    const Segments byPitch_ = requireKeys(param.byPitch);
};

class _fdmUvSet final : public Module<UvSet> {
public:
    using Module::Module;

    void ExecCallingNow(WdMatrix*, float) override {
        // Parameters 0 and 1 move the first corner, 2 and 3 the second.
        const Vec2 first(received_[0], received_[1]);
        const Vec2 second(received_[2], received_[3]);
        shiftUv(*leaf_, param.layer, first, param.separateCorners ? second : first);
    }

    void SetExternControlParam(uint32_t parameter, float value) override {
        if (parameter < received_.size()) {
            // Values for the same parameter add up until ClearExternControlParam sets them back to
            // zero.
            received_[parameter] += value;
        }
    }
    void ClearExternControlParam() override { received_ = {}; }

private:
    std::array<float, 4> received_ = {};
};

} // namespace

void attachUvScrollModules(FdkMomServer& server) {
    attach<_fdmUvScrollByCameraDirection, _fdmUvScrollNormal, _fdmUvScrollSin, _fdmUvSet>(server);
}

} // namespace fdm
