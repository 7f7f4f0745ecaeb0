#pragma once

#include <cstdint>
#include <span>

namespace content {

/// A line that the stage direction shows under the picture, by its number in the subtitle file.
struct SubtitleLine {
    int32_t number;
    const char* text;
};

/// Every line that the game asks for, in order of their numbers.
std::span<const SubtitleLine> subtitleLines();

} // namespace content
