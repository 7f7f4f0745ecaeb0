/*
 * Moves whole contents to and from memory or a file. `Stream` checks the mode and earlier failures
 * before it calls the virtual methods, so `FileStream` does not read or write a file that did not
 * open.
 */
#include "foundation/stream/stream.h"

#include <sys/stat.h>

namespace peltrano {

std::span<const uint8_t> Stream::read() {
    if (mode_ != StreamMode::Read) {
        fail();
    }
    const auto contents = available_ ? readContents() : std::span<const uint8_t>();
    // Reading can itself fail, and then whatever arrived is dropped.
    return available_ ? contents : std::span<const uint8_t>();
}

bool Stream::write(std::span<const uint8_t> bytes) {
    available_ = available_ && mode_ == StreamMode::Write && writeContents(bytes);
    return available_;
}

bool MemoryStream::writeContents(std::span<const uint8_t> bytes) {
    written_.insert(written_.end(), bytes.begin(), bytes.end());
    return true;
}

FileStream::FileStream(const char* path, StreamMode mode)
    : Stream(mode), file_(std::fopen(path, mode == StreamMode::Read ? "rbe" : "wbe")) {
    if (!file_) {
        fail();
    }
}

FileStream::~FileStream() {
    if (file_) {
        std::fclose(file_);
    }
}

std::span<const uint8_t> FileStream::readContents() {
    struct stat status {};
    // The buffer is sized from the file's status, which suits only regular files.
    if (fstat(fileno(file_), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size >= INT32_MAX) {
        fail();
        return {};
    }
    contents_.resize(static_cast<size_t>(status.st_size));
    std::rewind(file_);
    // `fread` answers 0 for an item of size zero, so an empty file must skip it.
    if (!contents_.empty() && std::fread(contents_.data(), contents_.size(), 1, file_) != 1) {
        fail();
    }
    return contents_;
}

bool FileStream::writeContents(std::span<const uint8_t> bytes) {
    // Flushing brings out errors that buffering could hide until the file is closed.
    return bytes.empty() ||
           (std::fwrite(bytes.data(), bytes.size(), 1, file_) == 1 && std::fflush(file_) == 0);
}

} // namespace peltrano
