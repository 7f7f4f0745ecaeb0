#pragma once

#include "content/kit/glyph_image.h"
#include "engine/font/delvin/database.h"

#include <map>
#include <string>

namespace kit {

class Typeface;

/// Builds a font file:
///
///     kit::FontBuilder font("score", 32, 40);
///     font.addGlyphs(kit::Typeface({.size = 32, .outline = 2}), u"0123456789,");
///     font.addKerning(u'7', u',', -4);
///     std::vector<uint8_t> dfo = font.bytes();
class FontBuilder {
public:
    /// No two fonts may share a name. `ascent` leads from the top of a line to its baseline.
    FontBuilder(std::string name, int ascent, int lineHeight);

    /// These replace a character that the font has already.
    void addGlyph(char16_t code, GlyphImage glyph) { glyphs_[code] = std::move(glyph); }
    void addGlyphs(const Typeface& face, std::u16string_view characters);
    const GlyphImage& glyph(char16_t code) const { return glyphs_.at(code); }

    /// `amount` is added to the advance between the two.
    void addKerning(char16_t first, char16_t second, int amount) {
        kerning_[first][second] = amount;
    }
    /// Tightens the pairs of `characters` whose shapes leave a wider gap than "HH" has.
    void kernByShape(std::u16string_view characters);

    /// The root record, with the glyphs packed into pages.
    peltrano::Ref<delvin::Database> build() const;
    /// The contents of a ".dfo" file, or of a packed ".dfz" file.
    std::vector<uint8_t> bytes(const char* extension = ".dfo") const {
        return encode(*build(), extension);
    }
    /// The same for any record, sound or not.
    static std::vector<uint8_t> encode(delvin::Database& record, const char* extension = ".dfo");

private:
    peltrano::Ref<delvin::Glyph> makeGlyph(char16_t code) const;

    std::string name_;
    int ascent_;
    int lineHeight_;
    std::map<char16_t, GlyphImage> glyphs_;
    std::map<char16_t, std::map<char16_t, int>> kerning_;
};

} // namespace kit
