/*
 * Tests text layout in two steps: markup is first resolved into separate lines, and the text box
 * then places their characters. The markup tests need no graphics and compare lines written out as
 * plain text. The box tests queue real quads and compare pen positions relative to the box origin,
 * with y negative wherever it grows upwards.
 */
#include "engine/font/laid_out_text.h"
#include "tests/engine/font/font_fixture.h"

namespace {

/// The lines, each closed by "|", with colour changes as "<entry>".
std::u16string resolved(const std::u16string& text, std::span<const TextValue> values = {}) {
    // The layout takes zero-terminated units, so the copy includes the terminator behind the
    // string.
    const std::vector<uint16_t> units(text.c_str(), text.c_str() + text.size() + 1);
    const LaidOutText laidOut(units.data(), values);
    std::u16string result;
    for (const uint16_t* unit : std::span(laidOut.lines(), laidOut.lineCount())) {
        // A colour change is followed by a unit with its palette entry. That unit is consumed
        // here, or it would be taken for a character.
        for (; *unit != LaidOutText::kLineEnd; ++unit) {
            result += *unit == LaidOutText::kColorChange
                          ? std::u16string{u'<', u"0123456789ABCDEF"[*++unit], u'>'}
                          : std::u16string(1, *unit);
        }
        result += u'|';
    }
    return result;
}

using Case = std::pair<const char16_t*, const char16_t*>;

TEST(Markup, ResolvesEscapesAndLineEnds) {
    // A final "\n" opens an empty line, but a final "\r" does not. "$c" without a hex digit picks
    // entry 0 and keeps the next character. A well-formed reference without a value gives nothing,
    // while a malformed or unclosed one ends the text.
    const Case cases[] = {
        {u"", u"|"},
        {u"a$$b$", u"a$b|"},
        {u"a$nb$Nc\n", u"a|b|c||"},
        {u"a\r\nb\rc\r", u"a|b|c|"},
        {u"$c3a$CFb$cac$czd$c", u"<3>a<F>b<A>c<0>zd|"},
        {u"a$qb\1c", u"abc|"},
        {u"a$nb$[x]c$nd", u"a|"},
        {u"a$[0:5:C]b", u"ab|"},
        {u"a$[0", u"a|"},
        {u"a$[0::C", u"a|"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(resolved(text), expected);
    }
}

TEST(Markup, SubstitutesValues) {
    const TextValue values[] = {1234, -1234567, 4000000000u,   2.5f,
                                "aB", " -1234", "x$n$Ny\1$c1", static_cast<const char*>(nullptr),
                                12};
    TextValue unknown = 5;
    unknown.type = _sFontDef::kTYPE_MAX;
    const Case cases[] = {
        {u"$[0] $[0:05] $[0:05:C] $[0:6:c]", u"1234 01234 01,234   1,234|"},
        {u"$[1::C] $[2::C] $[5::C]", u"-1,234,567 4,000,000,000  -1234|"},
        {u"$[3] $[3:+.1] $[3:.1:C]", u"2.500000 +2.5 2.5|"},
        {u"$[4::U]$[4::LU]$[4:-3].$[4:.1:z]", u"ABabaB .ａ|"},
        {u"$[6]", u"x||y$c1|"},
        {u"a$[7]b", u"ab|"},
        {u"$[99::Z] $[4294967296]", u"１２ 12|"},
        {u"$[0:n%n%s] $[0:*] $[0:5ll] $[4:ls]", u"1234 1234  1234 aB|"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(resolved(text, values), expected);
    }
    EXPECT_EQ(resolved(u"a$[0]b", {&unknown, 1}), u"ab|") << "a type without a text";
    // Widths are capped: 511 characters, or 32 when digits are grouped. The added 1 is the closing
    // mark.
    EXPECT_EQ(resolved(u"$[0:99999999999]", values).size(), 511u + 1);
    EXPECT_EQ(resolved(u"$[0:0100:C]", values).size(), 32u + 1);
}

TEST(Markup, CutsOverlongText) {
    // Line ends share the room with the characters, so both texts come to 1023 units.
    EXPECT_EQ(resolved(std::u16string(3000, u'a')), std::u16string(1022, u'a') + u'|');
    EXPECT_EQ(resolved(std::u16string(3000, u'\n')), std::u16string(1023, u'|'));
}

class TextBox : public test::FontTest {
protected:
    /// The pen of each visible character, as "x,y ".
    std::string pens(const char* text) {
        // Starts with an empty queue, so that item 0 is the first character of this text.
        nextFrame();
        box.putText(text);
        std::string result;
        for (size_t i = 0; i < items().size(); ++i) {
            // Vertical text runs down from the right edge, so there the pen is at the right top
            // corner.
            const GlyphVertex& corner = box.vertical ? rightTop(i) : leftTop(i);
            result += std::to_string(int(corner.x - box.originX)) + "," +
                      std::to_string(int(corner.y - box.originY)) + " ";
        }
        return result;
    }
};

TEST_F(TextBox, AlignsInEverySpaceAndDirection) {
    box.originX = box.originY = 1000;
    box.boxHeight = 100;
    // Nine alignments, each horizontal and vertical, first in space and then on the screen. The
    // remainder by 3 aligns along the line, and the quotient aligns the block of lines.
    for (int i = 0; i < 36; ++i) {
        box.alignment = i % 9;
        box.vertical = i / 9 % 2;
        manager.screen2D = i / 18;
        const int along = i % 3;
        const int across = i % 9 / 3;
        const auto at = [&](int x, int y) {
            return std::to_string(x) + "," + std::to_string(manager.screen2D ? y : -y) + " ";
        };
        // The box is 200 by 100 and the block is 20 by 40, or 40 by 20 once vertical. Centring
        // "ab" gives (200 - 20) / 2 = 90 along and (100 - 40) / 2 = 30 across. The single "c" has
        // 95.
        const int x = box.vertical ? 200 - 80 * across : 90 * along;
        const int y = box.vertical ? 40 * along : 30 * across;
        EXPECT_EQ(pens("ab\nc"), box.vertical ? at(x, y) + at(x, y + 10) + at(x - 20, 45 * along)
                                              : at(x, y) + at(x + 10, y) + at(95 * along, y + 20))
            << i;
    }
}

TEST_F(TextBox, BreaksRowsByItsRules) {
    constexpr uint32_t kRules = _sFontTextBox::FLAG_KINSOKU;
    constexpr uint32_t kWrap = _sFontTextBox::FLAG_WORD_WRAP;
    const struct {
        const char* text;
        uint32_t flags;
        int32_t alignment;
        const char* expected;
    } cases[] = {
        {"abc。", 0, 0, "0,0 10,0 20,0 0,20 "},
        {"abc。」", kRules, 0, "0,0 10,0 20,0 30,0 0,20 "},
        {"ab「$c1c", kRules, 2, "10,0 20,0 10,20 20,20 "},
        {"a bcd", kWrap, 1, "10,0 0,20 10,20 20,20 "},
        {"AV\nV", 0, 2, "10,0 17,0 20,20 "}, // Measured without kerning, drawn with it.
        {"a?b", 0, 0, "0,0 10,0 "},
        {"a\nb\nc", 0, 6, "0,0 0,20 "}, // A full box starts at the top.
    };
    // Three characters fit in a row and two rows in the box, so the third row of the last case is
    // dropped.
    box.boxWidth = 30;
    box.boxHeight = 50;
    for (const auto& c : cases) {
        box.flags = c.flags;
        box.alignment = c.alignment;
        EXPECT_EQ(pens(c.text), c.expected) << c.text;
    }
}

TEST_F(TextBox, SpacingIsScaled) {
    box.scale = {2, 0.5f};
    box.spacingX = 3;
    box.spacingY = 4;
    // Spacing is added before scaling: (10 + 3) * 2 = 26 and (20 + 4) * 0.5 = 12. Vertical text
    // swaps the axes: (10 + 4) * 0.5 = 7 down and (20 + 3) * 2 = 46 to the left.
    EXPECT_EQ(pens("ab\nc"), "0,0 26,0 0,12 ");
    box.vertical = true;
    EXPECT_EQ(pens("ab\nc"), "200,0 200,7 154,0 ");
}

TEST_F(TextBox, ACharacterThatNeverFitsEndsTheText) {
    box.boxWidth = box.boxHeight = 5;
    // Rows without height would never fill the box, so breaking again and again for a character
    // that is too wide could not end. The vertical case does the same with rows that have no
    // width.
    box.scale = {1, 0};
    EXPECT_EQ(pens("$c1ab"), "");
    box.scale = {0, 1};
    box.vertical = true;
    EXPECT_EQ(pens("ab"), "");
}

TEST_F(TextBox, FitsTheFirstLineAndRestoresTheScale) {
    box.flags = _sFontTextBox::FLAG_FIT_WIDTH | _sFontTextBox::FLAG_FIT_ASPECT;
    pens((std::string(40, 'a') + "\nab").c_str());
    // 400 is fitted into 200 with a factor just below a half: 400 * 0.4995 = 199.8, which snaps to
    // 200.
    EXPECT_EQ(rightTop(39).x, 200);
    // The position is left at the last character, "b" in the second row, which shows that the
    // short line got the first line's factor and that the height shrank too.
    EXPECT_FLOAT_EQ(box.position.x, 10 * 0.4995f);
    EXPECT_FLOAT_EQ(box.position.y, 20 * 0.4995f);
    EXPECT_EQ(box.scale, _sVector2d(1, 1));
}

TEST_F(TextBox, TurnsAboutItsCentreAndCastsShadowsAfterwards) {
    manager.screen2D = 0;
    box.originY = 500;
    box.depth = 5;
    // Half a turn, so the corner at the origin moves to the opposite one at 200, -200.
    box.boxMatrix.m[0][0] = box.boxMatrix.m[1][1] = -1;
    box.shadow = true;
    box.colorPalette[2][0] = _sColor8(1, 2, 3, 4);
    // The shadow comes first in the queue. Its offset of 2 is added after the turn; turned along
    // with the glyph it would end at 198, -198.
    EXPECT_EQ(pens("$c2a"), "202,-202 200,-200 ");
    EXPECT_EQ(leftTop(0).z, 4);
    // Black, but with the alpha of the glyph's colour.
    EXPECT_EQ(leftTop(0).color, _sColor8(0, 0, 0, 4));
    EXPECT_EQ(leftTop(1).color, _sColor8(1, 2, 3, 4));
    // The colour chosen in the previous text does not carry over.
    pens("a");
    EXPECT_EQ(leftTop(1).color, _sColor8::white);
}

} // namespace
