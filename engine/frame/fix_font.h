#pragma once

#include "engine/runtime/fix.h"

#include <array>
#include <cstdint>
#include <string_view>

/// The text overlay's glyphs, as OpenGL bitmaps: those of the data set's "fix/fix.dfz", or without
/// it those of the fixed font that every X server has built in.
class FixFont {
public:
    /// Does nothing without a display.
    void load();
    bool isLoaded() const { return loaded_; }

    /// Selects the window and switches off whatever would alter a glyph; `endDrawing` puts that
    /// state back, so the renderer's cached state stays true.
    void beginDrawing() const;
    void endDrawing() const;

    /// Draws one row of text, with a shadow, at a character cell.
    void draw(int32_t column, int32_t row, int32_t color, std::string_view text) const;

private:
    bool loadFromFile();
    void loadFromServer();
    void drawGlyphs(float x, float y, std::string_view text) const;

    /// One byte for each row of the cell, from the bottom up.
    using Glyph = std::array<uint8_t, _sFix::kCellHeight>;

    static constexpr int kFirstGlyph = ' ';
    static constexpr int kGlyphCount = '~' - ' ' + 1;

    std::array<Glyph, kGlyphCount> glyphs_{};
    bool loaded_ = false;
};
