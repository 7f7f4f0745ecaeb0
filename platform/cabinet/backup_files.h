#pragma once

#include "platform/cabinet/backup_memory.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace platform {

/// Backup memory as "eeprom.bin" and "sram.bin" in a directory, which is created when first needed.
/// A mark is the file "<name>.mark" there, which holds the boot id of the system that set it, so
/// that it lapses when the computer is started again.
///
/// A thread of its own writes each bank to a temporary file, syncs it and renames it, so a kill or
/// a power cut at any moment leaves either the old or the new contents. A directory that cannot be
/// written is reported once on standard error, with the reason, for the banks and the marks
/// together, and the banks live on in memory.
class BackupFiles final : public BackupMemory {
public:
    /// Reads both files; one that is missing gives an empty bank.
    explicit BackupFiles(std::string directory);

    /// Finishes the writes that are still waiting.
    ~BackupFiles() override;

    void write(BackupBank bank, std::vector<uint8_t> contents) override;

    /// Renames the bank's file to "<name>.damaged".
    void setAside(BackupBank bank) override;

    /// Waits until every write so far has reached the disk or failed.
    void flush();

    bool hasMark(const std::string& name) const override;

    /// Written at once; a failure is reported as the banks' are, and the mark lives on in memory.
    void setMark(const std::string& name) override;

    std::string pathOf(BackupBank bank) const;
    std::string pathOfMark(const std::string& name) const;

private:
    bool hasPendingWrite() const;
    void runWriter();
    void store(BackupBank bank, const std::vector<uint8_t>& contents);
    void reportFailure(const std::string& path, const std::error_code& error);

    const std::string directory_;
    std::atomic<bool> failureReported_ = false; // The writer's and the marks' alike.

    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<std::optional<std::vector<uint8_t>>, kBackupBankCount> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

} // namespace platform
