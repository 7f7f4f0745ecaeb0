#pragma once

// What the reader and the writer of archives agree on. The layout is in docs/formats.md.

#include "foundation/stream/byte_order.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brevo::xaf {

inline constexpr peltrano::ByteOrder kByteOrder = peltrano::ByteOrder::Little;
inline constexpr uint32_t kMagic = 0x30666178; // "xaf0"
inline constexpr size_t kHeaderSize = 16;
inline constexpr size_t kMaxPathLength = 255;
/// The root directory has no record; the others are numbered from 1.
inline constexpr uint32_t kRootNumber = 0;

enum class RecordKind : uint8_t { Directory = 0, File = 1 };

/// Whether `name` can be one step of a path that stays inside the archive.
constexpr bool isSoundName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

} // namespace brevo::xaf
