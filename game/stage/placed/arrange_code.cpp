/*
 * Translates between the three-digit codes in bone names and arrange numbers.
 */
#include "game/stage/placed/arrange_code.h"

#include "game/stage/arrange_points.h"

#include <cstring>

namespace {
constexpr int32_t kGroupOffsets[] = {0, 10, 16, 75, 97, 136};
constexpr size_t kCodeLength = 3;
constexpr int32_t kLargestDigits = 99;
} // namespace

int32_t decodeArrangeNumber(const char* boneName, char lastGroup) {
    const char* marker = strArrangeElemTypes[kArrangeObject];
    const char* code = std::strstr(boneName, marker);
    if (!code) {
        return kPlaceNothing;
    }
    code += std::strlen(marker);
    if (std::strlen(code) < kCodeLength || code[0] < '0' || code[0] > lastGroup) {
        return kPlaceNothing;
    }
    // For example, "213" has offset 16 for group 2 and gives 16 + 13 = 29, while "450" gives 97 +
    // 50 = 147, beyond the last number, and places nothing.
    const int32_t number = kGroupOffsets[code[0] - '0'] + (code[1] - '0') * 10 + (code[2] - '0');
    return number >= 1 && number <= kLastArrangeNumber ? number : kPlaceNothing;
}

std::string arrangeCodeOf(int32_t number) {
    // Numbers up to 99 fit group 0, whose offset is 0; 137 becomes "440", as 137 - 97 = 40.
    const char group = number > kLargestDigits ? kLastCutSceneGroup : '0';
    const int32_t digits = number - kGroupOffsets[group - '0'];
    return {group, static_cast<char>('0' + digits / 10), static_cast<char>('0' + digits % 10)};
}
