#pragma once

// What the reader and the writer of object files agree on. The layout is in docs/formats.md.

#include "foundation/stream/byte_order.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace peltrano::object_file {

/// Reads "PLTX" in a little-endian file and "XTLP" in a big-endian one.
inline constexpr uint32_t kMagic = 0x58544C50;
inline constexpr uint32_t kVersion = 0x10000;
inline constexpr size_t kHeaderSize = 16;
inline constexpr const char* kRootClassKey = "rootclass";

/// A reference is 0 for null, `kFirstObjectId + number` for an object of the same file and
/// `~index` for an import.
inline constexpr int16_t kNullId = 0;
inline constexpr int16_t kFirstObjectId = 10001;
inline constexpr size_t kMaxObjects = INT16_MAX - kFirstObjectId + 1;
inline constexpr size_t kMaxImports = -INT16_MIN;
/// Releasing and cloning recurse along strong references, so their chains are bounded.
inline constexpr size_t kMaxOwnershipDepth = 1000;

/// The byte order that the magic at the head of `bytes` stands for; nothing without a magic.
std::optional<ByteOrder> detectByteOrder(std::span<const uint8_t> bytes);
uint32_t checksum(std::span<const uint8_t> body);

/// The strong references among a file's objects, which are numbered from 0.
class OwnershipGraph {
public:
    /// Owners must come in ascending order.
    void addOwnership(size_t owner, size_t target);
    /// All objects, each before the ones that it owns. Nothing, and a diagnosis, when objects own
    /// each other in a circle (they could never be released) or in too long a chain.
    std::optional<std::vector<uint16_t>> sortOwnersFirst(size_t objectCount) const;

private:
    // The targets of owner n are `targets_[firstTarget_[n]]` up to those of owner n + 1.
    std::vector<uint32_t> firstTarget_;
    std::vector<uint16_t> targets_;
};

} // namespace peltrano::object_file
