/*
 * Writes a land file and one decal model into an archive, opens it through the bank manager and
 * checks what the collision code makes of them. One test moves the land far out and compares its
 * answers with a brute-force search over the same triangles; the other adds marks and asks which
 * of them got a model. The fixture's constructor cannot stop a test, so it leaves its success in
 * isOpen, which each test asserts first.
 */
#include "content/kit/modelling.h"
#include "game/collision/bullet_mark.h"
#include "game/collision/land_module.h"
#include "game/stage/bank_manager.h"
#include "tests/game/collision/fixtures.h"
#include "tests/support/archive.h"
#include "tests/support/near.h"
#include "tests/support/running_engine.h"
#include "tests/support/temporary_directory.h"

namespace {

using namespace test;

/// The share of the segment at which it enters the front of the triangle, by Moller and Trumbore
/// in double precision. `margin` sinks to how near that is to an edge or an end.
std::optional<double> crossing(const Triangle& triangle, const _sVector3d& start,
                               const _sVector3d& end, double& margin) {
    struct Exact {
        double x, y, z;
        Exact(const _sVector3d& v) : x(v.x), y(v.y), z(v.z) {}
        Exact(double x, double y, double z) : x(x), y(y), z(z) {}
        Exact operator-(const Exact& o) const { return {x - o.x, y - o.y, z - o.z}; }
    };
    const auto dotOf = [](const Exact& a, const Exact& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    };
    const auto crossOf = [](const Exact& a, const Exact& b) {
        return Exact(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    };
    const Exact a = triangle.corners[0], b = triangle.corners[1], c = triangle.corners[2];
    const Exact from = start, along = Exact(end) - from;
    const Exact p = crossOf(along, c - a);
    const Exact q = crossOf(from - a, b - a);
    // Positive when the segment runs against the normal (b - a) x (c - a), which is the front. It
    // is 0 for a parallel segment; the divisions below then give no usable number, and the test on
    // the sign at the end rejects it.
    const double determinant = dotOf(b - a, p);
    const double u = dotOf(from - a, p) / determinant;
    const double v = dotOf(along, q) / determinant;
    const double t = dotOf(c - a, q) / determinant;
    // All five conditions hold only if the smallest is positive. With u = 0.2, v = 0.3 and t = 0.9
    // it is 1 - t = 0.1. A near miss gives a small negative number, so margin takes the absolute
    // value.
    const double inside = std::min({u, v, 1 - u - v, t, 1 - t});
    margin = std::min(margin, std::abs(inside));
    return determinant > 0 && inside > 0 ? std::optional(t) : std::nullopt;
}

/// Collision files in a bank, as the game loads them.
class BankedCollision : public testing::Test {
protected:
    explicit BankedCollision() {
        Dice dice;
        kit::CollisionBuilder builder;
        for (int i = 0; i < 300; ++i) {
            const _sVector3d centre = dice.point(60);
            const Triangle triangle{
                {centre + dice.point(25), centre + dice.point(25), centre + dice.point(25)}, kSoil};
            builder.add(triangle);
            triangles.push_back(triangle);
        }
        content::Output files;
        files.add(content::Bank::None, "collision/coldiv_heap_col.pbo", builder.landBytes(20));
        // Of the three decals, only one.
        files.add(content::Bank::None, "object/bullet_metal.zfo",
                  kit::modelFile("bullet_metal", kit::Mesh::quad(1, 1)));
        const std::string path = directory / "box.xaf";
        // The archive is opened only if it was written. The members below are destroyed in reverse
        // order, so banks goes before the directory that holds its file.
        isOpen = writeArchive(path, "box", files) && banks.openFileXaf(kBankTest, path.c_str());
    }

    RunningEngine engine;
    TemporaryDirectory directory;
    hvzBankManager banks;
    CollisionWorld world;
    std::vector<Triangle> triangles; ///< In the land's own frame.
    bool isOpen = false;
};

TEST_F(BankedCollision, PlacedLandAgreesWithBruteForce) {
    ASSERT_TRUE(isOpen);
    // The grid around the origin ends at 4200, so this land lies well outside its cells and must
    // be found all the same.
    const _sMatrix34 place = _sMatrix34::rotationY(0.7f).withTranslation({9000, 5, -30});
    HVZCollisionLandModule land("coldiv_heap_col.pbo");
    land.setMatrixPtr(&place, 0);
    // The brute-force search works in world space, like the queries, so the corners are moved
    // there once.
    for (Triangle& triangle : triangles) {
        for (_sVector3d& corner : triangle.corners)
            corner = place.transformPoint(corner);
    }

    Dice dice;
    int hits = 0;
    for (int round = 0; round < 600; ++round) {
        const bool isVertical = round % 2;
        const _sVector3d start = place.transformPoint(dice.point(70));
        // A probe has no end of its own. Starts lie at most at y = 5 + 70 = 75 and corners at
        // least at 5 - 85 = -80, so 200 down passes every triangle.
        const _sVector3d end = start + (isVertical ? _sVector3d(0, -200, 0) : dice.point(60));
        double margin = 1;
        // A share of the segment is at most 1, so 2 stands for no hit.
        double nearest = 2;
        for (const Triangle& triangle : triangles)
            nearest = std::min(nearest, crossing(triangle, start, end, margin).value_or(2));
        // So near to an edge or an end, float and double may rightly disagree. One such triangle
        // among the 300 is enough to skip the round.
        if (margin < 5e-3)
            continue;
        const int32_t type = isVertical ? hvzGetCollisionV(start, colli::kLand)
                                        : hvzGetCollisionL(end, start, colli::kLand);
        ASSERT_EQ(type, nearest < 2 ? kSoil : 0) << round;
        if (type != 0) {
            // Floats near 9000 are about 0.001 apart, which the tolerance has to leave room for.
            ASSERT_TRUE(near(nlGetColliPos(), _sMath::lerp(start, end, float(nearest)), 0.1f))
                << round;
            ++hits;
        }
    }
    // Without this the test would also pass if nearly every round were skipped or missed.
    EXPECT_GT(hits, 100);
}

TEST_F(BankedCollision, AMarkHasTheDecalOfItsSurfaceIfThereIsOne) {
    ASSERT_TRUE(isOpen);
    new_BulletMarkManager();
    const struct {
        int32_t type;
        bool hasDecal;
    } cases[] = {
        {colli::kLand | colli::kSoil, true},
        {colli::kLand | colli::kGrass, true},
        {colli::kWall | colli::kGrass | colli::kThrough, false},
        {colli::kWater | colli::kWaterSurface, false},
        {colli::kWall | colli::kBlock, false}, // its decal is not in the bank
    };
    for (const auto& [type, hasDecal] : cases) {
        // The newest mark is at the front, so front() is the one just added.
        TBulletMarkManager::addBulletMark(_sVector3d::unitPX, type);
        EXPECT_EQ(g_pBulletMarkManager->marks().front().hasModel(), hasDecal) << type;
    }
    // A mark without a decal is still kept in the list.
    EXPECT_EQ(g_pBulletMarkManager->marks().size(), std::size(cases));
}

} // namespace
