#pragma once

#include "content/kit/glyph_image.h"

#include <memory>
#include <string_view>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace kit {

/// Draws the characters of one of the distribution's free typefaces at one size.
///
///     const kit::Typeface face({.size = 32, .outline = 2});
///     kit::Image label = face.render(u"DANGER", _sColor8::red).image;
class Typeface {
public:
    enum class Face {
        Bold,    ///< M PLUS: Latin, kana and the common kanji.
        Heavy,   ///< The same, for large sizes.
        Symbols, ///< DejaVu Sans: hearts, stars, arrows.
        Console, ///< DejaVu Sans Mono, fitted to whole pixels.
    };

    struct Style {
        Face face = Face::Bold;
        int size = 32;        ///< Pixels to the em.
        float outline = 0.0f; ///< The width of a black rim, in pixels.
        float slant = 0.0f;   ///< How far the top leans right, for each pixel of height.
        float stretch = 1.0f; ///< A factor of the width.
    };

    explicit Typeface(const Style& style);

    const Style& style() const { return style_; }
    bool has(char16_t code) const;
    /// Asking for a character that the typeface lacks ends the program.
    GlyphImage render(char16_t code, _sColor8 color = _sColor8::white) const;
    /// A word as one picture.
    GlyphImage render(std::u16string_view text, _sColor8 color = _sColor8::white) const;

private:
    Style style_;
    /// One for each typeface, so that recipes can run side by side. It owns the face.
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_FaceRec_* face_ = nullptr;
};

} // namespace kit
