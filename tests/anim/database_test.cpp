/*
 * Exercises the static table of animation databases: how loads from memory, files and pool jobs
 * take ids, how names lead to databases and what a failed load leaves behind. The fixture empties
 * the table around each test, so expected ids count from 1. Tests encode clips to bytes, pass them
 * to the loading calls and then ask AnimDatabase by id or name. A LoadObj goes through set, create
 * and the pool's finish, in that order, before its database is read.
 */
#include "anim/background_load.h"
#include "content/kit/clip_builder.h"
#include "foundation/platform.h"
#include "foundation/serial/serializer.h"
#include "tests/anim/fixtures.h"
#include "tests/support/temporary_directory.h"

#include <fstream>
#include <set>

#include <gtest/gtest.h>

namespace oxa {
namespace {

using Bytes = std::vector<uint8_t>;
using kit::ClipBuilder;

// Id 0 lets the table choose the lowest free id; another value asks for exactly that id.
AnimDatabase* load(const Bytes& bytes, uint32_t id = 0) {
    return AnimDatabase::createFromMemory(bytes.data(), bytes.size(), id);
}

class Registry : public testing::Test {
protected:
    // The members are already initialised here, so the silent handler is in place for this call as
    // well.
    Registry() { AnimDatabase::terminate(); }
    ~Registry() override {
        // The table is static and outlives the test, so databases left in it would shift the ids
        // of the next one. It is emptied before the old handler comes back.
        AnimDatabase::terminate();
        kiv::Platform::setDiagnosisHandler(previousHandler_);
    }

    // All calls write the same path, so a second save replaces the content of the first.
    std::string save(const Bytes& bytes) {
        std::string path = directory_ / "clip.oxa";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }

    const Bytes walk = ClipBuilder("walk", 10).bytes();
    const Bytes run = ClipBuilder("run", 10).bytes();

private:
    test::TemporaryDirectory directory_;
    // Installs a handler that ignores what it is told and keeps the returned one for the
    // destructor to put back.
    kiv::Platform::DiagnosisHandler previousHandler_ =
        kiv::Platform::setDiagnosisHandler([](auto, auto) {});
};

TEST_F(Registry, EveryWayOfLoadingGivesTheSameDatabase) {
    const test::WorkerPool pool;
    const auto original = test::everyKindOfRecord();
    const Bytes bytes = ClipBuilder::encode(*original);
    AnimDatabase::LoadObj request;
    request.set(bytes.data(), bytes.size(), 0);
    ASSERT_TRUE(request.create());
    pool.finish();

    // All three loads ask for id 0, so none of them competes for another's place in the table.
    for (AnimDatabase* loaded : {AnimDatabase::createFromFile(save(bytes).c_str(), 0), load(bytes),
                                 request.getDatabase()}) {
        ASSERT_NE(loaded, nullptr);
        // Equal bytes also cover what everyValue leaves out, such as the names.
        EXPECT_EQ(ClipBuilder::encode(*loaded), bytes);
        // The keys lie at frames 0 and 9, so this reads both ends and a point between samples.
        for (const float frame : {0.0f, 2.5f, 9.0f})
            EXPECT_EQ(test::everyValue(*loaded, frame), test::everyValue(*original, frame));
    }
}

TEST_F(Registry, BrokenFilesAreRefusedAndTakeNoId) {
    const Bytes bytes = ClipBuilder::encode(*test::everyKindOfRecord());
    // Tries each proper prefix, from no bytes at all to one byte short.
    for (size_t size = 0; size < bytes.size(); ++size)
        ASSERT_EQ(AnimDatabase::createFromMemory(bytes.data(), size, 0), nullptr) << size;

    // This stream is well formed, but its root is a SceneProperty where the loader needs an
    // AnimDatabase.
    const auto header = peltrano::create<SceneProperty>();
    const Bytes otherRoot = peltrano::Serializer().serializeToMemory(header.get(), "header.oxa");
    ASSERT_FALSE(otherRoot.empty());
    EXPECT_EQ(load(otherRoot), nullptr);
    EXPECT_EQ(AnimDatabase::createFromFile(save(otherRoot).c_str(), 0), nullptr);
    EXPECT_EQ(AnimDatabase::createFromFile("missing.oxa", 0), nullptr);
    // A failed direct load gives its id back, unlike the reservation of a LoadObj, which stays.
    EXPECT_EQ(AnimDatabase::searchEmptyID(), 1u);
}

TEST_F(Registry, HandsOutTheLowestFreeId) {
    // The table holds ids 1 to 3, so 4 is out of range and the fourth database finds no room.
    AnimDatabase::initialize(3);
    AnimDatabase* first = load(walk);
    EXPECT_EQ(load(run, 3)->getID(), 3u);
    // For a taken id, loading from memory returns the resident and loading from a file returns
    // null. Neither replaces it.
    EXPECT_EQ(load(run, 1), first);
    EXPECT_EQ(AnimDatabase::createFromFile(save(run).c_str(), 1), nullptr);
    EXPECT_EQ(load(run, 4), nullptr);
    EXPECT_EQ(load(run)->getID(), 2u);
    EXPECT_EQ(load(run), nullptr);

    EXPECT_EQ(AnimDatabase::getByID(1), first);
    first->destroy();
    EXPECT_EQ(AnimDatabase::getByID(1), nullptr);
    EXPECT_EQ(AnimDatabase::searchEmptyID(), 1u);
}

TEST_F(Registry, NamesGoWithTheDatabasesRegisteredUnderThem) {
    AnimDatabase* first = load(walk);
    AnimDatabase* second = load(walk);
    // Two databases share the name and the one registered first is found. Destroying the second
    // still removes the name, although the first keeps its id.
    EXPECT_EQ(AnimDatabase::get("walk"), first);
    second->destroy();
    EXPECT_EQ(AnimDatabase::get("walk"), nullptr);

    AnimDatabase* renamed = load(run);
    // Renamed after registration, so destroy has to drop the entry made under the old name, "run".
    renamed->setName("stage/run.oxa");
    renamed->destroy();
    EXPECT_EQ(AnimDatabase::get("run"), nullptr);

    // Nothing is set on this database, so it has no name and is found under null.
    AnimDatabase* headless = load(ClipBuilder::encode(*peltrano::create<AnimDatabase>()));
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(AnimDatabase::get(nullptr), headless);
    EXPECT_EQ(headless->getFrameCount(), 0);
}

TEST_F(Registry, NumbersNodeRecordsThatShareAName) {
    const auto database = peltrano::create<AnimDatabase>();
    for (const char* name : {"A", "B", "A", "A"}) {
        database->_sceneNodePropertyVector.push_back(peltrano::create<SceneNodeProperty>());
        database->_sceneNodePropertyVector.back()->_name = name;
    }
    database->_sceneNodePropertyVector.push_back(nullptr);

    std::vector<int> indices;
    for (const auto& record : load(ClipBuilder::encode(*database))->_sceneNodePropertyVector)
        indices.push_back(record ? record->sameNameIndex : -1);
    // Each record counts the earlier ones of its name: the three A get 0, 1 and 2. A null record
    // keeps its place, shown here as -1.
    EXPECT_EQ(indices, (std::vector{0, 0, 1, 2, -1}));
}

TEST_F(Registry, ReservationsKeepAnIdAndNeverReplaceADatabase) {
    AnimDatabase::LoadObj request;
    request.set(walk.data(), walk.size(), 5);
    EXPECT_EQ(request.getID(), 0u) << "there is no registry yet";
    EXPECT_FALSE(request.create()) << "there is no pool yet";

    const test::WorkerPool pool;
    // Sets up the table and takes id 1, which the next request asks for in vain.
    AnimDatabase* resident = load(run);
    request.set(walk.data(), walk.size(), 1);
    EXPECT_EQ(AnimDatabase::getByID(1), resident);

    request.set(walk.data(), walk.size() / 2, 0);
    // True means only that the job was queued. Half a clip cannot be read, so the job finishes
    // without a database.
    ASSERT_TRUE(request.create());
    pool.finish();
    EXPECT_TRUE(request.isFinished());
    EXPECT_EQ(request.getDatabase(), nullptr);
    EXPECT_EQ(AnimDatabase::getByID(2), nullptr);
    // Id 2 stays reserved after the failure, so the search passes over it. A file load is refused
    // there, while a memory load that names the id fills it.
    EXPECT_EQ(AnimDatabase::searchEmptyID(), 3u);
    EXPECT_EQ(AnimDatabase::createFromFile(save(walk).c_str(), 2), nullptr);
    EXPECT_NE(load(walk, 2), nullptr);
}

TEST_F(Registry, ConcurrentLoadsGetDistinctIds) {
    const test::WorkerPool pool;
    std::vector<AnimDatabase::LoadObj> requests(100);
    std::set<uint32_t> ids;
    // The first requests find no registry, so their jobs race to set it up and to choose ids.
    for (size_t i = 0; i < 20; ++i)
        requests[i].set(walk.data(), walk.size(), 0);
    for (size_t i = 0; i < requests.size(); ++i) {
        if (i >= 20)
            requests[i].set(walk.data(), walk.size(), 0);
        ASSERT_TRUE(requests[i].create());
        // Loads on this thread too, so it competes with the workers for ids in each round.
        ids.insert(load(run)->getID());
    }
    pool.finish();
    for (const auto& request : requests) {
        ASSERT_NE(request.getDatabase(), nullptr);
        ids.insert(request.getDatabase()->getID());
    }
    // A set drops duplicates, so 100 requests and 100 direct loads must leave 200 different ids.
    EXPECT_EQ(ids.size(), 2 * requests.size());
}

} // namespace
} // namespace oxa
