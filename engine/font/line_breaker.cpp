/*
 * Cuts lines into segments that fit the box, one for each call of `next`. `rest_` holds where a
 * broken line goes on and `lines_` what is still to come; a line leaves `lines_` only when its end
 * is reached. When not one character can be placed, `stuck_` ends the sequence for good, and
 * callers use `isStuck` to tell this from the end of the text.
 */
#include "engine/font/line_breaker.h"

#include "engine/font/font_text_box.h"
#include "engine/font/laid_out_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr std::u16string_view tb_kinsoku_line_end = u"%(‘“≪〈《「『【〔（［｛";
constexpr std::u16string_view tb_kinsoku_line_head =
    u"),.’”‥…≫、。〉》」』】〕ぁぃぅぇぉっゃゅょ゛゜ァィゥェォッャュョー！），．？］｝～";

// `binary_search` needs this order, so new characters must be inserted by code.
static_assert(std::is_sorted(tb_kinsoku_line_end.begin(), tb_kinsoku_line_end.end()));
static_assert(std::is_sorted(tb_kinsoku_line_head.begin(), tb_kinsoku_line_head.end()));

bool hasCharacters(const TextSegment& segment) {
    const uint16_t* unit = segment.begin;
    while (unit < segment.end && *unit == LaidOutText::kColorChange) {
        // A colour change takes two units, itself and its index.
        unit += 2;
    }
    return unit < segment.end;
}

} // namespace

bool _sFontTextBox::isKinsokuLineHead(uint16_t code) {
    return std::binary_search(tb_kinsoku_line_head.begin(), tb_kinsoku_line_head.end(), code);
}

bool _sFontTextBox::isKinsokuLineEnd(uint16_t code) {
    return std::binary_search(tb_kinsoku_line_end.begin(), tb_kinsoku_line_end.end(), code);
}

LineBreaker::LineBreaker(const _sFontTextBox& box, Flow flow,
                         std::span<const uint16_t* const> lines)
    : box_(box), flow_(flow), lines_(lines) {}

std::optional<TextSegment> LineBreaker::next() {
    if (lines_.empty() || stuck_) {
        return std::nullopt;
    }
    const float room = flow_ == Flow::Rows ? box_.boxWidth : box_.boxHeight;
    const bool kinsoku = box_.flags & _sFontTextBox::FLAG_KINSOKU;
    const bool wrapsWords = flow_ == Flow::Rows && (box_.flags & _sFontTextBox::FLAG_WORD_WRAP);

    const uint16_t* const begin = rest_ ? std::exchange(rest_, nullptr) : lines_.front();
    TextSegment segment{begin, begin};
    std::optional<TextSegment> beforeOpener; // When the last character may not end a line.
    std::optional<TextSegment> throughBlank;
    bool mayHang = kinsoku;
    for (uint16_t code; (code = *segment.end) != LaidOutText::kLineEnd;) {
        if (code == 0) {
            return std::nullopt;
        }
        if (code == LaidOutText::kColorChange) {
            segment.end += 2;
            continue;
        }
        const float length = segment.length + measure(code);
        if (length > room) {
            // One line-head character may hang over: with room for 100 and 95 used, a comma of 10
            // stays and the line measures 105. The next character breaks the line whatever it is.
            if (!std::exchange(mayHang, false) || !_sFontTextBox::isKinsokuLineHead(code)) {
                // The last blank is preferred, then the place before an opening bracket that would
                // end the line, then the current character.
                return breakAt(throughBlank.value_or(beforeOpener.value_or(segment)));
            }
        } else if (wrapsWords && code == ' ') {
            // The blank stays on this line, but its width is left out so that it does not affect
            // alignment.
            throughBlank = {begin, segment.end + 1, segment.length};
        }
        const bool opens = kinsoku && _sFontTextBox::isKinsokuLineEnd(code);
        beforeOpener = opens ? std::optional(segment) : std::nullopt;
        segment = {begin, segment.end + 1, length};
    }
    lines_ = lines_.subspan(1);
    // An empty line yields an empty segment, which still takes a row.
    return segment;
}

float LineBreaker::measure(uint16_t code) const {
    const float advance = box_.getNextCharOffset(code);
    if (flow_ == Flow::Columns) {
        return advance + box_.spacingY * box_.scale.y;
    }
    return advance + box_.spacingX * box_.scale.x + box_.getKerningAmount(0, code);
}

std::optional<TextSegment> LineBreaker::breakAt(const TextSegment& segment) {
    rest_ = segment.end;
    // Without this stop the same character would be tried again forever. It also applies when only
    // an opening bracket fits, as the break then falls before it.
    stuck_ = !hasCharacters(segment);
    return stuck_ ? std::nullopt : std::optional(segment);
}
