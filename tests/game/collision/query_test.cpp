/*
 * Places spheres, walls and land in the collision grid and checks what segments, probes and
 * searches report. A shape needs its form and a matrix pointer, and calc() then links it into the
 * grid cells it covers. Queries go through free functions or a Checker with its own mask and
 * flags, and leave the last hit in shared state that later calls read, among them addBulletMark.
 * Other tests cover the grid's edges, broken land tables and modules that outlive their manager.
 */
#include "game/collision/bullet_mark.h"
#include "game/collision/land_module.h"
#include "game/collision/model_module.h"
#include "game/collision/no_model_module.h"
#include "game/core/console.h"
#include "tests/game/collision/fixtures.h"
#include "tests/support/near.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace {

using namespace test;
using Checker = HVZCollisionCheckModule;

constexpr int32_t kGhost = colli::kEnemy | colli::kThrough;

struct Ball : HVZCollisionNoModelModule {
    Ball(const _sVector3d& centre, float radius, int32_t type)
        : matrix(_sMatrix34::fromTranslation(centre)) {
        init({radius, type});
        // The module keeps the address, so a later change of matrix moves the ball. A copied ball
        // would still point to the old matrix.
        initMatrixPtr(&matrix, 0);
        calc();
    }

    _sMatrix34 matrix;
};

/// A wall that faces +z, as the second of two entries.
struct Board : HVZCollisionModelModule {
    explicit Board(const _sVector3d& centre)
        : HVZCollisionModelModule(2), matrix(_sMatrix34::fromTranslation(centre)) {
        // The members exist only once the base is built, so the shape is set here and not in the
        // base's constructor. Entry 0 stays without a shape.
        initObject(object.get(), 1);
        initMatrixPtr(&matrix, 1);
        calc();
    }

    peltrano::Ref<HVZPlt::CollisionObject> object =
        kit::CollisionBuilder().add(kit::Mesh::quad(20, 20), kRockWall).object();
    _sMatrix34 matrix;
};

class Queries : public testing::Test, CollisionWorld {};

TEST_F(Queries, AShotPassesThroughGhostsAndStopsAtTheFirstSolidShape) {
    // The second round moves the grid's centre far away and the shapes with it, so the results
    // must not depend on where the world is.
    for (const _sVector3d origin : {_sVector3d(), _sVector3d(5000, 0, -5000)}) {
        hvzSetCollisionCenter(origin);
        const auto at = [&](float z) { return origin + _sVector3d(1, 2, z); };
        // The shapes are linked in an order that differs from their distance. From z = 0 the shot
        // meets the ghosts at -10 and -20 and stops at the wall at -30, so the wall at -50 stays
        // unhit. guide is of a type that is not to stop a shot, and own is named as the shot's
        // owner.
        Board far(at(-50));
        Ball second(at(-20), 3, kGhost);
        Board solid(at(-30));
        Ball first(at(-10), 3, kGhost);
        Ball guide(at(-5), 3, colli::kEnemyWall);
        Ball own(at(0), 3, colli::kItem);
        const Checker shot{.m_pOwnModule = &own,
                           .m_iColliMask = colli::kShotMask,
                           .m_uReportFlag = Checker::kRecordsHit | Checker::kSecondPlayer,
                           .m_fAttack = 12,
                           .m_iShotID = 77};

        ASSERT_EQ(shot.getCollisionL(at(-60), at(0)), kRockWall);
        EXPECT_TRUE(near(nlGetColliPos(), at(-30), 0.01f));
        EXPECT_EQ(hvzGetColliExResult()->m_pMatrix, &solid.matrix);
        for (const HVZCollisionGridModule* hit :
             std::initializer_list<HVZCollisionGridModule*>{&first, &second, &solid}) {
            EXPECT_TRUE(hit->m_bHit && hit->m_iHitPlayer == 1 && hit->m_fHitPower == 12 &&
                        hit->m_iHitShotNo == 77);
        }
        // The board's shape is its second entry, hence 1.
        EXPECT_EQ(solid.m_iHitID, 1);
        // The point recorded on a sphere is level with its centre, z = -20, and not where the shot
        // enters it at -17.
        EXPECT_TRUE(near(second.m_HitResult.pos, at(-20), 0.01f));
        EXPECT_FALSE(far.m_bHit || guide.m_bHit || own.m_bHit);

        // calc() clears the recorded hit, and a query without kRecordsHit does not set it again.
        first.calc();
        EXPECT_EQ(hvzGetCollisionL(at(-25), at(-9), colli::kAll), 0);
        EXPECT_FALSE(first.m_bHit);
        // With m_bNearestOnly even a ghost is returned, where the query above passes through both
        // and gives 0.
        EXPECT_EQ(Checker{.m_bNearestOnly = true}.getCollisionL(at(-25), at(-9)), kGhost);
    }
}

TEST_F(Queries, ShapesOfEveryKindAreMetInTheOrderTheyWereLinked) {
    // Spheres around one point are equally near, so they are reported as they were linked.
    std::vector<const HVZCollisionModule*> met;
    struct Witness : Ball {
        Witness(float y, int32_t type, std::vector<const HVZCollisionModule*>& met)
            : Ball({0, y, -10}, 3, type), met(met) {}
        // The witness notes each report in a shared list, so the order of reports can be compared.
        void reportHit(const Checker*, const _sVector3d&, void*) override { met.push_back(this); }
        std::vector<const HVZCollisionModule*>& met;
    };
    Witness item(0, colli::kItem | colli::kThrough, met);
    Witness enemy(0, kGhost, met);
    Witness grass(0, colli::kLand | colli::kGrass | colli::kThrough, met);
    Witness lastItem(0, colli::kItem | colli::kThrough, met);
    using Met = std::vector<const HVZCollisionModule*>;
    const auto meet = [&](int32_t mask) {
        met.clear();
        EXPECT_EQ(hvzGetCollisionL({0, 0, -20}, {}, mask), 0);
        return met;
    };
    EXPECT_EQ(meet(colli::kAll), (Met{&item, &enemy, &grass, &lastItem}));
    EXPECT_EQ(meet(colli::kEnemy | colli::kGrass), (Met{&enemy, &grass}));

    // The new type counts for the filter at once, but the shape keeps its old place in the order
    // until calc() links it again, at the end.
    enemy.setColliType(colli::kItem | colli::kThrough);
    EXPECT_EQ(meet(colli::kItem), (Met{&item, &enemy, &lastItem}));
    EXPECT_EQ(meet(colli::kEnemy), Met{});
    enemy.calc();
    EXPECT_EQ(meet(colli::kItem), (Met{&item, &lastItem, &enemy}));
}

TEST_F(Queries, OfTooManyHitsTheNearestAreKept) {
    std::list<Ball> balls;
    // Linked from the farthest to the nearest, while the list runs from z = 1 to 130. Of the 130
    // hits, 127 are kept, so the balls at 128 to 130 lose theirs although they were linked first.
    // A std::list leaves each ball in place, as its matrix pointer requires.
    for (int i = 130; i > 0; --i)
        balls.emplace_front(_sVector3d(0, 0, float(i)), 0.4f, kGhost);
    Checker{.m_uReportFlag = Checker::kRecordsHit}.getCollisionL({0, 0, 140}, {});
    int number = 0;
    for (const Ball& ball : balls)
        EXPECT_EQ(ball.m_bHit, ++number <= 127) << number;
}

TEST_F(Queries, ASearchGoesThroughTheGridAndThenTheLand) {
    const auto ground = hills(2, 10).land(100);
    HVZCollisionLandModule land(ground.get(), "hills");
    Board board({10, 0, 10});
    Ball ball({10, 0, 10}, 5, colli::kItem);
    // The second round shows that a new init starts the search from the beginning.
    for (int round = 0; round < 2; ++round) {
        std::vector<int32_t> types;
        hvzGetCollisionSearchInit();
        while (const int32_t type = hvzGetCollisionSSearchNext({10, 0, 10}, 50, colli::kAll))
            types.push_back(type);
        // The board's quad gives 2 triangles and the ground 2 * 2 * 2 = 8, which makes 10. The
        // ball has no polygons and is not listed, even with kAll.
        std::vector<int32_t> expected(2, kRockWall);
        expected.resize(10, kSoil);
        EXPECT_EQ(types, expected);
    }
}

TEST_F(Queries, LandCellsNeedNotBeSquareAndABrokenGridIsHarmless) {
    const auto ground = hills(2, 10).land(15);
    ground->m_DataTbl[0] = nullptr;
    // Cells are now 15 by 5. At x = 2 the column is 0; z = 4 falls in row 0, the emptied entry,
    // and z = 6 in row 1, which starts at entry 2 because there are two columns.
    ground->m_fGridSizeZ = 5;
    {
        HVZCollisionLandModule land(ground.get(), "narrow rows");
        EXPECT_EQ(hvzGetCollisionV({2, 9, 4}, colli::kAll), 0);
        ground->m_DataTbl[2] = hills(2, 10).object();
        // This object joins the table after the module was made, so its types are converted here.
        HVZCollisionModule::setColliMask(ground->m_DataTbl[2]->polygons());
        EXPECT_EQ(hvzGetCollisionV({2, 9, 6}, colli::kAll), kSoil);
        // The grid still counts more cells than the one entry left, and cells beyond the table
        // must be taken as empty.
        ground->m_DataTbl.resize(1);
        HVZCollisionLandModule shortTable(ground.get(), "short table");
        EXPECT_EQ(hvzGetCollisionL({20, -9, 9}, {0, 9, 0}, colli::kAll), 0);
        EXPECT_EQ(hvzGetCollisionL({NAN, 0, 0}, {}, colli::kAll), 0);
    }
    g_dbgConsole.clear();
    // A cell of no width cannot be divided by, so the module reports one error and does not link
    // itself. The scope above has ended, so no other land is linked either.
    ground->m_fGridSizeX = 0;
    HVZCollisionLandModule land(ground.get(), "flat cells");
    EXPECT_EQ(g_pCollisionManager->getLandLink(), nullptr);
    EXPECT_EQ(g_dbgConsole.getErrors().size(), 1u);
}

TEST_F(Queries, AProbeOverABallAlwaysHasAFiniteHeight) {
    Ball ball({0, 1, 0}, 2, colli::kItem);
    // Written after the constructor's calc(), yet the probes see the doubled radius of 4 through
    // the pointer.
    ball.matrix = ball.matrix.scaled({2, 2, 2});
    for (const auto& [aside, height] : {std::pair(0.0f, 4.0f), {2.0f, 4 * std::sqrt(3.0f)}}) {
        ASSERT_EQ(hvzGetCollisionV({aside, 30, 0}, colli::kAll), colli::kItem);
        EXPECT_NEAR(nlGetColliPos().y, 1 + height, 1e-3f);
    }
    // At 4 aside the probe only grazes the sphere, which is a miss. A probe that starts at the
    // centre finds nothing either.
    EXPECT_EQ(hvzGetCollisionV({4, 30, 0}, colli::kAll), 0);
    EXPECT_EQ(hvzGetCollisionV({0, 1, 0}, colli::kAll), 0);
}

TEST_F(Queries, GridRangesStopAtItsEdges) {
    // The grid has 20 cells of 400 each way, from -3800 to 4200. For 0 the index is 3800 / 400 =
    // 9.5, so 9. An upper index is cut to 19 but a lower one is not: 4200 gives 20, and a range
    // from 20 to 19 is empty. NaN and reversed boxes give no cells.
    const struct {
        HVZSRange box;
        HVZSIndexRange cells;
    } cases[] = {
        {{-3800, -3800, 4200, 4200}, {0, 0, 19, 19}},
        {{4200.5f, 0, 5000, 0}, {}},
        {{4200, 0, 5000, 0}, {20, 9, 19, 9}},
        {{-4000, 0, -3800, 0}, {0, 9, 0, 9}},
        {{NAN, 0, 0, 0}, {}},
        {{10, 0, -10, 0}, {}},
    };
    for (const auto& [box, cells] : cases) {
        HVZSIndexRange range;
        EXPECT_EQ(g_pCollisionManager->getIndexRangeMinMax(box, range), cells.count());
        EXPECT_EQ(range, cells) << box.minX << " " << box.maxX;
    }
    HVZSIndexRange range;
    // A single point on the far edge is taken into the last cell, unlike the lower end of a box.
    EXPECT_EQ(g_pCollisionManager->getIndexRangeV({4200, 0, 0}, range), 1);
    EXPECT_EQ(range, (HVZSIndexRange{19, 9, 19, 9}));
    // The free functions use the manager's own checker, which keeps the mask of the last query.
    hvzGetCollisionL({0, 0, 1}, {}, colli::kLand);
    EXPECT_EQ(g_pCollisionManager->m_CheckModule.m_iColliMask, colli::kLand);
}

TEST_F(Queries, AnEntryOverMoreThanFourCellsIsFoundInTheFirstFour) {
    // With half the depth the ball covers x from -50 to 850 and z from 75 to 525, so columns 9 to
    // 11 and rows 9 to 10: 6 cells.
    Ball wide({400, 0, 300}, 450, colli::kItem);
    wide.matrix = wide.matrix.scaled({1, 1, 0.5f});
    g_dbgConsole.clear();
    wide.calc();
    EXPECT_THAT(g_dbgConsole.getErrors(),
                testing::Contains(testing::HasSubstr("over MAX_LINK(4) 6")));
    // Cells are linked column by column, so the four links use up columns 9 and 10. x = 300 is in
    // column 10 and is found; x = 700 is in column 11 and is not, although the ball reaches over
    // it.
    EXPECT_EQ(hvzGetCollisionV({300, 100, 300}, colli::kAll), colli::kItem);
    EXPECT_EQ(hvzGetCollisionV({700, 100, 300}, colli::kAll), 0);
}

TEST_F(Queries, AnEntryNeedsItsShapeAndAHitNeedsNoChecker) {
    Board board({0, 0, -30});
    const auto isFound = [] { return hvzGetCollisionL({1, 2, -60}, {1, 2, 0}, colli::kAll) != 0; };
    board.initObject(static_cast<HVZPlt::CollisionObject*>(nullptr), 1);
    board.calc();
    EXPECT_FALSE(isFound());
    board.initObject(board.object.get(), 1);
    board.calc();
    EXPECT_TRUE(isFound());

    // Uses the result that the isFound() just before left in shared state, so no other query may
    // come between. Without a checker the player and the shot number are 0.
    board.setHitData(nlGetColliResult(), {0, 0, -60}, 1, nullptr);
    EXPECT_TRUE(board.m_bHit);
    EXPECT_EQ(board.m_iHitPlayer, 0);
    EXPECT_EQ(board.m_iHitShotNo, 0);
    EXPECT_TRUE(near(board.m_HitResult.pos, {1, 2, -30}));
}

TEST_F(Queries, ModulesOutliveTheirManagerAndASecondInit) {
    const auto isFound = [] { return hvzGetCollisionL({0, 0, -9}, {0, 0, 9}, colli::kAll) != 0; };
    const auto isGround = [] { return hvzGetCollisionV({105, 9, 105}, colli::kAll) != 0; };
    const auto ground = hills(2, 10).land(100);
    const _sMatrix34 away = _sMatrix34::fromTranslation({100, 0, 100});
    HVZCollisionLandModule land(ground.get(), "hills");
    land.setMatrixPtr(&away, 0);
    Ball ball({}, 1, colli::kItem);
    ASSERT_TRUE(isFound() && isGround());
    // A second init drops the earlier matrix, and setting one at index 5 does not give the ball
    // one to be linked by.
    ball.init({1, colli::kItem});
    ball.setMatrixPtr(&ball.matrix, 5);
    ball.calc();
    EXPECT_FALSE(isFound());

    ball.setMatrixPtr(&ball.matrix, 0);
    ball.calc();
    delete_CollisionManager();
    // With no manager, calc() and the query must both do nothing.
    ball.calc();
    EXPECT_FALSE(isFound());
    HVZCollisionLandModule orphan(ground.get(), "hills");
    orphan.setMatrixPtr(&away, 0);
    new_CollisionManager();
    // Neither the ball, made for the deleted manager, nor the land made while there was none joins
    // the new one.
    ball.calc();
    EXPECT_FALSE(isFound() || isGround());
}

TEST_F(Queries, AMarkFollowsItsCarrierAndGoesWithIt) {
    new_BulletMarkManager();
    auto& marks = g_pBulletMarkManager->marks();
    auto board = std::make_unique<Board>(_sVector3d(0, 0, -30));
    // addBulletMark is given no position, so it depends on the query made just before it, which
    // supplies the place and the carrier.
    const auto shoot = [] {
        const int32_t type = hvzGetCollisionL({1, 2, -60}, {1, 2, 0}, colli::kAll);
        TBulletMarkManager::addBulletMark(_sVector3d::unitPX, type);
    };
    for (int i = 0; i < 35; ++i)
        shoot();
    // Of the 35 marks each calc() removes only one, until 32 are left.
    for (const size_t left : {34, 33, 32, 32}) {
        g_pBulletMarkManager->calc();
        EXPECT_EQ(marks.size(), left);
    }

    // On the board the mark is at (1, 2, 0). The quarter turn takes +x to -z, so it lands at (0,
    // 2, -1) + (0, 0, -150). The wall's normal turns from +z to +x, and the mark's y axis with it.
    // No calc() is needed for this.
    board->matrix = _sMatrix34::rotationY(_sMath::kHalfPi).withTranslation({0, 0, -150});
    EXPECT_TRUE(near(marks.front().world().translation(), {0, 2, -151}));
    EXPECT_TRUE(near(marks.front().world().axisY(), _sVector3d::unitPX));
    // The marks go at the manager's next calc(), once their carrier is destroyed.
    board.reset();
    g_pBulletMarkManager->calc();
    EXPECT_TRUE(marks.empty());
}

} // namespace
