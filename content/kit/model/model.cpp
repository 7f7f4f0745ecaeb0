/*
 * Turns coloured meshes and their looks into the shapes, render states and textures of a scene.
 * Parts are first sorted into batches, one for each draw call, with see-through triangles kept
 * apart from opaque ones. Each batch is then named and given a material, a shader and a shape.
 * `looksOf` runs the same batching and naming as `addModel`, so the names it reports match the
 * states that get built. The file functions wrap these steps in a scene of their own and return
 * its bytes.
 */
#include "content/kit/model/model.h"

#include "content/kit/game_shaders.h"
#include "content/kit/mesh_triangles.h"
#include "content/kit/model/tangents.h"
#include "content/kit/palette.h"
#include "content/kit/require.h"
#include "content/kit/scene_builder.h"
#include "engine/render/scene/scene_enums.h"
#include "engine/render/shader/shader_desc.h"
#include "engine/vertex/vertex_layout.h"

#include <algorithm>
#include <set>

namespace kit {
namespace {

using _sSerial::_sState;
using _sSerial::_sTexture;

constexpr float kShininess = 14;

// Only alpha 255 counts as opaque; 254 is see-through already.
bool isSeeThrough(Color color) {
    return color.a < 255;
}

// One see-through corner is enough, because alpha is interpolated over the whole triangle.
bool isTranslucent(const Triangle& triangle) {
    return std::ranges::any_of(triangle.corners, isSeeThrough, &Vertex::color);
}

/// Adds to the first batch of that look that has room.
void addToBatch(std::vector<Part>& batches, const Mesh& mesh, const Look& look) {
    // Splitting a mesh by alpha can leave one side without triangles, which must not become a draw
    // call.
    if (mesh.indices.empty()) {
        return;
    }
    // Looks match when all their fields do, pictures by name alone. A batch may be filled to
    // exactly `kMaxVertices`. When all batches of a look are too full, it gets another, so one
    // look can own several.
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
        // The look for the see-through share. If `look` is translucent already, the two are equal
        // and both shares can land in one batch.
        Look blended = look;
        blended.translucent = true;
        // An additive mesh is never split: it blends as a whole, whatever its alpha. A mesh
        // without see-through vertices goes in as it is, with no need to weld its triangles anew.
        if (look.additive || std::ranges::none_of(mesh.vertices, isSeeThrough, &Vertex::color)) {
            addToBatch(batches, mesh, look.additive ? blended : look);
            continue;
        }
        Welder opaque, translucent;
        for (size_t number = 0; number < mesh.triangleCount(); ++number) {
            const Triangle triangle = triangleOf(mesh, number);
            (isTranslucent(triangle) ? translucent : opaque).add(triangle);
        }
        // Opaque goes first, so that when both batches are new, the translucent one comes later in
        // the list.
        addToBatch(batches, opaque.take(), look);
        addToBatch(batches, translucent.take(), blended);
    }
    return batches;
}

// The name alone decides: a picture whose name the scene knows gets the texture stored first,
// whatever its own pixels. For a new name, `image` must be set.
_sTexture* textureOf(SceneBuilder& scene, const Picture& picture) {
    if (_sTexture* known = scene.database().getTextureByName(picture.name.c_str())) {
        return known;
    }
    _sTexture* texture = scene.addTexture(picture.name, *picture.image);
    if (!picture.fileName.empty()) {
        texture->fileName.set(picture.fileName.c_str());
        texture->textureImage->setFileName(picture.fileName.c_str());
    }
    return texture;
}

// Skin and bumps force lighting on, even where the look says unlit. Blending takes precedence over
// punch-through, which is chosen as soon as one pixel of the texture has an alpha below 255.
Material materialOf(const Look& look, int bonesPerVertex) {
    const bool bumped = look.normalMap.image != nullptr;
    Material material{.lit = look.lit || bonesPerVertex > 0 || bumped, .vertexColors = !bumped};
    material.twoSided = look.twoSided;
    material.bonesPerVertex = uint8_t(bonesPerVertex);
    material.normalMapped = bumped;
    if (look.translucent) {
        material.fillType = _sState::kTranslucent;
    } else if (look.texture.image &&
               std::ranges::any_of(look.texture.image->pixels, isSeeThrough)) {
        material.fillType = _sState::kPunchThrough;
    }
    return material;
}

/// Empty for the engine's own, which include the bump shaders.
std::string shaderOf(const Look& look, int bonesPerVertex) {
    // The look's own shader name stands in three cases: it is given, the look is neither lit nor
    // skinned, or it has a normal map. In the last two it may be empty, which leaves the choice to
    // the engine.
    if (!look.shader.empty() || !(look.lit || bonesPerVertex > 0) || look.normalMap.image) {
        return look.shader;
    }
    constexpr struct {
        const char* plain;
        const char* textured;
    } kByBones[] = {{shader::kRigid, shader::kRigidTextured},
                    {shader::kSkinned, shader::kSkinnedTextured},
                    {shader::kSkinned4, shader::kSkinned4Textured}};
    // No bones take the first row, 1 or 2 the second, and 3 or more the third.
    const auto& shaders = kByBones[bonesPerVertex == 0 ? 0 : bonesPerVertex <= 2 ? 1 : 2];
    return look.texture.image ? shaders.textured : shaders.plain;
}

/// The engine's skinning shaders, which stand in when the game's are not loaded, take no colours.
/// So the state asks for none, and the shape stores them all the same.
void keepColorsOutOfDescription(Shape& shape, int bonesPerVertex) {
    namespace Layout = _sSerial::VertexLayout;
    // The description loses its colour bit while the layout keeps `kColor`, so the layout is
    // spelled out here. It reads the state's textures, so the state must be complete before this
    // runs.
    shape.state->shaderDesc &= ~shader_desc::kColor;
    shape.layout = Layout::kPosition | Layout::kNormal | Layout::kColor | Layout::kWeight0 |
                   (bonesPerVertex > 2 ? Layout::kWeight1 : 0) |
                   (shape.state->texture.empty() ? 0 : Layout::kTexCoord0);
}

// The fixed name lets `textureOf` store it once in a scene, however many looks need it.
Picture white() {
    return {"white", Image(1, 1, Color::white)};
}

// Uses up the batch: unless tangents are made from a copy, its mesh is moved into the shape. Only
// the look may be read afterwards.
Shape toShape(SceneBuilder& scene, const std::string& name, Part& batch, int bonesPerVertex) {
    const Look& look = batch.look;
    Material material = materialOf(look, bonesPerVertex);
    // With a normal map the colour texture comes first and the bumps second. A look with neither
    // picture nor shader gets no texture at all.
    if (look.normalMap.image) {
        material.textures = {textureOf(scene, look.texture.image ? look.texture : white()),
                             textureOf(scene, look.normalMap)};
    } else if (look.texture.image) {
        material.textures = {textureOf(scene, look.texture)};
    } else if (!look.shader.empty()) {
        material.textures = {textureOf(scene, white())};
    }

    _sState* state = scene.addState(look.name.empty() ? name : look.name, material);
    state->shaderName = shaderOf(look, bonesPerVertex);
    // Gloss 0 gives black, so no highlight, and 1 gives white. `Rig::holdLooks` repeats this mix
    // for clips, so the two must change together.
    state->specular = mix(Color::black, Color::white, look.gloss);
    state->shininess = kShininess;
    // A destination factor of one keeps the picture behind at full strength and adds the shape to
    // it. Batching has already marked such a look translucent.
    if (look.additive) {
        state->blendDst = _sSceneEnums::kBLEND_FACTOR_ONE;
    }
    Shape shape{material.normalMapped ? withTangents(batch.mesh) : std::move(batch.mesh), state};
    shape.shortNormals = look.shortNormals;
    if (bonesPerVertex > 0 && !material.normalMapped) {
        keepColorsOutOfDescription(shape, bonesPerVertex);
    }
    return shape;
}

/// The batches of `parts`, each look named after its state.
std::vector<Part> drawCalls(const std::string& name, const std::vector<Part>& parts) {
    std::vector<Part> batches = sortIntoBatches(parts);
    std::set<std::string> names;
    for (size_t i = 0; i < batches.size(); ++i) {
        // The number is the batch's place in the list, not a count of the unnamed ones. For "tree"
        // with three batches, the second named "leaf", the names are "tree", "leaf" and "tree_2".
        std::string& state = batches[i].look.name;
        if (state.empty()) {
            state = i == 0 ? name : name + "_" + std::to_string(i);
        }
        // This also catches a given name that equals a numbered one, such as "tree_1".
        require(names.insert(state).second, state, "names two draw calls of one model");
    }
    return batches;
}

} // namespace

_sSerial::_sShapeHeader* addModel(SceneBuilder& scene, const std::string& name,
                                  const std::vector<Part>& parts, int bonesPerVertex) {
    std::vector<Shape> shapes;
    // The temporary list lives until the loop ends, so `toShape` may take the meshes out of it.
    // Shapes are numbered by position, even where the state has a name of its own.
    for (Part& batch : drawCalls(name, parts)) {
        const std::string suffix = shapes.empty() ? "" : "_" + std::to_string(shapes.size());
        shapes.push_back(toShape(scene, name + suffix, batch, bonesPerVertex));
    }
    return scene.addModel(name, shapes);
}

// Sorts copies of the meshes in full just to read the looks, and fails on the same name clashes as
// `addModel`.
std::vector<Look> looksOf(const std::string& name, const std::vector<Part>& parts) {
    std::vector<Look> looks;
    for (const Part& batch : drawCalls(name, parts)) {
        looks.push_back(batch.look);
    }
    return looks;
}

std::vector<uint8_t> modelFile(const std::string& name, const Mesh& mesh, const Look& look) {
    return modelFile(name, {Part{mesh, look}});
}

std::vector<uint8_t> modelFile(const std::string& name, const std::vector<Part>& parts) {
    SceneBuilder scene(name);
    // The model is made first, as an argument, because the bone holds a pointer to it.
    scene.addSkeleton(name, {{.name = name, .model = addModel(scene, name, parts)}});
    return scene.bytes();
}

std::vector<uint8_t> modelSetFile(const std::string& name, const std::vector<Mesh>& meshes,
                                  const Look& look) {
    // One scene holds all the models, so a texture in `look` is stored once. No skeleton is added.
    SceneBuilder scene(name);
    for (size_t i = 0; i < meshes.size(); ++i) {
        addModel(scene, name + "_" + std::to_string(i), {{meshes[i], look}});
    }
    return scene.bytes();
}

} // namespace kit
