/*
 * Resolves a text's escapes in a single pass into one array of units and a list of pointers to
 * where its lines begin. What is kept passes through `append` or is stored as a colour pair, and
 * both check the room first. Reading stops at the terminator, when the array is full, or at a
 * value escape without an index, which discards the line it stands in.
 */
#include "engine/font/laid_out_text.h"

#include "engine/font/value_text.h"

#include <algorithm>
#include <optional>

namespace {

// The longest fields of `$[index:format:letters]`.
constexpr size_t kMaxIndexDigits = 15;
constexpr size_t kMaxFormat = 14;
constexpr size_t kMaxLetters = 15;

constexpr uint16_t kLastAscii = 0x7F;
/// The last line's end and the terminator.
constexpr size_t kClosingUnits = 2;

std::optional<uint16_t> digitValue(uint16_t unit, size_t base) {
    constexpr std::u16string_view kLower = u"0123456789abcdef";
    constexpr std::u16string_view kUpper = u"0123456789ABCDEF";
    // `find` yields its largest value for a unit it lacks, so `min` picks the match, and no match
    // fails the base test.
    const size_t value = std::min(kLower.find(unit), kUpper.find(unit));
    return value < base ? std::optional(static_cast<uint16_t>(value)) : std::nullopt;
}

} // namespace

LaidOutText::LaidOutText(const uint16_t* text, std::span<const TextValue> values)
    : next_(text), values_(values) {
    lines_[0] = units_;
    while (next_ && *next_ != 0 && !full_ && !dropsOpenLine_) {
        if (accept('$')) {
            readEscape();
        } else if (!accept('\r')) {
            append(*next_++);
        } else if (accept('\n') || *next_ != 0) {
            // A carriage return with a line feed makes one break, and so does a lone one unless it
            // ends the text.
            append(kLineEnd);
        }
    }
    if (!dropsOpenLine_) {
        // Closes a last line that has no line feed; a null or empty text thus gives one empty
        // line.
        closeLine();
    }
    units_[length_] = 0;
}

bool LaidOutText::accept(uint16_t unit) {
    if (*next_ != unit) {
        return false;
    }
    ++next_;
    return true;
}

void LaidOutText::readEscape() {
    if (accept('$')) {
        append('$');
    } else if (accept('n') || accept('N')) {
        append(kLineEnd);
    } else if (accept('c') || accept('C')) {
        readColor();
    } else if (accept('[')) {
        readValue();
    } else if (*next_ != 0) {
        ++next_;
    }
}

void LaidOutText::readColor() {
    // The pair is stored whole or not at all, since readers take the unit after `kColorChange` as
    // its index.
    if (*next_ == 0 || !reserve(2)) {
        return;
    }
    // A unit that is no hexadecimal digit selects entry 0 and stays in the text.
    const std::optional<uint16_t> entry = digitValue(*next_, 16);
    next_ += entry.has_value();
    units_[length_++] = kColorChange;
    units_[length_++] = entry.value_or(0);
}

void LaidOutText::readValue() {
    uint64_t index = 0;
    size_t digits = 0;
    // Fifteen digits cannot overflow 64 bits.
    for (; digits < kMaxIndexDigits && digitValue(*next_, 10); ++digits) {
        index = index * 10 + (*next_++ - '0');
    }
    if (digits == 0) {
        dropsOpenLine_ = true;
        return;
    }

    char format[kMaxFormat];
    char letters[kMaxLetters];
    const bool hasFormat = accept(':');
    const size_t formatLength = hasFormat ? readField(format, ':') : 0;
    const size_t letterCount = hasFormat && *next_ == ':' ? readField(letters, ']') : 0;
    // Whatever stopped the escape goes with it, as the closing bracket would.
    next_ += *next_ != 0;

    if (!values_.empty()) {
        const TextValue& value = values_[size_t(std::min<uint64_t>(index, values_.size() - 1))];
        appendValue(ValueText(value, {format, formatLength}, {letters, letterCount}).units());
    }
}

size_t LaidOutText::readField(std::span<char> out, uint16_t stop) {
    size_t count = 0;
    while (count < out.size() && *next_ != 0 && *next_ <= kLastAscii && *next_ != ']' &&
           *next_ != stop) {
        out[count++] = static_cast<char>(*next_++);
    }
    return count;
}

bool LaidOutText::reserve(size_t units) {
    // Refusing for good keeps the result from having gaps: after a refused colour pair, a single
    // unit might still fit.
    full_ = full_ || length_ + units + kClosingUnits > std::size(units_);
    return !full_;
}

void LaidOutText::append(uint16_t unit) {
    // A raw `kColorChange` in the text would be taken for the start of a pair, so it is dropped.
    if (unit == kColorChange || !reserve(1)) {
        return;
    }
    if (unit == kLineEnd) {
        closeLine();
    } else {
        units_[length_++] = unit;
    }
}

// The line break is the only escape that a value can hold.
void LaidOutText::appendValue(std::span<const uint16_t> units) {
    for (size_t i = 0; i < units.size(); ++i) {
        const bool breaks =
            units[i] == '$' && i + 1 < units.size() && (units[i + 1] == 'n' || units[i + 1] == 'N');
        append(breaks ? kLineEnd : units[i]);
        i += breaks;
    }
}

void LaidOutText::closeLine() {
    // Checks no room itself: `append` or the units kept for closing have provided it. Each line
    // uses at least one unit, so `lines_`, as long as `units_`, suffices.
    units_[length_++] = kLineEnd;
    lines_[++lineCount_] = units_ + length_;
}
