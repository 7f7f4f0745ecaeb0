/*
 * Packs bytes into LZW codes of 9 to 12 bits and unpacks them again. `Encoder` finds phrases in a
 * hash table, while `decode` keeps them as positions in its own output. The table is not stored:
 * both sides step `NewestCode` once per phrase code and start over when it is full, so a change to
 * that order on one side must be matched on the other.
 */
#include "foundation/stream/lzw.h"

#include "foundation/platform.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace peltrano {
namespace {

using kiv::Platform::refuse;

constexpr uint8_t kMethodLzw = 2;
constexpr std::array<uint8_t, 4> kHeader = {'Q', 'S', kMethodLzw, 0};
constexpr int kCodeBits = 12;
constexpr uint32_t kCodeCount = 1u << kCodeBits;
constexpr uint32_t kEndCode = 256; // The codes below it are the bytes themselves.
// A code takes more than a byte, so this bounds what a hostile stream can make us allocate.
constexpr uint32_t kMaxPhraseLength = kMaxExpansionLZW;

/// The highest code in use. Both sides advance it once per code, which keeps their widths in step.
class NewestCode {
public:
    uint32_t value() const { return value_; }
    // 9 bits at first, 10 once the newest code is 512, and 12 from 2048 on.
    int width() const { return std::bit_width(value_); }
    /// False when the table was full and has started again.
    bool advance() {
        value_ = value_ + 1 < kCodeCount ? value_ + 1 : kEndCode;
        return value_ != kEndCode;
    }

private:
    uint32_t value_ = kEndCode;
};

class Encoder {
public:
    std::vector<uint8_t> encode(std::span<const uint8_t> bytes) {
        for (size_t next = 0; next < bytes.size();) {
            // A phrase stops at 256 bytes, the longest that `decode` accepts and leaves room for.
            const size_t end = std::min<size_t>(bytes.size(), next + kMaxPhraseLength);
            uint32_t code = bytes[next++];
            uint32_t* slot = nullptr;
            while (next < end && *(slot = findSlot(code, bytes[next])) != kEmptySlot) {
                code = *slot % kCodeCount;
                ++next;
            }
            put(code);
            // The step is taken even when no entry is added, because the decoder takes it too.
            // After a mismatch `slot` is the empty slot that was found; at `end` there is no next
            // byte to add.
            if (!newest_.advance()) {
                std::fill(slots_.begin(), slots_.end(), kEmptySlot);
            } else if (next < end) {
                *slot = keyOf(code, bytes[next]) * kCodeCount + newest_.value();
            }
        }
        put(kEndCode);
        if (bitCount_ > 0) {
            output_.push_back(static_cast<uint8_t>(bits_));
        }
        return std::move(output_);
    }

private:
    // An open hash table from a phrase and its next byte to a code; a slot holds key and code.
    static constexpr int kSlotBits = kCodeBits + 2;
    // No filled slot is 0, since added codes start at 257. The key sits above the 12 bits of the
    // code: "ab" as code 257 has key 97 * 256 + 98 = 24930 and is stored as 24930 * 4096 + 257.
    static constexpr uint32_t kEmptySlot = 0;
    static constexpr uint32_t kHashFactor = 2654435761u;

    static uint32_t keyOf(uint32_t code, uint8_t byte) { return code << 8 | byte; }

    uint32_t* findSlot(uint32_t code, uint8_t byte) {
        const uint32_t key = keyOf(code, byte);
        uint32_t index = key * kHashFactor >> (32 - kSlotBits);
        // Probing ends because at most 3839 of the 16384 slots are filled before the table is
        // cleared.
        while (slots_[index] != kEmptySlot && slots_[index] / kCodeCount != key) {
            index = (index + 1) % (1u << kSlotBits);
        }
        return &slots_[index];
    }

    void put(uint32_t code) {
        // Codes go in lowest bits first. At most 7 bits are left from before, so 12 more fit.
        bits_ |= code << bitCount_;
        for (bitCount_ += newest_.width(); bitCount_ >= 8; bitCount_ -= 8) {
            output_.push_back(static_cast<uint8_t>(bits_));
            bits_ >>= 8;
        }
    }

    std::vector<uint32_t> slots_ = std::vector<uint32_t>(1u << kSlotBits, kEmptySlot);
    std::vector<uint8_t> output_{kHeader.begin(), kHeader.end()};
    NewestCode newest_;
    uint32_t bits_ = 0;
    int bitCount_ = 0;
};

class BitReader {
public:
    explicit BitReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool take(int width, uint32_t& value) {
        for (; bitCount_ < width; bitCount_ += 8) {
            if (next_ == bytes_.size()) {
                return false;
            }
            bits_ |= uint32_t{bytes_[next_++]} << bitCount_;
        }
        value = bits_ & ((1u << width) - 1);
        bits_ >>= width;
        bitCount_ -= width;
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t next_ = 0;
    uint32_t bits_ = 0;
    int bitCount_ = 0;
};

/// Every phrase has appeared in the output before, so decoding is copying from there.
struct Phrase {
    uint32_t start = 0;
    uint32_t length = 0;
};

constexpr size_t kCopyStep = 16;

/// Writes up to `kCopyStep` bytes too many. The phrase may end with the first byte of its own copy.
void copyPhrase(uint8_t* to, const uint8_t* from, size_t length) {
    for (size_t i = 0; i < length; i += kCopyStep) {
        std::memmove(to + i, from + i, kCopyStep);
    }
    // In "aaa" the second code is 257, with start 0 and length 2, copied to position 1. The block
    // move reads position 1 before writing it, so the last byte is copied again once the first is
    // in place.
    to[length - 1] = from[length - 1];
}

bool decode(std::span<const uint8_t> codes, size_t limit, std::vector<uint8_t>& output) {
    constexpr size_t kRoomPerCode = kMaxPhraseLength + kCopyStep;
    std::vector<Phrase> phrases(kCodeCount);
    BitReader reader(codes);
    NewestCode newest;
    uint32_t size = 0;
    for (uint32_t code = 0; reader.take(newest.width(), code);) {
        if (code == kEndCode) {
            output.resize(size);
            return true;
        }
        const uint32_t length = code < kEndCode ? 1 : phrases[code].length;
        // A code equal to the newest is valid; a higher one has no phrase yet, or a stale one from
        // before the table restarted. `size` never exceeds `limit`, so the subtraction cannot
        // wrap.
        if (code > newest.value() || length > kMaxPhraseLength || length > limit - size) {
            return refuse("LZW stream has a bad code.\n");
        }
        // Room for the longest phrase and the copy's overshoot must exist before `output` is
        // indexed.
        if (output.size() - size < kRoomPerCode) {
            output.resize(std::min(std::max<size_t>(size, codes.size()) * 2, limit) + kRoomPerCode);
        }
        if (code < kEndCode) {
            output[size] = static_cast<uint8_t>(code);
        } else {
            copyPhrase(&output[size], &output[phrases[code].start], length);
        }
        if (newest.advance()) {
            // The new phrase is this one plus the first byte of the next, which is still unknown
            // but will land right behind it in the output. Its position is therefore enough.
            phrases[newest.value()] = {size, length + 1};
        }
        size += length;
    }
    return refuse("LZW stream is cut short.\n");
}

} // namespace

bool isPackedStream(std::span<const uint8_t> bytes) {
    return bytes.size() >= kHeader.size() && bytes[0] == kHeader[0] && bytes[1] == kHeader[1];
}

std::vector<uint8_t> compressLZW(std::span<const uint8_t> bytes) {
    return Encoder().encode(bytes);
}

std::optional<std::vector<uint8_t>> decompressLZW(std::span<const uint8_t> stream, size_t limit) {
    if (!isPackedStream(stream) || stream[2] != kMethodLzw) {
        refuse("not an LZW stream.\n");
        return std::nullopt;
    }
    std::vector<uint8_t> output;
    // The cap keeps positions within the 32 bits of `Phrase`.
    if (!decode(stream.subspan(kHeader.size()), std::min<size_t>(limit, INT32_MAX), output)) {
        return std::nullopt;
    }
    return output;
}

std::span<const uint8_t> StreamAdapterLZW::readContents() {
    if (auto contents = decompressLZW(inner_.read())) {
        contents_ = std::move(*contents);
    } else {
        fail();
    }
    return contents_;
}

bool StreamAdapterLZW::writeContents(std::span<const uint8_t> bytes) {
    return inner_.write(compressLZW(bytes));
}

} // namespace peltrano
