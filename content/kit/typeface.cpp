/*
 * Draws characters with FreeType as coloured images with an offset and an advance. The constructor
 * opens the font and sets its size and shape for all later loads. `render` loads one character,
 * paints its fill and, for an outlined style, a black rim beneath it; the version for text sets
 * such glyphs side by side.
 */
#include "content/kit/typeface.h"

#include "content/kit/require.h"

#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace kit {
namespace {

/// In the order of `Typeface::Face`.
constexpr const char* kFiles[] = {
    HVZ_MPLUS_DIR "/Mplus1-Bold.otf",
    HVZ_MPLUS_DIR "/Mplus1-ExtraBold.otf",
    HVZ_DEJAVU_DIR "/DejaVuSans-Bold.ttf",
    HVZ_DEJAVU_DIR "/DejaVuSansMono-Bold.ttf",
};

// FreeType's two fixed-point units.
constexpr float kPixel = 64.0f;
// The 16.16 format of the matrix, in which a stretch of 1.5 is 98304; lengths are in 26.6, where 2
// pixels are 128.
constexpr float kUnitFactor = 65536.0f;

void check(FT_Error error) {
    require(error == 0, "typeface", "cannot be drawn");
}

/// Replaces an outline by a band that reaches `width` pixels to both its sides.
void stroke(FT_Glyph& glyph, float width) {
    FT_Stroker stroker = nullptr;
    check(FT_Stroker_New(glyph->library, &stroker));
    FT_Stroker_Set(stroker, std::lround(width * kPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    check(FT_Glyph_Stroke(&glyph, stroker, true));
    FT_Stroker_Done(stroker);
}

/// Fills the loaded character, or with a `rim` the band around its outline.
GlyphImage paint(FT_GlyphSlot slot, _sColor8 color, float rim = 0.0f) {
    FT_Glyph glyph = nullptr;
    // Takes a copy out of the slot, so `render` can paint the fill and then the rim from a single
    // load.
    check(FT_Get_Glyph(slot, &glyph));
    if (rim > 0.0f) {
        stroke(glyph, rim);
    }
    // The last argument frees the outline as the bitmap replaces it, leaving one glyph to release
    // below.
    check(FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true));
    const auto& painted = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& coverage = painted.bitmap;
    const auto pixel = [&](int x, int y) {
        // Rows are `pitch` bytes apart, which may be more than the width. The coverage belongs to
        // the glyph, so the image must be complete before `FT_Done_Glyph`.
        return color.withAlpha(coverage.buffer[y * coverage.pitch + x]);
    };
    GlyphImage result{Image::generate(int(coverage.width), int(coverage.rows), pixel), painted.left,
                      painted.top};
    FT_Done_Glyph(glyph);
    return result;
}

} // namespace

Typeface::Typeface(const Style& style) : style_(style) {
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    // Closing the library also closes its faces, so `face_` needs no release of its own, and
    // copies of a `Typeface` share both.
    library_.reset(library, FT_Done_FreeType);

    const char* file = kFiles[size_t(style.face)];
    require(FT_New_Face(library, file, 0, &face_) == 0, file, "cannot be read");
    check(FT_Set_Pixel_Sizes(face_, 0, style.size));
    // x becomes stretch * x + slant * y and heights stay as they are: with a slant of 0.25, a
    // point 32 pixels up moves 8 to the right.
    FT_Matrix shape{std::lround(style.stretch * kUnitFactor),
                    std::lround(style.slant * kUnitFactor), 0, std::lround(kUnitFactor)};
    FT_Set_Transform(face_, &shape, nullptr);
}

bool Typeface::has(char16_t code) const {
    return FT_Get_Char_Index(face_, code) != 0;
}

GlyphImage Typeface::render(char16_t code, _sColor8 color) const {
    require(has(code), "character " + std::to_string(code), "is not in the typeface");
    const FT_Int32 fitting =
        style_.face == Face::Console ? FT_LOAD_TARGET_MONO : FT_LOAD_NO_HINTING;
    // Embedded bitmaps are refused because the stroker needs an outline.
    check(FT_Load_Char(face_, code, FT_LOAD_NO_BITMAP | fitting));

    GlyphImage glyph = paint(face_->glyph, color);
    // A blank such as the space has no pixels and gets no rim, but still its advance.
    if (style_.outline > 0.0f && !glyph.image.pixels.empty()) {
        glyph = paint(face_->glyph, _sColor8::black, style_.outline).under(glyph);
    }
    // Neighbours share their rims, which must not reach into each other's faces.
    glyph.advance = int(std::lround(float(face_->glyph->advance.x) / kPixel + style_.outline / 2));
    return glyph;
}

GlyphImage Typeface::render(std::u16string_view text, _sColor8 color) const {
    GlyphImage word;
    for (const char16_t code : text) {
        // Each UTF-16 unit is looked up alone, so a character written as a surrogate pair is not
        // put together.
        const GlyphImage glyph = render(code, color);
        word = word.under(glyph.moved(word.advance, 0));
        word.advance += glyph.advance;
    }
    return word;
}

} // namespace kit
