/*
 * Formats whole numbers with commas for score displays, and picks the ending of an ordinal number.
 */
#include "game/score/number_text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t kGroupSize = 3;

void writeGrouped(char* out, int32_t value, int32_t width) {
    char digits[kNumberTextSize];
    const int32_t length = std::snprintf(digits, sizeof digits, "%*d", width, value);
    for (int32_t i = 0; i < length; ++i) {
        // Separators go where the digits left are a multiple of three: 1234567 becomes 1,234,567.
        // Within the padding a blank takes the comma's place, so the text keeps its length.
        if (i > 0 && (length - i) % kGroupSize == 0) {
            *out++ = digits[i - 1] == ' ' ? ' ' : ',';
        }
        *out++ = digits[i];
    }
    *out = '\0';
}

} // namespace

void gSetStrComma(char* out, int32_t value, int32_t width) {
    // Eleven digits, three separators and the terminator take 15 characters, which fits
    // `kNumberTextSize`.
    constexpr int32_t kMaxWidth = 11;
    writeGrouped(out, std::min(value, kMaxShownPoints), std::clamp(width, 0, kMaxWidth));
}

void setStrComma(char* out, int32_t value) {
    writeGrouped(out, value, 0);
}

int32_t ordinalSuffixOf(int32_t position) {
    // 22 gives 1 and 12 gives 3.
    const int32_t lastDigit = position % 10;
    const bool isTeen = position >= 11 && position <= 13;
    return lastDigit >= 1 && lastDigit <= 3 && !isTeen ? lastDigit - 1 : 3;
}
