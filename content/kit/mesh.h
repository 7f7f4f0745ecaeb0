#pragma once

#include "content/kit/basics.h"

#include <array>
#include <functional>
#include <vector>

namespace kit {

/// How much one bone moves a vertex.
struct Influence {
    uint8_t bone = 0; ///< Its number in the skeleton.
    float weight = 0;
};

/// Everything that a vertex can have. The material decides what of it is stored.
struct Vertex {
    _sVector3d position;
    _sVector3d normal = _sVector3d::unitPY;
    _sVector2d uv;
    _sColor8 color = _sColor8::white;
    _sVector2d uv2;
    _sVector4d tangent{1, 0, 0, 1};
    /// In any order and at any scale: the heaviest are kept, and scaled to a sum of one.
    std::array<Influence, 4> influences{{{0, 1.0f}}};
};

/// The box round some points, along the axes.
struct Bounds {
    Vec3 low;
    Vec3 high;

    Vec3 centre() const { return (low + high) / 2; }
    Vec3 size() const { return high - low; }
};

/// Indexed triangles, whose fronts wind anticlockwise. The scene builder turns them round.
///
/// The operations answer a changed copy, so they chain, and meshes add up:
///
///     Mesh stool = cylinder(3, 1, kWood).moved({0, 5, 0}) +
///                  limb({2, 0, 0}, {1, 5, 0}, 0.4f, 0.3f, kBark).ring(3);
struct Mesh {
    /// Indices have 16 bits, and the highest is the restart index.
    static constexpr size_t kMaxVertices = 0xFFFF;

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

    /// Answers the new vertex's index.
    uint16_t add(const Vertex& vertex) {
        vertices.push_back(vertex);
        return uint16_t(vertices.size() - 1);
    }
    void addTriangle(uint16_t a, uint16_t b, uint16_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    void addQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        addTriangle(a, b, c);
        addTriangle(a, c, d);
    }

    /// A rectangle around the origin that faces +z, with texture row 0 along its top.
    static Mesh quad(float width, float height, _sColor8 color = _sColor8::white);

    size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const;

    /// The sum must stay within `kMaxVertices`; a model takes any number of meshes.
    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh a, const Mesh& b) { return std::move(a += b); }

    // Placing. Turning and scaling are about the origin.
    [[nodiscard]] Mesh transformed(const Matrix& matrix) const;
    [[nodiscard]] Mesh moved(const Vec3& by) const;
    /// By (pitch, yaw, roll) in degrees; see `rotation`.
    [[nodiscard]] Mesh turned(const Vec3& degrees) const;
    [[nodiscard]] Mesh scaled(float factor) const;
    [[nodiscard]] Mesh scaled(const Vec3& factors) const;
    /// Scales, turns about y and moves: how scenery is set down.
    [[nodiscard]] Mesh placed(const Vec3& at, float yawDegrees = 0, float scale = 1) const;
    /// Moves the origin to `at` and points the mesh's +z along `direction`.
    [[nodiscard]] Mesh aimed(const Vec3& at, const Vec3& direction,
                             const Vec3& up = Vec3::unitPY) const;
    /// With left and right exchanged.
    [[nodiscard]] Mesh mirrored() const;
    /// Together with its mirror image.
    [[nodiscard]] Mesh paired() const;
    /// `count` copies, evenly round the y axis.
    [[nodiscard]] Mesh ring(int count) const;
    /// `count` copies, each `step` beyond the last.
    [[nodiscard]] Mesh repeated(int count, const Vec3& step) const;

    // Shaping.
    /// Moves every vertex to `where(position)` and works out new normals.
    [[nodiscard]] Mesh deformed(const std::function<Vec3(const Vec3&)>& where) const;
    /// Moves vertices at random by up to `amount` on each axis, without tearing the surface.
    [[nodiscard]] Mesh roughened(float amount, uint32_t seed = 1) const;
    /// Shades evenly across the edges that bend by less than `creaseDegrees`.
    [[nodiscard]] Mesh smoothed(float creaseDegrees = 180) const;
    /// Shades each triangle flat, for up to six times the vertices.
    [[nodiscard]] Mesh faceted() const;
    /// Seen from within, as a cave or a sky is.
    [[nodiscard]] Mesh insideOut() const;
    /// With a back for every triangle. Unlike a two-sided material, it costs no draw call.
    [[nodiscard]] Mesh doubleSided() const;
    /// The triangles whose centre passes the test.
    [[nodiscard]] Mesh where(const std::function<bool(const Vec3& centre)>& keep) const;
    /// With equal vertices joined and unused ones dropped.
    [[nodiscard]] Mesh welded() const;

    // Painting, which sets the vertex colours. An alpha below 255 makes a triangle translucent.
    [[nodiscard]] Mesh painted(Color color) const;
    /// Colours run into each other across the triangles.
    [[nodiscard]] Mesh painted(const std::function<Color(const Vertex&)>& colorOf) const;
    /// One colour for each triangle, from its mean vertex: for crisp stripes and patches.
    [[nodiscard]] Mesh paintedFaces(const std::function<Color(const Vertex&)>& colorOf) const;
    /// From `first` where the mesh begins along `axis` to `last` where it ends.
    [[nodiscard]] Mesh gradient(Color first, Color last, const Vec3& axis = Vec3::unitPY) const;
    /// Darker by up to `amount` (0 to 1) toward the bottom, which gives a shape weight.
    [[nodiscard]] Mesh shaded(float amount = 0.3f) const;
    /// Each triangle a little lighter or darker, by up to `amount`.
    [[nodiscard]] Mesh mottled(float amount = 0.08f, uint32_t seed = 1) const;
    /// Texture coordinates from the side that each triangle faces; a tile is `tileSize` units.
    [[nodiscard]] Mesh boxMapped(float tileSize) const;
};

/// The vertices in the bytes of a `VertexLayout`.
std::vector<uint8_t> packVertices(const std::vector<Vertex>& vertices, uint32_t layout);

} // namespace kit
