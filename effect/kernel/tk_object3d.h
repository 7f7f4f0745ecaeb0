#pragma once

#include "effect/kernel/tk_container.h"
#include "effect/kernel/wd_matrix.h"
#include "engine/math/vector2.h"

#include <memory>

class _sTree;
class TkMotion;
class TkTexture;
struct TkAttribute;

namespace oxa {
class SceneObject;
}

/// An effect's instance of a model. It draws into the scene manager whose environment was current
/// when it was made. Nodes and drawing state are those of its first skeleton.
class TkObject3D : public TkContainer {
public:
    static constexpr int32_t kUvLayers = 2;

    /// `model` may be null, or any scene container: one without shapes can still carry nodes and
    /// camera motions. A model brings its own textures, so the second container is not used.
    explicit TkObject3D(const TkTexture* model, const TkTexture* texture = nullptr);
    ~TkObject3D() override;

    uint32_t GetNodeCount() const;
    /// A node's matrix in the model's space; the identity for an unknown node. All three fail,
    /// leaving `out`, when the instance has no nodes at all.
    bool GetNodeMatrix(WdMatrix* out, int32_t node) const;
    /// base * node.
    bool GetNodeConverted(WdMatrix* out, const WdMatrix* base, int32_t node) const;
    /// translation * rotation * scale * node; any of the three may be null.
    bool GetNodeConverted(WdMatrix* out, const KfVector* translation, const WdRotation* rotation,
                          const KfVector* scale, int32_t node) const;

    /// Queues the model at the current matrix, with the current environment's attribute.
    bool Draw();

    /// A layer other than 0 and 1 is ignored.
    void SetUvOffset(int32_t layer, float u, float v);
    void GetUvOffset(int32_t layer, float* u, float* v) const;
    void AddUvOffset(int32_t layer, float u, float v);
    void SetUvOffset(float u, float v, uint8_t layer) { SetUvOffset(int32_t{layer}, u, v); }
    void GetUvOffset(float* u, float* v, uint8_t layer) const { GetUvOffset(int32_t{layer}, u, v); }
    void AddUvOffset(float u, float v, uint8_t layer) { AddUvOffset(int32_t{layer}, u, v); }

    /// Replaces the motion; null leaves none.
    void SetMotion(TkMotion* motion);
    /// Poses the model. A camera motion plays relative to `cameraBase`, when that is given.
    void SetFrameMotion(float frame, const WdMatrix* cameraBase = nullptr);
    TkMotion* motion() const { return motion_; }
    float motionFrame() const { return motionFrame_; }

    /// The textures of the model's database.
    int32_t GetTextureSurfaceNumber() const;
    oxa::SceneObject& sceneObject() const { return *sceneObject_; }

    // This renderer has no volumes, motion links or attached models.
    bool DrawVolume() { return true; }
    bool DrawVolumeEffector() { return true; }
    void SetLink(TkMotion*, float, float) {}
    void SetLink(float, float) {}
    void SetLink(float) {}
    void ResetLink() {}
    float GetFrameMotionMax() const { return 0; }
    bool Attach(TkObject3D*) { return true; }
    bool Detach(TkObject3D*) { return true; }
    bool DetachAll() { return true; }

private:
    static void applyAttribute(_sTree& tree, const TkAttribute& attribute);

    const TkTexture* model_;
    std::unique_ptr<oxa::SceneObject> sceneObject_;
    TkMotion* motion_ = nullptr;
    float motionFrame_ = 0;
    _sVector2d uvOffsets_[kUvLayers];
};
