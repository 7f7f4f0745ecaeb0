#pragma once

#include "content/kit/image.h"
#include "content/kit/mesh.h"

#include <memory>
#include <string>

namespace _sSerial {
class _sShapeHeader;
}

namespace kit {

class SceneBuilder;

/// A named picture for materials. A scene stores each name once.
struct Picture {
    Picture() = default;
    Picture(std::string name, Image image)
        : name(std::move(name)), image(std::make_shared<const Image>(std::move(image))) {}

    bool operator==(const Picture& other) const { return name == other.name; }

    std::string name;
    std::shared_ptr<const Image> image;
    /// When set, the image's file name: scenes of one bank that name the same file load the image
    /// once, from the first of them.
    std::string fileName;
};

/// How a painted mesh is drawn. Its colours are the mesh's own.
struct Look {
    bool lit = true; ///< False for what glows. Skinned parts are always lit.
    float gloss = 0; ///< Strength of the highlights, 0 to 1.
    /// Multiplies the colours. Where its alpha is below half, nothing is drawn, unless the look is
    /// `translucent`.

    Picture texture;
    bool translucent = false; ///< Blends even where the mesh's colours are opaque.
    bool additive = false;    ///< Adds its light to the picture.
    bool twoSided = false;
    /// One of "game_shaders.h", for the stage. Without a texture it gets a white one. When empty,
    /// the one for creatures and props that fits.

    std::string shader;
    std::string name; ///< Of the material, for clips and code that look for it.

    /// Bumps on `texture`'s coordinates (see `normalMap`), lit by the sun with the engine's bump
    /// shaders. Those take no vertex colours, so the texture gives the colour, white if none.
    Picture normalMap;
    /// Normals, and the tangents of a normal map, in 16 bits: half the room, for what comes in
    /// numbers.
    bool shortNormals = false;

    bool operator==(const Look&) const = default;
};

struct Part {
    Mesh mesh;
    Look look;
};

/// Adds a model to a scene. All parts of one look take a single draw call, and one more if some of
/// their colours are translucent or they overflow a mesh. A model skinned with `bonesPerVertex`
/// of 2 or 4 follows the heaviest of its vertices' influences.
_sSerial::_sShapeHeader* addModel(SceneBuilder& scene, const std::string& name,
                                  const std::vector<Part>& parts, int bonesPerVertex = 0);

/// The look of each draw call that `addModel` makes of `parts`, named as its render state is: a
/// named look keeps its name, the others take `name`, `name`_1 and so on. A clip colours a look by
/// that name. The program ends with a message when two draw calls would share a name, as a named
/// look that is partly translucent or too large for one mesh would, since the model numbers the
/// colours that a clip gives by name and draws each call by its own number.
std::vector<Look> looksOf(const std::string& name, const std::vector<Part>& parts);

/// A ".zfo" file with one model, on the one bone of a skeleton. For more bones, see `Rig`.
std::vector<uint8_t> modelFile(const std::string& name, const Mesh& mesh, const Look& look = {});
std::vector<uint8_t> modelFile(const std::string& name, const std::vector<Part>& parts);

/// A ".zfo" file whose models, which the game takes by number, are `name`_0, `name`_1 and so on.
std::vector<uint8_t> modelSetFile(const std::string& name, const std::vector<Mesh>& meshes,
                                  const Look& look = {});

} // namespace kit
