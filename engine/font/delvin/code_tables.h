#pragma once

#include <cstdint>

// The mapping tables behind `CodeUtils`. An entry of 0 means that there is no such character.

namespace delvin {

inline constexpr uint8_t kFirstHalfWidth = 0xA1;
inline constexpr int kHalfWidthCount = 63;

/// The full-width Shift_JIS code of each half-width katakana: alone, followed by the voiced mark,
/// and followed by the semi-voiced mark.
extern const uint16_t tb_x0201_kha[kHalfWidthCount];
extern const uint16_t tb_x0201_kba[kHalfWidthCount];
extern const uint16_t tb_x0201_kpa[kHalfWidthCount];

/// Tables of two-byte codes have a row for each lead byte and a column for each trail byte.
inline constexpr int kSjisColumns = 188;
extern const uint16_t tb_sjis_to_unicode[60 * kSjisColumns];

/// A page of 256 codes for each high byte; null where none of them has a code.
extern const uint16_t* const tb_unicode_to_sjis[256];

/// The kanji of JIS X 0212, from the first cell of a row on.
inline constexpr int kX0212FirstRow = 0x30;
inline constexpr int kX0212Rows = 62;
inline constexpr int kX0212Cells = 93;
extern const uint16_t tb_x0212_to_sjis[kX0212Rows * kX0212Cells];

/// The extensions of code page 932, from 0x8790, 0xED40 and 0xFA40 on.
extern const uint16_t tb_cp932_win[13];
extern const uint16_t tb_cp932_nec[2 * kSjisColumns];
extern const uint16_t tb_cp932_ibm[2 * kSjisColumns + 12];

} // namespace delvin
