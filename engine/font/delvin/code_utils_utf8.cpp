#include "engine/font/delvin/code_utils.h"

#include <bit>
#include <optional>

namespace delvin {
namespace {

constexpr uint32_t kContinuationMark = 0x80;
constexpr uint32_t kContinuationBits = 6;
constexpr uint32_t kContinuationMask = (1 << kContinuationBits) - 1;
constexpr int kLongestSequence = 6;

constexpr uint32_t kHighSurrogate = 0xD800;
constexpr uint32_t kLowSurrogate = 0xDC00;
constexpr uint32_t kSurrogateBits = 10;
constexpr uint32_t kFirstPaired = 0x10000;
constexpr uint32_t kLastCharacter = 0x10FFFF;

/// By the length of a sequence.
constexpr uint8_t tb_utf_first_byte_mark[] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};

/// Takes a sequence of two or more bytes off the text. Overlong forms are accepted.
std::optional<uint32_t> readSequence(const uint8_t*& text, const uint8_t* end) {
    const int length = std::countl_one(*text);
    if (length < 2 || length > kLongestSequence || length > end - text) {
        return std::nullopt;
    }
    uint32_t value = *text++ & (0x7F >> length);
    for (int i = 1; i < length; ++i, ++text) {
        if ((*text & ~kContinuationMask) != kContinuationMark) {
            return std::nullopt;
        }
        value = value << kContinuationBits | (*text & kContinuationMask);
    }
    return value;
}

} // namespace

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
            destination[count++] = static_cast<uint16_t>(*value);
        } else if (value && *value <= kLastCharacter && capacity - count >= 2) {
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
                break;
            }
            if (text[next] == 0) {
                continue; // The terminator is not the second half of a pair.
            }
            value = kFirstPaired + ((value - kHighSurrogate) << kSurrogateBits) + text[next++] -
                    kLowSurrogate;
        }
        const uint32_t length = value < 0x80 ? 1 : value < 0x800 ? 2 : value < kFirstPaired ? 3 : 4;
        if (length > destinationBytes - count) {
            break;
        }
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
