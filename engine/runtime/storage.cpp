/*
 * Reads whole regular files through a stream that the caller's _sFileInfo owns. Opening joins the
 * shared prefix and the path, and failures show only as false or 0.
 */
#include "engine/runtime/storage.h"

#include <string>

#include <sys/stat.h>

namespace {

std::string directoryPrefix;

} // namespace

_sFileInfo::~_sFileInfo() {
    _sStorage::closeFile(this);
}

void _sStorage::changeDirectory(const char* prefix) {
    // No separator is added: "data" and "a.bin" give "dataa.bin", so a directory needs its closing
    // slash.
    directoryPrefix = prefix;
}

bool _sStorage::openFile(const char* path, _sFileInfo* info) {
    // Lets one info be used for several files in turn without leaking a stream, and leaves it null
    // if this open fails.
    closeFile(info);
    const std::string fullPath = directoryPrefix + path;
    struct stat status {};
    // On Linux fopen can also open a directory for reading, so the kind is checked first.
    if (stat(fullPath.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        info->stream = std::fopen(fullPath.c_str(), "rbe");
    }
    return info->stream != nullptr;
}

int32_t _sStorage::getFileSize(_sFileInfo* info) {
    if (info->stream == nullptr || std::fseek(info->stream, 0, SEEK_END) != 0) {
        return 0;
    }
    const int64_t size = std::ftell(info->stream);
    std::rewind(info->stream);
    // Also turns the -1 of a failed ftell into 0.
    return size > 0 && size <= INT32_MAX ? static_cast<int32_t>(size) : 0;
}

uint32_t _sStorage::readFile(_sFileInfo* info, void* buffer, uint32_t length) {
    if (info->stream == nullptr || length == 0) {
        return 0;
    }
    // Read as a single item, so a short read answers 0, though the buffer may be partly filled and
    // the position moved.
    return std::fread(buffer, length, 1, info->stream) == 1 ? length : 0;
}

void _sStorage::closeFile(_sFileInfo* info) {
    if (info->stream != nullptr) {
        std::fclose(info->stream);
        info->stream = nullptr;
    }
}
