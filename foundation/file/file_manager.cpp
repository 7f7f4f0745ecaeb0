/*
 * Resolves file names to volumes and schedules background reads. A requested file waits in a list
 * ordered by priority, moves to the running list while there is a slot, and leaves it once its job
 * is done. `execute` drives both steps, so queued reads neither start nor deliver their callbacks
 * unless it is called repeatedly.
 */
#include "foundation/file/file_manager.h"

#include "foundation/file/file.h"
#include "foundation/thread/thread_pool.h"

#include <algorithm>
#include <utility>

namespace brevo {
namespace {

constexpr std::string_view kWorkingDirectoryVolume = "VOL";

FileManager* instance = nullptr;

} // namespace

// At least one read is allowed, since with a limit of 0 the waiting reads would never start.
FileManager::FileManager(tovel::ThreadPool* pool, int maxReads)
    : pool_(pool), maxReads_(static_cast<size_t>(std::max(maxReads, 1))),
      defaultVolume_(kWorkingDirectoryVolume) {
    registerVolume(&workingDirectory_, kWorkingDirectoryVolume);
}

// Once an instance exists, it is returned as it is and the arguments are ignored.
FileManager* FileManager::create(tovel::ThreadPool* pool, int maxReads) {
    if (!instance) {
        instance = new FileManager(pool, maxReads);
    }
    return instance;
}

void FileManager::destroy() {
    if (instance) {
        // Jobs must end while the instance still exists. This also clears each file's busy mark,
        // so a file that outlives the manager does not call it on closing.
        instance->stopAll();
        delete std::exchange(instance, nullptr);
    }
}

FileManager* FileManager::getInstance() {
    return instance;
}

bool FileManager::registerVolume(const Volume* volume, std::string_view name) {
    // A name already taken keeps its first volume, and the result is false.
    return volume && volumes_.emplace(name, volume).second;
}

void FileManager::unregisterVolume(std::string_view name) {
    volumes_.erase(std::string(name));
}

void FileManager::forget(const Volume& volume) {
    // Matches by address, so a volume registered under several names loses them all.
    std::erase_if(volumes_, [&volume](const auto& entry) { return entry.second == &volume; });
}

std::optional<FileLocation> FileManager::find(std::string_view fileName) const {
    std::string_view volumeName = defaultVolume_;
    // "VOL:a/b" looks for "a/b" in the volume "VOL"; plain "a/b" goes whole to the default volume.
    if (const size_t colon = fileName.find(':'); colon != fileName.npos) {
        volumeName = fileName.substr(0, colon);
        fileName.remove_prefix(colon + 1);
    }
    const auto volume = volumes_.find(volumeName);
    return volume == volumes_.end() ? std::nullopt : volume->second->find(fileName);
}

void FileManager::execute() {
    // Slots freed further down are filled only by the next call.
    startReads();
    // Searched afresh each time, because a callback may start, stop or destroy other reads.
    while (File* file = findCompleteRead()) {
        // The file is off the list and no longer busy before its callback runs, so the callback
        // may start another read on it or destroy it; it is not touched afterwards.
        std::erase(running_, file);
        file->busy_ = false;
        if (!file->failed_ && file->callback_) {
            file->callback_(file->buffer_, file->size_, file->userData_);
        }
    }
}

void FileManager::stopAll() {
    // Each `cancel` takes its file off the list, which is what ends these loops.
    while (!waiting_.empty()) {
        cancel(*waiting_.back());
    }
    while (!running_.empty()) {
        cancel(*running_.back());
    }
}

void FileManager::enqueue(File& file) {
    const auto isLessUrgent = [&file](const File* other) {
        // Strictly less, so equal priorities keep their order of request: a new 5 joining 5, 3
        // goes between them.
        return other->priority_ < file.priority_;
    };
    waiting_.insert(std::find_if(waiting_.begin(), waiting_.end(), isLessUrgent), &file);
}

void FileManager::cancel(File& file) {
    // Waits first, because until the job ends it may still write to the buffer and to `failed_`.
    file.job_.wait();
    file.busy_ = false;
    std::erase(waiting_, &file);
    std::erase(running_, &file);
}

void FileManager::startReads() {
    while (!waiting_.empty() && running_.size() < maxReads_) {
        File* file = waiting_.front();
        waiting_.erase(waiting_.begin());
        running_.push_back(file);
        if (pool_) {
            pool_->addJob(file->job_);
        } else {
            // Without a pool the read runs to its end here, on the calling thread.
            File::readInBackground(file, nullptr);
        }
    }
}

File* FileManager::findCompleteRead() const {
    // Of several complete reads, the one started first is delivered first.
    const auto found = std::find_if(running_.begin(), running_.end(),
                                    [](const File* file) { return !file->job_.isPending(); });
    return found == running_.end() ? nullptr : *found;
}

} // namespace brevo
