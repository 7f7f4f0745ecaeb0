/*
 * Finds a file through the file manager and reads it, at once or as a background job. A request
 * marks the file busy and queues it; the job performs the read and records failure, and the
 * manager clears the busy mark.
 */
#include "foundation/file/file.h"

#include "foundation/file/file_manager.h"

namespace brevo {

bool File::open(const char* name, bool /*forAsyncRead*/) {
    if (busy_) {
        return false;
    }
    const FileManager* manager = FileManager::getInstance();
    location_ = manager && name ? manager->find(name) : std::nullopt;
    size_ = location_ ? static_cast<int32_t>(location_->size) : 0;
    failed_ = false;
    return location_.has_value();
}

void File::close() {
    if (busy_) {
        // Must come before the location is reset, because a running job still reads through it.
        FileManager::getInstance()->cancel(*this);
    }
    location_.reset();
}

bool File::canReadInto(const void* buffer) const {
    // A null buffer will do only for an empty file, as when `loadAuto` passes the data of an empty
    // vector.
    return location_ && !busy_ && (buffer || size_ == 0);
}

bool File::load(void* buffer) {
    return canReadInto(buffer) && location_->read(buffer);
}

bool File::loadRequest(void* buffer, Callback callback, void* userData, uint32_t priority) {
    FileManager* manager = FileManager::getInstance();
    if (!manager || !canReadInto(buffer)) {
        return false;
    }
    buffer_ = buffer;
    callback_ = callback;
    userData_ = userData;
    priority_ = priority;
    busy_ = true;
    failed_ = false;
    job_.set(readInBackground, this);
    // Comes last: the queue is ordered by `priority_`, and the job uses the fields set above.
    manager->enqueue(*this);
    return true;
}

void File::readInBackground(void* file, tovel::WorkerThread* /*worker*/) {
    File& self = *static_cast<File*>(file);
    self.failed_ = !self.location_->read(self.buffer_);
}

bool File::loadAuto(const char* name) {
    freeAutoBuffer();
    if (!open(name)) {
        return false;
    }
    autoBuffer_.resize(static_cast<size_t>(size_));
    const bool loaded = load(autoBuffer_.data());
    // Closing keeps `size_`, so `getSize` still describes the loaded bytes.
    close();
    if (!loaded) {
        freeAutoBuffer();
        size_ = 0;
    }
    return loaded;
}

} // namespace brevo
