#pragma once

#include <cstdint>
#include <string_view>

/// The text overlay's glyphs: the fixed font that every X server has built in, as OpenGL bitmaps.
class FixFont {
public:
    /// Does nothing without the window's GL context.
    void load();
    void unload();
    bool isLoaded() const { return firstList_ != 0; }

    /// Selects the window and switches off whatever would alter a glyph; `endDrawing` puts that
    /// state back, so the renderer's cached state stays true.
    void beginDrawing() const;
    void endDrawing() const;

    /// Draws one row of text, with a shadow, at a character cell.
    void draw(int32_t column, int32_t row, int32_t color, std::string_view text) const;

private:
    void drawGlyphs(float x, float y, std::string_view text) const;

    uint32_t firstList_ = 0;
    int32_t ascent_ = 0;
    int32_t advance_ = 0;
};
