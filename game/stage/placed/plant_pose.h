#pragma once

#include "engine/math/matrix34.h"
#include "engine/math/quaternion.h"
#include "game/stage/placed/plant_table.h"

#include <optional>

namespace _sSerial {
class _sSkeleton;
}
namespace oxa {
class SceneNodePropertyPrimitive;
}

/// Plays a plant's three animations on its one chain of bones, straight into a skinning palette.
/// The n-th animated record of a clip moves palette entry n, relative to the entry before it.
class PlantPose {
public:
    static constexpr uint32_t kMaxBones = 10;
    static constexpr uint32_t kMaxAnimatedBones = 5;

    /// Starts the loop at a speed of its own. None when one of the clips is missing.
    static std::optional<PlantPose> bind(const SArrangeObject& plant,
                                         const _sSerial::_sSkeleton& skeleton);

    /// Puts the rest pose of an animation (the current one for a negative id) into the palette.
    void setDefault(int32_t id, const _sMatrix34& placement);
    /// Puts the current frame into the palette, and takes a blend one step further.
    void updateMatrix(const _sMatrix34& placement);
    /// Time stands still during a blend.
    void updateFrame();
    /// Asking for the animation that is playing jolts it by a few frames.
    void setAnimID(int32_t id, bool blend, const _sMatrix34& placement);

    int32_t getAnimID() const { return animation_; }
    float getFrame() const { return frame_; }
    bool isBlending() const { return blending_; }
    /// Whether the last step of time passed the animation's end.
    bool hasWrapped() const { return wrapped_; }

    /// In the world.
    std::array<_sMatrix34, kMaxBones> palette;
    uint32_t paletteCount = 0;

private:
    struct Binding {
        std::array<const oxa::SceneNodePropertyPrimitive*, kMaxAnimatedBones> records{};
        uint32_t count = 0;
        float lastFrame = 0.0f;
    };
    struct Joint {
        _sQuaternion rotation;
        _sVector3d translation;

        _sMatrix34 matrix() const {
            return _sMatrix34::fromQuaternion(rotation).withTranslation(translation);
        }
    };

    static std::optional<Binding> bindClip(const char* file);
    /// Entries that no record of the clip moves keep the unit matrix, whatever an earlier clip did.
    void clearUnbound(const Binding& binding);
    void blendWithSaved(Joint& joint, Joint& saved);

    std::array<_sMatrix34, kMaxBones> bindMatrices_;
    std::array<Binding, kPlantAnimationCount> bindings_;
    std::array<Joint, kMaxAnimatedBones> saved_; ///< As last seen outside a blend.
    int32_t animation_ = kPlantLoop;
    float frame_ = 0.0f;
    float speed_ = 1.0f;
    float blendWeight_ = 0.0f; ///< Of the saved pose.
    bool blending_ = false;
    bool wrapped_ = false;
};
