/*
 * Turns text into textured quads and queues them with the font manager. Byte strings are first
 * converted into the manager's text pool, then walked one unit at a time. Each unit is looked up,
 * made into a quad if it has a texture, and moves a local pen by its advance. Screen and world
 * drawing share this path and differ in the sign of y, which also steers the shadow's offset. The
 * manager supplies the vertex room, and the finished vertices go back to it through the font's
 * draw item.
 */
#include "engine/font/font.h"

#include "engine/font/delvin/code_utils.h"
#include "engine/font/font_database.h"
#include "engine/font/font_glyph.h"
#include "engine/font/glyph_quad.h"
#include "engine/font/text_encoding.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr float kShadowOffset = 2.0f;
constexpr float kShadowDepth = 0.01f;

// Two triangles that share the diagonal from right-top to left-bottom and wind the same way.
constexpr GlyphQuad::Corner kTriangleCorners[_sFontManager::kQuadVertices] = {
    GlyphQuad::kRightTop,    GlyphQuad::kLeftTop,  GlyphQuad::kLeftBottom,
    GlyphQuad::kRightBottom, GlyphQuad::kRightTop, GlyphQuad::kLeftBottom};

// Results follow the corner order left-top, right-top, left-bottom, right-bottom. Turning the
// image clockwise brings its bottom-left to the quad's left-top and its top-left to the right-top.
std::array<_sVector2d, 4> cornerUvs(const _sFontGlyph& found, bool turned) {
    const _sVector2d first = found.uvOffset;
    const _sVector2d last = first + found.uvSize;
    if (turned) {
        return {{{first.x, last.y}, first, last, {last.x, first.y}}};
    }
    return {{first, {last.x, first.y}, {first.x, last.y}, last}};
}

void writeVertices(GlyphVertex* vertex, const GlyphQuad& quad, const _sFont::CornerColors& colors) {
    for (const GlyphQuad::Corner corner : kTriangleCorners) {
        const _sVector3d& at = quad.corners[corner];
        *vertex++ = {at.x, at.y, at.z, colors[corner], quad.uvs[corner].x, quad.uvs[corner].y};
    }
}

// Keeps the glyph's alpha at each vertex, so the shadow fades together with it.
GlyphVertex shadowOf(const GlyphVertex& vertex, const _sVector3d& offset) {
    return {vertex.x + offset.x,
            vertex.y + offset.y,
            vertex.z + offset.z,
            _sColor8::black.withAlpha(vertex.color.a),
            vertex.u,
            vertex.v};
}

} // namespace

void _sFont::setStringBySJIS(uint16_t* destination, const char* text) {
    poolString(destination, text, kENCODING_SJIS);
}

void _sFont::setStringByEUC(uint16_t* destination, const char* text) {
    poolString(destination, text, kENCODING_EUC);
}

void _sFont::setStringByUTF8(uint16_t* destination, const char* text) {
    poolString(destination, text, kENCODING_UTF8);
}

void _sFont::poolString(uint16_t* destination, const char* text, int32_t encoding) {
    if (fontManager && destination) {
        // A full pool still has its spare unit for the terminator.
        const size_t room = std::max(fontManager->getTextRoom(), 1u);
        fontManager->reserveText(convertToUcs2({destination, room}, text, encoding));
    }
}

void _sFont::setStringByUNICODE(const uint16_t* text) {
    if (!fontManager || !fontManager->textCursor) {
        return;
    }
    // Cut to the room left; when the text fills it, the terminator goes into the pool's spare
    // unit.
    const uint32_t length =
        std::min<uint32_t>(delvin::CodeUtils::wstrlen(text), fontManager->getTextRoom());
    *std::copy_n(text, length, fontManager->textCursor) = 0;
    // An empty text reserves nothing, although its terminator has been written at the cursor.
    fontManager->reserveText(length > 0 ? length + 1 : 0);
}

const uint16_t* _sFont::setString(const char* text) {
    static constexpr uint16_t kEmpty[] = {0};
    // Taken before the conversion, because the text starts at the cursor as it stands now. Without
    // a manager or a cursor nothing is converted, and the shared empty string is returned.
    uint16_t* destination = fontManager ? fontManager->textCursor : nullptr;
    poolString(destination, text, _idEncoding);
    return destination ? destination : kEmpty;
}

void _sFont::putFormat(const char* format, ...) {
    char text[kMaxText] = "";
    va_list arguments;
    va_start(arguments, format);
    // Writes at most 1023 bytes and a terminator; the rest of a longer result is lost.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    putString(text);
}

void _sFont::putFormat(float x, float y, const char* format, ...) {
    char text[kMaxText] = "";
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // Only x and y move; z keeps its value for the new text.
    position.x = x;
    position.y = y;
    putString(text);
}

void _sFont::putString(const char* text) {
    queueString(setString(text), managerSpace());
}

float _sFont::registerString(const uint16_t* text) {
    return queueString(text, Space::Screen);
}

float _sFont::registerString3D(const uint16_t* text) {
    return queueString(text, Space::World);
}

float _sFont::registerCharacter(uint16_t code) {
    return queueGlyph(findGlyph(code), position, Space::Screen);
}

float _sFont::registerCharacter3D(uint16_t code) {
    return queueGlyph(findGlyph(code), position, Space::World);
}

// Moves a copy of the position, so the caller's stays. Null text yields 0.
float _sFont::queueString(const uint16_t* text, Space space) {
    _sVector3d pen = position;
    float texels = 0.0f;
    for (; text && *text != 0; ++text) {
        const _sFontGlyph found = findGlyph(*text);
        const float advance = queueGlyph(found, pen, space);
        if (vertical) {
            // A vertical line runs down the page, which is towards larger y on the screen and
            // smaller y in the world.
            pen.y += down(space) * advance;
        } else {
            pen.x += advance;
        }
        // The sum stays in texels and is scaled once at the end: advances of 10 and 12 at a scale
        // of 1.5 return 33. A character without a glyph adds 0.
        texels += found.glyph ? float(found.glyph->cell_inc_x) : 0.0f;
    }
    return texels * scaleAlong();
}

float _sFont::queueGlyph(const _sFontGlyph& found, const _sVector3d& pen, Space space) {
    // A glyph without a texture, such as one that only advances the pen, queues nothing but still
    // returns its advance.
    if (found.texture) {
        queueQuad(makeQuad(found, pen, space), space, down(space) * kShadowDepth);
    }
    return advanceOf(found);
}

GlyphQuad _sFont::makeQuad(const _sFontGlyph& found, const _sVector3d& pen, Space space) const {
    const _sVector2d offset = quadOffset(found, space);
    const _sVector2d size = quadSize(found);
    // When vertical, the offset leads to the right-top corner, so the width is taken off to find
    // the left edge. With the pen at 100, an offset of -2 and a width of 12, the quad spans 98 to
    // 110 horizontally and 86 to 98 vertically set.
    const float left = vertical ? pen.x + offset.x - size.x : pen.x + offset.x;
    const float right = left + size.x;
    const float top = pen.y + offset.y;
    const float bottom = top + down(space) * size.y;
    return {.corners = {{{left, top, pen.z},
                         {right, top, pen.z},
                         {left, bottom, pen.z},
                         {right, bottom, pen.z}}},
            .uvs = cornerUvs(found, vertical),
            .page = found.glyph->page};
}

// Needs a font manager, which is used here without a test. Room for the glyph and its shadow is
// requested in one call, so either both are queued or neither is.
void _sFont::queueQuad(const GlyphQuad& quad, Space space, float shadowDepth) {
    constexpr uint32_t kCount = _sFontManager::kQuadVertices;
    drawItem.quadNumber = 1;
    drawItem.page = quad.page;
    GlyphVertex* const room = fontManager->getVerticesPtr(databaseSlot, shadow ? 2 : 1);
    if (!room) {
        return;
    }
    // With a shadow, the first six vertices belong to it and the next six to the glyph. The
    // glyph's are written first, because the shadow's are computed from them.
    GlyphVertex* const glyph = shadow ? room + kCount : room;
    writeVertices(glyph, quad, color);
    if (shadow) {
        // The sign of y puts the shadow below the glyph in both spaces.
        const _sVector3d offset(kShadowOffset, down(space) * kShadowOffset, shadowDepth);
        std::transform(glyph, glyph + kCount, room,
                       [&](const GlyphVertex& vertex) { return shadowOf(vertex, offset); });
        drawItem.vertices = room;
        // Registered ahead of the glyph, with the same draw item; only the vertex pointer changes
        // between the two calls.
        fontManager->registerVertices(drawItem, databaseSlot);
    }
    drawItem.vertices = glyph;
    fontManager->registerVertices(drawItem, databaseSlot);
}
