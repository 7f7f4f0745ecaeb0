#pragma once

#include "content/kit/channel.h"
#include "content/kit/motion/key_fitting.h"
#include "engine/math/matrix34.h"
#include "foundation/object/object.h"

#include <cstdint>
#include <deque>
#include <string>

namespace oxa {
class AnimDatabase;
}

namespace kit {

/// Writes an animation file (".oxa").
///
///     ClipBuilder clip("spider_walk", 30);
///     clip.loop();
///     clip.bone("body").translation.key(0, {0, 1, 0}).key(15, {0, 1.1f, 0});
///     clip.bone("leg_L").rest(legMatrix).rotation.key(0, back).key(15, forward);
///     clip.material("eyes").diffuse.key(0, {1, 0, 0}).key(10, {1, 1, 0}).linear();
///     std::vector<uint8_t> file = clip.bytes();
///
/// Asking for a name again gives the same track, and references to tracks stay valid.
class ClipBuilder {
public:
    /// Replaces the whole local matrix of a bone, so a bone that only turns still needs its
    /// translation: see `rest`. Bones without a track keep the pose that they have.
    struct Bone {
        /// Makes the three channels the constants that give this local matrix.
        Bone& rest(const _sMatrix34& local);

        std::string name;
        uint8_t occurrence = 0;
        Channel<_sVector3d> translation{_sVector3d::zero};
        /// Neighbouring keys are joined along the shorter arc.
        Channel<_sQuaternion> rotation{_sQuaternion::unit};
        Channel<_sVector3d> scale{_sVector3d::one};
        /// Stored as a scale of zero, so a hidden bone hides its children too.
        Channel<bool> visible{true};
        /// Keeps every frame whatever the clip's compaction: for root motion, which the game sums
        /// frame by frame, and which a rotation of fitted keys, not quite of unit length, would
        /// scale a little more each time.
        bool exact = false;
    };

    /// Overrides all five values of the render states of that name, on the models of those bones
    /// that have a track. Values must stay within 0 to 1: beyond that they wrap around.
    struct Material {
        std::string name;
        Channel<float> alpha{1.0f};
        Channel<_sVector3d> diffuse{_sVector3d::one};
        Channel<_sVector3d> ambient{_sVector3d::one};
        Channel<_sVector3d> specular{_sVector3d::zero};
        Channel<_sVector3d> constant{_sVector3d::one};
    };

    /// Offsets the coordinates of the texture of that name, on the same models.
    struct Texture {
        std::string name;
        Channel<float> u{0.0f};
        Channel<float> v{0.0f};
    };

    /// A camera motion; courses and routes are stored as these too.
    struct Camera {
        std::string name;
        Channel<_sVector3d> position{_sVector3d::zero};
        Channel<_sVector3d> target{_sVector3d::unitNZ};
        Channel<_sVector3d> up{_sVector3d::unitPY};
        Channel<float> fovY{_sMath::PI / 4}; ///< Radians.
    };

    /// The clip plays the frames 0 to `frameCount` - 1; at most 65534 of them.
    ClipBuilder(std::string name, int frameCount);

    /// Leads every keyed channel back to its first value at frame `frameCount`, which is frame 0 of
    /// the next round, unless it has a key there.
    ClipBuilder& loop();
    /// Stores the channels of bones and colours, that of visibility aside, as keys fitted to their
    /// frames (see `Compaction`), within a hundredth of a unit, a thousandth of a scale or of a
    /// rotation's component, and half a step of a colour byte. Channels of one value stay
    /// constants either way.
    ClipBuilder& compact(Compaction compaction);
    /// Stores the bones as objects with a curve per component in place of compact records. Those
    /// are not cloned, drive no materials or textures, and count occurrences in the order given.
    ClipBuilder& objectForm();

    /// Tracks are stored in the order they are first asked for. `occurrence` tells bones of one
    /// name apart, counting from 0.
    Bone& bone(const std::string& name, int occurrence = 0);
    Material& material(const std::string& name);
    Texture& texture(const std::string& name);
    Camera& camera(const std::string& name = "camera");
    Channel<float>& parameter(const std::string& set, const std::string& name);

    const std::string& name() const { return name_; }
    int frameCount() const { return frameCount_; }
    const std::deque<Material>& materials() const { return materials_; }

    /// The database, not registered. Tests may bind it as it is, or amend it and `encode` it.
    peltrano::Ref<oxa::AnimDatabase> build() const;
    /// The file's contents; empty when the clip exceeds the format's limits.
    std::vector<uint8_t> bytes() const;
    static std::vector<uint8_t> encode(oxa::AnimDatabase& database);

private:
    struct Parameter {
        std::string name;
        Channel<float> value{0.0f};
    };

    struct ParameterSet {
        std::string name;
        std::deque<Parameter> parameters;
    };

    std::string name_;
    int frameCount_;
    bool loops_ = false;
    bool objectForm_ = false;
    Compaction compaction_ = Compaction::None;
    std::deque<Bone> bones_;
    std::deque<Material> materials_;
    std::deque<Texture> textures_;
    std::deque<Camera> cameras_;
    std::deque<ParameterSet> parameterSets_;
};

} // namespace kit
