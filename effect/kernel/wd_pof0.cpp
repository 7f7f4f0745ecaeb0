/*
 * Reads, applies and writes lists that say which words of a chunk are pointers. `WdPOF0Reader`
 * sums the coded distances into byte offsets, and `WdPOF0_ManualControl` uses them to switch each
 * field between an offset from the chunk's start and a distance from the field itself.
 * `WdChunkAddress` goes the other way: it collects field positions in sorted order, and `GetSize`
 * and `Out` encode the gaps.
 */
#include "effect/kernel/wd_pof0.h"

#include <iterator>

namespace {

constexpr uint32_t kWord = sizeof(uint32_t);

// The two top bits of a code's first byte give its class, the rest of it the distance.
constexpr uint32_t kClassShift = 6;
// Both tables are indexed by class. Class 0 has no bytes and ends a list.
constexpr uint32_t kCodeBytes[] = {0, 1, 2, 4};
constexpr uint32_t kMaxDistance[] = {0, 0x3F, 0x3FFF, 0x3FFFFFFF};

uint32_t classOf(uint32_t distance) {
    // Starting at 1 gives a distance of 0, as for a field at the chunk's start, the code 0x40,
    // which can't be taken for the end.
    uint32_t codeClass = 1;
    while (codeClass + 1 < std::size(kMaxDistance) && distance > kMaxDistance[codeClass]) {
        ++codeClass;
    }
    return codeClass;
}

uint32_t loadWord(const void* address) {
    uint32_t word;
    std::memcpy(&word, address, kWord);
    return word;
}

void storeWord(void* address, uint32_t word) {
    std::memcpy(address, &word, kWord);
}

} // namespace

WdPOF0Reader::WdPOF0Reader(const void* list) {
    // The length counts its own word, so 4 or less means no codes.
    if (const uint32_t length = loadWord(list); length > kWord) {
        codes_ = {static_cast<const uint8_t*>(list) + kWord, length - kWord};
    }
}

std::optional<uint64_t> WdPOF0Reader::next() {
    const uint32_t codeClass = codes_.empty() ? 0 : codes_.front() >> kClassShift;
    const uint32_t size = kCodeBytes[codeClass];
    cutShort_ = size > codes_.size();
    if (size == 0 || cutShort_) {
        return std::nullopt;
    }
    uint32_t code = 0;
    for (const uint8_t byte : codes_.first(size)) {
        code = code << 8 | byte;
    }
    codes_ = codes_.subspan(size);
    // The mask strips the class bits: bytes 0x80 0x40 mean distance 64, or 256 bytes. The 64-bit
    // sum can't wrap to a small offset that would pass the caller's size check.
    position_ += uint64_t{kWord} * (code & kMaxDistance[codeClass]);
    return position_;
}

bool WdPOF0_ManualControl(WdChunk* base, const void* list, WdPOF0Mode mode, bool swap) {
    if (!base || !list) {
        return false;
    }
    const uint32_t size = base->size;
    WdPOF0Reader reader(list);
    for (auto field = reader.next(); field && *field + kWord <= size; field = reader.next()) {
        const auto position = static_cast<uint32_t>(*field);
        const uint32_t stored = loadWord(base->bytes() + position);
        const uint32_t value = swap ? __builtin_bswap32(stored) : stored;
        // A field at 16 that holds offset 64 becomes 48, and clearing adds the 16 back. A second
        // fix-up would subtract the position again.
        storeWord(base->bytes() + position,
                  mode == kWdPOF0FixUp ? value - position : value + position);
    }
    return true;
}

bool WdPOF0_ManualInitialize(WdChunk* base, const void* list, bool swap) {
    return WdPOF0_ManualControl(base, list, kWdPOF0FixUp, swap);
}

bool WdPOF0_ManualClrAdrInfo(WdChunk* base, const void* list, bool swap) {
    return WdPOF0_ManualControl(base, list, kWdPOF0Clear, swap);
}

bool WdChunkAddress::AttachOffsetAddress(const uint32_t* field) {
    if (!chunk_) {
        return false;
    }
    if (!field) {
        return true;
    }
    const auto offset = reinterpret_cast<const uint8_t*>(field) - chunk_->bytes();
    // The field must lie on a multiple of 4. The set's sorted order keeps the distances in `Out`
    // from going negative.
    return fieldWords_.insert(static_cast<uint32_t>(offset) / kWord).second;
}

bool WdChunkAddress::AttachOffsetAddressEx(uint32_t offset) {
    if (!chunk_) {
        return false;
    }
    uint8_t* field = chunk_->bytes() + offset;
    const uint32_t distance = loadWord(field);
    if (distance == 0) {
        return true;
    }
    // A distance of 48 at offset 16 becomes 64, the form that a fix-up expects.
    storeWord(field, distance + offset);
    return fieldWords_.insert(offset / kWord).second;
}

uint32_t WdChunkAddress::GetSize() const {
    if (!chunk_) {
        return 0;
    }
    uint32_t length = kWord;
    uint32_t previous = 0;
    for (const uint32_t word : fieldWords_) {
        length += kCodeBytes[classOf(word - previous)];
        previous = word;
    }
    // Fields at words 1 and 65 need 4 + 1 + 2 = 7 bytes, rounded up to 8.
    return (length + kWord - 1) / kWord * kWord;
}

bool WdChunkAddress::Out(uint32_t* buffer) const {
    if (fieldWords_.empty()) {
        return false;
    }
    const uint32_t length = GetSize();
    // Zeroed padding reads as class 0, which ends the walk.
    std::memset(buffer, 0, length);
    storeWord(buffer, length);
    auto* out = reinterpret_cast<uint8_t*>(buffer + 1);
    uint32_t previous = 0;
    for (const uint32_t word : fieldWords_) {
        const uint32_t distance = word - previous;
        const uint32_t codeClass = classOf(distance);
        const uint32_t size = kCodeBytes[codeClass];
        for (uint32_t i = 0; i < size; ++i) {
            // The highest byte goes first, since the reader looks for the class there. A distance
            // fits in 30 bits, so the class bits are still free.
            out[i] = static_cast<uint8_t>(distance >> (8 * (size - 1 - i)));
        }
        out[0] |= static_cast<uint8_t>(codeClass << kClassShift);
        out += size;
        previous = word;
    }
    return true;
}
