/*
 * Checks the records a scene database is made of, apart from any drawing: file blobs that own
 * their bytes, arrays that count references, and shape headers that derive counts and name tables
 * from their shapes. Blobs are tested for what remains after copies and failed reads. Arrays are
 * tested for who holds each reference, and for lookups that miss. The shape header tests change a
 * header and call `initialize` again, because its second run depends on what the first one left.
 */
#include "foundation/object/field_object.h"
#include "foundation/stream/primitive_operator.h"
#include "tests/engine/database/database_fixture.h"

#include <fstream>

#include <unistd.h>

namespace {

using namespace _sSerial;
using namespace test;
using Names = std::vector<peltrano::String>;
using Handlers = std::vector<std::vector<int32_t>>;

// The view points into the file's own buffer, so it is good only until the file is read into
// again, destroyed or goes out of scope.
std::string_view textOf(const _sFile& file) {
    return {reinterpret_cast<const char*>(file.getBuffer()), file.getFileSize()};
}

TEST(FileBlob, CopiesOwnTheirBytes) {
    _sFile original;
    original.setFileName("original");
    ASSERT_TRUE(original.readFileFromMemory("old", 3) && original.readFileFromMemory("abcd", 4));
    // A read from null fails and leaves the four bytes already held.
    EXPECT_FALSE(original.readFileFromMemory(nullptr, 4));
    _sFile copy = original;
    copy.copy(original);
    original.destroy();
    // Assigning a file to itself must not free the bytes before they are copied.
    copy = *&copy;
    // `original` is empty by now, and `copy` is expected to keep its text. Assigning an empty
    // file, as below, does drop the buffer but leaves the name.
    copy.copy(original);
    EXPECT_EQ(textOf(copy), "abcd");
    copy = _sFile();
    EXPECT_EQ(copy.getBuffer(), nullptr);
    EXPECT_STREQ(copy.getFileName(), "original");
}

TEST(FileBlob, ReadsFilesAndSurvivesFailure) {
    // The process id keeps test processes that run at the same time from using the same path.
    const std::string path = testing::TempDir() + "blob" + std::to_string(getpid());
    _sFile file;
    std::ofstream(path) << "";
    EXPECT_TRUE(file.readFile(path.c_str()));
    // The stream is a temporary that ends with this statement, so the text is on disk before the
    // read.
    std::ofstream(path) << "contents";
    EXPECT_TRUE(file.readFile(path.c_str()));
    std::remove(path.c_str());
    EXPECT_FALSE(file.readFile(path.c_str()));
    EXPECT_FALSE(file.readFile(testing::TempDir().c_str()));
    EXPECT_EQ(textOf(file), "contents");
}

TEST(FileBlob, StoredCountMustFitTheData) {
    // A big-endian count of 2, then the two bytes it promises. With 0xFF in front the count
    // becomes 4278190082, far more than the data holds.
    ByteVector stored = {0, 0, 0, 2, 'h', 'i'};
    _sFile file;
    peltrano::PrimitiveOperator in(stored, peltrano::ByteOrder::Big);
    EXPECT_TRUE((in >> file).ok());
    EXPECT_EQ(textOf(file), "hi");
    stored[0] = 0xFF;
    peltrano::PrimitiveOperator broken(stored, peltrano::ByteOrder::Big);
    EXPECT_FALSE((broken >> file).ok());
    EXPECT_EQ(_sTextureImage::getClassObject()->findField("file")->getStorageSize(), 24);
}

TEST(SceneDatabase, ArraysCountReferencesAndCheckIndices) {
    const auto database = peltrano::create<_sSceneDatabase>();
    database->createTexture(2);
    database->getTexture(1)->name = "moss";
    const auto added = peltrano::create<_sTexture>();
    added->name = "moss";
    added->fullName = "forest/moss";
    database->addTexture(added.get());
    // One reference is the test's and one is the database's: `addTexture` takes its own.
    EXPECT_EQ(added->getReferenceCount(), 2);
    // Entries 1 and 2 are both named "moss", and the first one wins.
    EXPECT_EQ(database->getTextureByName("moss"), database->getTexture(1));
    EXPECT_EQ(database->getTextureByFullName("forest/moss"), added.get());
    EXPECT_EQ(database->getTextureByName("Moss"), nullptr);
    EXPECT_EQ(database->getTexture(3), nullptr);
    EXPECT_EQ(database->getTexture(-1), nullptr);

    // Unlike `addTexture`, this takes over the reference it is given, so `release` hands it on and
    // the count stays 1.
    database->setTexture(2, peltrano::create<_sTexture>().release());
    EXPECT_EQ(database->getTexture(2)->getReferenceCount(), 1);
    EXPECT_EQ(added->getReferenceCount(), 2) << "the old entry is not released";
    // Drops the reference the replaced entry still had; the last one goes with `added`.
    added->unlink();
    database->setTextureNumber(70000);
    // The count is kept in 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(database->getTextureNumber(), 4464);
}

TEST(SceneDatabase, UserFilesWordsAndBonesSurviveTheFile) {
    kit::SceneBuilder scene("notes");
    scene.addSkeleton("first", {{"root"}});
    scene.addSkeleton("second", {{"root"}, {"tail"}});
    scene.database().setShapeHeaderSize(7);
    scene.database().createUserFile(2);
    scene.database().getUserFile(1)->readFileFromMemory("hello", 5);
    scene.database().setUserFileName(1, "greeting");

    _sSceneDatabase* loaded = scene.load();
    EXPECT_EQ(loaded->getShapeHeaderSize(), 7u);
    EXPECT_EQ(loaded->getUserFileName(0), nullptr);
    EXPECT_STREQ(loaded->getUserFileName(1), "greeting");
    EXPECT_EQ(textOf(*loaded->getUserFile(1)), "hello");
    EXPECT_EQ(loaded->getUserFile(2), nullptr);
    // Both skeletons have a "root"; the search returns the one in the first skeleton.
    EXPECT_EQ(loaded->getBoneByName("root"), loaded->getSkeleton(0)->bone[0].get());
    EXPECT_EQ(loaded->getBoneByFullName("tail"), loaded->getSkeleton(1)->bone[1].get());
    loaded->destroy();
}

class ShapeHeader : public testing::Test {
protected:
    ShapeHeader() {
        const auto texture = [&](const char* name) { return scene.addTexture(name, {1, 1}); };
        _sTexture* leaf = texture("leaf");
        bark = scene.addState("bark", {{texture("bark"), leaf}});
        _sState* crown = scene.addState(
            "crown", {.textures = {texture("leaf2"), leaf}, .fillType = _sState::kTranslucent});
        const kit::Mesh quad = kit::Mesh::quad(1, 1);
        header = scene.addModel("tree", {{quad, crown}, {quad, bark}, {quad, bark}});
    }

    // The counts are lengths of ranges that follow each other in the shape array: opaque,
    // punch-through, translucent. The crown is added first but comes last.
    std::array<int, 3> counts() const {
        return {header->opaqueCount, header->punchThroughCount, header->translucentCount};
    }

    kit::SceneBuilder scene{"tree"};
    _sState* bark;
    _sShapeHeader* header;
};

TEST_F(ShapeHeader, CountsFollowTheFillTypes) {
    header->initialize();
    EXPECT_EQ(counts(), (std::array{2, 0, 1}));
    bark->fillType = 3;
    header->initialize();
    EXPECT_EQ(counts(), (std::array{2, 0, 1}));
    bark->fillType = _sState::kPunchThrough;
    // Shape 1 is the second bark. It is still counted with the punch-through shapes, so the
    // translucent range goes on starting at 2.
    header->shape[1]->state = nullptr;
    header->initialize();
    EXPECT_EQ(counts(), (std::array{0, 2, 1})) << "the stateless shape keeps the ranges in place";
}

TEST_F(ShapeHeader, HandlersMatchByCommonPrefix) {
    header->initialize();
    EXPECT_EQ(header->stateNameList, (Names{"bark", "crown"}));
    EXPECT_EQ(header->textureNameList, (Names{"bark", "leaf", "leaf2"}));
    // There is a list per shape and an index per texture, naming the first entry where one name
    // begins with the other. So "leaf2" gives 1, for "leaf", though its own name stands at 2.
    EXPECT_EQ(header->uvHandlerList, (Handlers{{0, 1}, {0, 1}, {1, 1}}));

    // "leaf" begins "leafy" and matches it, but "leaf2" and "leafy" part at the fifth letter and
    // do not.
    header->textureNameList = {"moss", "leafy"};
    header->initialize();
    EXPECT_EQ(header->uvHandlerList, (Handlers{{1}, {1}, {1}})) << "a miss leaves no entry";

    header->textureNameList.clear();
    header->initialize();
    EXPECT_EQ(header->uvHandlerList, Handlers(3)) << "one stored list keeps both as they are";
}

} // namespace
