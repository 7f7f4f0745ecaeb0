/*
 * Reads a whole file into a string of the size that storage reports, and treats a short read as
 * failure instead of returning part.
 */
#include "engine/render/gl/whole_file.h"

#include "engine/runtime/storage.h"

std::optional<std::string> readWholeFile(const char* path) {
    _sFileInfo file;
    if (!_sStorage::openFile(path, &file)) {
        return std::nullopt;
    }
    const auto size = static_cast<uint32_t>(_sStorage::getFileSize(&file));
    std::string bytes(size, '\0');
    if (_sStorage::readFile(&file, bytes.data(), size) != size) {
        return std::nullopt;
    }
    return bytes;
}
