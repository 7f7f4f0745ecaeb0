/*
 * Turns a path into a FileLocation and a FileLocation into bytes. VolumePlain::find opens the file
 * and puts the descriptor into a shared DiskFile, so the location can be read after its volume has
 * gone. FileLocation::read then reads by position, straight into the caller's buffer or, for LZW,
 * through temporary ones.
 */
#include "foundation/file/volume.h"

#include "foundation/file/file_manager.h"
#include "foundation/platform.h"
#include "foundation/stream/lzw.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevo {

using kiv::Platform::refuse;

std::shared_ptr<const DiskFile> DiskFile::open(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe would hang before it could be told from a file.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return nullptr;
    }
    return std::make_shared<DiskFile>(descriptor, status.st_size);
}

DiskFile::~DiskFile() {
    close(descriptor_);
}

bool DiskFile::read(uint64_t offset, std::span<uint8_t> bytes) const {
    while (!bytes.empty()) {
        // pread leaves the descriptor's own position alone, so threads sharing it do not disturb
        // each other. It may return less than asked: 60 of 100 bytes leave a span of 40 at offset
        // + 60.
        const ssize_t count =
            pread(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count > 0) {
            bytes = bytes.subspan(static_cast<size_t>(count));
            offset += static_cast<uint64_t>(count);
        } else if (count == 0 || errno != EINTR) {
            // A count of 0 means that the file ends before the span is full. Only an interrupted
            // call is repeated.
            return refuse("cannot read %zu bytes of a file.\n", bytes.size());
        }
    }
    return true;
}

bool FileLocation::read(void* buffer) const {
    if (encoding == Encoding::Stored) {
        return disk->read(offset, {static_cast<uint8_t*>(buffer), size});
    }
    std::vector<uint8_t> stored(storedSize);
    if (!disk->read(offset, stored)) {
        return false;
    }
    const auto decoded = peltrano::decompressLZW(stored, size);
    // The buffer holds exactly `size` bytes, so the length must match before the copy.
    if (!decoded || decoded->size() != size) {
        return refuse("a packed file does not decode to its %u bytes.\n", size);
    }
    kiv::Platform::fastMemCopy(buffer, decoded->data(), size);
    return true;
}

Volume::~Volume() {
    if (FileManager* manager = FileManager::getInstance()) {
        manager->forget(*this);
    }
}

std::optional<FileLocation> VolumePlain::find(std::string_view path) const {
    const std::string relative = '/' + std::string(path);
    // The added slashes let one search catch ".." at either end: "../a" becomes "/../a/" and
    // "a/.." becomes "/a/../", while "a..b" passes.
    if ((relative + '/').find("/../") != std::string::npos) {
        refuse("path <%s> leads out of its volume.\n", relative.c_str() + 1);
        return std::nullopt;
    }
    auto disk = DiskFile::open(directory_ + relative);
    if (!disk || disk->getSize() > INT32_MAX) {
        return std::nullopt;
    }
    const auto size = static_cast<uint32_t>(disk->getSize());
    return FileLocation{std::move(disk), 0, size, size};
}

} // namespace brevo
