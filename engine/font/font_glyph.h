#pragma once

#include "engine/math/vector2.h"

#include <cstdint>

class _sFontDatabase;

namespace _sSerial {
class _sTexture;
}
namespace delvin {
class Glyph;
}

/// The result of looking a character up in a font. A glyph's cell is its image on the page with a
/// border of one texel.
struct _sFontGlyph {
    /// Whether the font has the character. The cell is updated only for a glyph with an image.
    bool setCharByUNICODE(uint16_t code);

    const _sFontDatabase* database = nullptr; ///< A null or empty font has no characters.
    _sSerial::_sTexture* texture = nullptr;   ///< Null for a glyph without image, such as a blank.
    const delvin::Glyph* glyph = nullptr;
    uint16_t width = 0; ///< Of the cell, in texels.
    uint16_t height = 0;
    _sVector2d uvOffset; ///< The cell's top-left corner.
    _sVector2d uvSize;
};
