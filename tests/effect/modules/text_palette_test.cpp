#include "effect/modules/text/text_palette.h"

#include <gtest/gtest.h>

namespace {

using fdm::TextLayout;

/// A palette of one authored entry, (200, 100, 40) at the layout's alpha in all corners.
struct Fixture {
    explicit Fixture(TextLayout::Blend blend, float alpha = 1)
        : layout{.alpha = alpha, .blend = blend} {
        for (uint32_t corner = 0; corner < 4; ++corner) {
            palette.set(0, corner, {200, 100, 40});
        }
        shown = palette.authored();
    }
    /// Shows the palette under that leaf colour and answers entry `entry`'s first corner.
    _sColor8 under(const TkColorReal& leaf, uint32_t entry = 0) {
        palette.refresh(shown, 2, leaf);
        return shown[entry][0];
    }

    TextLayout layout;
    fdm::TextPalette palette{layout};
    _sFontTextBox::Palette shown;
};

TEST(TextPalette, AWhiteLeafKeepsTheAuthoredColoursAndAChangeRebuildsOnce) {
    Fixture white(TextLayout::kMultiply, 0.5f);
    EXPECT_EQ(white.under({1, 1, 1, 1}), _sColor8(200, 100, 40, 127));
    EXPECT_EQ(white.under({1, 1, 1, 1}, 1), _sColor8(255, 255, 255, 127));

    Fixture half(TextLayout::kMultiply);
    // 255 x 127 >> 8 and 255 x 255 >> 8: the shift loses a little even at full strength.
    EXPECT_EQ(half.under({1, 1, 1, 0.5f}), _sColor8(199, 99, 39, 126));
    EXPECT_EQ(half.under({1, 1, 1, 0.5f}, 1), _sColor8(254, 254, 254, 126));

    // The same colour again does not rebuild: what the palette shows is left as it is.
    half.shown[0][0] = _sColor8::black;
    EXPECT_EQ(half.under({1, 1, 1, 0.5f}), _sColor8::black);
    EXPECT_EQ(half.under({1, 1, 1, 1}), _sColor8(199, 99, 39, 254));
}

TEST(TextPalette, MaskedModesAddTheLeafChannelsMaskedByItsAlphaBits) {
    const TkColorReal leaf{0.5f, 1, 0, 15.5f / 255}; // bytes 127, 255, 0 and alpha 0x0F
    struct Case {
        TextLayout::Blend blend;
        _sColor8 expected;
    };
    for (const Case& c : {
             // Each channel plus the leaf's channel AND 0x0F, limited to 255; alpha unchanged.
             Case{TextLayout::kAddMasked, {215, 115, 40, 255}},
             // The own channel's bits outside 0x0F, plus the leaf's bits inside.
             Case{TextLayout::kReplaceMasked, {192 + 15, 96 + 15, 32, 255}},
             Case{TextLayout::Blend(7), {200, 100, 40, 255}},
         }) {
        Fixture fixture(c.blend);
        EXPECT_EQ(fixture.under(leaf), c.expected) << c.blend;
    }
    Fixture bright(TextLayout::kAddMasked);
    // A mask of 0x3F: 200 + 63 is limited to 255.
    EXPECT_EQ(bright.under({1, 1, 1, 0.25f}), _sColor8(255, 163, 103, 255));
}

} // namespace
