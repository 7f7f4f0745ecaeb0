/*
 * Converts characters and strings between Shift_JIS, EUC-JP, JIS row-cell codes and UCS-2, with
 * 16-bit Shift_JIS codes as the common form in the middle. For strings, `convertText` joins a
 * reader, which takes one character off the text, to a function that converts one code, and it
 * handles capacity and termination. The conversions to UCS-2 begin in `widenText`, which looks
 * ordinary pairs up directly and leaves the remainder to the slower path at the first character it
 * cannot handle. No state is kept between calls.
 */
#include "engine/font/delvin/code_utils.h"

#include "engine/font/delvin/code_tables.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace delvin {
namespace {

constexpr uint8_t kHighBit = 0x80;
constexpr uint8_t kVoicedMark = 0xDE;
constexpr uint8_t kSemiVoicedMark = 0xDF;
// Maps 0xA1 to U+FF61 and 0xDF to U+FF9F, the half-width forms, which have the same order in both
// codes.
constexpr uint16_t kHalfWidthToUcs2 = 0xFEC0;
constexpr uint8_t kFirstPlane2Lead = 0xF0;
/// JIS rows and cells count from here.
constexpr int kFirstJisByte = 0x21;

// The EUC-JP prefixes of a half-width katakana, and of a pair from plane 2 or JIS X 0212.
constexpr uint8_t kSingleShift2 = 0x8E;
constexpr uint8_t kSingleShift3 = 0x8F;

/// The first rows of plane 2 are scattered: for the leads 0xF0 to 0xF4, the lead that the row would
/// have in plane 1, for trail bytes up to 0x9E and above.
constexpr uint8_t kPlane2Leads[][2] = {
    {0x81, 0x84}, {0x82, 0x82}, {0x83, 0x86}, {0x87, 0x87}, {0x88, 0xE7}};

// A run of codes that starts at `first` and is counted in places of `indexOfSjis`, so it passes
// over the gaps between trail bytes and between rows.
struct Cp932Extension {
    uint16_t first;
    std::span<const uint16_t> table;
};

constexpr Cp932Extension kCp932Extensions[] = {
    {0x8790, tb_cp932_win}, {0xED40, tb_cp932_nec}, {0xFA40, tb_cp932_ibm}};

constexpr bool within(int value, int first, int last) {
    return value >= first && value <= last;
}

constexpr uint16_t makeCode(int high, int low) {
    return static_cast<uint16_t>(high << 8 | low);
}

// The gap from 0xA0 to 0xDF contains the single-byte half-width katakana, so a first byte alone
// tells how a character goes on.
constexpr bool isLead(int byte) {
    return within(byte, 0x81, 0x9F) || within(byte, 0xE0, 0xFC);
}

// These are 189 values less 0x7F, which gives the 188 columns of the tables.
constexpr bool isTrail(int byte) {
    return within(byte, 0x40, 0xFC) && byte != 0x7F;
}

constexpr bool isHalfWidth(int code) {
    return within(code, kFirstHalfWidth, kFirstHalfWidth + kHalfWidthCount - 1);
}

/// The place of a valid two-byte code among all of them.
constexpr int indexOfSjis(uint16_t code) {
    // Lead 0xE0 continues right after 0x9F, as rows 31 and 30, and trail 0x80 right after 0x7E.
    // For 0x889F the result is 7 * 188 + 94 = 1410.
    const int lead = code >> 8;
    const int trail = code & 0xFF;
    return (lead - (lead < 0xE0 ? 0x81 : 0xC1)) * kSjisColumns + trail -
           (trail < 0x7F ? 0x40 : 0x41);
}

uint16_t cp932ToSjis(uint16_t code) {
    // The index is meaningful only for a valid pair; other codes, single bytes among them, pass
    // unchanged.
    if (CodeUtils::isSJIS(code)) {
        for (const Cp932Extension& extension : kCp932Extensions) {
            // A code before the run gives a negative difference, which becomes huge as `size_t`,
            // so the one comparison below rejects both sides. 0x879C gives 12, the last entry of
            // the first table.
            const auto index = size_t(indexOfSjis(code) - indexOfSjis(extension.first));
            if (index < extension.table.size()) {
                return extension.table[index];
            }
        }
    }
    return code;
}

/// Up to three bytes, the first one highest.
uint32_t sjisToEuc(uint16_t code) {
    if (code <= 0xFF) {
        return code;
    }
    int32_t plane = 1;
    // EUC-JP is the JIS code with both high bits set: 0x889F becomes 0x3021 and then 0xB0A1. A
    // pair from plane 2 gets its prefix as a third byte on top.
    const uint32_t pair =
        CodeUtils::convertCharSJIStoJIS(code, &plane) | makeCode(kHighBit, kHighBit);
    return plane == 2 ? kSingleShift3 << 16 | pair : pair;
}

// Readers take one character off the text. They answer false at the end.

bool readSjis(const uint8_t*& text, uint16_t& code) {
    int32_t length = 0;
    code = CodeUtils::getSJIS(text, &length);
    text += length;
    return code != 0;
}

// A prefix for three bytes is skipped first, so that `first` and `second` are the pair itself in
// either case.
bool readEucAsSjis(const uint8_t*& text, uint16_t& code) {
    const bool shifted = *text == kSingleShift3;
    text += shifted;
    const uint8_t first = *text++;
    // Without the prefix, bytes up to 0xA0 other than 0x8E stand for themselves. A 0 ends the
    // text, also right after a prefix.
    if (first == 0 || (!shifted && first != kSingleShift2 && first <= 0xA0)) {
        code = first;
        return first != 0;
    }
    const uint8_t second = *text++;
    const uint16_t pair = makeCode(first & ~kHighBit, second & ~kHighBit);
    if (!shifted) {
        // After 0x8E the second byte is already the Shift_JIS half-width code. It stays one byte
        // here and is widened only when the result is read by `getSJIS`.
        code =
            first == kSingleShift2 ? second | kHighBit : CodeUtils::convertCharJIStoSJIS(pair, 1);
    } else if (within(first - kHighBit, kX0212FirstRow, kX0212FirstRow + kX0212Rows - 1)) {
        // Plane 2 and JIS X 0212 share the prefix but not their rows: 0x30 to 0x6D belong to this
        // table, and the rest go to plane 2.
        code = CodeUtils::convertCharX0212toSJIS(pair);
    } else {
        code = CodeUtils::convertCharJIStoSJIS(pair, 2);
    }
    // A pair cut off by the end of the text is dropped, as the reader has then taken the
    // terminator.
    return second != 0;
}

bool readUcs2(const uint16_t*& text, uint16_t& code) {
    code = *text++;
    return code != 0;
}

/// Writes `convert` of each character that `read` yields, for as long as whole characters and a
/// terminator fit. Byte strings take a code's bytes from the highest that is not 0.
template <auto read, class Unit, class Source, class Convert>
int32_t convertText(Unit* destination, const Source* text, int32_t limit, Convert convert) {
    if (!destination || limit <= 0) {
        return -1;
    }
    int32_t count = 0;
    // A null text is converted as an empty one.
    for (uint16_t source = 0; text && read(text, source);) {
        const uint32_t code = convert(source);
        int32_t units = sizeof(Unit) == 1 ? 1 + (code > 0xFF) + (code > 0xFFFF) : 1;
        // Equality already fails, because the terminator needs a unit too: with a limit of 4 and 2
        // bytes written, a two-byte character no longer fits. It is left out whole, never split.
        if (units >= limit - count) {
            destination[count] = 0;
            return -1;
        }
        while (units-- > 0) {
            destination[count++] = static_cast<Unit>(code >> (8 * units));
        }
    }
    destination[count] = 0;
    return count;
}

const uint8_t* asBytes(const char* text) {
    return reinterpret_cast<const uint8_t*>(text);
}

/// What each byte adds to a pair's place in `tb_sjis_to_unicode`. The sum is negative unless both
/// bytes are in range.
struct PairIndex {
    // The highest row start is 59 * 188 = 11092, so one invalid byte is enough to keep the sum
    // negative. The sum is formed in `int`, where two of these do not overflow.
    static constexpr int16_t kNone = INT16_MIN;

    template <class First, class Second>
    constexpr PairIndex(First ofFirst, Second ofSecond) {
        // Filled for all 256 byte values, so lookups need no range check.
        for (int byte = 0; byte <= 0xFF; ++byte) {
            first[byte] = static_cast<int16_t>(ofFirst(byte));
            second[byte] = static_cast<int16_t>(ofSecond(byte));
        }
    }

    std::array<int16_t, 256> first{};
    std::array<int16_t, 256> second{};
};

constexpr PairIndex kSjisPairs(
    [](int byte) { return isLead(byte) ? indexOfSjis(makeCode(byte, 0x40)) : PairIndex::kNone; },
    [](int byte) { return isTrail(byte) ? indexOfSjis(makeCode(0x81, byte)) : PairIndex::kNone; });

// A row of the table is two JIS rows, so plane 1 lies in it in JIS order.
constexpr PairIndex kEucPairs(
    [](int byte) {
        // A JIS row is 94 cells, half a table row. 0xB0A1 gives 15 * 94 + 0 = 1410, the same place
        // as 0x889F in Shift_JIS. The prefixes 0x8E and 0x8F are out of range and so end the fast
        // path.
        return within(byte, 0xA1, 0xFE) ? (byte - 0xA1) * kSjisColumns / 2 : PairIndex::kNone;
    },
    [](int byte) { return within(byte, 0xA1, 0xFE) ? byte - 0xA1 : PairIndex::kNone; });

/// Nearly all text is ASCII and ordinary pairs, which go straight through the table. From the first
/// other character on, `convertRest` takes over.
template <class Rest>
int32_t widenText(uint16_t* destination, const char* text, int32_t limit, const PairIndex& pairs,
                  Rest convertRest) {
    // Null pointers go straight on, so that `convertText` alone decides what they answer.
    if (!destination || !text) {
        return convertRest(destination, text, limit);
    }
    int32_t count = 0;
    // One unit stays free for the terminator, which this loop does not write.
    for (uint32_t first = 0; count + 1 < limit && (first = asBytes(text)[0]) != 0; ++count) {
        if (first < kHighBit) {
            destination[count] = static_cast<uint16_t>(first);
            ++text;
            continue;
        }
        // If the text ends after the first byte, the second is the terminator. That is no trail
        // byte, so the index is negative and nothing beyond is read.
        const int index = pairs.first[first] + pairs.second[asBytes(text)[1]];
        if (index < 0) {
            break;
        }
        destination[count] = tb_sjis_to_unicode[index];
        text += 2;
    }
    // Runs even when the loop reached the end, since it writes the terminator and tells a full
    // buffer from a finished text.
    const int32_t rest = convertRest(destination + count, text, limit - count);
    return rest < 0 ? -1 : count + rest;
}

} // namespace

int32_t CodeUtils::strlen(const char* text) {
    return text ? static_cast<int32_t>(std::strlen(text)) : 0;
}

int32_t CodeUtils::wstrlen(const uint16_t* text) {
    int32_t length = 0;
    while (text && text[length] != 0) {
        ++length;
    }
    return length;
}

char* CodeUtils::strcpy(char* destination, const char* source) {
    std::copy_n(source, strlen(source) + 1, destination);
    return destination;
}

uint16_t* CodeUtils::wstrcpy(uint16_t* destination, const uint16_t* source) {
    std::copy_n(source, wstrlen(source) + 1, destination);
    return destination;
}

bool CodeUtils::isSJIS(uint16_t code) {
    return isLead(code >> 8) && isTrail(code & 0xFF);
}

uint16_t CodeUtils::getSJIS(const uint8_t* text, int32_t* length) {
    const uint8_t first = text[0];
    *length = 1;
    if (isHalfWidth(first)) {
        const int index = first - kFirstHalfWidth;
        // Looking one byte ahead stays within the string: at worst it meets the terminator, which
        // is no mark. 0xB6 0xDE is thus one character of two bytes.
        if (text[1] != kVoicedMark && text[1] != kSemiVoicedMark) {
            return tb_x0201_kha[index];
        }
        *length = 2;
        return text[1] == kVoicedMark ? tb_x0201_kba[index] : tb_x0201_kpa[index];
    }
    if (!isLead(first)) {
        return first;
    }
    if (text[1] == 0) {
        // Stopping here keeps the caller from stepping over the terminator.
        return 0;
    }
    *length = 2;
    return makeCode(first, text[1]);
}

// Adds no terminator; the destination needs room for two bytes if the code is above 0xFF.
int32_t CodeUtils::setMultiByte(char* destination, uint16_t code) {
    if (!destination) {
        return -1;
    }
    int32_t count = 0;
    if (code > 0xFF) {
        destination[count++] = static_cast<char>(code >> 8);
    }
    destination[count++] = static_cast<char>(code);
    return count;
}

uint16_t CodeUtils::convertCharX0212toSJIS(uint16_t code) {
    const int row = (code >> 8) - kX0212FirstRow;
    const int cell = (code & 0xFF) - kFirstJisByte;
    // Codes outside the table give 0 before any access. Inside it, 0x3122 is row 1, cell 1, at 93
    // + 1 = 94.
    const bool listed = within(row, 0, kX0212Rows - 1) && within(cell, 0, kX0212Cells - 1);
    return listed ? tb_x0212_to_sjis[row * kX0212Cells + cell] : 0;
}

// A lead byte covers two JIS rows; trail bytes from 0x9F on belong to the second, and 0x7F is none.
uint16_t CodeUtils::convertCharSJIStoJIS(uint16_t code, int32_t* plane) {
    int lead = code >> 8;
    const int trail = code & 0xFF;
    const bool secondRow = trail >= 0x9F;
    if (plane) {
        *plane = lead < kFirstPlane2Lead ? 1 : 2;
    }
    if (lead >= kFirstPlane2Lead) {
        const auto index = size_t(lead - kFirstPlane2Lead);
        // Leads 0xF0 to 0xF4 have to be looked up; from 0xF5 on the rows are consecutive again, so
        // 0xF5 counts as 0xE8.
        lead = index < std::size(kPlane2Leads) ? kPlane2Leads[index][secondRow] : lead - 0x0D;
    }
    // For 0x889F the row is 2 * (0x88 - 0x71) + 2 = 0x30 and the cell 0x9F - 1 - 0x7D = 0x21.
    const int row = 2 * (lead - (lead <= 0x9F ? 0x71 : 0xB1)) + 1 + secondRow;
    const int cell = trail - (trail >= 0x80) - (secondRow ? 0x7D : 0x1F);
    return makeCode(row & 0xFF, cell & 0xFF);
}

uint16_t CodeUtils::convertCharJIStoSJIS(uint16_t code, int32_t plane) {
    int row = code >> 8;
    if (plane == 2) {
        // Plane 2 rows are moved behind the last row of plane 1, 0x7E, to become 0x7F to 0x98. The
        // offsets are even, so an odd row stays odd and the trail byte below comes out right. Row
        // 0x21 becomes 0x7F and gets lead 0xF0.
        if (row == 0x21 || within(row, 0x23, 0x25)) {
            row += 0x5E;
        } else if (row == 0x28 || within(row, 0x2C, 0x2F)) {
            row += 0x58;
        } else if (row >= 0x6E) {
            row += 0x1A;
        } else {
            // Plane 2 has no characters in the other rows.
            return 0;
        }
    }
    const int trail = (code & 0xFF) + (row % 2 != 0 ? 0x1F : 0x7D);
    const int lead = ((row - kFirstJisByte) >> 1) + 0x81;
    // Leads from 0xA0 on jump over the half-width katakana to 0xE0, and trails from 0x7F on move
    // up by one. 0x3021 gives lead 7 + 0x81 = 0x88 and trail 0x9E + 1 = 0x9F.
    return makeCode(lead >= 0xA0 ? lead + 0x40 : lead, (trail + (trail >= 0x7F)) & 0xFF);
}

uint16_t CodeUtils::convertCharSJIStoUCS2(uint16_t code) {
    if (code < kHighBit) {
        return code;
    }
    if (isHalfWidth(code)) {
        return code + kHalfWidthToUcs2;
    }
    // The check guards the table, as an invalid pair could index outside it.
    return isSJIS(code) ? tb_sjis_to_unicode[indexOfSjis(code)] : 0;
}

uint16_t CodeUtils::convertCharUCS2toSJIS(uint16_t value) {
    const uint16_t* page = tb_unicode_to_sjis[value >> 8];
    return page ? page[value & 0xFF] : 0;
}

int32_t CodeUtils::convertStrSJIStoEUC(char* destination, const char* text, int32_t limit) {
    // The reader has widened half-width katakana by now, so the output does not use the 0x8E form.
    return convertText<readSjis>(destination, asBytes(text), limit, sjisToEuc);
}

int32_t CodeUtils::convertStrEUCtoSJIS(char* destination, const char* text, int32_t limit) {
    return convertText<readEucAsSjis>(destination, asBytes(text), limit,
                                      [](uint16_t code) { return code; });
}

int32_t CodeUtils::convertStrSJIStoUCS2(uint16_t* destination, const char* text, int32_t limit) {
    return widenText(
        destination, text, limit, kSjisPairs, [](uint16_t* out, const char* rest, int32_t room) {
            return convertText<readSjis>(out, asBytes(rest), room, convertCharSJIStoUCS2);
        });
}

int32_t CodeUtils::convertStrEUCtoUCS2(uint16_t* destination, const char* text, int32_t limit) {
    return widenText(destination, text, limit, kEucPairs,
                     [](uint16_t* out, const char* rest, int32_t room) {
                         // Holds up to 2047 bytes of the remainder; what `widenText` converted
                         // before does not count towards this.
                         char sjis[2048];
                         convertStrEUCtoSJIS(sjis, rest, sizeof sjis);
                         // Going through Shift_JIS again joins katakana with their voicing marks
                         // and returns to the fast path for the ordinary pairs that follow.
                         return convertStrSJIStoUCS2(out, sjis, room);
                     });
}

int32_t CodeUtils::convertStrUCS2toSJIS(char* destination, const uint16_t* text, int32_t limit) {
    return convertText<readUcs2>(destination, text, limit, convertCharUCS2toSJIS);
}

int32_t CodeUtils::convertStrCP932toSJIS(char* destination, const char* text, int32_t limit) {
    // Only codes in the extension tables are replaced, but half-width katakana come out widened
    // here too, because of the reader.
    return convertText<readSjis>(destination, asBytes(text), limit, cp932ToSjis);
}

} // namespace delvin
