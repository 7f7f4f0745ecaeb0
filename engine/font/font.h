#pragma once

#include "engine/font/font_manager.h"
#include "engine/math/vector.h"

#include <array>

struct _sFontGlyph;
struct GlyphQuad;

namespace delvin {
class Database;
}

/// Draws and measures single lines of text in the font of one slot of a font manager. It applies
/// no kerning and knows no control characters; a character that the font lacks takes no room.
/// Without a manager or a font it draws nothing and measures 0.
///
///     _sFont font;
///     font.fontManager = &manager;
///     font.putFormat(40, 20, "%d credits", credits);
class _sFont {
public:
    enum Encoding : int32_t { kENCODING_UTF8, kENCODING_SJIS, kENCODING_EUC };

    /// Top-left, top-right, bottom-left, bottom-right.
    using CornerColors = std::array<_sColor8, 4>;
    static constexpr CornerColors allCorners(_sColor8 color) {
        return {color, color, color, color};
    }

    /// Longer texts are cut. It counts UCS-2 units, or a format's bytes, with the terminator.
    static constexpr uint32_t kMaxText = 1024;

    virtual ~_sFont() = default;

    /// These convert to UCS-2 and keep the result in the manager's text pool for the frame.
    /// `destination` is the manager's `textCursor`. The text is always terminated, and cut if the
    /// pool is nearly full.
    void setStringBySJIS(uint16_t* destination, const char* text);
    void setStringByEUC(uint16_t* destination, const char* text);
    void setStringByUTF8(uint16_t* destination, const char* text);
    void setStringByUNICODE(const uint16_t* text);
    /// The same by `_idEncoding`. Answers the converted text, which is never null.
    const uint16_t* setString(const char* text);

    /// These queue glyphs from `position`, which stays, and answer the advance. In 2D y grows
    /// downwards, in 3D upwards; the pen is at the top of the line.
    float registerString(const uint16_t* text);
    float registerString3D(const uint16_t* text);
    float registerCharacter(uint16_t code);
    float registerCharacter3D(uint16_t code);

    /// Formats, converts and draws in the manager's space. The second form moves `position` first.
    [[gnu::format(printf, 2, 3)]] void putFormat(const char* format, ...);
    [[gnu::format(printf, 4, 5)]] void putFormat(float x, float y, const char* format, ...);

    // Measures, with `scale` applied.

    float getStringWidth(const uint16_t* text) const;
    float getStringWidth(const char* text) const;
    /// The size of the character's quad; 0 when it has no image.
    float getCharWidth(uint16_t code) const;
    float getCharHeight(uint16_t code) const;
    float getNextCharOffset(uint16_t code) const;
    /// The height of a line.
    float getMaxHeight() const;
    /// Scaled like the line height, not like the advance.
    float getKerningAmount(uint16_t first, uint16_t second) const;
    /// From the pen to the quad's left-top corner (right-top when `vertical`), and the quad's
    /// size. Neither is written for a character that the font lacks.
    void getCharLocateInfo(uint16_t code, _sVector2d& offset, _sVector2d& size) const;

    /// How every byte string given to the font layer is read: an `Encoding`.
    static inline int32_t _idEncoding = kENCODING_EUC;

    _sFontManager* fontManager = nullptr;
    uint32_t databaseSlot = 0;
    bool shadow = false;   ///< A black copy lies 2 units right of and below each glyph.
    bool vertical = false; ///< Glyphs are turned 90 degrees clockwise and run downwards.
    _sVector3d position;
    CornerColors color = allCorners(_sColor8::white);
    _sVector2d scale{1.0f, 1.0f};
    /// Set its sort group, view and blend mode; drawing fills in the rest.
    _sFontManager::DrawItem drawItem;

protected:
    enum class Space { Screen, World };

    /// The sign of y for a step down the page.
    static constexpr float down(Space space) { return space == Space::Screen ? 1.0f : -1.0f; }
    Space managerSpace() const;

    _sFontGlyph findGlyph(uint16_t code) const;
    float advanceOf(const _sFontGlyph& found) const;
    /// For a glyph with an image.
    GlyphQuad makeQuad(const _sFontGlyph& found, const _sVector3d& pen, Space space) const;
    /// Queues the quad, after its shadow if there is one, whose z differs by `shadowDepth`.
    void queueQuad(const GlyphQuad& quad, Space space, float shadowDepth);

private:
    const delvin::Database* metrics() const;
    /// The scale along the line and across it.
    float scaleAlong() const { return vertical ? scale.y : scale.x; }
    float scaleAcross() const { return vertical ? scale.x : scale.y; }
    _sVector2d quadSize(const _sFontGlyph& found) const;
    _sVector2d quadOffset(const _sFontGlyph& found, Space space) const;

    void poolString(uint16_t* destination, const char* text, int32_t encoding);
    void putString(const char* text);
    float queueString(const uint16_t* text, Space space);
    float queueGlyph(const _sFontGlyph& found, const _sVector3d& pen, Space space);
};
