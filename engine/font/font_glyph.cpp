/*
 * Looks a character up in a loaded font and turns the glyph's box on its page into a cell size and
 * texture coordinates.
 */
#include "engine/font/font_glyph.h"

#include "engine/database/texture.h"
#include "engine/font/font_database.h"

namespace {

/// Texels, whatever margin the font declares.
constexpr int kCellBorder = 1;

} // namespace

bool _sFontGlyph::setCharByUNICODE(uint16_t code) {
    glyph = database && database->created ? database->database->getGlyphByUNICODE(code) : nullptr;
    const bool hasPage = glyph && glyph->page != delvin::Glyph::kNoPage;
    texture = hasPage ? database->getPage(glyph->page) : nullptr;
    if (texture) {
        const float pageWidth = texture->width;
        const float pageHeight = texture->height;
        // A box from 10 to 18 gives a cell 10 texels wide; on a page 256 wide it starts at 9/256
        // and spans 10/256.
        width = static_cast<uint16_t>(glyph->box_x2 - glyph->box_x1 + 2 * kCellBorder);
        height = static_cast<uint16_t>(glyph->box_y2 - glyph->box_y1 + 2 * kCellBorder);
        uvOffset = {float(glyph->box_x1 - kCellBorder) / pageWidth,
                    float(glyph->box_y1 - kCellBorder) / pageHeight};
        uvSize = {float(width) / pageWidth, float(height) / pageHeight};
    }
    return glyph != nullptr;
}
