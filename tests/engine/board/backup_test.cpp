/*
 * Saves, damages and reloads a backup record in a temporary directory, and checks the status and
 * content that come back. Each save() and load() installs a cabinet of its own on the same
 * directory, so a record passes between them only through the file, which holds two copies. The
 * last test uses a real child process and kills it at a random moment of its saving.
 */
#include "engine/board/backup_region.h"
#include "platform/cabinet/scripted_cabinet.h"
#include "tests/support/temporary_directory.h"

#include <algorithm>
#include <fstream>
#include <random>

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr BackupRegion kRegion = {platform::BackupBank::Sram, "TEST"};
using Record = std::array<uint32_t, 1408>;
constexpr int kCopySize = 12 + sizeof(Record);

Record recordOf(uint32_t value) {
    Record record;
    record.fill(value);
    return record;
}

/// One run of the program.
struct PowerOn {
    explicit PowerOn(const std::string& directory) : cabinet(2, directory) {}
    // Must stay ahead of installed, which is built from it and has to be destroyed first.
    platform::ScriptedCabinet cabinet;
    platform::ScopedCabinet installed{cabinet};
};

class Backup : public testing::Test {
protected:
    void save(uint32_t value) {
        const PowerOn machine(directory);
        bxBackupWriteRecord(kRegion, recordOf(value));
    }

    BackupStatus load() {
        const PowerOn machine(directory);
        // Cleared first, so that a later match can only come from the backup.
        loaded = recordOf(0);
        return bxBackupReadRecord(kRegion, loaded);
    }

    void damage(int offset) { std::fstream(file).seekp(offset).put('?'); }

    test::TemporaryDirectory state;
    std::string directory = state / "not/yet/there";
    std::string file = directory + "/sram.bin";
    Record loaded{};
};

TEST_F(Backup, OneDamagedCopyIsRestoredFromTheOther) {
    EXPECT_EQ(load(), BackupStatus::Empty);
    save(7);
    // A copy is 12 + 5632 = 5644 bytes, so 0, 5 and 100 hit the first and 5645 and 11287 the
    // second. The second load shows that the repair reached the file, which is then whole for the
    // next offset.
    for (const int offset : {0, 5, 100, kCopySize + 1, 2 * kCopySize - 1}) {
        damage(offset);
        EXPECT_EQ(load(), BackupStatus::Repaired) << offset;
        EXPECT_EQ(loaded, recordOf(7));
        EXPECT_EQ(load(), BackupStatus::Intact);
    }
    std::filesystem::resize_file(file, kCopySize + 10);
    EXPECT_EQ(load(), BackupStatus::Repaired);
}

TEST_F(Backup, WithBothCopiesDamagedTheFileIsSetAsideAndTheDefaultsStay) {
    save(7);
    damage(20);
    damage(kCopySize + 20);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load(), BackupStatus::Lost);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("damaged"));
    EXPECT_EQ(loaded, recordOf(0));
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
    EXPECT_EQ(load(), BackupStatus::Empty);
}

TEST_F(Backup, AnUnwritableDirectoryIsReportedAndTheRecordLivesOn) {
    // A plain file named "not" keeps not/yet/there from being created.
    std::ofstream(state / "not") << "a file in the directory's place";
    testing::internal::CaptureStderr();
    {
        const PowerOn machine(directory);
        bxBackupWriteRecord(kRegion, recordOf(3));
        EXPECT_EQ(bxBackupReadRecord(kRegion, loaded), BackupStatus::Intact);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot write"));
    EXPECT_EQ(loaded, recordOf(3));
}

TEST_F(Backup, AKillWhileSavingNeverLosesTheRecord) {
    save(1);
    std::mt19937 random(1);
    int roundsThatSaved = 0;
    for (uint32_t round = 1; round <= 1000 && roundsThatSaved < 15; ++round) {
        // Gives each round its own range of values: round 1 starts at 1048576, round 2 at 2097152.
        const uint32_t firstValue = round << 20;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const PowerOn machine(directory);
            for (uint32_t value = firstValue;; ++value) {
                bxBackupWriteRecord(kRegion, recordOf(value));
            }
        }
        usleep(static_cast<useconds_t>(random() % 20000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_EQ(load(), BackupStatus::Intact);
        // All words must equal the first, so a mixture of two saves fails.
        ASSERT_EQ(loaded, recordOf(loaded[0]));
        // A kill ahead of the child's first save leaves an older value, and the round does not
        // count.
        roundsThatSaved += loaded[0] >= firstValue ? 1 : 0;
    }
    EXPECT_GT(roundsThatSaved, 0);
}

} // namespace
