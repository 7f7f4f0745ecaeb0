// The fonts for running text and figures: white faces with a black rim, which stay readable over
// any scene and take the colour of their vertices.

#include "content/generator/recipe.h"
#include "content/kit/font_builder.h"
#include "content/kit/typeface.h"

#include <algorithm>
#include <cmath>

namespace {

using Face = kit::Typeface::Face;

enum class Repertoire { Latin, Japanese };

struct TextFont {
    const char* name;
    kit::Typeface::Style style;
    Repertoire repertoire = Repertoire::Latin;
};

constexpr TextFont kTextFonts[] = {
    // Menus, notices and the head-up display.
    {"hvzFont_0000", {Face::Bold, 28, 2.0f}, Repertoire::Japanese},
    // Small print, headings and banners.
    {"hvzFont_0001", {Face::Bold, 20, 1.5f}},
    {"hvzFont_0002", {Face::Heavy, 44, 3.0f}},
    {"hvzFont_0003", {Face::Heavy, 72, 5.0f, 0.2f}},
    // The figures of the result boards.
    {"hvzFont_0004", {Face::Heavy, 40, 3.0f}},
    // Subtitles. The default data has no Thai text, so that font has only the Latin letters.
    {"hvzFont_video", {Face::Bold, 32, 2.5f}, Repertoire::Japanese},
    {"hvzFont_ThaiHVZ", {Face::Bold, 32, 2.5f}},
    // The compatibility verdict, which is shown at two thirds of this size and a little more.
    {"hvzFont_FinalAisho", {Face::Heavy, 60, 3.5f}, Repertoire::Japanese},
};

/// Those of the compatibility verdicts.
constexpr std::u16string_view kKanji =
    u"一上不事互亡交人介付以仲会何係入出切初別前勇友号合同名否味呼命固地場大天始字定己"
    u"席帯年強必思恋惑意愛手換握携敵日星最本次歩気水永河油滅物特球甘生番目知第系紹縁肩"
    u"胆自致苗落要見親議車近迷運遠銀間関隣電顔食";
constexpr std::u16string_view kJapaneseMarks = u"　、。々「」『』・ー…";
constexpr std::u16string_view kLatinMarks = u"©×é‘’“”";
constexpr std::u16string_view kSymbols = u"←↑→↓▲▶▼◀●★♥";

// As shares of the em. They put the capitals in the middle of the line.
constexpr float kAscent = 0.98f;
constexpr float kLineHeight = 1.25f;

std::u16string range(char16_t first, char16_t last) {
    std::u16string characters;
    for (char16_t code = first; code <= last; ++code) {
        characters += code;
    }
    return characters;
}

/// Gives all digits one width, so that a figure stands still while it counts.
void alignDigits(kit::FontBuilder& font) {
    const std::u16string digits = range(u'0', u'9');
    int width = 0;
    for (const char16_t digit : digits) {
        width = std::max(width, font.glyph(digit).advance);
    }
    for (const char16_t digit : digits) {
        font.addGlyph(digit, font.glyph(digit).centred(width));
    }
}

/// Where the typeface has no full-width form, the ASCII character stands in the middle of an em.
void addFullWidthForms(kit::FontBuilder& font, const kit::Typeface& face) {
    for (const char16_t ascii : range(u'!', u'~')) {
        const auto wide = char16_t(ascii - u'!' + u'！');
        font.addGlyph(wide, face.has(wide) ? face.render(wide)
                                           : font.glyph(ascii).centred(face.style().size));
    }
}

content::Bytes makeTextFont(const TextFont& recipe) {
    const kit::Typeface::Style& style = recipe.style;
    const auto size = float(style.size);
    kit::FontBuilder font(recipe.name, int(std::lround(size * kAscent + style.outline)),
                          int(std::lround(size * kLineHeight + 2 * style.outline)));
    const kit::Typeface face(style);
    font.addGlyphs(face, range(u' ', u'~'));
    font.addGlyphs(face, kLatinMarks);
    font.addGlyphs(kit::Typeface({Face::Symbols, style.size, style.outline}), kSymbols);
    alignDigits(font);
    font.kernByShape(range(u'A', u'Z') + range(u'a', u'z') + u".,");
    if (recipe.repertoire == Repertoire::Japanese) {
        addFullWidthForms(font, face);
        font.addGlyphs(face, range(u'ぁ', u'ん') + range(u'ァ', u'ヶ'));
        font.addGlyphs(face, kJapaneseMarks);
        font.addGlyphs(face, kKanji);
    }
    return font.bytes();
}

} // namespace

HVZ_RECIPE(textFonts) {
    for (const TextFont& font : kTextFonts) {
        out.add(content::Bank::System, std::string("other/font/") + font.name + ".dfo",
                makeTextFont(font));
    }
}

HVZ_RECIPE(overlayFont) {
    kit::FontBuilder font("fix", 12, 16);
    font.addGlyphs(kit::Typeface({Face::Console, 13}), range(u' ', u'~'));
    out.addFile("fix/fix.dfz", font.bytes(".dfz"));
}
