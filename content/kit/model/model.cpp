#include "content/kit/model/model.h"

#include "content/kit/mesh_triangles.h"
#include "content/kit/model/color_atlas.h"
#include "content/kit/palette.h"
#include "content/kit/scene_builder.h"
#include "engine/render/scene/scene_enums.h"

#include <algorithm>

namespace kit {
namespace {

using _sSerial::_sState;
using _sSerial::_sTexture;

constexpr float kShininess = 14;
constexpr uint8_t kBonesPerVertex = 2;

/// The triangles of one draw call.
struct Batch {
    Look look;
    Welder triangles;
};

bool isSeeThrough(Color color) {
    return color.a < 255;
}

bool isTranslucent(const Triangle& triangle) {
    return std::ranges::any_of(triangle.corners, isSeeThrough, &Vertex::color);
}

size_t batchFor(std::vector<Batch>& batches, const Look& look) {
    const auto found = std::ranges::find_if(batches, [&](const Batch& batch) {
        return batch.look == look && !batch.triangles.isFull();
    });
    if (found != batches.end()) {
        return size_t(found - batches.begin());
    }
    batches.push_back({look});
    return batches.size() - 1;
}

std::vector<Batch> sortIntoBatches(const std::vector<Part>& parts) {
    std::vector<Batch> batches;
    for (const auto& [mesh, look] : parts) {
        Look blended = look;
        blended.translucent = true;
        const bool usesUv = look.texture.image || !look.shader.empty();
        for (size_t number = 0; number < mesh.triangleCount(); ++number) {
            Triangle triangle = triangleOf(mesh, number);
            for (Vertex& corner : triangle.corners) {
                corner.uv = corner.uv2 = usesUv ? corner.uv : Vec2();
            }
            const bool blends = look.additive || isTranslucent(triangle);
            batches[batchFor(batches, blends ? blended : look)].triangles.add(triangle);
        }
    }
    return batches;
}

_sTexture* textureOf(SceneBuilder& scene, const Picture& picture) {
    _sTexture* known = scene.database().getTextureByName(picture.name.c_str());
    return known ? known : scene.addTexture(picture.name, *picture.image);
}

Material materialOf(const Look& look, bool skinned) {
    Material material{.lit = look.lit || skinned, .vertexColors = !skinned};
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

Shape toShape(SceneBuilder& scene, const std::string& name, Batch& batch, bool skinned) {
    const Look& look = batch.look;
    Mesh mesh = batch.triangles.take();
    Material material = materialOf(look, skinned);
    if (look.texture.image) {
        material.textures = {textureOf(scene, look.texture)};
    } else if (skinned) {
        material.textures = {
            scene.addTexture(name + "_colors", moveColorsToAtlas(mesh), {.mipmaps = false})};
    } else if (!look.shader.empty()) {
        material.textures = {textureOf(scene, {"white", Image(1, 1, Color::white)})};
    }
    _sState* state = scene.addState(look.name.empty() ? name : look.name, material);
    state->shaderName = look.shader;
    state->specular = mix(Color::black, Color::white, look.gloss);
    state->shininess = kShininess;
    if (look.additive) {
        state->blendDst = _sSceneEnums::kBLEND_FACTOR_ONE;
    }
    return {std::move(mesh), state};
}

} // namespace

_sSerial::_sShapeHeader* addModel(SceneBuilder& scene, const std::string& name,
                                  const std::vector<Part>& parts, bool skinned) {
    std::vector<Shape> shapes;
    for (Batch& batch : sortIntoBatches(parts)) {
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
