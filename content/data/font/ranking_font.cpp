// The font of the ranking rows and the name entry. Capitals and digits share one width, so that
// the rows line up in columns, and the small letters stand for icons.

#include "content/generator/recipe.h"
#include "content/kit/font_builder.h"
#include "content/kit/typeface.h"

namespace {

using Face = kit::Typeface::Face;

constexpr int kLineHeight = 60; ///< The pitch of the rows.
constexpr int kAscent = 48;
constexpr int kCapitalHeight = 36;
constexpr int kCell = 42;
constexpr int kSeparator = 18;
constexpr int kIconCell = 60;
constexpr float kOutline = 3.0f;
constexpr kit::Typeface::Style kLetters{Face::Heavy, 48, kOutline};

/// A label in a colour, shown for `code`.
struct Icon {
    char16_t code;
    std::u16string_view label;
    _sColor8 color = _sColor8::white;
};

constexpr Icon kOrdinals[] = {{u'f', u"st"}, {u'g', u"nd"}, {u'h', u"rd"}, {u'i', u"th"}};

constexpr Icon kGrades[] = {
    {u's', u"S", {255, 215, 40}},  {u'a', u"A", {255, 110, 80}},  {u'b', u"B", {90, 190, 255}},
    {u'c', u"C", {110, 225, 110}}, {u'd', u"D", {200, 150, 255}}, {u'e', u"E", {185, 185, 185}},
};

/// Numbered as the players meet them.
constexpr Icon kStages[] = {
    {u'v', u"1", {50, 160, 60}},  {u'w', u"2", {40, 130, 220}}, {u'x', u"3", {150, 90, 200}},
    {u'y', u"4", {225, 135, 30}}, {u'z', u"5", {215, 50, 50}},
};

struct Heart {
    char16_t code;
    int size;
    _sColor8 color;
};

/// They grow and warm up with the compatibility rating.
constexpr Heart kHearts[] = {
    {u'j', 28, {130, 150, 190}}, {u'k', 35, {190, 150, 220}}, {u'l', 42, {255, 160, 200}},
    {u'm', 49, {255, 90, 150}},  {u'n', 58, {255, 40, 60}},
};

/// In the middle of an icon's cell, level with the capitals.
kit::GlyphImage inIconCell(const kit::GlyphImage& picture) {
    kit::GlyphImage icon = picture.centred(kIconCell);
    icon.top = (kCapitalHeight + icon.image.height) / 2;
    return icon;
}

/// Narrowed where it would overlap its neighbours.
kit::GlyphImage inCell(const kit::Typeface& face, char16_t code) {
    kit::GlyphImage glyph = face.render(code);
    if (glyph.image.width > kCell) {
        kit::Typeface::Style narrow = face.style();
        narrow.stretch = (kCell - kOutline) / (float(glyph.image.width) - kOutline);
        glyph = kit::Typeface(narrow).render(code);
    }
    return glyph.centred(kCell);
}

void addCharacters(kit::FontBuilder& font) {
    const kit::Typeface face(kLetters);
    for (const char16_t code : std::u16string_view(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.!?*- ")) {
        font.addGlyph(code, inCell(face, code));
    }
    font.addGlyph(u',', face.render(u',').centred(kSeparator));
    // The blanks that pad in place of a digit and of a comma.
    font.addGlyph(u'o', {.advance = kCell});
    font.addGlyph(u'<', {.advance = kSeparator});
}

void addIcons(kit::FontBuilder& font) {
    const kit::Typeface small({Face::Heavy, 30, kOutline});
    for (const Icon& ordinal : kOrdinals) {
        kit::GlyphImage suffix = small.render(ordinal.label);
        suffix.advance = kIconCell;
        font.addGlyph(ordinal.code, suffix);
    }
    const kit::Typeface slanted({Face::Heavy, kLetters.size, kOutline, 0.25f});
    for (const Icon& grade : kGrades) {
        font.addGlyph(grade.code, inIconCell(slanted.render(grade.label, grade.color)));
    }
    const kit::Typeface discs({Face::Symbols, 60, kOutline});
    const kit::Typeface numbers({Face::Heavy, 36});
    for (const Icon& stage : kStages) {
        font.addGlyph(stage.code, inIconCell(discs.render(u'●', stage.color))
                                      .under(inIconCell(numbers.render(stage.label))));
    }
    for (const Heart& heart : kHearts) {
        const kit::Typeface face({Face::Symbols, heart.size, kOutline});
        font.addGlyph(heart.code, inIconCell(face.render(u'♥', heart.color)));
    }
}

} // namespace

HVZ_RECIPE(rankingFont) {
    kit::FontBuilder font("hvzFont_0005", kAscent, kLineHeight);
    addCharacters(font);
    addIcons(font);
    out.add(content::Bank::System, "other/font/hvzFont_0005.dfo", font.bytes());
}
