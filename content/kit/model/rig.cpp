/*
 * Collects named joints and the meshes on them, then writes them to a scene as a skeleton with its
 * models. Joints and meshes stay in the rig's space until `addTo` makes each frame relative to its
 * parent and moves rigid meshes into their bone's space. A parent must be added before its
 * children, and bones before the meshes attached to them. Skin weights are worked out on
 * attaching, so `bonesPerVertex` has to be called earlier. `holdLooks` fills in a clip's materials
 * using the same draw call names that `addTo` produces.
 */
#include "content/kit/model/rig.h"

#include "content/kit/clip_builder.h"
#include "content/kit/mesh_triangles.h"
#include "content/kit/model/solids.h"
#include "content/kit/palette.h"
#include "content/kit/scene_builder.h"

#include <algorithm>

namespace kit {
namespace {

/// Swapped clips are mirrored along each bone's own z axis, so that must point sideways.
constexpr Matrix kSidewaysAxes = Matrix::fromAxes(Vec3::unitPZ, Vec3::unitPY, Vec3::unitNX);

/// How far along the line through `points` a position lies, counted in points. The line goes on
/// beyond the last one.
float placeOnLine(const std::vector<Vec3>& points, const Vec3& position) {
    float leastGap = std::numeric_limits<float>::max();
    float place = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 step = points[i + 1] - points[i];
        // The lower limit keeps the division valid where two points coincide.
        const float along = dot(position - points[i], step) / std::max(dot(step, step), 1e-6f);
        // Only the last stretch may run to twice its length. Three points thus give places from 0
        // to 3, the part past 2 lying beyond the last joint. A single point has no stretch, and
        // its place is 0.
        const float t = std::clamp(along, 0.0f, i + 2 == points.size() ? 2.0f : 1.0f);
        if (const float gap = distance(position, points[i] + step * t); gap < leastGap) {
            leastGap = gap;
            place = float(i) + t;
        }
    }
    return place;
}

using Influences = std::array<Influence, 4>;

/// The two bones on either side of a place on a line of bones, counted in bones.
Influences nearestInfluences(const std::vector<uint8_t>& bones, float place) {
    // `place` must lie between 0 and the last bone. Place 1.25 gives bone 1 a weight of 0.75 and
    // bone 2 one of 0.25. On the last bone itself, the second entry repeats it with weight 0.
    const size_t last = bones.size() - 1;
    const size_t inner = size_t(_sMath::toInt(place));
    const float outer = place - float(inner);
    return {{{bones[inner], 1 - outer}, {bones[std::min(inner + 1, last)], outer}}};
}

/// The four bones nearest a place, weighed by how near: each joint bends over two bones' length.
Influences spreadInfluences(const std::vector<uint8_t>& bones, float place) {
    constexpr float kReach = 1.6f; ///< Bones; the fourth nearest is always within it.
    Influences influences{};
    // Starts one bone before the place, so place 1.25 looks at bones 0 to 3.
    const int first = _sMath::toInt(std::floor(place)) - 1;
    for (int i = 0; i < 4; ++i) {
        // Past either end the end bone is repeated, while the weight still goes by the unclamped
        // number. Place 0 gives bone 0 twice, with weights 0.375 and 1, then bone 1 with 0.375 and
        // bone 2 with 0.
        const int bone = std::clamp(first + i, 0, int(bones.size()) - 1);
        const float weight = std::max(0.0f, 1 - std::fabs(place - float(first + i)) / kReach);
        influences[size_t(i)] = {bones[size_t(bone)], weight};
    }
    return influences;
}

// The mesh must have vertices, since an empty range has no largest element.
Vec3 farthestFrom(const Mesh& mesh, const Vec3& start) {
    const auto gap = [&](const Vertex& vertex) { return distance(vertex.position, start); };
    return std::ranges::max(mesh.vertices, {}, gap).position;
}

/// A skinned model's vertices are in the skeleton's space, but its bounds are in its node's.
void turnBounds(_sSerial::_sShapeHeader& model, const Matrix& turn) {
    const Vec3 size = turn.transformDirection(model.BBoxSize);
    // Turning can make parts of the size negative, so each is made positive again. The sphere's
    // radius, in `w`, is not changed by a turn.
    model.BBoxSize = componentMax(size, -size);
    model.BBoxCenter = turn.transformPoint(model.BBoxCenter);
    model.BSphere = {model.BBoxCenter, model.BSphere.w};
}

} // namespace

Rig::Rig(std::string name, Mirroring mirroring)
    : name_(std::move(name)), joints_{{kRoot, 0}, {kOffset, 0}} {
    if (mirroring == Mirroring::LeftRight) {
        // A swapped clip also gives the root half a turn, which restores just these axes.
        axes_ = kSidewaysAxes;
        // The root takes the sideways axes, "forward" leaves them again for the offset joint, and
        // "sideways" brings them back for the figure. The parent numbers are places in this list,
        // as is `figure_`, so the order matters.
        joints_ = {{kRoot, 0, axes_},
                   {.name = "forward", .parent = 0, .fixed = true},
                   {kOffset, 1},
                   {.name = "sideways", .parent = 2, .rest = axes_, .fixed = true}};
        figure_ = 3;
    }
}

// `at` is a place in the rig's space, not relative to the parent.
Rig& Rig::bone(const std::string& name, const std::string& parent, const Vec3& at) {
    return bone(name, parent, axes_.withTranslation(at));
}

Rig& Rig::bone(const std::string& name, const std::string& parent, const Matrix& frame) {
    require(!has(name), name, "is in the rig already");
    // Without a parent's name the bone hangs from the figure's joint. `indexOf` accepts only bones
    // already in the rig, so parents always come before their children in `joints_`.
    joints_.push_back({name, parent.empty() ? figure_ : indexOf(parent), frame});
    return *this;
}

Rig& Rig::bonePair(const std::string& stem, const std::string& parent, const Vec3& left) {
    // "hand" on "arm" joins "hand_L" to "arm_L" and "hand_R" to "arm_R" if "arm_L" exists.
    // Otherwise both sides share the one parent.
    const bool onPair = has(parent + "_L");
    bone(stem + "_L", onPair ? parent + "_L" : parent, left);
    return bone(stem + "_R", onPair ? parent + "_R" : parent, mirrorX(left));
}

// Each bone hangs from the one before it, but its place is counted from `first`: the third lies at
// `first` plus twice `step`.
Rig& Rig::chain(const std::vector<std::string>& names, const std::string& parent, const Vec3& first,
                const Vec3& step) {
    for (size_t i = 0; i < names.size(); ++i) {
        bone(names[i], i == 0 ? parent : names[i - 1], first + step * float(i));
    }
    return *this;
}

// With a single bone every place is 0, so that bone is the only one the vertices name.
Rig& Rig::attach(const std::string& bone, const Mesh& mesh, const Look& look) {
    return attachAlong({bone}, mesh, look);
}

Rig& Rig::attachPair(const std::string& stem, const Mesh& left, const Look& look) {
    return attach(stem + "_L", left, look).attach(stem + "_R", left.mirrored(), look);
}

Rig& Rig::attachAlong(const std::vector<std::string>& bones, const Mesh& mesh, const Look& look) {
    std::vector<Vec3> points;
    std::vector<uint8_t> numbers;
    for (const std::string& bone : bones) {
        points.push_back(position(bone));
        // Bone numbers are stored in 8 bits, which limits a rig to 256 joints for skinning.
        numbers.push_back(uint8_t(indexOf(bone)));
    }
    const size_t last = bones.size() - 1;
    skin_.push_back({mesh, look});
    // The half taken off shifts places from joints to the middles of bones. A vertex halfway from
    // the first joint to the second gets 0.5 - 0.5 = 0, all first bone; one at the second joint
    // gets 0.5, half of each.
    for (Vertex& vertex : skin_.back().mesh.vertices) {
        // A bone has the middle of its stretch to itself, and shares the joints evenly.
        const float place =
            std::clamp(placeOnLine(points, vertex.position) - 0.5f, 0.0f, float(last));
        vertex.influences = bonesPerVertex_ > 2 ? spreadInfluences(numbers, place)
                                                : nearestInfluences(numbers, place);
    }
    return *this;
}

// The mesh is given in the rig's space, like skin, but follows this one bone without weights and
// becomes a model of its own.
Rig& Rig::attachRigid(const std::string& bone, const Mesh& mesh, const Look& look) {
    joints_[size_t(indexOf(bone))].rigid.push_back({mesh, look});
    return *this;
}

// Applies to what the rig holds now; bones and meshes added later keep their size. Joints only
// move, so their matrices carry no scale.
Rig& Rig::scale(float factor) {
    const auto enlarge = [factor](std::vector<Part>& parts) {
        for (Part& part : parts) {
            part.mesh = part.mesh.scaled(factor);
        }
    };
    enlarge(skin_);
    for (Joint& joint : joints_) {
        joint.rest.setTranslation(joint.rest.translation() * factor);
        enlarge(joint.rigid);
    }
    return *this;
}

// Changes neither the weights nor the number of bones of meshes attached before.
Rig& Rig::bonesPerVertex(int count) {
    require(count == 2 || count == 4, name_, "skins with 2 or 4 bones a vertex");
    bonesPerVertex_ = count;
    return *this;
}

Rig& Rig::shortNormals() {
    shortNormals_ = true;
    return *this;
}

// Serves skin parts whose own gloss is 0. Rigid parts keep what their look says.
Rig& Rig::gloss(float strength) {
    gloss_ = strength;
    return *this;
}

bool Rig::has(const std::string& bone) const {
    return std::ranges::find(joints_, bone, &Joint::name) != joints_.end();
}

int Rig::indexOf(const std::string& bone) const {
    const auto found = std::ranges::find(joints_, bone, &Joint::name);
    require(found != joints_.end(), bone, "is no bone of its rig");
    return int(found - joints_.begin());
}

Vec3 Rig::position(const std::string& bone) const {
    return joints_[size_t(indexOf(bone))].rest.translation();
}

Matrix Rig::local(int bone) const {
    const Joint& joint = joints_[size_t(bone)];
    // The root has itself as parent, so its rest is used as it is. For others the parent's rest is
    // undone first: with unturned axes, a parent at height 2 and a child at height 3 give 1.
    return bone == 0 ? joint.rest : joints_[size_t(joint.parent)].rest.inverse() * joint.rest;
}

Mesh Rig::mesh() const {
    Mesh whole;
    // Skin triangles are each counted for one bone only, so the sum holds none twice.
    for (const Joint& joint : joints_) {
        whole += mesh(joint.name);
    }
    return whole;
}

Mesh Rig::mesh(const std::string& bone) const {
    const int index = indexOf(bone);
    Welder welder;
    for (const Part& part : skin_) {
        for (size_t number = 0; number < part.mesh.triangleCount(); ++number) {
            // The heaviest influence on the first corner decides for the whole triangle. On equal
            // weights the first influence listed wins.
            const auto& influences = part.mesh.vertices[part.mesh.indices[number * 3]].influences;
            if (std::ranges::max(influences, {}, &Influence::weight).bone == index) {
                welder.add(triangleOf(part.mesh, number));
            }
        }
    }
    Mesh mesh = welder.take();
    for (const Part& part : joints_[size_t(index)].rigid) {
        mesh += part.mesh;
    }
    return mesh;
}

Mesh Rig::inBoneSpace(const std::string& bone, const Mesh& mesh) const {
    return mesh.transformed(joints_[size_t(indexOf(bone))].rest.inverse());
}

Mesh Rig::hitShape(const std::string& bone, float margin) const {
    const Mesh body = mesh(bone);
    require(!body.vertices.empty(), bone, "has nothing to be hit");
    // The vertex farthest from the centre is one end, and the one farthest from that is the other.
    // The line between them serves as the long axis, which `lengthwise` lays along z.
    const Vec3 end = farthestFrom(body, body.bounds().centre());
    const Matrix lengthwise = Matrix::facing(farthestFrom(body, end) - end);
    const Bounds bounds = body.transformed(lengthwise.inverse()).bounds();
    // Even a wing gets some thickness.
    const Vec3 size = componentMax(bounds.size(), Vec3::one * (bounds.size().z / 10));
    // The barrel is turned from the y axis, which it is built around, to z, to match `lengthwise`.
    const Mesh barrel =
        lathe({{0, -1}, {1, -0.7f}, {1, 0.7f}, {0, 1}}, Color::white, 6).turned({90, 0, 0});
    // The barrel reaches from -1 to 1, hence the half: a length of 4 with margin 1 scales it by 2.
    // It is moved before it is turned, because the centre was measured in the lengthwise frame.
    return inBoneSpace(
        bone, barrel.scaled(size * (margin / 2)).moved(bounds.centre()).transformed(lengthwise));
}

std::vector<Part> Rig::skin() const {
    std::vector<Part> skin = skin_;
    for (Part& part : skin) {
        // A part's own gloss wins over the rig's, while short normals apply if either asks for
        // them.
        part.look.gloss = part.look.gloss > 0 ? part.look.gloss : gloss_;
        part.look.shortNormals |= shortNormals_;
    }
    return skin;
}

void Rig::addTo(SceneBuilder& scene) const {
    const std::vector<Part> skin = this->skin();
    // A bone carries one model, and the root's is the skin, so nothing rigid may be there as well.
    require(skin.empty() || joints_[0].rigid.empty(), name_, "has two models on its root");
    std::vector<Bone> bones;
    for (const Joint& joint : joints_) {
        // The size is read before the bone is added, so it is this joint's own number.
        Bone& bone = bones.emplace_back(Bone{joint.name, joint.parent, local(int(bones.size()))});
        std::vector<Part> rigid = joint.rigid;
        for (Part& part : rigid) {
            part.mesh = inBoneSpace(joint.name, part.mesh);
        }
        if (!rigid.empty()) {
            bone.model = addModel(scene, joint.name, rigid);
        } else if (bones.size() == 1 && !skin.empty()) {
            // Skin stays in the rig's space, unlike rigid parts. Only the bounds are brought into
            // the root's.
            bone.model = addModel(scene, name_, skin, bonesPerVertex_);
            turnBounds(*bone.model, joint.rest.inverse());
        }
    }
    _sSerial::_sSkeleton* skeleton = scene.addSkeleton(name_, bones);
    // Needs the finished skeleton, whose bones are in the order of `joints_`.
    for (size_t i = 0; i < joints_.size(); ++i) {
        if (joints_[i].fixed) {
            // No track would put it right after the tree has been reset to its default matrices.
            skeleton->bone[i]->mtxDefault = local(int(i));
        }
    }
}

std::vector<uint8_t> Rig::bytes() const {
    SceneBuilder scene(name_);
    addTo(scene);
    return scene.bytes();
}

// For each model of which the clip colours at least one look, gives the other looks a material
// that keeps their highlights.
void Rig::holdLooks(ClipBuilder& clip) const {
    std::vector<std::vector<Look>> models;
    if (!skin_.empty()) {
        // Takes `skin()` rather than `skin_`, as `addTo` does, because the rig's gloss and short
        // normals affect how parts are batched and named.
        models.push_back(looksOf(name_, skin()));
    }
    for (const Joint& joint : joints_) {
        if (!joint.rigid.empty()) {
            models.push_back(looksOf(joint.name, joint.rigid));
        }
    }
    const auto coloured = [&](const Look& look) {
        return std::ranges::any_of(clip.materials(), [&](const ClipBuilder::Material& material) {
            return material.name == look.name;
        });
    };
    for (const std::vector<Look>& looks : models) {
        // A model with none of its looks in the clip needs no entries.
        if (std::ranges::none_of(looks, coloured)) {
            continue;
        }
        for (const Look& look : looks) {
            // The clip is asked afresh each time, so a name added a moment ago is not added again.
            if (coloured(look)) {
                continue;
            }
            // As the state has it, and a little over so that it comes back to the same byte.
            const float highlight =
                (float(mix(Color::black, Color::white, look.gloss).r) + 0.5f) / 255;
            // A byte of 100 is stored as 100.5 / 255, which still cuts down to 100 after a small
            // rounding error.
            clip.material(look.name).specular = Vec3::one * highlight;
        }
    }
}

} // namespace kit
