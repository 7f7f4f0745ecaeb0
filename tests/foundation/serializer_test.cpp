/*
 * Reads and writes object files in memory and on disk, checking that what was written comes back
 * and that damaged input is refused. Many cases take a pinned image of one leaf, or the sample
 * tree, change a few bytes and pass the result to the fixture's read. The Serializer used there is
 * kept, so a test can look at its object database afterwards, and diagnoses are taken from the
 * log. References to objects of another file are filled from databases appended to the reading
 * Serializer.
 */
#include "foundation/serial/serializer.h"
#include "foundation/stream/lzw.h"
#include "tests/support/diagnosis_log.h"
#include "tests/support/sample_classes.h"
#include "tests/support/temporary_directory.h"

#include <gmock/gmock.h>

namespace peltrano {
namespace {

using namespace sample;
using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

/// One leaf named "x", of weight 5, with the numbers 1 and 2 and itself for a friend.
const std::string kLeafFile = "PLTX\0\0\1\0\xAD\0\0\0\xC9\x6E\x64\x6D"
                              "one\0"
                              "\1\0\0\0rootclass\0sample::Leaf\0"
                              "\1\0\0\0sample\0\7\0\0\0"
                              "\2\0\0\0"
                              "sample::Named\0\0\0name\0\0\0\0\0"
                              "sample::Leaf\0\1\0weight\0\1\2\0n\0\0\0\0friends\0\0\0\0\0"
                              "\1\0\0\0sym\0\x11\x27"
                              "\0\0\0\0"
                              "\1\0\0\0"
                              "\2\0\x20\0\0\0"
                              "\4\0\0\0\2\0x\0"
                              "\5\0"
                              "\x08\0\0\0\2\0\0\0\1\0\2\0"
                              "\6\0\0\0\1\0\0\0\x11\x27"s;

// Changes the last occurrence, and this picks the place: "sample::Leaf" stands twice in the leaf
// file, and the one before the field names changes, not the one after "rootclass". A pattern that
// isn't found makes std::string::replace throw, so an outdated pattern can't leave the file
// unchanged unnoticed.
std::string replaced(std::string file, const std::string& from, const std::string& to) {
    file.replace(file.rfind(from), from.size(), to);
    return file;
}

class SerializerTest : public testing::Test {
protected:
    // Takes a std::string or Bytes. Each call replaces the Serializer of the previous one, so
    // whatever a test wants from reader must be looked at before the next read.
    template <class File>
    Ref<Object> read(const File& file) {
        return reader.emplace().deserializeFromMemory(file.data(), file.size(),
                                                      Serializer::BUFFER_BINARY);
    }
    // The name only supplies the extension that selects the format, and the name stored in the
    // image; an empty result means that writing failed.
    static Bytes write(Object* root) { return Serializer().serializeToMemory(root, "a.pbl"); }

    test::DiagnosisLog log;
    std::optional<Serializer> reader;
};

TEST_F(SerializerTest, TheFormatIsPinned) {
    const Ref<Leaf> leaf = dynamicCast<Leaf>(read(kLeafFile));
    ASSERT_TRUE(leaf) << log.take();
    EXPECT_EQ(leaf->name, "x");
    EXPECT_EQ(leaf->numbers, (Vector<uint16_t>{1, 2}));
    EXPECT_EQ(leaf->friends, std::vector{leaf.get()});

    Serializer writer;
    writer.exportObject(leaf.get(), "sym");
    // The expected image carries the name "one": the directory, in spite of its dot, and the
    // extension are left out.
    const Bytes written = writer.serializeToMemory(leaf.get(), "dir.x/one.pbl");
    EXPECT_EQ(std::string(written.begin(), written.end()), kLeafFile);
    const Bytes bigEndian = writer.serializeToMemory(leaf.get(), "one.pbb");
    // Each group of four bytes is reversed: "PLTX" becomes "XTLP", and 0 0 1 0 becomes 0 1 0 0.
    EXPECT_EQ(std::string(&bigEndian.at(0), &bigEndian.at(8)), "XTLP\0\1\0\0"s);
}

TEST_F(SerializerTest, SharedWeakAndImportedReferencesSurviveEveryHandler) {
    const test::TemporaryDirectory directory;
    for (const std::string extension : {"pbo", "pbl", "pbb", "pbz", "smp", "smz"}) {
        SCOPED_TRACE(extension);
        const std::string treePath = directory / ("tree." + extension);
        const std::string leafPath = directory / ("leaf." + extension);
        const Ref<Branch> source = makeTree();
        const Ref<Leaf> foreign = create<Leaf>();
        // The values go past 255, so both bytes of a number matter in either byte order.
        for (uint16_t i = 0; i < 5000; ++i) {
            source->tip->numbers.push_back(i);
        }
        source->children[3] = foreign;
        source->tip->friends[1] = foreign.get();
        Serializer treeWriter, leafWriter, treeReader, leafReader;
        // The tree's file refers to the foreign leaf by name instead of storing it, and the leaf's
        // own file exports it under the same name.
        treeWriter.importObject(foreign.get(), "foreign");
        leafWriter.exportObject(foreign.get(), "foreign");
        ASSERT_TRUE(treeWriter.serialize(source.get(), treePath.c_str()));
        ASSERT_TRUE(leafWriter.serialize(foreign.get(), leafPath.c_str()));

        // The root is withheld while "foreign" is unresolved, but the four stored objects stay in
        // the database for resolve: the root, the tip, which is also children[0], and children[1]
        // and children[2].
        EXPECT_FALSE(treeReader.deserialize(treePath.c_str()));
        EXPECT_EQ(treeReader.getObjectDatabase()->getObjectCount(), 4);
        const Ref<Leaf> leaf = dynamicCast<Leaf>(leafReader.deserialize(leafPath.c_str()));
        // The database of an unused Serializer has no "foreign", so the search must go on to the
        // one appended next.
        treeReader.appendReferenceDatabase(Serializer().getObjectDatabase());
        treeReader.appendReferenceDatabase(leafReader.getObjectDatabase());
        const Ref<Branch> tree = dynamicCast<Branch>(treeReader.resolve());
        ASSERT_TRUE(tree && leaf);

        EXPECT_EQ(tree->children[0].get(), tree->tip.get());
        EXPECT_EQ(tree->children[3].get(), leaf.get());
        EXPECT_THAT(tree->tip->friends, testing::ElementsAre(tree->children[1].get(), leaf.get()));
        EXPECT_EQ(dynamicCast<Branch>(tree->children[2])->parent, tree.get());
        EXPECT_EQ(tree->tip->numbers, source->tip->numbers);
        EXPECT_EQ(tree->outline, source->outline);
        EXPECT_EQ(tree->tags, source->tags);
        // No import is declared here, so the foreign leaf is stored like the other objects on both
        // sides. Equal bytes therefore compare the two whole graphs.
        EXPECT_EQ(write(tree.get()), write(source.get()));
    }
}

TEST_F(SerializerTest, AnImportOfTheWrongClassStaysUnresolved) {
    const Ref<Branch> tree = makeTree();
    Serializer importer, exporter;
    // The tip is a Leaf, while the other file exports its Branch root under the same name. The
    // name is found, but the object can't be used.
    importer.importObject(tree->tip.get(), "sym");
    exporter.exportObject(tree.get(), "sym");
    const Bytes importing = importer.serializeToMemory(tree.get(), "a.pbo");
    ASSERT_TRUE(read(exporter.serializeToMemory(tree.get(), "b.pbo")));
    importer.appendReferenceDatabase(reader->getObjectDatabase());
    EXPECT_FALSE(importer.deserializeFromMemory(importing.data(), importing.size()));
    EXPECT_THAT(log.take(), HasSubstr("wrong class"));
}

TEST_F(SerializerTest, TheHeaderCanBeReadAlone) {
    // Other values at this place make a full read fail in BadFilesAreRefusedWhole. The header is
    // read without reaching it, and no object is created.
    const std::string file = replaced(kLeafFile, "\2\0\x20"s, "\x7F\0\x20"s);
    const ObjectDatabase* header =
        reader.emplace().deserializeFromMemoryHeaderOnly(file.data(), file.size());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->getName(), "one");
    EXPECT_STREQ(header->getMetaInformation("rootclass"), "sample::Leaf");
    EXPECT_EQ(header->getObjectCount(), 0);
    // Data of another kind gives null without a diagnosis here, whereas a full read reports "not
    // an object file".
    EXPECT_FALSE(reader->deserializeFromMemoryHeaderOnly("something else", 14));
    EXPECT_EQ(log.take(), "");
}

TEST_F(SerializerTest, ANewerFileLoadsIntoAnOlderClass) {
    // The byte after the name has to change from 1 to 0 as well: with the 1 kept, the unknown
    // field counts as required and the file is refused, as the "height" case of
    // BadFilesAreRefusedWhole shows.
    std::string newer = replaced(kLeafFile, "weight\0\1"s, "height\0\0"s);
    newer = replaced(newer, "n\0\0\0\0friends"s, "m\0\0\0\0friends"s);
    const Ref<Leaf> leaf = dynamicCast<Leaf>(read(replaced(newer, "x\0\5"s, "x\0\x09"s)));
    ASSERT_TRUE(leaf);
    // The file now holds 9 under the unknown name, so this 5 is the value a new Leaf starts with.
    EXPECT_EQ(leaf->weight, 5);
    EXPECT_TRUE(leaf->numbers.empty());
    // The friends are stored behind both unknown fields, so they load only if the reader steps
    // over exactly the bytes of those fields.
    EXPECT_EQ(leaf->friends.size(), 1u);
}

TEST_F(SerializerTest, BadFilesAreRefusedWhole) {
    // The bytes around a value pick the place: "sym\0\x11" changes the exported symbol, a bare
    // "\x11\x27" the last reference, in friends. The count of the two numbers becomes 0x7FFFFFFF
    // or 0xFFFFFFFF, more than the data holds, or 1, which leaves a number over; each fails the
    // field. In the last case the fields can be restored, but the class itself rejects the weight
    // 0xFFFF.
    const struct {
        std::string from, to, diagnosis;
    } cases[] = {
        {"PLTX", "PLTY", "not an object file"},
        {"weight", "height", "in class [sample::Leaf] : required field [height] missing.\n"},
        {"sample::Leaf", "sample::Loaf", "unknown or abstract"},
        {"\2\0\x20"s, "\1\0\x20"s, "unknown or abstract"},
        {"\2\0\x20"s, "\3\0\x20"s, "class tag"},
        {"Leaf\0\1\0weight"s, "Leaf\0\2\0weight"s, "damaged tables"},
        {"sym\0\x11"s, "sym\0\x12"s, "damaged tables"},
        {"\1\0\0\0\2\0\x20"s, "\xFF\xFF\xFF\x7F\2\0\x20"s, "damaged tables"},
        {"\2\0x\0"s, "\2\0xy"s, "field [name] : failed restoring"},
        {"\2\0\0\0\1\0\2"s, "\xFF\xFF\xFF\x7F\1\0\2"s, "field [n] : failed restoring"},
        {"\2\0\0\0\1\0\2"s, "\xFF\xFF\xFF\xFF\1\0\2"s, "field [n] : failed restoring"},
        {"\2\0\0\0\1\0\2"s, "\1\0\0\0\1\0\2"s, "field [n] : failed restoring"},
        {"\x11\x27", "\x12\x27", "field [friends] : failed restoring"},
        {"\x11\x27", "\x10\x27", "field [friends] : failed restoring"},
        {"\x11\x27", "\xFF\xFF", "field [friends] : failed restoring"},
        {"x\0\5\0"s, "x\0\xFF\xFF"s, "postDeserialize rejected by sample::Leaf.\n"},
    };
    // Whatever the fault, the last line names the file, when it is known, and says that it is lost.
    const ReadingFile reading("fx/leaf.fdr");
    for (const auto& [from, to, diagnosis] : cases) {
        EXPECT_FALSE(read(replaced(kLeafFile, from, to))) << diagnosis;
        const std::string text = log.take();
        EXPECT_THAT(text, HasSubstr(diagnosis));
        EXPECT_THAT(
            text,
            EndsWith(
                "the object file read for <fx/leaf.fdr> is refused: nothing of it is kept.\n"));
        // Objects created before the fault was met must not stay in the database either.
        EXPECT_EQ(reader->getObjectDatabase()->getObjectCount(), 0);
    }
}

TEST_F(SerializerTest, ARefusedFileIsNamedByTheInnermostReadingFileOrByItsPath) {
    const std::string broken = replaced(kLeafFile, "sample::Leaf", "sample::Loaf");
    EXPECT_FALSE(read(broken));
    EXPECT_THAT(log.take(), HasSubstr("the object file read from memory is refused"));
    {
        const ReadingFile outer("bank.xaf");
        const ReadingFile inner("serihu.fdr");
        EXPECT_FALSE(read(broken));
        EXPECT_THAT(log.take(), HasSubstr("read for <serihu.fdr> is refused"));
    }
    const test::TemporaryDirectory directory;
    const std::string path = directory / "broken.pbl";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    std::fwrite(broken.data(), 1, broken.size(), file);
    // Closing flushes the buffered bytes, so it has to come before deserialize opens the path.
    std::fclose(file);
    EXPECT_FALSE(Serializer().deserialize(path.c_str()));
    EXPECT_THAT(log.take(), HasSubstr("read for <" + path + "> is refused"));
}

TEST_F(SerializerTest, ReferencesMustFitTheirFieldAndNotOwnInACircle) {
    const Bytes bytes = write(makeTree().get());
    const std::string file(bytes.begin(), bytes.end());
    const std::string tipAndParent = "bc\0\x12\x27\0\0"s;
    // The field tip takes a Leaf, and the new number belongs to a Branch of the same file. The
    // object exists, so only the check of its class can refuse it.
    EXPECT_FALSE(read(replaced(file, tipAndParent, "bc\0\x14\x27\0\0"s)));
    EXPECT_THAT(log.take(), HasSubstr("field [tip] refers to an object of class [sample::Branch]"));
    // An empty slot becomes an owning reference that closes a circle. Objects that hold each other
    // by counted handles would never be released. The raw parent pointer may point back at an
    // owner, as the unchanged tree shows.
    EXPECT_FALSE(read(replaced(file, "\x14\x27\0\0"s, "\x14\x27\x11\x27")));
    EXPECT_THAT(log.take(), HasSubstr("circle"));
}

TEST_F(SerializerTest, EveryTruncationIsRefused) {
    const System running;
    const Bytes file = write(makeTree().get());
    for (size_t size = 0; size < file.size(); ++size) {
        Bytes cut(file.begin(), file.begin() + size);
        EXPECT_FALSE(read(cut)) << size;
        if (size >= 16) { // Again with a header that owns up to the shorter size.
            // The stored length leaves out the first 16 bytes and has its low byte first: for size
            // 300 it is 284, or 0x011C, so cut[8] becomes 0x1C and cut[9] becomes 0x01.
            cut[8] = static_cast<uint8_t>(size - 16);
            cut[9] = static_cast<uint8_t>((size - 16) >> 8);
            EXPECT_FALSE(read(cut)) << size;
        }
    }
}

TEST_F(SerializerTest, NoFlippedBitCrashesAndTheChecksumFindsThemAll) {
    for (const uint32_t flags : {0u, uint32_t{System::kVerifyCrc}}) {
        const System running(flags);
        Bytes file = write(makeTree().get());
        size_t accepted = 0;
        for (size_t bit = 0; bit < file.size() * 8; ++bit) {
            // Bit 13, for example, is the mask 0x20 in byte 1. The same xor after the read
            // restores the byte, so each read sees exactly one changed bit.
            file[bit / 8] ^= 1 << bit % 8;
            accepted += read(file) != nullptr;
            file[bit / 8] ^= 1 << bit % 8;
        }
        // Without the checksum at least one flip must be accepted, since the other checks can't
        // notice every changed value; with it none may be.
        EXPECT_EQ(accepted == 0, flags != 0);
        EXPECT_TRUE(read(file));
        // The reader belongs to the fixture and would outlive this System, so it is dropped while
        // the System still runs.
        reader.reset();
    }
}

TEST_F(SerializerTest, LibrariesAndSizesAreVerifiedOnRequest) {
    const std::string newerLibrary = replaced(kLeafFile, "sample\0\7"s, "sample\0\x08"s);
    const std::string widerField = replaced(kLeafFile, "n\0\0\0\0friends"s, "n\0\0\x0C\0friends"s);
    {
        // The same flag shifted up by 16 bits cancels the check, so the library version 8 is
        // accepted and versionRead stays 0. The strict part below gets 7 from the unchanged file.
        const System cancelled(System::kVerifyClass | System::kVerifyClass << 16);
        EXPECT_EQ(dynamicCast<Leaf>(read(newerLibrary))->versionRead, 0);
        // A stored size of 12 against the field's 0 costs only this field as long as sizes aren't
        // strict: it is diagnosed and left empty. With kStrictFieldSizes the same file is refused
        // whole.
        EXPECT_TRUE(dynamicCast<Leaf>(read(widerField))->numbers.empty());
        EXPECT_THAT(log.take(), HasSubstr("storage size not match.\nfield [n] : 12 != 0.\n"));
        reader.reset();
    }
    const System strict(System::kVerifyClass | System::kStrictFieldSizes);
    EXPECT_EQ(dynamicCast<Leaf>(read(kLeafFile))->versionRead, 7);
    EXPECT_FALSE(read(newerLibrary));
    const std::string lost =
        "the object file read from memory is refused: nothing of it is kept.\n";
    EXPECT_EQ(log.take(), "library <sample> rejects version 8 \n" + lost);
    EXPECT_FALSE(read(replaced(kLeafFile, "sample\0"s, "simple\0"s)));
    EXPECT_EQ(log.take(), "library not found <simple> \n" + lost);
    EXPECT_FALSE(read(widerField));
}

TEST_F(SerializerTest, WhatCannotBeWrittenAnswersFalse) {
    const Ref<Branch> tree = makeTree();
    // On Linux this device can be opened, but writes to it fail for lack of space.
    FileStream fullDisk("/dev/full", StreamMode::Write);
    EXPECT_FALSE(Serializer().serialize(tree.get(), "a.pbo", nullptr, &fullDisk));
    EXPECT_FALSE(Serializer().serialize(tree.get(), "/no/such/directory/a.pbo"));
    EXPECT_FALSE(Serializer().serialize(tree.get(), "a.unknown"));

    // The tree now owns itself, a circle that can't be written. Clearing the children afterwards
    // also lets the tree be released at the end.
    tree->children.push_back(tree);
    EXPECT_TRUE(write(tree.get()).empty());
    tree->children.clear();
    tree->tip = nullptr;
    // The stored length has 16 bits and counts the terminator: 65535 characters and one more byte
    // make 65536, which no longer fits.
    tree->name = std::string(UINT16_MAX, 'x');
    EXPECT_TRUE(write(tree.get()).empty());
    tree->name = "";

    constexpr size_t kMaxObjects = 22767;
    // The tree counts as an object too. With the tip empty, 22766 leaves and the tree make 22767,
    // which can still be written and read; the next leaf is one too many.
    while (tree->children.size() + 1 < kMaxObjects) {
        tree->children.push_back(create<Leaf>());
    }
    EXPECT_TRUE(read(write(tree.get())));
    tree->children.push_back(create<Leaf>());
    EXPECT_TRUE(write(tree.get()).empty());
}

TEST_F(SerializerTest, APackedImageIsReadThroughTheCallersStream) {
    const Bytes packed = Serializer().serializeToMemory(makeTree().get(), "a.pbz");
    ASSERT_TRUE(isPackedStream(packed));
    MemoryStream memory(packed);
    StreamAdapterLZW adapter(memory);
    // The adapter takes the place of a file, so ".smz" serves only to select the handler, which
    // here reads an image written as "pbz".
    EXPECT_TRUE(dynamicCast<Branch>(reader.emplace().deserialize(".smz", &adapter)));
}

} // namespace
} // namespace peltrano
