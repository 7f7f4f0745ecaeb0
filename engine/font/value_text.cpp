/*
 * Turns a typed value into UCS-2 text in three stages: printf into a byte buffer, conversion from
 * the current encoding, then edits in place that the letters ask for. Digits are grouped before
 * anything is widened, because grouping recognises ASCII digits only.
 */
#include "engine/font/value_text.h"

#include "engine/font/delvin/code_utils.h"
#include "engine/font/font.h"
#include "engine/font/text_encoding.h"

#include <algorithm>
#include <cstdio>

namespace {

// Distance from an ASCII character to its full-width form: 'A' is 0x41, and 0x41 + 0xFEE0 is
// 0xFF21.
constexpr int32_t kToFullWidth = 0xFEE0;
constexpr size_t kDigitsPerGroup = 3;
/// Widths and precisions stop here, far beyond where the text is cut.
constexpr int kMaxWidth = 9999;

constexpr bool isDigit(int unit) {
    return unit >= '0' && unit <= '9';
}

int takeNumber(std::string_view& text) {
    int number = 0;
    for (; !text.empty() && isDigit(text.front()); text.remove_prefix(1)) {
        // Limiting inside the loop keeps the product small enough for an int, while every digit is
        // still consumed: "12345" goes 1, 12, 123, 1234, 9999.
        number = std::min(number * 10 + (text.front() - '0'), kMaxWidth);
    }
    return number;
}

/// `format` comes from data, so printf never sees it: the conversion is rebuilt from those of its
/// flags that are `allowed` for the type, and from its width and precision.
template <class Value>
void print(std::span<char> out, std::string_view format, std::string_view allowed, char letter,
           Value value) {
    // For "-05.2" the flags are "-0", the width 5 and the precision 2. Whatever follows the
    // precision is ignored.
    const std::string_view flags = format.substr(0, format.find_first_not_of("-+ #0"));
    format.remove_prefix(flags.size());
    const int width = takeNumber(format);
    int precision = -1; // As if there were none.
    if (format.starts_with('.')) {
        format.remove_prefix(1);
        precision = takeNumber(format);
    }

    // The literal sets the size: percent sign, all five flags, the star pieces, a letter and the
    // terminator. The copy runs over `allowed`, not over the format, so a flag repeated in the
    // data is still written once and cannot overrun the array.
    char conversion[sizeof "%-+ #0*.*f"] = "%";
    char* end = std::copy_if(allowed.begin(), allowed.end(), conversion + 1,
                             [&](char flag) { return flags.find(flag) != flags.npos; });
    for (const char piece : {'*', '.', '*', letter}) {
        *end++ = piece;
    }
    std::snprintf(out.data(), out.size(), conversion, width, precision, value);
}

void printValue(std::span<char> out, std::string_view format, const TextValue& entry) {
    switch (entry.type) {
    case _sFontDef::kTYPE_SIGNED_INTEGER:
        print(out, format, "-+ 0", 'd', entry.value.signedInteger);
        break;
    case _sFontDef::kTYPE_UNSIGNED_INTEGER:
        print(out, format, "-0", 'u', entry.value.unsignedInteger);
        break;
    case _sFontDef::kTYPE_FLOAT:
        print(out, format, "-+ #0", 'f', double{entry.value.real});
        break;
    case _sFontDef::kTYPE_STRING:
        if (entry.value.string) {
            print(out, format, "-", 's', entry.value.string);
        }
        break;
    default:
        break;
    }
}

} // namespace

ValueText::ValueText(const TextValue& value, std::string_view format, std::string_view letters) {
    char bytes[kMaxBytes] = "";
    printValue(bytes, format, value);
    // The last kMaxGrouped units of the array are held back here, since grouping can make the text
    // longer.
    convertToUcs2({units_, kMaxBytes}, bytes, _sFont::_idEncoding);
    length_ = delvin::CodeUtils::wstrlen(units_);

    const auto has = [&](const char* cases) {
        return letters.find_first_of(cases) != letters.npos;
    };
    if (has("Cc")) {
        groupDigits();
    }
    // With both U and L present, the text ends in lower case, as L is applied last.
    if (has("Uu")) {
        shift('a', 'z', 'A' - 'a');
    }
    if (has("Ll")) {
        shift('A', 'Z', 'a' - 'A');
    }
    if (has("Zz")) {
        shift('0', '9', kToFullWidth);
        shift('A', 'Z', kToFullWidth);
        shift('a', 'z', kToFullWidth);
        // This range is plus, comma, minus and point, so the commas from grouping are widened too.
        shift('+', '.', kToFullWidth);
    }
}

void ValueText::groupDigits() {
    uint16_t* const end = units_ + length_;
    uint16_t* digits = std::find_if(units_, end, [](uint16_t unit) { return unit != ' '; });
    if (units_[0] == '+' || units_[0] == '-') {
        ++digits;
    }
    // Anything but digits up to the end, such as a decimal point, leaves the text as it is.
    if (!std::all_of(digits, end, isDigit)) {
        return;
    }
    uint16_t grouped[kMaxGrouped + 1]; // The last round may add a digit and a comma.
    size_t count = 0;
    for (const uint16_t* digit = digits; digit < end && count < kMaxGrouped;) {
        grouped[count++] = *digit++;
        // A comma follows a digit when the digits still to come are a multiple of three: in
        // 1234567 that is after the 1, with six left, and after the 4, with three left. None
        // follows the last digit.
        if (digit < end && size_t(end - digit) % kDigitsPerGroup == 0) {
            grouped[count++] = ',';
        }
    }
    length_ = std::copy_n(grouped, std::min(count, kMaxGrouped), digits) - units_;
}

void ValueText::shift(uint16_t first, uint16_t last, int32_t offset) {
    for (uint16_t& unit : std::span(units_, length_)) {
        if (unit >= first && unit <= last) {
            unit = static_cast<uint16_t>(unit + offset);
        }
    }
}
