/*
 * Exercises the writing of archives, the mounting of archives and plain directories as named
 * volumes, and loading through them, both directly and in the background. For each test the
 * fixture writes an archive to a temporary directory, opens it as a volume and registers it as
 * "bank", so that names take the form "bank:z/small". Background requests finish through the
 * manager's execute calls, which deliver callbacks that append sizes to a vector of the fixture.
 * TearDown destroys the manager while the volume and the thread pool still exist.
 */
#include "foundation/file/file.h"
#include "foundation/file/file_manager.h"
#include "foundation/file/xaf_writer.h"
#include "foundation/stream/stream.h"
#include "foundation/thread/thread_pool.h"
#include "tests/support/diagnosis_log.h"
#include "tests/support/temporary_directory.h"

#include <gmock/gmock.h>

namespace brevo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

/// Sectors of 8 bytes; the directory "dd" with the file "ff", which holds "hello".
const std::string kArchive = "xaf0\x08\0\0\0\2\0\0\0\x1D\0\0\0"
                             "\0\0\0\0\0dd\0"
                             "\1\0\0\0\1ff\0\6\0\0\0\5\0\0\0\5\0\0\0\0"
                             "\0\0\0hello"s;

class FileTest : public testing::Test {
protected:
    void SetUp() override {
        XafWriter writer;
        writer.add("z/small", small);
        writer.add("empty", {});
        writer.add("z/deep/packed", large, Encoding::Lzw);
        writer.add("z/a", small, Encoding::Lzw);
        ASSERT_TRUE(writer.write(archivePath.c_str()));
        ASSERT_TRUE(volume.open(archivePath.c_str()));
        manager->registerVolume(&volume, "bank");
    }
    void TearDown() override { FileManager::destroy(); }

    // Overwrites the archive on disk and opens it again with the same volume object. The temporary
    // stream ends with its statement, before open reads that path.
    bool openImage(const std::string& image) {
        peltrano::FileStream(archivePath.c_str(), peltrano::StreamMode::Write)
            .write(Bytes(image.begin(), image.end()));
        return volume.open(archivePath.c_str(), 8);
    }
    // An empty file gives an empty vector and a failed load gives nullopt, so a test can tell the
    // two apart.
    static std::optional<Bytes> contentsOf(const char* name) {
        File file;
        if (!file.loadAuto(name)) {
            return std::nullopt;
        }
        return Bytes(file.getData(), file.getData() + file.getSize());
    }
    static void noteSize(void*, int32_t size, void* sizes) {
        static_cast<std::vector<int32_t>*>(sizes)->push_back(size);
    }

    test::DiagnosisLog log;
    const test::TemporaryDirectory directory;
    const std::string archivePath = directory / "bank.xaf";
    const Bytes small = {1, 2, 3};
    const Bytes large = Bytes(200'000, 7);
    tovel::ThreadPool pool{3};
    FileManager* manager = FileManager::create(&pool, 1);
    VolumeXAF volume;
    std::vector<int32_t> arrivals;
};

TEST_F(FileTest, AnArchiveListsAndDeliversItsFiles) {
    volume.createFileList();
    // The list doesn't follow the order of adding: "empty" was added second but comes after
    // everything in "z".
    EXPECT_THAT(volume.getFileList(), ElementsAre("z/small", "z/deep/packed", "z/a", "empty"));
    EXPECT_LT(volume.find("z/deep/packed")->storedSize, 2000u);
    EXPECT_EQ(contentsOf("bank:z/deep/packed"), large);
    EXPECT_EQ(contentsOf("bank:z/a"), small);
    EXPECT_EQ(contentsOf("bank:empty"), Bytes());
    EXPECT_FALSE(contentsOf("bank:z"));
    EXPECT_FALSE(contentsOf("z/small"));
    manager->setDefaultVolume("bank");
    EXPECT_EQ(contentsOf("z/small"), small);
    manager->unregisterVolume("bank");
    EXPECT_FALSE(contentsOf("bank:z/small"));
}

TEST_F(FileTest, TheArchiveFormatIsPinned) {
    XafWriter writer;
    EXPECT_TRUE(writer.add("dd/ff", Bytes{'h', 'e', 'l', 'l', 'o'}));
    // The refusals cover a duplicate, a file named like a directory, a path below a file, a ".."
    // component, a slash at either end, an empty path and 256 characters. The image built below
    // also shows that a refused add leaves nothing behind in the writer.
    for (const std::string& path :
         {"dd/ff"s, "dd"s, "dd/ff/g"s, "a/../b"s, "/a"s, "a/"s, ""s, std::string(256, 'a')}) {
        EXPECT_FALSE(writer.add(path, small)) << path;
    }
    EXPECT_EQ(writer.build(8), Bytes(kArchive.begin(), kArchive.end()));
    EXPECT_TRUE(openImage(kArchive));
    EXPECT_FALSE(writer.write("/dev/full"));
}

TEST_F(FileTest, DamagedArchivesAreRefused) {
    for (size_t size = 0; size < kArchive.size(); ++size) {
        EXPECT_FALSE(openImage(kArchive.substr(0, size))) << size;
    }
    // Each replacement is as long as what it replaces, so the bytes behind it keep their offsets.
    // The first match is changed: "\5\0\0\0\0" passes over the first 5, which has another 5 after
    // three zeros, and hits the second.
    const std::pair<std::string, std::string> changes[] = {
        {"dd", ".."},
        {"ff", "f/"},
        {"xaf0\x08", "xaf0\x04"},
        {"\2\0\0\0\x1D"s, "\xFF\xFF\xFF\xFF\x1D"},
        {"\x1D\0\0\0"s, "\xFF\xFF\xFF\xFF"},
        {"\1\0\0\0\1ff"s, "\2\0\0\0\1ff"s},
        {"ff\0\6"s, "ff\0\7"s},
        {"\5\0\0\0\0"s, "\6\0\0\0\0"s},
        {"\5\0\0\0\0"s, "\0\0\0\x70\2"s},
    };
    for (const auto& [from, to] : changes) {
        EXPECT_FALSE(
            openImage(std::string(kArchive).replace(kArchive.find(from), from.size(), to)));
        EXPECT_FALSE(volume.find("dd/ff"));
    }
}

TEST_F(FileTest, APlainVolumeKeepsToItsDirectory) {
    std::filesystem::create_directory(directory / "inner");
    {
        const VolumePlain outer(directory.path()), inner(directory / "inner");
        manager->registerVolume(&outer, "outer");
        manager->registerVolume(&inner, "inner");
        EXPECT_EQ(contentsOf("outer:./bank.xaf")->size(), std::filesystem::file_size(archivePath));
        EXPECT_FALSE(contentsOf("outer:inner"));
        // bank.xaf does exist at that place, so the refusal is due to the path leaving the
        // volume's directory.
        EXPECT_FALSE(contentsOf("inner:../bank.xaf"));
    }
    // Both volumes are destroyed by now, and their names must no longer lead to them.
    EXPECT_FALSE(contentsOf("outer:bank.xaf"));
}

TEST_F(FileTest, BackgroundReadsCompleteByPriorityInsideExecute) {
    File slow, urgent;
    Bytes slowBuffer(small.size()), urgentBuffer(large.size());
    ASSERT_TRUE(slow.open("bank:z/small", true) && urgent.open("bank:z/deep/packed", true));
    ASSERT_TRUE(slow.loadRequest(slowBuffer.data(), noteSize, &arrivals, 10));
    // Requested second but expected first, because 50 outranks the 10 of the other request.
    ASSERT_TRUE(urgent.loadRequest(urgentBuffer.data(), noteSize, &arrivals, 50));
    EXPECT_FALSE(slow.open("bank:empty"));
    EXPECT_TRUE(arrivals.empty());
    while (slow.isBusy()) {
        manager->execute();
    }
    EXPECT_THAT(arrivals, ElementsAre(large.size(), small.size()));
    EXPECT_EQ(slowBuffer, small);
    EXPECT_EQ(urgentBuffer, large);
}

TEST_F(FileTest, AFailedReadEndsWithoutItsCallback) {
    File file;
    Bytes buffer(large.size());
    ASSERT_TRUE(file.open("bank:z/deep/packed", true));
    // The file is already open, so it's the read itself that meets the shortened archive.
    std::filesystem::resize_file(archivePath, 100);
    file.loadRequest(buffer.data(), noteSize, &arrivals, 0);
    while (file.isBusy()) {
        manager->execute();
    }
    EXPECT_TRUE(file.hasFailed());
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(FileTest, AfterStopAllAtAnyMomentNoBufferIsTouchedAndNoCallbackRuns) {
    File files[3];
    for (int round = 0; round < 100; ++round) {
        std::vector<Bytes> buffers(std::size(files), Bytes(large.size()));
        for (size_t i = 0; i < buffers.size(); ++i) {
            ASSERT_TRUE(files[i].open("bank:z/deep/packed", true));
            ASSERT_TRUE(files[i].loadRequest(buffers[i].data(), noteSize, &arrivals, 0));
        }
        // Varies the moment of stopping: round 0 stops at once, round 7 after two frames with
        // sleeps of 35 microseconds, round 99 after four with 495.
        for (int frame = 0; frame < round % 5; ++frame) {
            manager->execute();
            std::this_thread::sleep_for(std::chrono::microseconds(round * 5));
        }
        manager->stopAll();
        // Releases the memory, so that a late write would land in freed storage. Callbacks from
        // earlier frames are legitimate, which is why arrivals is emptied before the last execute.
        buffers.clear();
        arrivals.clear();
        manager->execute();
        EXPECT_TRUE(arrivals.empty());
    }
}

} // namespace
} // namespace brevo
