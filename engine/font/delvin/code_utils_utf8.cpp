/*
 * Converts text between UTF-8 and UTF-16 code units held in uint16_t. Decoding copies ASCII
 * directly and hands longer sequences to a reader that uses tables indexed by the number of
 * following bytes. Encoding joins surrogate pairs first, then picks the byte length from the
 * value. Both directions return the number of bytes written, or -1 without a destination, and stop
 * early at input they cannot use or when the next character does not fit whole. Neither adds a
 * terminator; a zero inside the counted source is converted like other characters.
 */
#include "engine/font/delvin/code_utils.h"

#include <array>
#include <cstddef>
#include <optional>

namespace delvin {
namespace {

constexpr uint32_t kContinuationMark = 0x80;
constexpr uint32_t kContinuationBits = 6;
constexpr uint32_t kContinuationMask = (1 << kContinuationBits) - 1;
// Keeps the top two bits of a byte, which are binary 10 in a continuation byte.
constexpr uint8_t kContinuationTest = 0xC0;

constexpr uint32_t kHighSurrogate = 0xD800;
constexpr uint32_t kLowSurrogate = 0xDC00;
constexpr uint32_t kSurrogateBits = 10;
constexpr uint32_t kFirstPaired = 0x10000;
constexpr uint32_t kLastCharacter = 0x10FFFF;

/// The bytes that follow each first byte. A stray continuation byte has none, and fails the test
/// of its marks below.
constexpr auto tb_utf_bytes = [] {
    // Zero-filled, so bytes below 0xC0 keep a count of 0.
    std::array<uint8_t, 256> following{};
    for (int byte = 0xC0; byte <= 0xFF; ++byte) {
        // 0xFE and 0xFF also get 5 here, but the indicator test for five following bytes rejects
        // them.
        following[byte] = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : byte < 0xF8 ? 3 : byte < 0xFC ? 4 : 5;
    }
    return following;
}();

// By the bytes that follow the first. A sequence is summed with its marks, whose part the offset
// takes off again; the longest forms wrap at 32 bits on the way.
constexpr uint32_t tb_utf_offsets[] = {0x0, 0x3080, 0xE2080, 0x3C82080, 0xFA082080, 0x82082080};
constexpr uint8_t tb_utf_byte_indicator[] = {0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
// Masks the first byte before it is compared with the indicator of the same index. Entry 0 lets
// only bytes below 0x80 through, which is how a stray continuation byte fails.
constexpr uint8_t tb_utf_byte_indicator_test[] = {0x80, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE};

/// By the length of a sequence.
constexpr uint8_t tb_utf_first_byte_mark[] = {0x00, 0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};

/// Takes a sequence of two or more bytes off the text. Overlong forms are accepted.
std::optional<uint32_t> readSequence(const uint8_t*& text, const uint8_t* end) {
    const uint8_t first = *text;
    const ptrdiff_t following = tb_utf_bytes[first];
    // The count excludes the first byte, so it must be less than the bytes left: a three-byte form
    // has a count of 2 and needs at least 3. Checking this first keeps the loop below inside the
    // text.
    if (following >= end - text ||
        (first & tb_utf_byte_indicator_test[following]) != tb_utf_byte_indicator[following]) {
        return std::nullopt;
    }
    uint32_t value = first;
    for (const uint8_t* const last = text + following; text != last;) {
        const uint8_t next = *++text;
        if ((next & kContinuationTest) != kContinuationMark) {
            // The text may already have moved into the broken sequence, so a caller cannot resume
            // from it after a failure.
            return std::nullopt;
        }
        // The marks stay in the sum. For C3 A9 it is (0xC3 << 6) + 0xA9 = 0x3169, and taking off
        // 0x3080 leaves 0xE9.
        value = (value << kContinuationBits) + next;
    }
    ++text;
    return value - tb_utf_offsets[following];
}

} // namespace

// Null text or a source size of zero or less gives an empty range and a result of 0. An odd
// destination size is rounded down to whole units.
int32_t CodeUtils::decodeStrUTF8toUCS2(uint16_t* destination, const char* text, int32_t sourceBytes,
                                       uint32_t destinationBytes) {
    if (!destination) {
        return -1;
    }
    const auto* next = reinterpret_cast<const uint8_t*>(text);
    const uint8_t* const end = text && sourceBytes > 0 ? next + sourceBytes : next;
    const uint32_t capacity = destinationBytes / sizeof(uint16_t);
    uint32_t count = 0;
    while (count < capacity && next < end) {
        if (*next < kContinuationMark) {
            destination[count++] = *next++;
            continue;
        }
        const std::optional<uint32_t> value = readSequence(next, end);
        if (value && *value < kFirstPaired) {
            // A surrogate value written as a three-byte sequence also passes here and is stored
            // unchanged as one unit.
            destination[count++] = static_cast<uint16_t>(*value);
        } else if (value && *value <= kLastCharacter && capacity - count >= 2) {
            // A pair is stored only if both halves fit. For 0x1F600 the remaining bits are 0xF600,
            // whose upper ten give 0xD83D and lower ten 0xDE00.
            const uint32_t bits = *value - kFirstPaired;
            destination[count++] = static_cast<uint16_t>(kHighSurrogate + (bits >> kSurrogateBits));
            destination[count++] = kLowSurrogate + bits % (1 << kSurrogateBits);
        } else {
            break;
        }
    }
    return static_cast<int32_t>(count * sizeof(uint16_t));
}

int32_t CodeUtils::encodeStrUCS2toUTF8(char* destination, const uint16_t* text, int32_t sourceUnits,
                                       uint32_t destinationBytes) {
    if (!destination) {
        return -1;
    }
    uint32_t count = 0;
    for (int32_t next = 0; text && next < sourceUnits;) {
        uint32_t value = text[next++];
        if (value >= kHighSurrogate && value < kLowSurrogate) {
            if (next == sourceUnits) {
                // A first half at the very end has no partner, so it is dropped and the conversion
                // ends.
                break;
            }
            if (text[next] == 0) {
                continue; // The terminator is not the second half of a pair.
            }
            value = kFirstPaired + ((value - kHighSurrogate) << kSurrogateBits) + text[next++] -
                    kLowSurrogate;
        }
        const uint32_t length = value < 0x80 ? 1 : value < 0x800 ? 2 : value < kFirstPaired ? 3 : 4;
        // The count cannot exceed the destination size, so the unsigned subtraction does not wrap.
        if (length > destinationBytes - count) {
            break;
        }
        // Fills the sequence from its last byte backwards, six bits at a time, until only the
        // first byte's bits remain in the value. For 0x20AC the bytes are written as AC, 82 and
        // then E2. With a length of 1 the loop is skipped and the mark is 0, which leaves ASCII as
        // it is.
        for (uint32_t i = length - 1; i > 0; --i, value >>= kContinuationBits) {
            destination[count + i] =
                static_cast<char>(kContinuationMark | (value & kContinuationMask));
        }
        destination[count] = static_cast<char>(tb_utf_first_byte_mark[length] | value);
        count += length;
    }
    return static_cast<int32_t>(count);
}

} // namespace delvin
