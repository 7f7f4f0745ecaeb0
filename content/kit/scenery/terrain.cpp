/*
 * Builds land as a grid whose rows follow a path and whose columns are contours, plus a separate
 * square height field. `corner` is the single source of the grid's points: `mesh` joins them into
 * triangles and `at` interpolates between the same ones, so things set down with `at` rest on the
 * drawn ground. Both must split a cell along the same diagonal.
 */
#include "content/kit/scenery/terrain.h"

#include "content/kit/mesh_triangles.h"
#include "content/kit/model/solids.h"
#include "content/kit/noise.h"
#include "content/kit/palette.h"

#include <algorithm>

namespace kit {
namespace {

/// The length of a hill, in rows.
constexpr float kRowsPerSwell = 3.5f;

} // namespace

// Reads `path_`, since the argument has already been moved from; that relies on `path_` being
// declared before `rows_`. A length of 510 with a step of 25 gives 20 rows of 25.5.
Terrain::Terrain(Path path, std::vector<Contour> contours, float step, uint32_t seed)
    : path_(std::move(path)), contours_(std::move(contours)),
      rows_(std::max(_sMath::toInt(path_.length() / step + 0.5f), 1)), seed_(seed) {
    require(contours_.size() >= 2, "a terrain", "needs two contours");
}

std::vector<Contour> Terrain::symmetric(const std::vector<Contour>& leftSide) {
    std::vector<Contour> both(leftSide.rbegin(), leftSide.rend());
    for (Contour contour : leftSide) {
        // A contour on the path itself is its own mirror image; a copy would make a strip of no
        // width.
        if (contour.left != 0) {
            contour.left = -contour.left;
            both.push_back(contour);
        }
    }
    return both;
}

Vertex Terrain::corner(int row, size_t contour) const {
    const Contour& line = contours_[contour];
    const Vec3 even = path_.beside(float(row) * rowLength(), line.left, line.up);
    const Vec3 swell = even / (rowLength() * kRowsPerSwell);
    // Seeded by position, so a corner comes out the same each time it is asked for. Without this,
    // neighbouring stretches would not meet.
    const Vec3 jitter = Random(seedAt(even, seed_)).spread(Vec3(0.4f, 0.3f, 0.4f));
    // Another seed than the height's, so that colour does not simply follow the swells.
    const float tint = noise(swell, seed_ + 1);
    return {.position = even + (jitter + Vec3(0, noise(swell, seed_), 0)) * line.roughness,
            .color =
                tint > 0 ? lighter(line.color, tint * 0.12f) : darker(line.color, tint * -0.16f)};
}

Mesh Terrain::mesh(float from, float to) const {
    // Both limits round up alike, so stretches share no row and skip none. With rows of 25, a
    // limit of 60 ends one stretch before row 3 and starts the next there.
    const auto rowFrom = [this](float distance) {
        return std::clamp(_sMath::toInt(std::ceil(distance / rowLength())), 0, rows_);
    };
    Welder welder;
    for (int row = rowFrom(from); row < rowFrom(to); ++row) {
        for (size_t i = 0; i + 1 < contours_.size(); ++i) {
            const Vertex nearLeft = corner(row, i), farRight = corner(row + 1, i + 1);
            welder.add({{nearLeft, corner(row, i + 1), farRight}});
            welder.add({{nearLeft, farRight, corner(row + 1, i)}});
        }
    }
    return welder.take().faceted().mottled(0.04f, seed_);
}

Vec3 Terrain::at(float distance, float left) const {
    // Stops at the last row, so the path's very end gives v = 1 there instead of a row that does
    // not exist.
    const int row = std::clamp(_sMath::toInt(distance / rowLength()), 0, rows_ - 1);
    size_t i = 0;
    while (i + 2 < contours_.size() && contours_[i + 1].left > left) {
        ++i;
    }
    // Two contours at the same distance would otherwise divide by zero.
    const float width = std::max(contours_[i].left - contours_[i + 1].left, _sMath::EPSILON);
    const float u = (contours_[i].left - left) / width;
    const float v = distance / rowLength() - float(row);
    const Vec3 nearLeft = corner(row, i).position;
    // Picks the triangle on the point's side of the diagonal. With u = 0.75 and v = 0.25 the near
    // left, near right and far right corners weigh 0.25, 0.5 and 0.25.
    const Vec3 between = u > v ? corner(row, i + 1).position : corner(row + 1, i).position;
    return nearLeft + (between - nearLeft) * std::max(u, v) +
           (corner(row + 1, i + 1).position - between) * std::min(u, v);
}

Mesh heightField(float size, int cells, const std::function<float(float, float)>& heightAt,
                 Color color) {
    const auto point = [&](float u, float v) {
        // v runs from +z to -z: with a size of 100, u = v = 0 is the corner at x = -50, z = 50.
        const float x = (u - 0.5f) * size, z = (0.5f - v) * size;
        return Vec3(x, heightAt(x, z), z);
    };
    return surface(cells, cells, point, color).faceted().mottled(0.04f);
}

} // namespace kit
