#pragma once

#include "effect/kernel/tk_container.h"
#include "effect/kernel/wd_matrix.h"
#include "foundation/object/object.h"

#include <memory>
#include <optional>

class _sCamera;
class _sSceneManager;
class TkCameraMotion;

namespace fandrell_kiv {
class FandrellCameraResource;
}

/// An effect's handle on an engine camera. Without one, it stands at the origin and cannot move.
class TkCamera : public TkContainer {
public:
    using Resource = fandrell_kiv::FandrellCameraResource;

    TkCamera();
    /// For the default scene manager it wraps the camera attached there and ignores the resource's
    /// values; for another one it makes a camera of its own from them.
    explicit TkCamera(peltrano::Ref<Resource> resource);
    ~TkCamera() override;

    /// Takes the camera out of the render environments, and its own engine camera off its view.
    bool Destroy() override;

    /// Never null.
    const _sVector3d* GetPosition() const;
    const _sVector3d* GetTarget() const;
    /// w becomes 0.
    void GetPosition(KfVector* out) const { *out = {*GetPosition(), 0}; }
    void GetTarget(KfVector* out) const { *out = {*GetTarget(), 0}; }
    void GetUpVector(KfVector* out) const;
    /// World to camera.
    WdMatrix viewMatrix() const;
    /// Nothing for a camera that has no resource.
    std::optional<uint8_t> cameraId() const;

    /// These rebuild the view, but leave the engine camera's `vDirection`.
    void SetPosition(const KfVector* position);
    void SetTarget(const KfVector* target);
    /// Up becomes +Y turned right-handedly about the view direction; 65536 units per turn.
    void SetRoll(int32_t angle);

    // The roll is not kept, and camera motions play through `TkObject3D::SetFrameMotion`.
    int32_t GetRoll() const { return 0; }
    void GetRoll(int32_t* /*unchanged*/) const {}
    void AddRoll(int32_t) {}
    bool ExecMotion(TkCameraMotion*) { return true; }
    bool ExecOffsetMotion(TkCameraMotion*) { return true; }

    /// May be null. The game points a wrapping camera at its view's camera every frame.
    _sCamera* _pCamera = nullptr;

private:
    void setUpView();
    void setUpProjection(_sSceneManager& view, bool perPixel);
    void lookAtTarget();

    peltrano::Ref<Resource> _pResource;
    std::unique_ptr<_sCamera> ownCamera_;
};
