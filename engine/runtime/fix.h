#pragma once

#include <cstdint>

/// The text overlay: lines of ASCII on a grid of character cells, drawn over the finished frame.
/// It needs no data file, so it can also report that data is missing. Main thread only. Any layer
/// may queue text; as the drawing needs the renderer and the fonts, the class is defined in
/// `engine/frame/`.
class _sFix {
public:
    static constexpr int32_t kCellWidth = 8; ///< Pixels.
    static constexpr int32_t kCellHeight = 16;

    /// Colour indices: 1 to 7 are dim, 9 to 15 bright mixes of blue (1), red (2) and green (4).
    static constexpr int32_t kColorRed = 10;
    static constexpr int32_t kColorGreen = 12;
    static constexpr int32_t kColorYellow = 14;
    static constexpr int32_t kColorWhite = 15;

    /// Fetches the font from the display and switches the overlay on
    /// (`_sSystem::kFlagTextOverlay`).
    static void initialize();
    static void terminate();

    /// Queues text until the next `clear`; a line feed continues one row down. Nothing happens
    /// while the overlay is off or holds 256 lines; a line is cut after 255 characters.
    [[gnu::format(printf, 3, 4)]] static void put(int32_t column, int32_t row, const char* format,
                                                  ...);
    [[gnu::format(printf, 4, 5)]] static void put(int32_t column, int32_t row, int32_t color,
                                                  const char* format, ...);

    /// Forgets the queued lines. The engine does so before each game phase.
    static void clear();

    /// Draws the queued lines into the window, leaving the GL state as it was.
    static void execute();

    /// The queued lines, in the order in which they were put.
    static int32_t getLineCount();
    static const char* getLine(int32_t index);
};
