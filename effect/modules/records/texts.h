#pragma once

#include "effect/modules/records/common.h"

namespace fdm {

/// The low byte of each counts.
struct TextColor {
    int32_t red = 255, green = 255, blue = 255;
};

/// One line in the font of slot 0.
struct FontSet {
    static constexpr Id kId = kFontSet;

    int32_t text = 0; ///< An entry of the leaf's text table.
    int32_t x = 0, y = 0;
    float depth = 0;
    float alpha = 1;
    float scaleX = 1, scaleY = 1;
    Flag shadow = 0;               ///< Must be 1.
    KeyList<TextColor> corners[4]; ///< Only the first entry of each counts.
};

/// What both text boxes begin with. Its flags must be 1.
struct TextLayout {
    /// How the leaf's second colour changes the palette.
    enum Blend : int32_t { kMultiply, kAddMasked, kReplaceMasked };

    int32_t text = 0;
    int32_t font = 0; ///< A slot of the font manager.
    Flag vertical = 0;
    int32_t x = 0, y = 0;
    int32_t width = 200, height = 200;
    float depth = 0;
    float alpha = 1;
    float scaleX = 1, scaleY = 1;
    int32_t lineSpacing = 0, characterSpacing = 0;
    Flag shadow = 0;
    int32_t alignment = 0; ///< An `_sFontTextBox::Alignment`; also the box's anchor.
    Flag breakRules = 0;
    Blend blend = kMultiply;
};

/// A box that takes only its place and size from the leaf. `getColorPalleteMax` palette entries
/// follow the record.
struct TextBox {
    static constexpr Id kId = kTextBox;
    /// Four lists, one per corner, whose first entry is a `TextColor`.
    using PaletteEntry = WdPointer<WdList<_fddKeyList>>;

    TextLayout layout;
};

/// A box that is drawn through the leaf's matrix.
struct TextBoxEasy {
    static constexpr Id kId = kTextBoxEasy;
    static constexpr uint32_t kVersionWithOptions = 26;
    static constexpr uint32_t kVersionWithSortGroup = 27;
    enum Background : int32_t { kNone, kFilled, kOutline };
    struct PaletteEntry {
        TextColor corners[4];
    };

    /// Records of older layouts end early.
    static constexpr size_t sizeInVersion(uint32_t version) {
        if (version < kVersionWithOptions) {
            return offsetof(TextBoxEasy, fitWidth);
        }
        return version < kVersionWithSortGroup ? offsetof(TextBoxEasy, sortGroup)
                                               : sizeof(TextBoxEasy);
    }

    TextLayout layout;
    KeyList<PaletteEntry> palette;
    Flag fitWidth = 0; ///< Must be 1, like the next two.
    Flag fitAspect = 0;
    Flag wordWrap = 0;
    Background background = kNone;
    TextColor backgroundColor;
    int32_t backgroundAlpha = 255;
    int32_t sortGroup = -1; ///< -1: the current one.
};

static_assert(sizeof(FontSet) == 48 && sizeof(TextLayout) == 68 && sizeof(TextBoxEasy) == 108);

} // namespace fdm
