/*
 * Drives the plain font pen through its stages: text is decoded into the manager's pool,
 * characters become quads in the slot's queue, and the manager's draw turns those into packets for
 * a view. Most tests stop at the queue and compare corner positions; two draw a frame and look at
 * pixels. The rest cover limits, faults and what happens without a font or a view.
 */
#include "engine/render/scene/packet.h"
#include "tests/engine/font/font_fixture.h"

namespace {

class Font : public test::FontTest {
protected:
    Font() { pen.fontManager = &manager; }

    _sFont pen;
};

TEST_F(Font, EveryEncodingGivesTheSameText) {
    const std::pair<int32_t, const char*> texts[] = {
        {_sFont::kENCODING_UTF8, "%dあ銀ガ"},
        {_sFont::kENCODING_SJIS, "%d\x82\xA0\x8B\xE2\xB6\xDE"},
        {_sFont::kENCODING_EUC, "%d\xA4\xA2\xB6\xE4\xA5\xAC"}};
    for (const auto& [encoding, text] : texts) {
        _sFont::_idEncoding = encoding;
        pen.putFormat(3, 4, text, 42);
        // The sixth unit is the terminator, and 42 has replaced the %d. In Shift-JIS the last
        // character is written as a half-width kana and its voicing mark, which must join into
        // one.
        EXPECT_EQ(pooledText(), std::u16string(u"42あ銀ガ\0", 6));
        EXPECT_EQ(items().size(), 5u);
        // The fifth glyph starts at 3 + 4 * 10.
        EXPECT_EQ(leftTop(4).x, 43);
        // Measures the text as it stands: "%" and "d" count as two characters, which makes five of
        // 10 each.
        EXPECT_EQ(pen.getStringWidth(text), 50);
        nextFrame();
    }
}

TEST_F(Font, AdvancesOverBlanksButNotOverMissingCharactersAndDoesNotKern) {
    pen.scale = {2, 3};
    // At scale 2, A, V, the blank and x advance 20 each, which makes 80. The missing "?" and the
    // line end add nothing, so x starts at 60 and stays on the first line.
    EXPECT_EQ(pen.registerString(pen.setString("AV? \nx")), 80);
    ASSERT_EQ(items().size(), 3u);
    EXPECT_EQ(leftTop(1).x, 20);
    EXPECT_EQ(leftTop(2).x, 60);
    EXPECT_EQ(rightBottom(2).y, 60);
    EXPECT_EQ(pen.getKerningAmount('A', 'V'), -9);
    // The width is that of the image, and the blank has none although it advances.
    EXPECT_EQ(pen.getCharWidth(' '), 0);
}

TEST_F(Font, PlacesCellsByTheirMetricsInEverySpaceAndDirection) {
    kit::FontBuilder builder("one", 16, 20);
    builder.addGlyph(u'a', {{4, 6, _sColor8::white}, 3, 10, 9});
    ASSERT_TRUE(use(builder.bytes()));
    pen.position = {100, 200, 0};
    pen.scale = {2, 3};
    const struct {
        bool screen, vertical;
        float left, top, right, bottom, advance;
    } cases[] = {{true, false, 104, 215, 116, 239, 18},
                 {false, false, 104, 185, 116, 161, 18},
                 {true, true, 74, 206, 90, 224, 27},
                 {false, true, 74, 194, 90, 176, 27}};
    for (const auto& c : cases) {
        manager.screen2D = c.screen;
        pen.vertical = c.vertical;
        EXPECT_EQ(c.screen ? pen.registerCharacter('a') : pen.registerCharacter3D('a'), c.advance);
        // The queue grows with each case while the pen position stays at 100, 200, so only the
        // newest item is looked at.
        const size_t last = items().size() - 1;
        EXPECT_EQ(_sVector2d(leftTop(last).x, leftTop(last).y), _sVector2d(c.left, c.top));
        EXPECT_EQ(_sVector2d(rightBottom(last).x, rightBottom(last).y),
                  _sVector2d(c.right, c.bottom));
        // The turned image has its first texel at the right top corner.
        const GlyphVertex& imageOrigin = c.vertical ? rightTop(last) : leftTop(last);
        EXPECT_EQ(_sVector2d(imageOrigin.u, imageOrigin.v), _sVector2d(0, 0));
        _sVector2d offset;
        _sVector2d size;
        pen.getCharLocateInfo('a', offset, size);
        EXPECT_EQ(offset, _sVector2d(imageOrigin.x - 100, imageOrigin.y - 200));
        EXPECT_EQ(size, _sVector2d(c.right - c.left, std::abs(c.bottom - c.top)));
    }
}

TEST_F(Font, SnapsByTruncatingAfterAddingAHalf) {
    // The cast cuts towards zero and does not round down: -0.7 + 0.5 is -0.2 and gives 0, and -1.7
    // + 0.5 is -1.2 and gives -1.
    for (const auto& [x, snapped] : {std::pair{10.5f, 11}, {10.49f, 10}, {-0.7f, 0}, {-1.7f, -1}}) {
        pen.position.x = x;
        pen.registerCharacter('a');
        EXPECT_EQ(leftTop(items().size() - 1).x, snapped);
    }
}

TEST_F(Font, TexelsLandOnTheirPixels) {
    // Every pixel has a colour of its own with full blue, so a shift is noticed and none is
    // mistaken for the black background.
    const auto image = kit::Image::generate(
        4, 4, [](int x, int y) { return _sColor8(uint8_t(x * 80), uint8_t(y * 80), 255); });
    kit::FontBuilder builder("one", 16, 20);
    builder.addGlyph(u'a', {image, 3, 10, 9});
    ASSERT_TRUE(use(builder.bytes(".dfz")));
    font.setLinearFilters();
    pen.putFormat(10, 20, "a");
    const test::Screenshot shot = drawFrame();
    for (int i = 0; i < 16; ++i) {
        // The image starts at 10 + 3 = 13 and 20 + 16 - 10 = 26.
        EXPECT_TRUE(test::sameColor(shot.at(13 + i % 4, 26 + i / 4), image.pixels[i])) << i;
    }
    // Linear filtering must not bleed into neighbouring pixels: exactly the 16 of the image may
    // differ from black.
    EXPECT_EQ(shot.count(_sColor8::black), shot.width() * shot.height() - 16);
}

TEST_F(Font, CornersKeepTheirColoursInFrontOfTheShadow) {
    view.setBackgroundColor(_sColor8::yellow);
    pen.color = {_sColor8::red, _sColor8::green, _sColor8::blue, _sColor8::white};
    pen.shadow = true;
    pen.scale = {3, 3};
    pen.position.z = 0.5f;
    pen.putFormat("aa");
    const test::Screenshot shot = drawFrame();
    for (const int x : {0, 30}) {
        // The samples lie just inside the corners, where the blend of the four colours is not
        // pure, hence the wide tolerance.
        EXPECT_TRUE(test::sameColor(shot.at(x + 5, 5), _sColor8::red, 80));
        EXPECT_TRUE(test::sameColor(shot.at(x + 24, 5), _sColor8::green, 80));
        EXPECT_TRUE(test::sameColor(shot.at(x + 5, 54), _sColor8::blue, 80));
        EXPECT_TRUE(test::sameColor(shot.at(x + 24, 54), _sColor8::white, 80));
    }
    // The second image ends at 30 + 9 * 3 = 57, so at 58 only the shadow can cover the yellow
    // background.
    EXPECT_TRUE(test::sameColor(shot.at(58, 30), _sColor8::black, 100));
}

TEST_F(Font, ItemsWaitForTextAndGoToTheirOwnViewAndSortGroup) {
    test::View other(1);
    // A character registered directly puts no text in the pool, and without text draw leaves the
    // item queued. It goes out with "b" below, to its own view.
    pen.registerCharacter('a');
    manager.draw();
    EXPECT_EQ(view.getPacketCount(), 0u);

    pen.drawItem = {.sceneManager = &other, .sortGroup = 255, .blendMode = 1};
    pen.putFormat("b");
    manager.draw();
    ASSERT_EQ(view.getPacketCount(), 1u);
    ASSERT_EQ(other.getPacketCount(), 1u);
    EXPECT_EQ(view.getPacket(0)->primitive.attribute->usSortGroup, 1);
    EXPECT_EQ(other.getPacket(0)->primitive.attribute->usSortGroup, 255);
    EXPECT_EQ(other.getPacket(0)->primitive.attribute->ulBlendMode, 1u);
}

TEST_F(Font, WhatExceedsAFrameIsDroppedAndTheNextFrameIsWhole) {
    manager.initialize(1, 4);
    manager.setDatabase(0, &font, &view);
    pen.shadow = true;
    const uint16_t wide[] = {'a', 'b', 'c', 'd', 'e', 'f', 0};
    pen.setStringByUNICODE(wide);
    pen.registerString(wide);
    pen.putFormat("%2000d", 1);
    box.putText("more");
    // The size of 4 allows four glyphs, and with the shadow each takes two items. All the later
    // texts are dropped.
    EXPECT_EQ(items().size(), 8u);
    manager.draw();
    pen.putFormat("ab\xFFz");
    EXPECT_EQ(items().size(), 4u) << "the earlier frame's text must not show behind a fault";
    for (const int32_t encoding : {_sFont::kENCODING_SJIS, _sFont::kENCODING_EUC}) {
        nextFrame();
        _sFont::_idEncoding = encoding;
        // An empty text and a lone byte that is no character must queue nothing, even though the
        // pool held other text before.
        pen.putFormat("%s", "");
        box.putText("\x80");
        EXPECT_EQ(items().size(), 0u) << encoding;
    }
}

TEST_F(Font, WithoutAFontOrAViewNothingIsQueued) {
    // Returns the whole queue and not just what was added, so 0 also shows that nothing is left
    // over.
    const auto queued = [&] {
        pen.putFormat("a");
        box.putText("a");
        return items().size();
    };
    manager.setDatabase(0, &font, nullptr);
    EXPECT_EQ(queued(), 0u);
    manager.setDatabase(0, &font, &view);
    manager.unsetDatabase(0);
    EXPECT_EQ(queued(), 0u);

    manager.setDatabase(0, &font, &view);
    EXPECT_EQ(queued(), 2u);
    // The font goes away while two items are waiting, and draw must drop them without making
    // packets.
    font.destroy();
    manager.draw();
    EXPECT_EQ(view.getPacketCount(), 0u);
    // Slot 0 has a destroyed font, slot 1 was never set, and slot 2 is beyond the two that the
    // manager has.
    for (const uint32_t slot : {0, 1, 2}) {
        pen.databaseSlot = box.databaseSlot = slot;
        EXPECT_EQ(queued(), 0u);
        EXPECT_EQ(pen.getStringWidth("a") + pen.getMaxHeight(), 0);
    }
}

} // namespace
