// The atlas consists of patches of 2 x 2 texels, between whose centres the filter blends any three
// colours. A connected piece whose colours lie on one ramp needs one patch and keeps its shared
// vertices; in any other piece each triangle has a patch.

#include "content/kit/model/color_atlas.h"

#include "content/kit/mesh_triangles.h"
#include "content/kit/palette.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>
#include <optional>

namespace kit {
namespace {

constexpr int kPatchesPerRow = 32;
/// How far from a ramp a colour may lie, where a channel runs from 0 to 1.
constexpr float kTolerance = 0.02f;

/// The colours at (0, 0), (1, 0) and (0, 1).
using Patch = std::array<uint32_t, 3>;

struct Ramp {
    Color from;
    Color to;

    // Projects the colour onto the line between the ends: 0 at `from`, 1 at `to`, and 0.5 for a
    // grey halfway from black to white. Equal ends would divide zero by zero, so they answer 0.
    float placeOf(Color color) const {
        const _sVector4d span = to.toVector() - from.toVector();
        return from == to ? 0 : dot(color.toVector() - from.toVector(), span) / dot(span, span);
    }
};

float gap(Color a, Color b) {
    const _sVector4d difference = a.toVector() - b.toVector();
    return std::sqrt(dot(difference, difference));
}

// Finds the ends in two steps: the colour farthest from an arbitrary one is an end if all lie on a
// line, and the colour farthest from that is the other. For greys 0.5, 0 and 1 this gives 0, then
// 1. The check afterwards rejects sets that are no line. `colors` must not be empty.
std::optional<Ramp> rampThrough(const std::vector<Color>& colors) {
    const auto farthestFrom = [&](Color start) {
        return std::ranges::max(colors, {}, [=](Color color) { return gap(color, start); });
    };
    const Color from = farthestFrom(colors[0]);
    const Ramp ramp{from, farthestFrom(from)};
    const bool fits = std::ranges::all_of(colors, [&](Color color) {
        return gap(color, mix(ramp.from, ramp.to, ramp.placeOf(color))) <= kTolerance;
    });
    return fits ? std::optional(ramp) : std::nullopt;
}

/// For each vertex, the one that stands for its connected piece.
std::vector<uint16_t> findPieces(const Mesh& mesh) {
    std::vector<uint16_t> leader(mesh.vertices.size());
    std::iota(leader.begin(), leader.end(), 0);
    const auto find = [&](uint16_t vertex) {
        while (leader[vertex] != vertex) {
            // Shortens the path while walking it, which keeps later searches quick.
            vertex = leader[vertex] = leader[leader[vertex]];
        }
        return vertex;
    };
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        // `i - i % 3` is the triangle's first index, to whose piece each corner is joined. After
        // (0, 1, 2) and (2, 1, 3), all four vertices lead to 0. Vertices at the same position but
        // with different indices are not joined.
        const uint16_t joined = find(mesh.indices[i - i % 3]);
        leader[find(mesh.indices[i])] = joined;
    }
    // Until here an entry may point to a vertex that has a leader itself; callers need the final
    // one.
    for (size_t vertex = 0; vertex < leader.size(); ++vertex) {
        leader[vertex] = find(uint16_t(vertex));
    }
    return leader;
}

/// The ramp of each vertex's piece, if it has one.
std::vector<std::optional<Ramp>> findRamps(const Mesh& mesh) {
    const std::vector<uint16_t> pieces = findPieces(mesh);
    std::map<uint16_t, std::vector<Color>> colors;
    for (size_t vertex = 0; vertex < pieces.size(); ++vertex) {
        colors[pieces[vertex]].push_back(mesh.vertices[vertex].color);
    }
    std::vector<std::optional<Ramp>> ramps(pieces.size());
    for (const auto& [piece, used] : colors) {
        // The ramp is stored at the leader's own number first, from where the next loop hands it
        // to the rest of the piece.
        ramps[piece] = rampThrough(used);
    }
    for (size_t vertex = 0; vertex < pieces.size(); ++vertex) {
        ramps[vertex] = ramps[pieces[vertex]];
    }
    return ramps;
}

Image paintAtlas(const std::map<Patch, int>& patches) {
    const uint32_t rows = uint32_t(patches.size() + kPatchesPerRow - 1) / kPatchesPerRow;
    // The height is rounded up to a power of two: 65 patches need 3 rows, get 4, and make an image
    // of 64 x 8. No patches still give one row.
    Image atlas(2 * kPatchesPerRow, 2 * int(std::bit_ceil(rows)), Color::white);
    for (const auto& [patch, number] : patches) {
        const int x = 2 * (number % kPatchesPerRow), y = 2 * (number / kPatchesPerRow);
        const Color origin(patch[0]), right(patch[1]), below(patch[2]);
        atlas.at(x, y) = origin;
        atlas.at(x + 1, y) = right;
        atlas.at(x, y + 1) = below;
        // With this fourth colour the blend of all four texels is a plane through the other three,
        // so the colour runs evenly across the triangle. In a ramp's patch, `below` equals
        // `origin` and this texel equals `right`.
        atlas.at(x + 1, y + 1) =
            Color::fromVector(right.toVector() + below.toVector() - origin.toVector());
    }
    return atlas;
}

} // namespace

Image moveColorsToAtlas(Mesh& mesh) {
    const std::vector<std::optional<Ramp>> ramps = findRamps(mesh);
    std::map<Patch, int> patches;
    Mesh mapped = withEachTriangle(mesh, [&](Triangle& triangle, size_t number) {
        // `ramps` goes by the old vertex numbers, so it is looked up through the old mesh, which
        // must stay untouched until the end. Any corner would do, as all three belong to one
        // piece.
        const std::optional<Ramp>& ramp = ramps[mesh.indices[number * 3]];
        const auto& [a, b, c] = triangle.corners;
        const Patch patch = ramp ? Patch{ramp->from.argb(), ramp->to.argb(), ramp->from.argb()}
                                 : Patch{a.color.argb(), b.color.argb(), c.color.argb()};
        // A patch seen before keeps its number; a new one takes the count so far.
        const int place = patches.try_emplace(patch, int(patches.size())).first->second;
        // Half a texel leads to the centre of the patch's first texel: patch 33 is in column 1 of
        // row 1 and starts at (2.5, 2.5).
        const Vec2 origin(float(2 * (place % kPatchesPerRow)) + 0.5f,
                          float(2 * (place / kPatchesPerRow)) + 0.5f);
        for (size_t i = 0; i < 3; ++i) {
            Vertex& corner = triangle.corners[i];
            // Reads the old colour, so it must come before the corner turns white. On a ramp, a
            // shared vertex gets the same place from each of its triangles and is joined again.
            corner.uv = origin + (ramp ? Vec2(_sMath::clamp01(ramp->placeOf(corner.color)), 0)
                                       : Vec2(i == 1, i == 2));
            corner.color = Color::white;
        }
    });
    Image atlas = paintAtlas(patches);
    // Coordinates were in texels up to here, because the atlas height is known only once all
    // patches are counted.
    for (Vertex& vertex : mapped.vertices) {
        vertex.uv = {vertex.uv.x / float(atlas.width), vertex.uv.y / float(atlas.height)};
    }
    mesh = std::move(mapped);
    return atlas;
}

} // namespace kit
