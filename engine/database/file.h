#pragma once

#include "foundation/object/string.h"
#include "foundation/object/value_type.h"

#include <cstdint>
#include <span>

namespace _sSerial {

/// The whole contents of a file, held by value inside a record. The blob owns its buffer, which
/// always comes from `kiv::Platform::raw_malloc`.
class _sFile {
public:
    _sFile() = default;
    _sFile(const _sFile& source) { copy(source); }
    /// An empty source empties the blob but leaves it its own name.
    _sFile& operator=(const _sFile& source);
    ~_sFile() { destroy(); }

    /// False, with the blob unchanged, when the file cannot be opened or read.
    bool readFile(const char* path);
    /// Copies the bytes. False, with the blob unchanged, for a null source.
    bool readFileFromMemory(const void* source, uint32_t size);
    /// Takes the bytes and the name of `source`, unless it is empty.
    void copy(const _sFile& source);
    /// Releases the contents and takes over `buffer`.
    void attach(void* buffer, uint32_t size);
    /// Releases the contents; the name stays.
    void destroy() { attach(nullptr, 0); }

    std::span<const uint8_t> bytes() const { return {buffer_, buffer_ ? size_ : 0}; }
    uint8_t* getBuffer() const { return buffer_; }
    uint32_t getFileSize() const { return size_; }
    const char* getFileName() const { return name_.c_str(); }

    // Each sets its own member and nothing else: `setBuffer` does not release the old buffer.
    void setBuffer(void* buffer) { buffer_ = static_cast<uint8_t*>(buffer); }
    void setFileSize(uint32_t size) { size_ = size; }
    void setFileName(const char* name) { name_.set(name); }

private:
    uint32_t size_ = 0;
    peltrano::String name_;
    uint8_t* buffer_ = nullptr;
};

/// The stored form is a 32-bit count and that many bytes, without the name.
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const _sFile& file);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in, _sFile& file);

// A constant of the file format; it is not the length of the stored form.
PELTRANO_VALUE(_sSerial::_sFile, 24);

} // namespace _sSerial
