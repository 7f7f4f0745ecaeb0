#pragma once

#include <cstdint>

/// Room for any text of the functions below, with a width of up to 11.
inline constexpr int32_t kNumberTextSize = 16;

/// The most that a score display shows.
inline constexpr int32_t kMaxShownPoints = 99999999;

/// Writes the value, at most `kMaxShownPoints`, with a comma between groups of three digits.
/// Blanks pad it on the left to `width` digits and their separators.
void gSetStrComma(char* out, int32_t value, int32_t width);

/// The same without a limit and without padding.
void setStrComma(char* out, int32_t value);

/// 0 to 3 for a position that ends in "st", "nd", "rd" and "th".
int32_t ordinalSuffixOf(int32_t position);
