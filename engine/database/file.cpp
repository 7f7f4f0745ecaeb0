/*
 * Reads, copies and serializes a file's bytes in a buffer that the object owns. `readFile` and
 * `readFileFromMemory` fill a new buffer completely and hand it to `attach`, which frees the old
 * one and takes over, so a failed read leaves the contents as they were.
 */
#include "engine/database/file.h"

#include "engine/runtime/debug.h"
#include "engine/runtime/storage.h"
#include "foundation/platform.h"
#include "foundation/stream/primitive_operator.h"

namespace _sSerial {
namespace {

/// No buffer for no bytes.
void* allocate(uint32_t size) {
    return size != 0 ? kiv::Platform::raw_malloc(size) : nullptr;
}

} // namespace

_sFile& _sFile::operator=(const _sFile& source) {
    // Assigning a blob to itself would free the bytes before they are copied.
    if (this != &source) {
        // `copy` ignores an empty source, so the emptying has to happen here.
        destroy();
        copy(source);
    }
    return *this;
}

bool _sFile::readFile(const char* path) {
    _sFileInfo info;
    if (!_sStorage::openFile(path, &info)) {
        _sDebug::putConsole("[_sFile] err: file <%s> not found.", path);
        return false;
    }
    const uint32_t size = uint32_t(_sStorage::getFileSize(&info));
    void* buffer = allocate(size);
    if (size != 0 && (!buffer || _sStorage::readFile(&info, buffer, size) != size)) {
        kiv::Platform::raw_free(buffer);
        return false;
    }
    attach(buffer, size);
    return true;
}

bool _sFile::readFileFromMemory(const void* source, uint32_t size) {
    if (!source) {
        return false;
    }
    void* buffer = allocate(size);
    if (size != 0 && !buffer) {
        return false;
    }
    // Comes before `attach`, so the source may lie in the blob's own buffer.
    kiv::Platform::fastMemCopy(buffer, source, size);
    attach(buffer, size);
    return true;
}

void _sFile::copy(const _sFile& source) {
    if (source.size_ != 0 && readFileFromMemory(source.buffer_, source.size_)) {
        name_ = source.name_;
    }
}

void _sFile::attach(void* buffer, uint32_t size) {
    // Attaching the buffer already held changes only the size.
    if (buffer != buffer_) {
        kiv::Platform::raw_free(buffer_);
    }
    setBuffer(buffer);
    size_ = size;
}

peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const _sFile& file) {
    out.writeRawData(file.bytes().data(), file.bytes().size());
    return out;
}

peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in, _sFile& file) {
    const std::span<const uint8_t> bytes = in.readBytes(in.read<uint32_t>());
    file.destroy();
    // No bytes leave the blob empty and are no error.
    if (!bytes.empty() && !file.readFileFromMemory(bytes.data(), uint32_t(bytes.size()))) {
        in.fail();
    }
    return in;
}

} // namespace _sSerial
