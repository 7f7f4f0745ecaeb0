#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::audio {

using Bytes = std::span<const uint8_t>;

/// The integer at `offset`, most significant byte first. The caller has checked the size.
template <class Integer>
Integer readBig(Bytes bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < sizeof(Integer); ++i) {
        value = value << 8 | bytes[offset + i];
    }
    return static_cast<Integer>(value);
}

/// The part of `file` that the offset and size words at `entry` name; empty when it lies outside.
inline Bytes readRange(Bytes file, size_t entry) {
    const auto offset = readBig<uint32_t>(file, entry);
    const auto size = readBig<uint32_t>(file, entry + sizeof(uint32_t));
    return offset <= file.size() && size <= file.size() - offset ? file.subspan(offset, size)
                                                                 : Bytes();
}

} // namespace platform::audio
