#pragma once

#include "engine/font/font.h"
#include "engine/font/variant.h"

#include <span>

/// A text box's text with its escapes resolved, as a list of lines. Each line ends with
/// `kLineEnd`, and `kColorChange` is always followed by a palette index. What does not fit is cut.
class LaidOutText {
public:
    static constexpr uint16_t kLineEnd = '\n';
    static constexpr uint16_t kColorChange = 0x0001;

    LaidOutText(const uint16_t* text, std::span<const TextValue> values);
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;

    const uint16_t* const* lines() const { return lines_; }
    uint32_t lineCount() const { return lineCount_; }

private:
    /// Takes the next unit if it is `unit`.
    bool accept(uint16_t unit);
    void readEscape();
    void readColor();
    void readValue();
    /// Takes ASCII units into `out` up to a closing bracket or `stop`, and answers how many.
    size_t readField(std::span<char> out, uint16_t stop);

    /// Whether `units` more leave room to end the text. After the first refusal nothing does.
    bool reserve(size_t units);
    void append(uint16_t unit);
    void appendValue(std::span<const uint16_t> units);
    void closeLine();

    const uint16_t* next_;
    std::span<const TextValue> values_;
    bool full_ = false;
    bool dropsOpenLine_ = false;

    uint16_t units_[_sFont::kMaxText];
    size_t length_ = 0;
    const uint16_t* lines_[_sFont::kMaxText];
    uint32_t lineCount_ = 0;
};
