#pragma once

#include "foundation/file/volume.h"
#include "foundation/thread/job.h"

#include <vector>

namespace brevo {

/// Reads one file at a time from the file manager's volumes. Main thread only.
class File {
public:
    /// Told that `size` bytes have arrived in `buffer`.
    using Callback = void (*)(void* buffer, int32_t size, void* userData);
    /// Takes a piece of a file that is delivered as a stream.
    using StreamCallback = int32_t (*)(void* context, void* data, int32_t size);

    static std::unique_ptr<File> create() { return std::make_unique<File>(); }
    File() = default;
    ~File() { close(); }

    /// Opens "volume:path", or a path of the default volume. False when there is no such file or a
    /// read is in progress. Any open file can be read either way, whatever `forAsyncRead` says.
    bool open(const char* name, bool forAsyncRead = false);
    /// Stops a read in progress, without its callback; its buffer is not touched afterwards.
    void close();
    /// The size after decoding of the file opened last; 0 when that failed.
    int32_t getSize() const { return size_; }

    /// Reads the open file into `getSize()` bytes at `buffer`, at once.
    bool load(void* buffer);
    /// Starts the same read in the background; higher priorities start first. Once it is complete,
    /// `FileManager::execute` runs the callback. False when no file is open or a read is running.
    bool loadRequest(void* buffer, Callback callback, void* userData, uint32_t priority);
    bool isBusy() const { return busy_; }
    /// Whether the last background read failed. Such a read ends without its callback.
    bool hasFailed() const { return !busy_ && failed_; }

    /// Opens, reads and closes a file; its bytes stay here until `freeAutoBuffer` or the next call.
    bool loadAuto(const char* name);
    uint8_t* getData() { return autoBuffer_.data(); }
    const uint8_t* getData() const { return autoBuffer_.data(); }
    void freeAutoBuffer() { autoBuffer_ = std::vector<uint8_t>(); }

private:
    friend class FileManager;

    bool canReadInto(const void* buffer) const;
    static void readInBackground(void* file, tovel::WorkerThread* worker);

    std::optional<FileLocation> location_;
    int32_t size_ = 0;
    std::vector<uint8_t> autoBuffer_;

    void* buffer_ = nullptr;
    Callback callback_ = nullptr;
    void* userData_ = nullptr;
    uint32_t priority_ = 0;
    bool busy_ = false;
    bool failed_ = false; ///< The worker's while the job is pending.
    tovel::Job job_;
};

} // namespace brevo
