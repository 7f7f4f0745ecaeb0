#pragma once

#include "content/kit/model/model.h"

namespace kit {

class ClipBuilder;

/// What a rig does when a clip is bound with left and right swapped.
enum class Mirroring {
    /// It is never asked to. Its bones have the model's axes.
    None,
    /// It moves as its mirror image, still faces +z, and blends with unswapped clips. All bones
    /// but "offset" have their x axis forward and z to the right. The translation of "offset" comes
    /// out with x and z negated, for the sequencer to undo: a movement that is to stay in the model
    /// belongs on the first bone below it.
    LeftRight,
};

/// Named bones with meshes on them. Everything is given in the model's space, at the rest pose:
///
///     Rig rig("bird");
///     rig.bone("j_pelvis", "", {0, 5, 0}).bonePair("j_wing", "j_pelvis", {1, 6, 0});
///     rig.attach("j_pelvis", ellipsoid({1.5f, 1.5f, 3}, kScarlet).moved({0, 5, 0}));
///     rig.attachPair("j_wing", wing(6, 3, kScarlet, kGold, kInk).moved({1, 6, 0}));
///     out.add(Bank::Common, "object/bird.zfo", rig.bytes());
///
/// Every rig starts with the bones "root" and, below it, "offset", which carries the root motion.
/// A name that the rig lacks ends the program with a message.
class Rig {
public:
    static constexpr const char* kRoot = "root";
    static constexpr const char* kOffset = "offset";

    struct Joint {
        std::string name;
        int parent;
        Matrix rest;             ///< In the model's space.
        std::vector<Part> rigid; ///< In the model's space too.
        bool fixed = false;      ///< Only changes the axes; a track for it would spoil mirroring.
    };

    explicit Rig(std::string name, Mirroring mirroring = Mirroring::None);

    /// Adds a bone at a point. An empty `parent` stands for the whole figure. A bone's first child
    /// is the one added first.
    Rig& bone(const std::string& name, const std::string& parent, const Vec3& at);
    /// The same with axes of the caller's choice, for code that expects a bone along one of them.
    Rig& bone(const std::string& name, const std::string& parent, const Matrix& frame);
    /// Adds `stem`_L at `left` and `stem`_R opposite. `parent` is a bone or the stem of a pair.
    Rig& bonePair(const std::string& stem, const std::string& parent, const Vec3& left);
    /// Adds bones in a line, each the child of the one before.
    Rig& chain(const std::vector<std::string>& names, const std::string& parent, const Vec3& first,
               const Vec3& step);

    /// Adds a mesh that moves with a bone. All these meshes together are one skinned model, which
    /// allows 96 bones.
    Rig& attach(const std::string& bone, const Mesh& mesh, const Look& look = {});
    /// Attaches `left` to `stem`_L and its mirror image to `stem`_R.
    Rig& attachPair(const std::string& stem, const Mesh& left, const Look& look = {});
    /// Attaches a mesh that bends smoothly along a line of bones, given from the root outward.
    Rig& attachAlong(const std::vector<std::string>& bones, const Mesh& mesh,
                     const Look& look = {});
    /// Gives the bone's node a model of its own, named after it: one more draw call, but it can
    /// glow and be hidden. These models come after the skinned one, in the order of the bones.
    Rig& attachRigid(const std::string& bone, const Mesh& mesh, const Look& look = {});

    /// How many bones a vertex of the skinned model may follow: 2, or 4, which lets `attachAlong`
    /// bend a long body as evenly as a rope. Set it before attaching.
    Rig& bonesPerVertex(int count);
    /// The skinned model's normals in 16 bits (see `Look::shortNormals`).
    Rig& shortNormals();

    /// Enlarges all that has been added so far.
    Rig& scale(float factor);
    /// The highlights of the skinned parts whose look has none.
    Rig& gloss(float strength);

    const std::string& name() const { return name_; }
    const std::vector<Joint>& joints() const { return joints_; }
    bool has(const std::string& bone) const;
    int indexOf(const std::string& bone) const;
    Vec3 position(const std::string& bone) const;
    /// The rest pose of a bone relative to its parent.
    Matrix local(int bone) const;

    /// All meshes at the rest pose, or those that move with one bone.
    Mesh mesh() const;
    Mesh mesh(const std::string& bone) const;
    /// A mesh of the model's space as a bone sees it.
    Mesh inBoneSpace(const std::string& bone, const Mesh& mesh) const;
    /// A closed shape of a few triangles round what moves with the bone, `margin` times its size
    /// and in the bone's space: what a collision file for that bone should hold.
    Mesh hitShape(const std::string& bone, float margin = 1.15f) const;

    /// Adds the models and a skeleton of the rig's name.
    void addTo(SceneBuilder& scene) const;
    /// A ".zfo" file with nothing else in it.
    std::vector<uint8_t> bytes() const;

    /// Gives a clip that colours some named looks the colours that the other looks of the same
    /// models have in the file: a model that a clip colours draws each of its looks by the colours
    /// that the clip gives that look, white where it gives none, which would light every other
    /// look with a full highlight.
    void holdLooks(ClipBuilder& clip) const;

private:
    /// The parts of the skinned model, as it is built.
    std::vector<Part> skin() const;

    std::string name_;
    Matrix axes_;
    std::vector<Joint> joints_;
    std::vector<Part> skin_;
    int figure_ = 1; ///< The parent of bones that name none.
    float gloss_ = 0;
    int bonesPerVertex_ = 2;
    bool shortNormals_ = false;
};

} // namespace kit
