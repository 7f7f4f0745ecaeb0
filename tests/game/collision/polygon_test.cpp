/*
 * Checks the polygon queries on hand-made data, from plain hits to truncated data and degenerate
 * records. The data is an array of words: a header with a box and a group count, then groups that
 * each have a header and their records. A query leaves its hit in shared state, which the nlGet
 * functions read, so a result must be read before the next query. A stepwise search also keeps its
 * place there, between nlCollisionSearchInit and the calls that follow. Files, type codes and file
 * packs are covered at the end.
 */
#include "foundation/serial/serializer.h"
#include "game/collision/collision_module.h"
#include "game/collision/file_pack.h"
#include "game/collision/polygon_data.h"
#include "game/collision/polygon_query.h"
#include "game/core/console.h"
#include "tests/game/collision/fixtures.h"
#include "tests/support/near.h"

#include <algorithm>

namespace {

using namespace test;

/// A right triangle with sides of 10 from (0, y, 0) along +x and +z, facing up.
Triangle floorAt(float y, int32_t type = kSoil) {
    // In this order the normal is (0, 0, 10) x (10, 0, 0) = (0, 100, 0), so the front is above.
    return {{_sVector3d(0, y, 0), {0, y, 10}, {10, y, 0}}, type};
}

class Polygons : public testing::Test {
protected:
    // The setting is global and would otherwise reach later tests.
    ~Polygons() override { nlSetDoubleSide(0); }

    const int32_t* build(const std::vector<Triangle>& triangles) {
        kit::CollisionBuilder builder;
        for (const Triangle& triangle : triangles)
            builder.add(triangle);
        // The fixture holds the object because the returned words belong to it. They are valid
        // until the next build.
        object = builder.object();
        // Types must be converted before a query can filter by them.
        HVZCollisionModule::setColliMask(object->polygons());
        return object->polygons();
    }

    peltrano::Ref<HVZPlt::CollisionObject> object;
};

/// The nearest point of a triangle: the foot if it lies inside, else the nearest on any edge.
float distanceTo(const Triangle& triangle, const _sVector3d& p) {
    const auto& c = triangle.corners;
    const _sVector3d normal = cross(c[1] - c[0], c[2] - c[0]).normalized();
    float toEdges = INFINITY;
    bool isInside = true;
    for (int i = 0; i < 3; ++i) {
        const _sVector3d edge = c[(i + 1) % 3] - c[i];
        // The clamp keeps the foot on the edge: a share of -0.3 becomes 0, the corner itself.
        const float t = std::clamp(dot(p - c[i], edge) / edge.lengthSquared(), 0.0f, 1.0f);
        toEdges = std::min(toEdges, distance(p, c[i] + edge * t));
        // A point is inside if it lies on the inner side of all three edges, as seen along the
        // normal.
        isInside &= dot(cross(edge, p - c[i]), normal) >= 0;
    }
    return isInside ? std::abs(dot(p - c[0], normal)) : toEdges;
}

TEST_F(Polygons, ASphereSearchListsWhatBruteForceFindsAndTheNearestFormItsMinimum) {
    Dice dice;
    std::vector<Triangle> triangles;
    for (int i = 0; i < 120; ++i) {
        const _sMatrix34 place =
            _sMatrix34::rotationYXZ(dice.point(3)).withTranslation(dice.point(20));
        // The triangles come in four runs of 30: plain soil, coloured soil, plain wall, coloured
        // wall. For example, i = 100 is a wall and 100 % 60 = 40 gives it colours.
        triangles.push_back({{place.transformPoint({-4, 0, 0}), place.transformPoint({4, 0, 0}),
                              place.transformPoint({0, 7, 0})},
                             i < 60 ? kSoil : kRockWall});
        if (i % 60 >= 30)
            triangles.back().colors = {{0x40404040, 0x40404040, 0x40404040}};
    }
    const int32_t* data = build(triangles);

    for (int round = 0; round < 200; ++round) {
        const _sVector3d centre = dice.point(20);
        std::vector<float> expected;
        for (const Triangle& triangle : triangles) {
            if (distanceTo(triangle, centre) <= 6)
                expected.push_back(distanceTo(triangle, centre));
        }
        nlCollisionSearchInit(data);
        // The search is expected to return the triangles in the order in which they were added, so
        // the lengths are compared one by one without sorting.
        for (const float length : expected) {
            ASSERT_NE(nlCollisionSSearchNext(&centre, 6), 0);
            ASSERT_NEAR(std::sqrt(nlGetColliLength2()), length, 1e-3f);
        }
        ASSERT_EQ(nlCollisionSSearchNext(&centre, 6), 0);
        // A search that has ended must stay at its end when asked again.
        ASSERT_EQ(nlCollisionSSearchNext(&centre, 6), 0);
        ASSERT_EQ(nlCollisionS(&centre, 6, data) != 0, !expected.empty());
        if (!expected.empty()) {
            EXPECT_NEAR(distance(centre, nlGetColliPos()), std::ranges::min(expected), 1e-3f);
        }
    }
}

TEST_F(Polygons, SegmentsHitFrontsAndEdgesButNeverLieInThePlane) {
    const int32_t* data = build({floorAt(0)});
    // The front is hit from above, the back only with doubleSide. A start in the plane counts if
    // the segment leaves it downwards. The point (5, 5) lies on the long edge x + z = 10 and hits,
    // while (6, 5) adds up to 11 and misses. Segments within the plane and single points never
    // hit.
    const struct {
        _sVector3d start, end;
        int doubleSide;
        bool hits;
    } cases[] = {
        {{2, 5, 2}, {2, -5, 2}, 0, true}, {{2, -5, 2}, {2, 5, 2}, 0, false},
        {{2, -5, 2}, {2, 5, 2}, 1, true}, {{2, 0, 2}, {2, -5, 2}, 0, true},
        {{5, 4, 5}, {5, -4, 5}, 0, true}, {{6, 4, 5}, {6, -4, 5}, 0, false},
        {{1, 0, 1}, {3, 0, 3}, 1, false}, {{2, 0, 2}, {2, 0, 2}, 1, false},
    };
    for (const auto& [start, end, doubleSide, hits] : cases) {
        nlSetDoubleSide(doubleSide);
        // The end comes before the start in this call.
        ASSERT_EQ(nlCollisionL(&end, &start, data), hits ? kSoil : 0) << start.x << " " << start.y;
        if (hits) {
            // Every segment that hits is vertical, so the hit is the start brought down or up to y
            // = 0. The surface is 1 for the front and 0 for the back.
            EXPECT_TRUE(near(nlGetColliPos(), start.horizontal()));
            EXPECT_EQ(nlGetHitSurface(), start.y > end.y);
        }
    }
}

TEST_F(Polygons, AProbeFindsTheHighestFloorOfItsTypeAndARecordCanBeTriedFirst) {
    const int32_t water = colli::kWater | colli::kWaterSurface;
    const int32_t* data = build({floorAt(0), floorAt(3), floorAt(5, water), floorAt(20)});
    const _sVector3d probe(1, 9, 1);
    // From y = 9 the floor at 20 is out of reach above, and the water at 5 is the highest below.
    // The land filter passes over it to the floor at 3.
    EXPECT_EQ(nlCollisionV(&probe, data), water);
    EXPECT_EQ(nlTypeCollisionV(&probe, data, colli::kLand), kSoil);
    // After a probe this is the plain drop, 9 - 3 = 6, and not a square as after a sphere search.
    EXPECT_EQ(nlGetColliLength2(), 6);
    // A result of 1 instead of a type means that the remembered record itself was hit.
    EXPECT_EQ(nlLastCollisionV(&probe, data, nlGetColliLastPointer()), 1);
    EXPECT_EQ(nlGetColliPos().y, 3);

    const _sVector3d lower(1, 2, 1);
    // The remembered floor at 3 is above this probe, so the call falls back to a full search and
    // finds the floor at 0.
    EXPECT_EQ(nlLastCollisionV(&lower, data, nlGetColliLastPointer()), kSoil);
    EXPECT_EQ(nlGetColliPos().y, 0);
    EXPECT_EQ(nlTypeCollisionV(&probe, data, colli::kWall), 0);
}

TEST_F(Polygons, ACircleTouchesTheCutOfAWallAndTakesItsColour) {
    const int32_t* data =
        build({floorAt(5),
               {{_sVector3d(0, 0, 0), {10, 0, 0}, {0, 10, 0}}, kRockWall, {{0, 0xC800, 0x64}}}});
    const auto touch = [&](_sVector3d centre, float radius) {
        nlCollisionSearchInit(data);
        return nlCollisionCCHSearchNext(&centre, radius);
    };
    // At y = 5 the wall's cut runs from x = 0 to 5. Its nearest point to the centre is (5, 5, 0),
    // which is 3 and 4 away along the axes, so 5 in all: radius 4.9 misses and 5 touches. The
    // second centre is only 1 away but behind the wall. The floor in the circle's own plane is not
    // reported.
    EXPECT_EQ(touch({8, 5, 4}, 4.9f), 0);
    EXPECT_EQ(touch({2, 5, -1}, 3), 0);
    EXPECT_EQ(touch({8, 5, 4}, 5), kRockWall);
    EXPECT_TRUE(near(nlGetColliPos(), {5, 5, 0}));
    // The touched point is halfway between the last two corners, so each byte is halved: 0xC8
    // gives 0x64 and 0x64 gives 0x32.
    EXPECT_EQ(nlGetColliHitFlag2(), 0x6432);
}

TEST_F(Polygons, DataThatIsShorterThanItsCountsHasNoPolygons) {
    build({floorAt(0), floorAt(1, kRockWall)});
    EXPECT_EQ(HVZCollisionManager::getColPolNum(object.get()), 2);
    // Every shorter length is tried, from no words at all to one too few. Clearing the console
    // each time ties the single error to that length.
    for (size_t length = 0; length < object->m_Data.size(); ++length) {
        g_dbgConsole.clear();
        HVZPlt::CollisionObject cut;
        cut.m_Data.assign(object->m_Data.begin(), object->m_Data.begin() + length);
        ASSERT_EQ(HVZCollisionManager::getColPolNum(&cut), 0);
        ASSERT_EQ(g_dbgConsole.getErrors().size(), 1u);
    }
}

TEST_F(Polygons, MaterialsConvertOnceAndFilterTypesByTheirBits) {
    kit::CollisionBuilder builder;
    builder.add(floorAt(0)).add(floorAt(1, kRockWall));
    object = builder.object();
    int32_t* const data = object->polygons();
    // The type is the last word of a group's header. The first group holds one plain record, so
    // the second header follows right after it.
    const size_t secondType = nl::kHeaderWords + nl::kWordsOf<nl::GroupHeader> +
                              nl::kWordsOf<tagNL_COLLI_PLANE> + nl::kWordsOf<nl::GroupHeader> - 1;
    data[secondType] = int32_t(0x80123456);
    const _sVector3d probe(1, 9, 1);
    // Nothing is converted yet, so the land bit matches neither floor, while the raw code matches
    // itself.
    EXPECT_EQ(nlTypeCollisionV(&probe, data, colli::kLand), 0);
    EXPECT_EQ(nlTypeCollisionV(&probe, data, int32_t(0x80123456)), int32_t(0x80123456));

    g_dbgConsole.clear();
    HVZCollisionModule::setColliMask(data);
    // The second call must leave converted groups alone, or the message would appear twice.
    HVZCollisionModule::setColliMask(data);
    EXPECT_EQ(std::ranges::count_if(g_dbgConsole.getLines(),
                                    [](const std::string& line) {
                                        return line.find("illegal collision material") !=
                                               std::string::npos;
                                    }),
              1);
    // The unknown code became kSoil without kLand or kWall. The upper floor therefore answers only
    // to kAll, and the land filter reaches the floor below it.
    EXPECT_EQ(nlTypeCollisionV(&probe, data, colli::kAll), colli::kSoil);
    EXPECT_EQ(nlTypeCollisionV(&probe, data, colli::kLand), kSoil);
    EXPECT_EQ(nlTypeCollisionV(&probe, data, colli::kWall), 0);
}

TEST(DegenerateRecords, AreSkippedOrShrinkToTheirOnePoint) {
    // Each record alone in data that the builder would refuse.
    const auto dataOf = [](const tagNL_COLLI_PLANE& record) {
        // The box reaches 100 each way, beyond all the queries here, so they get as far as the
        // record itself.
        const nl::Box everywhere{_sVector3d::one * -100, _sVector3d::one * 100};
        std::vector<int32_t> words(nl::kHeaderWords + nl::kWordsOf<nl::GroupHeader> +
                                   nl::kWordsOf<tagNL_COLLI_PLANE>);
        // One record, with the flag already set, because setColliMask is not called on this data.
        const nl::GroupHeader group{1 | nl::GroupHeader::kConverted, everywhere, kSoil};
        std::memcpy(&words[0], &everywhere, sizeof everywhere);
        words[nl::kHeaderWords - 1] = 1;
        std::memcpy(&words[nl::kHeaderWords], &group, sizeof group);
        std::memcpy(&words[nl::kHeaderWords + nl::kWordsOf<nl::GroupHeader>], &record,
                    sizeof record);
        return words;
    };
    const _sVector3d o;
    // The zero normal gives no plane to test against, so all four kinds of query must skip this
    // record.
    const auto noNormal = dataOf({{{}, 0}, 1, {o, {10, 0, 0}, {0, 10, 0}}});
    // The axis lets the edge from V0 to V1 decide at once.
    const auto noEdge = dataOf({{_sVector3d::unitPY, 0}, 3, {o, o, {10, 0, 0}}});
    // Its cut with the plane y = 0 is the point o.
    const auto noCut = dataOf({{_sVector3d::unitPX, 0}, 0, {{0, 10, 0}, {0, -10, 0}, {0, -10, 0}}});

    const _sVector3d above(2, 5, 2);
    const _sVector3d below(2, -5, 2);
    const _sVector3d beside(1, 1, 0);
    EXPECT_EQ(nlCollisionL(&below, &above, noNormal.data()), 0);
    EXPECT_EQ(nlCollisionV(&above, noNormal.data()), 0);
    EXPECT_EQ(nlCollisionS(&beside, 5, noNormal.data()), 0);
    nlCollisionSearchInit(noNormal.data());
    EXPECT_EQ(nlCollisionCCHSearchNext(&beside, 5), 0);

    // The first edge has no length, so its only point is o, at a squared distance of 1 + 1 = 2.
    // The third corner plays no part, although its edges pass nearer.
    ASSERT_EQ(nlCollisionS(&beside, 2, noEdge.data()), kSoil);
    EXPECT_EQ(nlGetColliPos(), o);
    EXPECT_EQ(nlGetColliLength2(), 2);
    const _sVector3d level(1, 0, 0);
    nlCollisionSearchInit(noCut.data());
    ASSERT_EQ(nlCollisionCCHSearchNext(&level, 2), kSoil);
    EXPECT_EQ(nlGetColliPos(), o);
    EXPECT_EQ(nlGetColliLength2(), 1);

    // With all corners in one point there is no area to weigh the colours by, and the first colour
    // is the answer.
    const _sVector3d corners[] = {beside, beside, beside};
    const uint32_t colors[] = {0x11223344, 0x55667788, 0x99AABBCC};
    EXPECT_EQ(GetPointColor(beside, corners, colors), colors[0]);
}

TEST(CollisionFiles, CannotClaimMoreWordsThanTheyHold) {
    const auto object = peltrano::create<HVZPlt::CollisionObject>();
    // The first word is an unusual pattern, so the count of 3 followed by it can be found in the
    // file.
    object->m_Data = {0x5A5A5A5A, 1, 2};
    const std::vector<uint8_t> file =
        peltrano::Serializer().serializeToMemory(object.get(), "col_colli_x.pbo", "x");
    // The length is given because the text contains zero bytes, at which it would otherwise end.
    const std::string_view count("\3\0\0\0\x5A\x5A\x5A\x5A", 8);
    const auto at = std::search(file.begin(), file.end(), count.begin(), count.end());
    ASSERT_NE(at, file.end());
    // Only 3 is true. 4 is just one too many, and the two large claims overflow 32 bits once
    // multiplied by four bytes per word.
    for (const uint32_t claim : {3u, 4u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        std::vector<uint8_t> claimed = file;
        std::memcpy(&claimed[size_t(at - file.begin())], &claim, sizeof claim);
        const auto root =
            peltrano::Serializer().deserializeFromMemory(claimed.data(), claimed.size());
        EXPECT_EQ(root != nullptr, claim == 3) << claim;
    }
}

TEST(CollisionTypes, CodesConvertAndFieldsHaveNames) {
    const auto converted = [](uint32_t code) {
        // The conversion writes over the word it is given, so it gets a local copy.
        int32_t word = int32_t(code);
        hvzSetColliMaskType(&word);
        return word;
    };
    EXPECT_EQ(converted(0x80323241), 0x34000);
    EXPECT_EQ(converted(0x80007300), 0x1);
    EXPECT_EQ(converted(0x80123456), 0x2);
    EXPECT_STREQ(hvzGetColliTypeStr(0x20E), "WOODGATE");
    EXPECT_STREQ(hvzGetColliKindStr(0x300), "null");
    EXPECT_STREQ(hvzGetColliSpecStr(converted(0x80000000)), "undef");
}

TEST(FilePack, FindsTheFirstFileOfAName) {
    HVZPlt::FilePackObject pack;
    pack.m_DataTbl.push_back(nullptr);
    for (const char* name : {"alpha", "beta", "beta"}) {
        pack.m_DataTbl.push_back(peltrano::create<HVZPlt::FileObject>());
        pack.m_DataTbl.back()->m_DataName = name;
    }
    // The count says 9 but the table has 4 entries, so the search must go by the table. The null
    // entry is passed over yet still takes number 0, which makes the first "beta" number 2. Case
    // matters.
    pack.m_uDataNum = 9;
    EXPECT_EQ(pack.getNo("beta"), 2);
    EXPECT_EQ(pack.getNo("Beta"), -1);
}

} // namespace
