#pragma once

#include "effect/modules/records/texts.h"
#include "engine/font/font_text_box.h"

namespace fdm {

/// `alpha` is from 0 to 1.
_sColor8 toColor(const TextColor& color, float alpha);

/// The colours of a text box: those of its record, as the leaf's second colour changes them.
class TextPalette {
public:
    /// All white, at the layout's alpha.
    explicit TextPalette(const TextLayout& layout);

    /// Entries beyond the box's palette are ignored.
    void set(uint32_t entry, uint32_t corner, const TextColor& color);
    const _sFontTextBox::Palette& authored() const { return authored_; }

    /// Rewrites the first `count` entries when the colour is not the one before. White counts as
    /// the first, so a leaf that stays white keeps the authored colours exactly.
    void refresh(_sFontTextBox::Palette& palette, uint32_t count, const TkColorReal& leafColor);

private:
    _sColor8 blend(_sColor8 color) const;

    const TextLayout& layout_;
    _sFontTextBox::Palette authored_;
    _sColor8 leaf_ = _sColor8::white;
};

} // namespace fdm
