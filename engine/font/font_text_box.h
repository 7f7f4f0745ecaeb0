#pragma once

#include "engine/font/font.h"
#include "engine/font/variant.h"
#include "engine/math/matrix.h"

struct TextSegment;

/// Lays text out in a box, anew at each `putText`: it breaks lines, aligns them, applies kerning
/// and stops where the box is full. The text may hold line feeds and these escapes:
///
///     $$                  a dollar sign
///     $n                  a line break
///     $c0 to $cF          the colours of that palette entry from here on
///     $[index]            an entry of `valueTable`; an index beyond it takes the last
///     $[index:05.1]       with printf flags, width and precision
///     $[index::CZ]        with C digit grouping, U upper case, L lower case, Z full width
///
/// The box reaches right and down from its origin. When `vertical`, the whole block is turned 90
/// degrees clockwise, so that the first line is the rightmost column.
class _sFontTextBox : public _sFont {
public:
    enum Flag : uint32_t {
        FLAG_KINSOKU = 0x1,    ///< The Japanese rules on what may begin and end a line.
        FLAG_FIT_WIDTH = 0x2,  ///< Narrows horizontal text until its first line fits.
        FLAG_FIT_ASPECT = 0x4, ///< Narrowed text is lowered as well.
        FLAG_WORD_WRAP = 0x8,  ///< Horizontal text breaks after a blank where it can.
    };

    /// Named for horizontal text; vertical text turns them with the block.
    enum Alignment : int32_t {
        kALIGN_TOP_LEFT,
        kALIGN_TOP,
        kALIGN_TOP_RIGHT,
        kALIGN_LEFT,
        kALIGN_CENTER,
        kALIGN_RIGHT,
        kALIGN_BOTTOM_LEFT,
        kALIGN_BOTTOM,
        kALIGN_BOTTOM_RIGHT,
    };

    static constexpr uint32_t kPaletteSize = 16;
    using Palette = std::array<CornerColors, kPaletteSize>;

    _sFontTextBox() { colorPalette.fill(allCorners(_sColor8::white)); }

    /// Queues a text in the encoding `_idEncoding`, in the manager's space. It leaves `position`
    /// and `color` as the last character had them.
    void putText(const char* text);
    void putTextCore(const uint16_t* text);

    /// These take lines in the form that `LaidOutText` describes.
    void drawText_Horizontal(const uint16_t* const* lines, uint32_t lineNumber);
    void drawText_Vertical(const uint16_t* const* lines, uint32_t lineNumber);

    /// These queue one character at `position` within the box and answer its advance.
    float registerCharacter(uint16_t code);
    float registerCharacter3D(uint16_t code);

    /// Whether the character may not begin, or not end, a line.
    static bool isKinsokuLineHead(uint16_t code);
    static bool isKinsokuLineEnd(uint16_t code);

    Palette colorPalette; ///< Every text starts with entry 0.
    int32_t alignment = kALIGN_TOP_LEFT;
    float boxWidth = 200.0f;
    float boxHeight = 200.0f;
    /// Added between characters or lines along x and along y, times the scale.
    float spacingX = 0.0f;
    float spacingY = 0.0f;
    uint32_t flags = FLAG_KINSOKU;
    const TextValue* valueTable = nullptr; ///< Not owned; read at each `putText`.
    uint32_t valueNumber = 0;
    float originX = 0.0f;
    float originY = 0.0f;
    float depth = 0.0f;   ///< The z of every character.
    _sMatrix34 boxMatrix; ///< Applied about the centre of the box.

private:
    void fitWidth(const uint16_t* line);
    void drawRow(const TextSegment& row, float y);
    void drawColumn(const TextSegment& column, float x);
    /// Applies the segment's colour changes and calls `visit` with each of its characters.
    template <class Visit>
    void forEachCharacter(const TextSegment& segment, Visit visit);
    float putCharacter(uint16_t code, float x, float y);
    float queueInBox(uint16_t code, Space space);
};
