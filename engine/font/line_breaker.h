#pragma once

#include <cstdint>
#include <optional>
#include <span>

class _sFontTextBox;

/// The part of a line that goes on one row, or on one column of vertical text.
struct TextSegment {
    const uint16_t* begin = nullptr;
    const uint16_t* end = nullptr;
    float length = 0.0f; ///< Without kerning between its characters, though it is drawn with it.
};

/// Cuts the lines of a `LaidOutText` into segments that fit a text box, by the box's rules.
class LineBreaker {
public:
    enum class Flow { Rows, Columns };

    LineBreaker(const _sFontTextBox& box, Flow flow, std::span<const uint16_t* const> lines);

    /// Nothing once the text has ended, or is stuck.
    std::optional<TextSegment> next();
    /// Whether the text stopped at a character that fits on no row.
    bool isStuck() const { return stuck_; }

private:
    float measure(uint16_t code) const;
    std::optional<TextSegment> breakAt(const TextSegment& segment);

    const _sFontTextBox& box_;
    Flow flow_;
    std::span<const uint16_t* const> lines_; ///< Those not yet finished.
    const uint16_t* rest_ = nullptr;         ///< Of the first line, once it has been broken.
    bool stuck_ = false;
};
