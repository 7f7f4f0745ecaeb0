/*
 * Works out a text box's colours in two stages: set() stores the record's colours with the
 * layout's alpha, and refresh() blends them with the leaf's colour into the font's palette. The
 * stored colours are not touched by the blending, so a new leaf colour starts from them again and
 * rounding losses do not add up.
 */
#include "effect/modules/text/text_palette.h"

#include <algorithm>

namespace fdm {

_sColor8 toColor(const TextColor& color, float alpha) {
    return {static_cast<uint8_t>(color.red), static_cast<uint8_t>(color.green),
            static_cast<uint8_t>(color.blue), static_cast<uint8_t>(_sMath::toInt(255 * alpha))};
}

TextPalette::TextPalette(const TextLayout& layout) : layout_(layout) {
    authored_.fill(_sFont::allCorners(toColor({}, layout.alpha)));
}

void TextPalette::set(uint32_t entry, uint32_t corner, const TextColor& color) {
    if (entry < authored_.size()) {
        authored_[entry][corner] = toColor(color, layout_.alpha);
    }
}

void TextPalette::refresh(_sFontTextBox::Palette& palette, uint32_t count,
                          const TkColorReal& leafColor) {
    // Compared as bytes, so a change of the leaf's colour too small to alter a byte causes no
    // rewrite.
    if (leaf_ == leafColor.toClampedBytes()) {
        return;
    }
    leaf_ = leafColor.toClampedBytes();
    for (uint32_t i = 0; i < std::min(count, _sFontTextBox::kPaletteSize); ++i) {
        std::transform(authored_[i].begin(), authored_[i].end(), palette[i].begin(),
                       [this](_sColor8 color) { return blend(color); });
    }
}

/// The two masked modes take the leaf's alpha as a bit mask, not as a weight.
_sColor8 TextPalette::blend(_sColor8 color) const {
    // Divides by 256, not 255, so a full channel still loses a little: 255 with 255 gives 254, and
    // 128 with 255 gives 127.
    const auto multiply = [](int own, int leaf) { return static_cast<uint8_t>(own * leaf >> 8); };
    const auto addMasked = [&](int keep) {
        const auto add = [&](int own, int leaf) {
            return static_cast<uint8_t>(std::min((own & keep) + (leaf & leaf_.a), 255));
        };
        return _sColor8(add(color.r, leaf_.r), add(color.g, leaf_.g), add(color.b, leaf_.b),
                        color.a);
    };
    switch (layout_.blend) {
    case TextLayout::kMultiply:
        return {multiply(color.r, leaf_.r), multiply(color.g, leaf_.g), multiply(color.b, leaf_.b),
                multiply(color.a, leaf_.a)};
    case TextLayout::kAddMasked:
        return addMasked(0xFF);
    case TextLayout::kReplaceMasked:
        // The masked bits come from the leaf and the others from the text: own 0xAB, leaf 0x35 and
        // alpha 0x0F give 0xA0 + 0x05 = 0xA5. The two parts share no bit, so the sum cannot pass
        // 255.
        return addMasked(~leaf_.a);
    }
    return color;
}

} // namespace fdm
