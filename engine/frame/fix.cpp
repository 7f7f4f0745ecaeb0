/*
 * Queues formatted lines of text in a fixed array and draws them over the window on request.
 * Drawing does not empty the queue, so it has to be cleared for each frame; once it is full,
 * further lines are dropped. The state is shared and has no lock, so calls must not overlap
 * between threads.
 */
#include "engine/runtime/fix.h"

#include "engine/frame/fix_font.h"
#include "engine/runtime/system.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string_view>

namespace {

constexpr int32_t kMostLines = 256;
constexpr size_t kLongestLine = 255;

struct Line {
    int32_t column;
    int32_t row;
    int32_t color;
    char text[kLongestLine + 1];
};

std::array<Line, kMostLines> lines;
int32_t lineCount = 0;
FixFont font;

[[gnu::format(printf, 4, 0)]] void queue(int32_t column, int32_t row, int32_t color,
                                         const char* format, va_list arguments) {
    if (!_sSystem::hasFlag(_sSystem::kFlagTextOverlay) || lineCount == kMostLines) {
        return;
    }
    Line& line = lines[static_cast<size_t>(lineCount++)];
    line = {.column = column, .row = row, .color = color};
    // Cuts the text at kLongestLine characters and always terminates it.
    std::vsnprintf(line.text, sizeof(line.text), format, arguments);
}

void draw(const Line& line) {
    int32_t row = line.row;
    // Each newline moves one row down and back to the starting column: "a\nb" at row 4 puts "a" on
    // row 4 and "b" on row 5.
    for (std::string_view rest = line.text;; ++row) {
        const size_t end = rest.find('\n');
        font.draw(line.column, row, line.color, rest.substr(0, end));
        if (end == std::string_view::npos) {
            return;
        }
        rest.remove_prefix(end + 1);
    }
}

} // namespace

void _sFix::initialize() {
    clear();
    font.load();
    // Set even when no font could be loaded: lines are then still queued and can be read through
    // getLine, but execute draws nothing.
    _sSystem::setFlag(_sSystem::kFlagTextOverlay, true);
}

void _sFix::terminate() {
    _sSystem::setFlag(_sSystem::kFlagTextOverlay, false);
    clear();
}

void _sFix::put(int32_t column, int32_t row, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    queue(column, row, kColorWhite, format, arguments);
    va_end(arguments);
}

void _sFix::put(int32_t column, int32_t row, int32_t color, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    queue(column, row, color, format, arguments);
    va_end(arguments);
}

void _sFix::clear() {
    lineCount = 0;
}

void _sFix::execute() {
    if (!_sSystem::hasFlag(_sSystem::kFlagTextOverlay) || !font.isLoaded() || lineCount == 0) {
        return;
    }
    font.beginDrawing();
    for (int32_t i = 0; i < lineCount; ++i) {
        draw(lines[static_cast<size_t>(i)]);
    }
    font.endDrawing();
}

int32_t _sFix::getLineCount() {
    return lineCount;
}

const char* _sFix::getLine(int32_t index) {
    // The pointer leads into the queue, so its text changes once the slot is reused after a clear.
    return index >= 0 && index < lineCount ? lines[static_cast<size_t>(index)].text : "";
}
