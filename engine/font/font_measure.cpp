/*
 * Measures text from the font's glyph metrics and places a glyph's quad relative to the pen.
 * `findGlyph` is the common entry: sizes, advances and offsets are derived from its result, while
 * line height and kerning come from the font itself through `metrics`. Without a manager or a
 * loaded font the measures are zero.
 */
#include "engine/font/font.h"
#include "engine/font/font_database.h"
#include "engine/font/font_glyph.h"
#include "engine/font/text_encoding.h"

_sFont::Space _sFont::managerSpace() const {
    return fontManager && fontManager->screen2D == 0 ? Space::World : Space::Screen;
}

const delvin::Database* _sFont::metrics() const {
    const _sFontDatabase* font = fontManager ? fontManager->getDatabase(databaseSlot) : nullptr;
    return font ? font->database.get() : nullptr;
}

_sFontGlyph _sFont::findGlyph(uint16_t code) const {
    _sFontGlyph found;
    // Code 0 is not looked up; its result has no glyph and a zero size.
    if (fontManager && code != 0) {
        found.database = fontManager->getDatabase(databaseSlot);
        found.setCharByUNICODE(code);
    }
    return found;
}

float _sFont::advanceOf(const _sFontGlyph& found) const {
    return found.glyph ? float(found.glyph->cell_inc_x) * scaleAlong() : 0.0f;
}

_sVector2d _sFont::quadSize(const _sFontGlyph& found) const {
    // Vertical text turns the glyph a quarter, so a cell of 10 by 20 texels covers 20 by 10 units
    // at scale 1.
    return {float(vertical ? found.height : found.width) * scale.x,
            float(vertical ? found.width : found.height) * scale.y};
}

_sVector2d _sFont::quadOffset(const _sFontGlyph& found, Space space) const {
    // Needs a result with a glyph, as font and glyph are read directly; `getCharLocateInfo` tests
    // for one first.
    const delvin::Database& font = *found.database->database;
    // With an ascent of 20, a margin of 2 and an `origin_y` of 14, the cell starts 4 texels below
    // the top.
    const auto belowTop = float(font.max_ascent - (font.glyph_margin + found.glyph->origin_y));
    const auto pastPen = float(found.glyph->origin_x - font.glyph_margin);
    if (vertical) {
        return {-(belowTop * scale.x), down(space) * pastPen * scale.y};
    }
    return {pastPen * scale.x, down(space) * belowTop * scale.y};
}

float _sFont::getStringWidth(const uint16_t* text) const {
    float texels = 0.0f;
    for (; text && *text != 0; ++text) {
        // Unknown characters add nothing, and kerning is not included.
        if (const delvin::Glyph* glyph = findGlyph(*text).glyph) {
            texels += float(glyph->cell_inc_x);
        }
    }
    return texels * scaleAlong();
}

float _sFont::getStringWidth(const char* text) const {
    uint16_t converted[kMaxText];
    convertToUcs2(converted, text, _idEncoding);
    return getStringWidth(converted);
}

float _sFont::getCharWidth(uint16_t code) const {
    return quadSize(findGlyph(code)).x;
}

float _sFont::getCharHeight(uint16_t code) const {
    return quadSize(findGlyph(code)).y;
}

float _sFont::getNextCharOffset(uint16_t code) const {
    return advanceOf(findGlyph(code));
}

float _sFont::getMaxHeight() const {
    const delvin::Database* font = metrics();
    return font ? float(font->max_glyph_h) * scaleAcross() : 0.0f;
}

float _sFont::getKerningAmount(uint16_t first, uint16_t second) const {
    const delvin::Database* font = metrics();
    return font ? float(font->getKerningAmount(first, second)) * scaleAcross() : 0.0f;
}

void _sFont::getCharLocateInfo(uint16_t code, _sVector2d& offset, _sVector2d& size) const {
    const _sFontGlyph found = findGlyph(code);
    // For an unknown character both outputs keep their old values.
    if (found.glyph) {
        offset = quadOffset(found, managerSpace());
        size = quadSize(found);
    }
}
