#pragma once

#include "content/kit/font_builder.h"

namespace test {

/// Every glyph is a white block whose cell is 10 by 20 and starts at the pen, with an advance of
/// 10 in lines of 20. "AV" is kerned by -3, the blank has no image, and there is no "?".
inline kit::FontBuilder blockFont() {
    kit::FontBuilder font("blocks", 16, 20);
    const kit::GlyphImage block{{8, 18, _sColor8::white}, 1, 15, 10};
    for (char16_t code = u'!'; code <= u'~'; ++code) {
        if (code != u'?') {
            font.addGlyph(code, block);
        }
    }
    for (const char16_t code : std::u16string_view(u"あガ銀。「」１２，ａ")) {
        font.addGlyph(code, block);
    }
    font.addGlyph(u' ', {.advance = 10});
    font.addKerning(u'A', u'V', -3);
    return font;
}

} // namespace test
