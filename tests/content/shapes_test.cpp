/*
 * Checks the modelling kit by measuring what it builds, with no stored meshes to compare against.
 * Solids are walked triangle by triangle for their volume and direction, models are judged by the
 * shapes that a scene builder makes of them, and paths and terrain are asked for points whose
 * distances or planes can be worked out. Each test builds its own data, so they can run in any
 * order.
 */
#include "content/kit/mesh_triangles.h"
#include "content/kit/modelling.h"
#include "content/kit/scene_builder.h"
#include "content/kit/scenery/terrain.h"

#include <gtest/gtest.h>

namespace {

using namespace kit;
using _sMath::PI;

/// Negative for a solid that is inside out; for one with a hole it depends on where it stands.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.triangleCount(); ++i) {
        const auto [a, b, c] = triangleOf(mesh, i).corners;
        // A sixth of the triple product is the signed volume of the tetrahedron from the origin to
        // this triangle. Over a closed surface the parts outside the solid cancel out.
        volume += dot(a.position, cross(b.position, c.position)) / 6;
    }
    return volume;
}

TEST(Solids, AreClosedAndFaceOutward) {
    // An L of area 4 * 1 + 3 * 1 = 7, which extruded by 2 gives the 14 expected below.
    const std::vector<Vec2> clockwiseEll{{0, 0}, {0, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 0}};
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"box", box({2, 3, 4}), 24},
        {"pyramid", block({3, 4, 3}, kSand, 0), 12},
        {"bevelled box", bevelledBox({4, 4, 4}, 0.2f), 63},
        {"ellipsoid", ellipsoid({1, 2, 3}, kSand, 32), 8 * PI},
        {"cylinder", cylinder(2, 3, kSand, 32), 12 * PI},
        {"cone", cone(2, 3, kSand, 32), 4 * PI},
        {"torus", torus(4, 1, kSand, 48), 8 * PI * PI},
        {"upright limb", limb({0, 0, 0}, {0, -9, 0}, 1, 1, kSand, 32), 9 * PI + PI / 3},
        {"horn", horn({{0, 0, 0}, {0, 12, 0}, {0, 24, 0}}, 1, 0, kSand, 32), 8 * PI + PI / 6},
        {"concave extrusion", extrude(clockwiseEll, 2), 14},
        {"mirror image", box({2, 3, 4}).moved({5, 0, 0}).turned({10, 20, 30}).mirrored(), 24},
    };
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(volumeOf(mesh), volume, volume * 0.025f);
        // Moving the solid changes every tetrahedron but not their sum, unless a triangle is
        // missing.
        EXPECT_NEAR(volumeOf(mesh.moved({9, -7, 8})), volume, volume * 0.025f);
        for (size_t i = 0; i < mesh.triangleCount(); ++i) {
            const Triangle triangle = triangleOf(mesh, i);
            // Triangles without area have no direction and would fail the strict comparison. The
            // volume covers only the winding; this compares it with the normal stored for shading.
            if (triangle.normal() != Vec3::zero) {
                ASSERT_GT(dot(triangle.normal(), triangle.corners[0].normal), 0);
            }
        }
    }
}

TEST(Models, TakeOneDrawCallPerLookAndSplitWhatOverflowsAMesh) {
    const Mesh solid = sphere(1, kLeaf).shaded() + box({1, 1, 1}, kScarlet);
    SceneBuilder scene("scene");
    for (const bool skinned : {false, true}) {
        EXPECT_EQ(addModel(scene, "a", {{solid}, {cone(1, 2, kGold)}}, skinned)->shape.size(), 1u);
    }
    // The glass disc is added before the solid, yet its shape has to come second, behind the
    // opaque one.
    const auto* glass = addModel(scene, "b", {{disc(1, rgb(0xFFFFFF, 99)) + solid}});
    ASSERT_EQ(glass->shape.size(), 2u);
    EXPECT_EQ(glass->shape[1]->state->fillType, _sSerial::_sState::kTranslucent);

    const Mesh row = box({1, 1, 1}).repeated(1500, {2, 0, 0});
    // The two rows overflow one mesh together; the sum shows that the split neither drops nor
    // repeats a triangle.
    const auto* large = addModel(scene, "c", {{row}, {row.moved({0, 2, 0})}});
    ASSERT_EQ(large->shape.size(), 2u);
    EXPECT_EQ(large->shape[0]->displayList->polygonNumber +
                  large->shape[1]->displayList->polygonNumber,
              2 * row.triangleCount());
}

TEST(Path, IsMeasuredByLengthAndGoesOnBeyondItsEnds) {
    const Path path({{0, 0, 0}, {0, 0, 10}, {200, 5, 300}, {0, 0, 400}});
    for (float along = -20; along < path.length() + 20; along += 7) {
        EXPECT_NEAR(distance(path.at(along), path.at(along + 1)), 1, 0.02f);
    }
    EXPECT_NEAR(path.nearest(path.beside(150, 12)), 150, 1);

    const Path loop({{0, 0, 0}, {50, 0, 0}, {50, 0, 50}}, true);
    // A closed path wraps in both directions: 10 before the start is the same point as 10 short of
    // the end of the second lap.
    EXPECT_LT(distance(loop.at(-10), loop.at(2 * loop.length() - 10)), 0.01f);
}

TEST(Terrain, FacesUpFitsTogetherAndKnowsItsSurface) {
    const Terrain land(Path({{0, 0, 0}, {40, 10, 200}, {0, 0, 400}}),
                       Terrain::symmetric({{20, 0, kSand}, {60, 15, kGrass, 6}}));
    const Mesh whole = land.mesh();
    EXPECT_EQ((land.mesh(0, 133) + land.mesh(133, 999)).triangleCount(), whole.triangleCount());

    const Vec3 spot = land.at(171, 37);
    int under = 0;
    for (size_t i = 0; i < whole.triangleCount(); ++i) {
        const Triangle triangle = triangleOf(whole, i);
        EXPECT_GT(triangle.normal().y, 0);
        // The product is zero for a point in the triangle's plane. Planes of distant triangles may
        // pass through the spot too, hence the limit of 25 on the distance.
        under += distance(triangle.centre(), spot) < 25 &&
                 std::abs(dot(triangle.normal(), spot - triangle.centre())) < 0.001f;
    }
    EXPECT_EQ(under, 1);
}

} // namespace
