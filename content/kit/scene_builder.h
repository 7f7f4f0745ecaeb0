#pragma once

#include "content/kit/dds.h"
#include "content/kit/mesh.h"
#include "engine/database/display_list.h"
#include "engine/database/geometry.h"
#include "engine/database/scene_database.h"
#include "engine/database/shape_header.h"
#include "engine/database/texture.h"
#include "engine/database/texture_image.h"
#include "engine/records/skeleton.h"
#include "engine/records/state.h"

#include <string>

namespace kit {

/// What a surface asks of its vertices and its shader. The built-in shaders skin only lit
/// materials that have no vertex colours and at most one set of texture coordinates.
struct Material {
    std::vector<_sSerial::_sTexture*> textures; ///< One for each texture unit.
    bool lit = true;
    bool vertexColors = false;
    _sColor8 color = _sColor8::white; ///< Its alpha is the opacity.
    uint8_t fillType = _sSerial::_sState::kOpaque;
    bool twoSided = false;
    uint8_t bonesPerVertex = 0; ///< 1 to 4 for a skinned surface.
    bool normalMapped = false;  ///< Texture 1 is a normal map, on the first texture coordinates.
};

/// One piece of a model.
struct Shape {
    Mesh mesh;
    _sSerial::_sState* state = nullptr;
    std::string name; ///< The model's name when empty.
    /// The `VertexLayout` bits; 0 gives what the state's `shaderDesc` asks for.
    uint32_t layout = 0;
    /// Stores the normals and tangents of the layout in 16 bits each.
    bool shortNormals = false;
};

struct Bone {
    std::string name;
    int parent = 0;   ///< The number of an earlier bone. Bone 0 is the root and has none.
    _sMatrix34 local; ///< The rest pose, relative to the parent.
    _sSerial::_sShapeHeader* model = nullptr; ///< What is drawn at this bone.
};

/// Builds a scene database in memory:
///
///     kit::SceneBuilder scene("crate");
///     auto* wood = scene.addTexture("wood", kit::Image(8, 8, _sColor8::yellow));
///     auto* planks = scene.addState("planks", {.textures = {wood}});
///     auto* lid = scene.addModel("lid", kit::Mesh::quad(1, 1), planks);
///     scene.addSkeleton("crate", {{.name = "root"}, {.name = "hinge", .model = lid}});
///     std::vector<uint8_t> zfo = scene.bytes();      // or write(path), or load()
///
/// The records that it answers are its own, and may be changed until the scene is written. Their
/// `fullName` starts as their name. Arguments that make no valid scene end the program with a
/// message: they are a mistake in the calling code.
class SceneBuilder {
public:
    /// Loaders take two scenes of one name for the same scene.
    explicit SceneBuilder(const std::string& name);

    /// A texture with an image of its own. To share it between scenes, give the texture and its
    /// `textureImage` the same `fileName` in each.
    _sSerial::_sTexture* addTexture(const std::string& name, const Image& image,
                                    DdsOptions options = {});
    _sSerial::_sTexture* addDdsTexture(const std::string& name, dds::Bytes data);

    /// A punch-through state cuts at half alpha. Highlights are off: set `specular` for them.
    _sSerial::_sState* addState(const std::string& name, const Material& material = {});

    /// A model with its bounds worked out and its shapes put in drawing order. The vertices of a
    /// skinned model are in the skeleton's space, at its rest pose.
    _sSerial::_sShapeHeader* addModel(const std::string& name, const std::vector<Shape>& shapes);
    _sSerial::_sShapeHeader* addModel(const std::string& name, const Mesh& mesh,
                                      _sSerial::_sState* state);

    /// When a bone carries a skinned model (one can), each bone gets the palette entry of its own
    /// number, and the inverse of its rest pose as `mtxDefault`. Otherwise that is `local`.
    _sSerial::_sSkeleton* addSkeleton(const std::string& name, const std::vector<Bone>& bones);

    _sSerial::_sSceneDatabase& database() const { return *database_; }

    /// The contents of a ".zfo" file.
    std::vector<uint8_t> bytes() const;
    /// Writes a ".zfo", ".zfs" or ".zfz" file.
    bool write(const std::string& path) const;
    /// Loads a copy, as the game would from a file. Needs OpenGL if there are textures or models.
    /// The caller destroys it.
    _sSerial::_sSceneDatabase* load(uint32_t bank = 0) const;

private:
    _sSerial::_sDisplayList* addDisplayList(const std::string& name, const Mesh& mesh,
                                            uint32_t layout);

    peltrano::Ref<_sSerial::_sSceneDatabase> database_;
};

} // namespace kit
