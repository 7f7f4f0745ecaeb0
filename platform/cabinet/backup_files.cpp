/*
 * Loads the banks once at the start, then answers from memory while one thread does the bank
 * writes. `write` leaves the newest contents in `pending_`, `runWriter` takes them as a batch, and
 * `store` puts each bank on disk. `mutex_` guards `pending_`, `writing_` and `stopping_`;
 * `changed_` wakes both the writer and whoever waits in `flush`. Marks go round the writer: their
 * files are written on the calling thread.
 */
#include "platform/cabinet/backup_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::array kBanks = {BackupBank::Eeprom, BackupBank::Sram};

/// More than either memory holds; the rest of a larger file cannot be ours.
constexpr size_t kLargestBank = 64 * 1024;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::vector<uint8_t> readBank(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) {
        return {};
    }
    std::vector<uint8_t> contents(kLargestBank);
    // Cut to what was really read, so a short file gives a short bank and a failed read an empty
    // one.
    contents.resize(std::fread(contents.data(), 1, contents.size(), file.get()));
    return contents;
}

enum class Sync : bool { No, Yes };

std::error_code writeFile(const std::string& path, std::span<const uint8_t> contents, Sync sync) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) {
        return lastError();
    }
    // `fwrite` returns 0 for an empty block, which would pass for a failure, so empty contents
    // skip it.
    const bool written =
        contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1;
    // The flush has to come first: `fsync` covers only what has left the stream's own buffer.
    if (!written || std::fflush(file.get()) != 0 ||
        (sync == Sync::Yes && fsync(fileno(file.get())) != 0)) {
        // The error is taken before `file` is closed on the way out, as `fclose` may change
        // `errno`.
        return lastError();
    }
    return {};
}

/// Makes a rename in the directory survive a power cut.
void syncDirectory(const std::string& path) {
    const int directory = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
}

/// The first line of a short file, with its line end; nothing when the file cannot be read.
std::optional<std::string> firstLine(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) {
        return std::nullopt;
    }
    char line[64] = {};
    return std::fgets(line, sizeof line, file.get()) != nullptr ? line : "";
}

/// Changes each time the computer starts; empty where the system does not tell it.
std::string bootId() {
    return firstLine("/proc/sys/kernel/random/boot_id").value_or("");
}

} // namespace

BackupFiles::BackupFiles(std::string directory) : directory_(std::move(directory)) {
    for (const BackupBank bank : kBanks) {
        // Calls the base and not the override, so that what was just read is not queued to be
        // written back.
        BackupMemory::write(bank, readBank(pathOf(bank)));
    }
    writer_ = std::thread(&BackupFiles::runWriter, this);
}

BackupFiles::~BackupFiles() {
    {
        const std::lock_guard lock(mutex_);
        // The writer returns only once nothing is pending, so writes queued before this are still
        // stored before the join.
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

std::string BackupFiles::pathOf(BackupBank bank) const {
    return directory_ + (bank == BackupBank::Eeprom ? "/eeprom.bin" : "/sram.bin");
}

std::string BackupFiles::pathOfMark(const std::string& name) const {
    return directory_ + "/" + name + ".mark";
}

bool BackupFiles::hasMark(const std::string& name) const {
    // Memory comes first, so a mark whose file could not be written still counts during this run.
    if (BackupMemory::hasMark(name)) {
        return true;
    }
    return firstLine(pathOfMark(name)) == bootId();
}

void BackupFiles::setMark(const std::string& name) {
    BackupMemory::setMark(name);
    const std::string path = pathOfMark(name);
    const std::string id = bootId();
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (!error) {
        // No sync is needed: a power cut that loses the file also ends the life of the mark.
        error = writeFile(path, {reinterpret_cast<const uint8_t*>(id.data()), id.size()}, Sync::No);
    }
    if (error) {
        reportFailure(path, error);
    }
}

void BackupFiles::write(BackupBank bank, std::vector<uint8_t> contents) {
    BackupMemory::write(bank, contents);
    {
        const std::lock_guard lock(mutex_);
        // Replaces contents that the writer has not taken yet. Of three quick writes to a bank,
        // perhaps only the third reaches the disk.
        pending_[static_cast<size_t>(bank)] = std::move(contents);
    }
    changed_.notify_all();
}

void BackupFiles::setAside(BackupBank bank) {
    BackupMemory::setAside(bank);
    // A write still on its way would otherwise land after the rename and put the emptied bank's
    // old contents back in place.
    flush();
    const std::string path = pathOf(bank);
    const std::string aside = path + ".damaged";
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        std::fprintf(stderr, "hvzgame: the damaged file is kept as %s\n", aside.c_str());
    }
}

void BackupFiles::flush() {
    std::unique_lock lock(mutex_);
    // Both conditions matter: the writer empties `pending_` before it stores the batch, and
    // `writing_` covers that time.
    changed_.wait(lock, [this] { return !writing_ && !hasPendingWrite(); });
}

bool BackupFiles::hasPendingWrite() const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [](const auto& contents) { return contents.has_value(); });
}

void BackupFiles::runWriter() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || hasPendingWrite(); });
        if (!hasPendingWrite()) {
            return;
        }
        const auto batch = std::exchange(pending_, {});
        writing_ = true;
        // Unlocked while the disk works, so `write` does not wait for it. Contents that arrive
        // meanwhile make the next round start at once.
        lock.unlock();
        for (const BackupBank bank : kBanks) {
            if (const auto& contents = batch[static_cast<size_t>(bank)]) {
                store(bank, *contents);
            }
        }
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void BackupFiles::store(BackupBank bank, const std::vector<uint8_t>& contents) {
    const std::string path = pathOf(bank);
    const std::string temporary = path + ".new";
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (!error) {
        error = writeFile(temporary, contents, Sync::Yes);
    }
    if (!error) {
        // The new contents are synced by now, and the rename replaces the old file in one step.
        // When an earlier step fails, the old file is left untouched.
        std::filesystem::rename(temporary, path, error);
    }
    if (!error) {
        syncDirectory(directory_);
    } else {
        reportFailure(path, error);
    }
}

void BackupFiles::reportFailure(const std::string& path, const std::error_code& error) {
    // The writer thread and a caller of `setMark` may fail together; the atomic exchange lets just
    // one of them print.
    if (!failureReported_.exchange(true)) {
        std::fprintf(stderr, "hvzgame: cannot write %s (%s); settings and rankings are not kept\n",
                     path.c_str(), error.message().c_str());
    }
}

} // namespace platform
