#pragma once

#include "engine/math/vector.h"

#include <string>

inline constexpr char kAlphabetFile[] = "ny_alphabet.zfo";
inline constexpr char kEntrySceneryFile[] = "model/field/nameentry/nameentry.zfo";
inline constexpr char kEntryFloorModel[] = "st1_parts03a_01__group307";
inline constexpr char kEntryBackdropModel[] = "st1_parts01a_01__group304";
/// The floor is laid from pieces of this length along z.
inline constexpr float kEntryFloorLength = 500;

/// The character of each key code. The last two keys write none.
inline constexpr char entry_char_ascii[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.?!*0123456789#$";
inline constexpr int32_t kBackKey = 40;
inline constexpr int32_t kEndKey = 41;
inline constexpr int32_t kKeyCodeCount = 42;
inline constexpr int32_t kNoKey = -1;

// The keys stand in cells, counted row by row.
inline constexpr int32_t char_horizon_num = 10;
inline constexpr int32_t kCellCount = 50;
inline constexpr int32_t kBackCell = 46;
inline constexpr int32_t kEndCell = 48; ///< Its key also covers the cell on either side.
inline constexpr int32_t kNoCell = -1;

inline constexpr _sVector3d char_a_pos{-28, 11, -46};
inline constexpr float char_h_distance = 6.2f;
inline constexpr float char_v_distance = 4.6f;

constexpr int32_t keyCodeOf(int32_t cell) {
    if (cell >= 0 && cell < kBackKey) {
        return cell;
    }
    return cell == kBackCell ? kBackKey : (cell == kEndCell ? kEndKey : kNoKey);
}

constexpr _sVector3d gridPosOf(int32_t cell) {
    const auto column = static_cast<float>(cell % char_horizon_num);
    const int32_t rowIndex = cell / char_horizon_num;
    const auto row = static_cast<float>(rowIndex);
    return char_a_pos + _sVector3d(column * char_h_distance, -row * char_v_distance, 0);
}

/// The name of a key's shape in `kAlphabetFile`.
std::string entry_char_model_string(int32_t code);
