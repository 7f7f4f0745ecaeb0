#include "content/kit/model/model.h"

#include "content/kit/game_shaders.h"
#include "content/kit/mesh_triangles.h"
#include "content/kit/palette.h"
#include "content/kit/scene_builder.h"
#include "engine/render/scene/scene_enums.h"
#include "engine/render/shader/shader_desc.h"
#include "engine/vertex/vertex_layout.h"

#include <algorithm>

namespace kit {
namespace {

using _sSerial::_sState;
using _sSerial::_sTexture;

constexpr float kShininess = 14;
constexpr uint8_t kBonesPerVertex = 2;

bool isSeeThrough(Color color) {
    return color.a < 255;
}

bool isTranslucent(const Triangle& triangle) {
    return std::ranges::any_of(triangle.corners, isSeeThrough, &Vertex::color);
}

/// Adds to the first batch of that look that has room.
void addToBatch(std::vector<Part>& batches, const Mesh& mesh, const Look& look) {
    if (mesh.indices.empty()) {
        return;
    }
    const auto found = std::ranges::find_if(batches, [&](const Part& batch) {
        return batch.look == look &&
               batch.mesh.vertices.size() + mesh.vertices.size() <= Mesh::kMaxVertices;
    });
    if (found == batches.end()) {
        batches.push_back({mesh, look});
    } else {
        found->mesh += mesh;
    }
}

/// One part for each draw call.
std::vector<Part> sortIntoBatches(const std::vector<Part>& parts) {
    std::vector<Part> batches;
    for (const auto& [mesh, look] : parts) {
        Look blended = look;
        blended.translucent = true;
        if (look.additive || std::ranges::none_of(mesh.vertices, isSeeThrough, &Vertex::color)) {
            addToBatch(batches, mesh, look.additive ? blended : look);
            continue;
        }
        Welder opaque, translucent;
        for (size_t number = 0; number < mesh.triangleCount(); ++number) {
            const Triangle triangle = triangleOf(mesh, number);
            (isTranslucent(triangle) ? translucent : opaque).add(triangle);
        }
        addToBatch(batches, opaque.take(), look);
        addToBatch(batches, translucent.take(), blended);
    }
    return batches;
}

_sTexture* textureOf(SceneBuilder& scene, const Picture& picture) {
    _sTexture* known = scene.database().getTextureByName(picture.name.c_str());
    return known ? known : scene.addTexture(picture.name, *picture.image);
}

Material materialOf(const Look& look, bool skinned) {
    Material material{.lit = look.lit || skinned, .vertexColors = true};
    material.twoSided = look.twoSided;
    material.bonesPerVertex = skinned ? kBonesPerVertex : 0;
    if (look.translucent) {
        material.fillType = _sState::kTranslucent;
    } else if (look.texture.image &&
               std::ranges::any_of(look.texture.image->pixels, isSeeThrough)) {
        material.fillType = _sState::kPunchThrough;
    }
    return material;
}

/// Empty for the engine's own.
std::string shaderOf(const Look& look, bool skinned) {
    if (!look.shader.empty() || !(look.lit || skinned)) {
        return look.shader;
    }
    if (look.texture.image) {
        return skinned ? shader::kSkinnedTextured : shader::kRigidTextured;
    }
    return skinned ? shader::kSkinned : shader::kRigid;
}

/// The engine's skinning shaders, which stand in when the game's are not loaded, take no colours.
/// So the state asks for none, and the shape stores them all the same.
void keepColorsOutOfDescription(Shape& shape) {
    namespace Layout = _sSerial::VertexLayout;
    shape.state->shaderDesc &= ~shader_desc::kColor;
    shape.layout = Layout::kPosition | Layout::kNormal | Layout::kColor | Layout::kWeight0 |
                   (shape.state->texture.empty() ? 0 : Layout::kTexCoord0);
}

Shape toShape(SceneBuilder& scene, const std::string& name, Part& batch, bool skinned) {
    const Look& look = batch.look;
    Material material = materialOf(look, skinned);
    if (look.texture.image) {
        material.textures = {textureOf(scene, look.texture)};
    } else if (!look.shader.empty()) {
        material.textures = {textureOf(scene, {"white", Image(1, 1, Color::white)})};
    }

    _sState* state = scene.addState(look.name.empty() ? name : look.name, material);
    state->shaderName = shaderOf(look, skinned);
    state->specular = mix(Color::black, Color::white, look.gloss);
    state->shininess = kShininess;
    if (look.additive) {
        state->blendDst = _sSceneEnums::kBLEND_FACTOR_ONE;
    }
    Shape shape{std::move(batch.mesh), state};
    if (skinned) {
        keepColorsOutOfDescription(shape);
    }
    return shape;
}

} // namespace

_sSerial::_sShapeHeader* addModel(SceneBuilder& scene, const std::string& name,
                                  const std::vector<Part>& parts, bool skinned) {
    std::vector<Shape> shapes;
    for (Part& batch : sortIntoBatches(parts)) {
        const std::string suffix = shapes.empty() ? "" : "_" + std::to_string(shapes.size());
        shapes.push_back(toShape(scene, name + suffix, batch, skinned));
    }
    return scene.addModel(name, shapes);
}

std::vector<uint8_t> modelFile(const std::string& name, const Mesh& mesh, const Look& look) {
    return modelFile(name, {Part{mesh, look}});
}

std::vector<uint8_t> modelFile(const std::string& name, const std::vector<Part>& parts) {
    SceneBuilder scene(name);
    scene.addSkeleton(name, {{.name = name, .model = addModel(scene, name, parts)}});
    return scene.bytes();
}

std::vector<uint8_t> modelSetFile(const std::string& name, const std::vector<Mesh>& meshes,
                                  const Look& look) {
    SceneBuilder scene(name);
    for (size_t i = 0; i < meshes.size(); ++i) {
        addModel(scene, name + "_" + std::to_string(i), {{meshes[i], look}});
    }
    return scene.bytes();
}

} // namespace kit
