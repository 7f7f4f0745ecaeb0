#pragma once

#include <cstdint>

namespace delvin {

/// Conversions between Shift_JIS (of JIS X 0213:2000), EUC-JP, JIS row-cell codes, UCS-2 and UTF-8.
/// A two-byte character is held in one code, its first byte high. What has no mapping becomes 0.
class CodeUtils {
public:
    static constexpr uint16_t BOM = 0xFEFF;

    CodeUtils() = delete;

    /// The length of a null pointer is 0.
    static int32_t strlen(const char* text);
    static int32_t wstrlen(const uint16_t* text);
    static char* strcpy(char* destination, const char* source);
    static uint16_t* wstrcpy(uint16_t* destination, const uint16_t* source);

    /// Whether `code` is a lead byte and a trail byte.
    static bool isSJIS(uint16_t code);
    /// The character at `text`, and the bytes that it spans. Half-width katakana are widened, with
    /// a voicing mark that follows. 0 at the end, also for a lead byte that has no second byte.
    static uint16_t getSJIS(const uint8_t* text, int32_t* length);
    /// Writes the code's one or two bytes and answers how many; -1 for a null destination.
    static int32_t setMultiByte(char* destination, uint16_t code);

    static uint16_t convertCharX0212toSJIS(uint16_t code);
    /// `plane`, which may be null, receives 1 or 2.
    static uint16_t convertCharSJIStoJIS(uint16_t code, int32_t* plane);
    static uint16_t convertCharJIStoSJIS(uint16_t code, int32_t plane);
    /// A character that UCS-2 or the table cannot hold becomes the middle dot, U+30FB.
    static uint16_t convertCharSJIStoUCS2(uint16_t code);
    static uint16_t convertCharUCS2toSJIS(uint16_t value);

    /// `limit` is the destination's capacity in its own units, with the terminator. These answer
    /// the length of the result, or -1 when it was cut (it is still terminated), when there is no
    /// room at all, or when the destination is null.
    static int32_t convertStrSJIStoEUC(char* destination, const char* text, int32_t limit);
    static int32_t convertStrEUCtoSJIS(char* destination, const char* text, int32_t limit);
    static int32_t convertStrSJIStoUCS2(uint16_t* destination, const char* text, int32_t limit);
    /// As if by way of Shift_JIS, which is cut at 2 KiB.
    static int32_t convertStrEUCtoUCS2(uint16_t* destination, const char* text, int32_t limit);
    static int32_t convertStrUCS2toSJIS(char* destination, const uint16_t* text, int32_t limit);
    static int32_t convertStrCP932toSJIS(char* destination, const char* text, int32_t limit);

    /// These answer the bytes written, or -1 for a null destination, and stop at what is malformed
    /// or does not fit. They add no terminator: count the source's own in its size. Beyond U+FFFF
    /// the units are surrogate pairs.
    static int32_t decodeStrUTF8toUCS2(uint16_t* destination, const char* text, int32_t sourceBytes,
                                       uint32_t destinationBytes);
    static int32_t encodeStrUCS2toUTF8(char* destination, const uint16_t* text, int32_t sourceUnits,
                                       uint32_t destinationBytes);
};

} // namespace delvin
