/*
 * Measures, joins and places meshes. The placing methods build a matrix and hand it to
 * `transformed`, where positions and normals change together. Those that make several copies place
 * each one this way and join them with `+=`, which enforces the vertex limit.
 */
#include "content/kit/mesh.h"

namespace kit {

Bounds Mesh::bounds() const {
    if (vertices.empty()) {
        return {};
    }
    Bounds box{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        box = {componentMin(box.low, vertex.position), componentMax(box.high, vertex.position)};
    }
    return box;
}

Mesh& Mesh::operator+=(const Mesh& other) {
    // A vector must not be given its own range to insert, and the index loop would run over a
    // growing list, so a copy is added instead.
    if (this == &other) {
        return *this += Mesh(other);
    }
    const size_t first = vertices.size();
    // With 65535 vertices the highest index is 65534, which leaves the restart index free.
    require(first + other.vertices.size() <= kMaxVertices, "a sum of meshes",
            "has too many vertices: give the model several parts");
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint16_t index : other.indices) {
        indices.push_back(uint16_t(first + index));
    }
    return *this;
}

Mesh Mesh::transformed(const Matrix& matrix) const {
    // The cofactors keep normals upright under uneven scale. A mirror makes them point inward.
    const Vec3 x = matrix.axisX(), y = matrix.axisY(), z = matrix.axisZ();
    const Matrix cofactors = Matrix::fromAxes(cross(y, z), cross(z, x), cross(x, y));
    // Cofactors go with the square of the scale: at 0.01 they are about 0.0001. Dividing by their
    // size first spares `normalized` such tiny vectors.
    const float size = cofactors.scale().length();
    Mesh mesh = *this;
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = matrix.transformPoint(vertex.position);
        vertex.normal = (cofactors.transformDirection(vertex.normal) / size).normalized();
    }
    // Under a scale of (-1, 1, 1) the normal (1, 0, 0) stays as it is, though its face now lies
    // toward -x. `insideOut` negates it and also restores the winding, which the mirror reversed.
    return matrix.determinant() < 0 ? mesh.insideOut() : mesh;
}

Mesh Mesh::moved(const Vec3& by) const {
    return transformed(Matrix::fromTranslation(by));
}

Mesh Mesh::turned(const Vec3& degrees) const {
    return transformed(rotation(degrees));
}

Mesh Mesh::scaled(float factor) const {
    return transformed(Matrix::fromScale(factor));
}

Mesh Mesh::scaled(const Vec3& factors) const {
    return transformed(Matrix::fromScale(factors));
}

Mesh Mesh::placed(const Vec3& at, float yawDegrees, float scale) const {
    // The translation is set last, so `at` is neither scaled nor turned.
    return transformed(rotation({0, yawDegrees, 0}).scaled(Vec3::one * scale).withTranslation(at));
}

Mesh Mesh::aimed(const Vec3& at, const Vec3& direction, const Vec3& up) const {
    return transformed(Matrix::facing(direction, up).withTranslation(at));
}

Mesh Mesh::mirrored() const {
    return scaled(mirrorX(Vec3::one));
}

Mesh Mesh::paired() const {
    return *this + mirrored();
}

Mesh Mesh::ring(int count) const {
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        // Each copy is turned from the original and not from the copy before, so rounding errors
        // do not pile up. A count of 0 gives an empty mesh.
        mesh += turned({0, 360 * share(i, count), 0});
    }
    return mesh;
}

Mesh Mesh::repeated(int count, const Vec3& step) const {
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        mesh += moved(step * float(i));
    }
    return mesh;
}

} // namespace kit
