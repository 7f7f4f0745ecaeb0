#pragma once

#include "content/kit/mesh.h"
#include "content/kit/model/path.h"

namespace kit {

/// One line along a terrain: a road's edge, the foot of a bank, a ridge.
struct Contour {
    float left = 0; ///< How far to the left of the path it runs; negative on the right.
    float up = 0;   ///< How far above the path.
    Color color;
    float roughness = 0; ///< How far it strays, mostly up and down.
};

/// Land along a path, in faceted strips between contours. Keep the outermost contours closer to
/// the path than the radius of its tightest bend, or the land folds.
///
///     Terrain land(road, Terrain::symmetric({{20, 0, kSand}, {30, 1, kGrass, 1},
///                                            {120, 40, kForestGreen, 12}}));
///     Mesh scene = land.mesh() + palm(70, 1).placed(land.at(200, 45));
class Terrain {
public:
    /// Contours go from left to right. A row of cells is about `step` units long.
    Terrain(Path path, std::vector<Contour> contours, float step = 25, uint32_t seed = 1);

    /// Both sides from the left one, given from the path outward.
    static std::vector<Contour> symmetric(const std::vector<Contour>& leftSide);

    /// The whole of it, or the rows that start between two distances. Stretches that meet fit.
    Mesh mesh() const { return mesh(0, path_.length()); }
    Mesh mesh(float from, float to) const;
    /// The point of the surface `left` units beside the path, `distance` units along it.
    Vec3 at(float distance, float left) const;
    const Path& path() const { return path_; }

private:
    Vertex corner(int row, size_t contour) const;
    float rowLength() const { return path_.length() / float(rows_); }

    Path path_;
    std::vector<Contour> contours_;
    int rows_;
    uint32_t seed_;
};

/// Faceted open ground of `cells` x `cells` squares round the origin, `size` units across, whose
/// height is `heightAt(x, z)`.
Mesh heightField(float size, int cells, const std::function<float(float x, float z)>& heightAt,
                 Color color);

} // namespace kit
