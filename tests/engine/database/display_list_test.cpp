/*
 * Checks how triangle strips are rewritten with restart indices, how display lists that share one
 * index buffer are loaded, and how vertex data reaches its buffers. The strip test compares the
 * triangles drawn before and after conversion, not the indices alone. The shared-buffer tests edit
 * a scene with two lists, load it and read the GL buffer back, so they see what was uploaded. The
 * vertex tests read their buffers back in the same way.
 */
#include "engine/database/strip_restart.h"
#include "engine/runtime/system.h"
#include "engine/vertex/vertex_formats.h"
#include "foundation/object/class_object.h"
#include "tests/engine/database/database_fixture.h"

#include <cstring>
#include <random>

namespace {

using namespace _sSerial;
using namespace test;
using Indices = std::vector<uint16_t>;
using Triangles = std::vector<std::array<uint16_t, 3>>;

Indices converted(const Indices& strip) {
    Indices output;
    appendWithRestarts(strip, output);
    return output;
}

// Lists the triangles a strip draws, so that two strips can be compared by their picture. `run`
// counts the indices since the last restart; a triangle needs three, and one with two equal
// corners covers nothing and is left out. Every second triangle of a run turns the other way, so
// its first two corners are swapped: 0 1 2 3 gives (0, 1, 2) and (2, 1, 3).
Triangles visibleTriangles(const Indices& strip) {
    Triangles triangles;
    size_t run = 0;
    for (size_t i = 0; i < strip.size(); ++i) {
        run = strip[i] == kRestartIndex ? 0 : run + 1;
        if (run < 3) {
            continue;
        }
        const uint16_t a = strip[i - 2], b = strip[i - 1], c = strip[i];
        if (a != b && b != c && a != c) {
            triangles.push_back(run % 2 ? std::array{a, b, c} : std::array{b, a, c});
        }
    }
    return triangles;
}

TEST(StripRestart, KeepsTheVisibleTrianglesAndTheirWinding) {
    // The triangle 5 6 7 ends at the eighth index, an even place, and is drawn swapped. Both 5s
    // have to stay so that it still ends at an even place, the fourth, after the restart.
    EXPECT_EQ(converted({0, 1, 2, 2, 5, 5, 6, 7}), (Indices{0, 1, 2, 0xFFFF, 5, 5, 6, 7}));
    // With one 5 more, the triangle ends at the ninth index, an odd place, so a run of just 5 6 7
    // keeps its winding.
    EXPECT_EQ(converted({0, 1, 2, 2, 5, 5, 5, 6, 7}), (Indices{0, 1, 2, 0xFFFF, 5, 6, 7}));
    EXPECT_EQ(converted({1, 1, 2}), (Indices{1, 1, 2}));
    EXPECT_EQ(converted({3, 4, 4}), (Indices{3, 4, 4}));

    // The generator has its default seed, so the strips are the same each time. About a third of
    // the draws are doubled or tripled, which gives joins of even and odd length.
    std::mt19937 random;
    for (int round = 0; round < 2000; ++round) {
        Indices strip;
        while (strip.size() < 30) {
            const size_t repeats = random() % 3 == 0 ? 2 + random() % 2 : 1;
            strip.insert(strip.end(), repeats, uint16_t(random() % 9));
        }
        const Indices output = converted(strip);
        ASSERT_LE(output.size(), strip.size());
        ASSERT_EQ(visibleTriangles(output), visibleTriangles(strip));
    }
}

/// Two strips in one index buffer: the owner's, then a sharer's.
class SharedIndices : public DatabaseTest {
protected:
    SharedIndices() {
        kit::Mesh mesh = kit::Mesh::quad(1, 1);
        // The indices in `kLoaded` go up to 7, so eight vertices are needed for them to be in
        // range.
        mesh.vertices.resize(8);
        _sState* state = scene.addState("plain");
        scene.addModel("strips", {{mesh, state}, {mesh, state}});
        owner = scene.database().getDisplayList(0);
        sharer = scene.database().getDisplayList(1);
        owner->index = kLoaded;
        sharer->index.clear();
        // The sharer has no indices of its own and reaches the owner's by reference. Its range, 9
        // to 11, follows the owner's, 0 to 8.
        sharer->displayListRef = owner;
        setStrip(*owner, 0, 9);
        setStrip(*sharer, 9, 3);
    }

    static void setStrip(_sDisplayList& list, uint32_t start, uint32_t count) {
        list.createPrimitiveList(1);
        list.primitiveList[0]->primitiveType = _sPrimitiveList::kTriangleStrip;
        list.primitiveList[0]->indexStart = start;
        list.primitiveList[0]->indexNumber = count;
    }

    static Indices bufferOf(const _sDisplayList& list) {
        const ByteVector bytes = readBuffer(list.getIndexBufferObjectID());
        Indices indices(bytes.size() / 2);
        std::memcpy(indices.data(), bytes.data(), bytes.size());
        return indices;
    }

    /// What the list's first primitive list draws.
    static Indices rangeOf(const _sDisplayList& list) {
        const Indices all = bufferOf(list);
        const auto start = all.begin() + list.primitiveList[0]->indexStart;
        return {start, start + list.primitiveList[0]->indexNumber};
    }

    const Indices kLoaded = {0, 1, 2, 2, 5, 5, 5, 6, 7, 3, 4, 1};
    kit::SceneBuilder scene{"strips"};
    _sDisplayList* owner;
    _sDisplayList* sharer;
};

TEST_F(SharedIndices, SharersAndClonesDrawFromTheOwnersBuffer) {
    // Entry 10 lies in the sharer's range. The restart index names no vertex, so the load must
    // accept it although the mesh has only eight.
    owner->index[10] = kRestartIndex;
    owner->primitiveList[0]->endNumber = 9;
    _sSceneDatabase* loaded = scene.load();
    ASSERT_TRUE(loaded->isUpdated());
    EXPECT_EQ(loaded->getDisplayList(0)->primitiveList[0]->endNumber, 9u);
    // Nothing here sets the sharer's `endNumber`; after loading it is expected to equal the index
    // count, 3.
    EXPECT_EQ(loaded->getDisplayList(1)->primitiveList[0]->endNumber, 3u);
    const auto clone = peltrano::clone(loaded->getDisplayList(1), false);
    EXPECT_TRUE(clone->isDrawable());
    EXPECT_EQ(bufferOf(*clone), owner->index);
    loaded->destroy();
}

TEST_F(SharedIndices, RestartConversionPacksAllSharers) {
    _sSystem::ulFlags = _sSystem::kFlagIndexRestart;
    _sSceneDatabase* loaded = scene.load();
    // The owner's nine indices shrink to seven and the sharer's three stay, so the buffer holds
    // ten instead of twelve. The sharer's start must move from 9 to 7 with them.
    EXPECT_EQ(bufferOf(*loaded->getDisplayList(0)), (Indices{0, 1, 2, 0xFFFF, 5, 6, 7, 3, 4, 1}));
    EXPECT_EQ(rangeOf(*loaded->getDisplayList(0)), (Indices{0, 1, 2, 0xFFFF, 5, 6, 7}));
    EXPECT_EQ(rangeOf(*loaded->getDisplayList(1)), (Indices{3, 4, 1}));
    loaded->destroy();
}

TEST_F(SharedIndices, OneUnconvertibleSharerLeavesAllAsLoaded) {
    _sSystem::ulFlags = _sSystem::kFlagIndexRestart;
    const std::function<void()> kObstacles[] = {
        [&] { sharer->primitiveList[0]->primitiveType = _sPrimitiveList::kTriangles; },
        [&] { sharer->primitiveList.push_back(peltrano::create<_sPrimitiveList>()); },
        [&] { setStrip(*sharer, 4, 8); }, // overlaps the owner's, so the two do not fit
        [&] { std::swap(scene.database().displayList[0], scene.database().displayList[1]); },
    };
    for (const auto& obstacle : kObstacles) {
        SCOPED_TRACE(&obstacle - kObstacles);
        // Puts the sharer's range and strip type back after the previous obstacle. The swap of the
        // two lists is not undone by this, so it has to come last.
        setStrip(*sharer, 9, 3);
        obstacle();
        _sSceneDatabase* loaded = scene.load();
        for (const int i : {0, 1}) {
            const _sPrimitiveList& stored = *scene.database().getDisplayList(i)->primitiveList[0];
            const _sDisplayList& list = *loaded->getDisplayList(i);
            EXPECT_EQ(bufferOf(list), kLoaded);
            EXPECT_EQ(list.primitiveList[0]->indexStart, stored.indexStart);
            EXPECT_EQ(list.primitiveList[0]->indexNumber, stored.indexNumber);
        }
        loaded->destroy();
    }
}

using Geometry = DatabaseTest;

TEST_F(Geometry, EveryVertexFormatReadsBackAsWritten) {
#define LAYOUT_OF(F) _sVertex##F::kLayout,
    // The macro list supplies the layouts, so a format added there is tested too. One model is
    // added per layout, in order, which lets geometry `i` be compared with layout `i`.
    constexpr uint32_t kLayouts[] = {HVZ_VERTEX_FORMATS(LAYOUT_OF)};
    const kit::Mesh mesh = kit::Mesh::quad(3, 5, _sColor8(1, 2, 3, 4));
    kit::SceneBuilder scene("formats");
    for (const uint32_t layout : kLayouts) {
        scene.addModel("quad", {{mesh, scene.addState("plain"), "quad", layout}});
    }
    _sSceneDatabase* loaded = scene.load();
    ASSERT_TRUE(loaded->isUpdated());
    for (int i = 0; i < std::ssize(kLayouts); ++i) {
        EXPECT_EQ(readBuffer(loaded->getGeometry(i)->glBufferId),
                  kit::packVertices(mesh.vertices, kLayouts[i]));
    }
    loaded->destroy();
}

TEST_F(Geometry, TakesTheCallersVerticesOrNone) {
    const auto geometry = peltrano::create<_sGeometry>();
    geometry->flag = _sGeometry::kFlagNoBuffer;
    EXPECT_TRUE(geometry->initialize());
    EXPECT_EQ(geometry->glBufferId, 0u);

    const ByteVector vertices(360, 9);
    // The product 82595525 * 52 is 4294967300, which wraps to 4 in 32 bits and would look like a
    // tiny buffer. It must be refused.
    EXPECT_FALSE(geometry->initialize(vertices.data(), 82595525, 52, 0x2B));
    // Ten vertices of 36 bytes fill the 360 bytes exactly, so 9 is the last vertex held.
    ASSERT_TRUE(geometry->initialize(vertices.data(), 10, 36, 0x2B));
    EXPECT_EQ(readBuffer(geometry->glBufferId), vertices);
    EXPECT_TRUE(geometry->holdsVertex(9));
    EXPECT_FALSE(geometry->holdsVertex(10));
    geometry->terminate();
}

} // namespace
