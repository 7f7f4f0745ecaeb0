/*
 * Recognizes a file's byte order, computes the checksum of its body and orders its objects by
 * ownership. OwnershipGraph packs the targets of all owners into one array with a start index per
 * owner; addOwnership fills it, and sortOwnersFirst works on copies of the starts and on counts of
 * owners left.
 */
#include "foundation/serial/object_file.h"

#include "foundation/platform.h"
#include "foundation/stream/primitive_operator.h"

#include <algorithm>

#include <zlib.h>

namespace peltrano::object_file {

std::optional<ByteOrder> detectByteOrder(std::span<const uint8_t> bytes) {
    for (const ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        if (bytes.size() > sizeof kMagic &&
            PrimitiveOperator(bytes, order).read<uint32_t>() == kMagic) {
            return order;
        }
    }
    return std::nullopt;
}

uint32_t checksum(std::span<const uint8_t> body) {
    return static_cast<uint32_t>(crc32_z(0, body.data(), body.size()));
}

void OwnershipGraph::addOwnership(size_t owner, size_t target) {
    // Owners passed over get an empty range: after 0 owns 1 and 2, adding that 2 owns 3 makes the
    // starts 0, 2, 2. A lower owner than the last would cut starts off.
    firstTarget_.resize(owner + 1, static_cast<uint32_t>(targets_.size()));
    targets_.push_back(static_cast<uint16_t>(target));
}

std::optional<std::vector<uint16_t>> OwnershipGraph::sortOwnersFirst(size_t objectCount) const {
    std::vector<uint32_t> firstTarget = firstTarget_;
    firstTarget.resize(objectCount + 1, static_cast<uint32_t>(targets_.size()));
    std::vector<uint32_t> ownersLeft(objectCount);
    for (const uint16_t target : targets_) {
        ++ownersLeft[target];
    }

    std::vector<uint16_t> order;
    order.reserve(objectCount);
    for (size_t object = 0; object < objectCount; ++object) {
        if (ownersLeft[object] == 0) {
            order.push_back(static_cast<uint16_t>(object));
        }
    }
    size_t next = 0;
    // Each round handles one level of owners, so a chain of 1000 links passes and one of 1001 is
    // refused.
    for (size_t depth = 0; depth < kMaxOwnershipDepth && next < order.size(); ++depth) {
        for (const size_t levelEnd = order.size(); next < levelEnd; ++next) {
            const uint16_t owner = order[next];
            for (uint32_t i = firstTarget[owner]; i < firstTarget[owner + 1]; ++i) {
                if (--ownersLeft[targets_[i]] == 0) {
                    order.push_back(targets_[i]);
                }
            }
        }
    }
    // Objects in a circle never count down to 0 owners left, so they are absent from the order.
    if (order.size() < objectCount) {
        kiv::Platform::refuse("strong references form a circle or too long a chain.\n");
        return std::nullopt;
    }
    return order;
}

} // namespace peltrano::object_file
