/*
 * Draws text into a box: `putTextCore` resolves the escapes, `walkRows` or `walkColumns` breaks
 * the lines and decides how many fit, and the characters of each segment are placed one by one and
 * queued as quads. Text that is not aligned to the side where its lines start is walked twice,
 * first to measure the spare room and then to draw. The walks read the current scale, so fitting
 * must come before them. The colour is shared state that runs on from one segment to the next
 * until an escape changes it.
 */
#include "engine/font/font_text_box.h"

#include "engine/font/font_glyph.h"
#include "engine/font/glyph_quad.h"
#include "engine/font/laid_out_text.h"
#include "engine/font/line_breaker.h"
#include "engine/font/text_encoding.h"

#include <algorithm>
#include <cmath>

namespace {

using Lines = std::span<const uint16_t* const>;

/// A fitted line stays a little narrower than the box, so that rounding cannot break it.
constexpr float kFitShare = 0.999f;
constexpr float kScreenShadowDepth = 0.01f;
constexpr float kWorldShadowDepth = -1.0f;

/// An alignment is 3 * across + along, where each is the start, the middle or the end.
constexpr int32_t kPlaces = 3;

/// The part of the `spare` room that lies before something at that place.
float roomBefore(int32_t place, float spare) {
    return place == 1 ? spare * 0.5f : place == 2 ? spare : 0.0f;
}

/// Calls `place(row, distance from the top)` for the rows that fit. Answers the height left below
/// them, or 0 when the text had more.
template <class Place>
float walkRows(const _sFontTextBox& box, Lines lines, Place place) {
    const float height = box.getMaxHeight();
    LineBreaker breaker(box, LineBreaker::Flow::Rows, lines);
    float y = 0.0f;
    while (const std::optional<TextSegment> row = breaker.next()) {
        // With a height of 20, no spacing and a box of 50, rows go at 0 and 20, and a third would
        // need 60. `fabs` applies the limit as well when negative spacing moves the rows upwards.
        if (height + std::fabs(y) > box.boxHeight) {
            return 0.0f;
        }
        place(*row, y);
        y += height + box.spacingY * box.scale.y;
    }
    return breaker.isStuck() ? 0.0f : box.boxHeight - y;
}

/// The same for columns, which are placed by their right edge and leave room on the left.
template <class Place>
float walkColumns(const _sFontTextBox& box, Lines lines, Place place) {
    const float pitch = box.getMaxHeight() + box.spacingX * box.scale.x;
    LineBreaker breaker(box, LineBreaker::Flow::Columns, lines);
    float x = box.boxWidth;
    while (const std::optional<TextSegment> column = breaker.next()) {
        // The pitch includes the spacing, so even the first column needs room for both. In a box
        // of 50 with a pitch of 20, columns hang at 50 and 30 and leave 10.
        if (x - pitch < 0.0f) {
            return 0.0f;
        }
        place(*column, x);
        x -= pitch;
    }
    return breaker.isStuck() ? 0.0f : x;
}

void placeNothing(const TextSegment& /*segment*/, float /*at*/) {}

} // namespace

void _sFontTextBox::putText(const char* text) {
    uint16_t converted[kMaxText];
    convertToUcs2(converted, text, _idEncoding);
    putTextCore(converted);
}

void _sFontTextBox::putTextCore(const uint16_t* text) {
    const LaidOutText laidOut(text, {valueTable, valueTable ? valueNumber : 0});
    if (vertical) {
        drawText_Vertical(laidOut.lines(), laidOut.lineCount());
    } else {
        drawText_Horizontal(laidOut.lines(), laidOut.lineCount());
    }
}

void _sFontTextBox::drawText_Horizontal(const uint16_t* const* lines, uint32_t lineNumber) {
    color = colorPalette[0];
    // Fitting narrows `scale`, which is the caller's setting and is put back at the end.
    const _sVector2d savedScale = scale;
    if ((flags & FLAG_FIT_WIDTH) && lineNumber > 0) {
        fitWidth(lines[0]);
    }
    const Lines text(lines, lineNumber);
    // `kALIGN_RIGHT` is 5: 5 / 3 gives the middle across the lines, 5 % 3 the end along them.
    const int32_t across = alignment / kPlaces;
    const float top = across > 0 ? roomBefore(across, walkRows(*this, text, placeNothing)) : 0.0f;
    walkRows(*this, text, [&](const TextSegment& row, float y) {
        drawRow(row, down(managerSpace()) * (top + y));
    });
    scale = savedScale;
}

void _sFontTextBox::drawText_Vertical(const uint16_t* const* lines, uint32_t lineNumber) {
    color = colorPalette[0];
    const Lines text(lines, lineNumber);
    const int32_t across = alignment / kPlaces;
    // Columns fill from the right edge, so the spare room shifts them left.
    const float inset =
        across > 0 ? roomBefore(across, walkColumns(*this, text, placeNothing)) : 0.0f;
    walkColumns(*this, text,
                [&](const TextSegment& column, float x) { drawColumn(column, x - inset); });
}

void _sFontTextBox::fitWidth(const uint16_t* line) {
    float width = 0.0f;
    for (uint16_t previous = 0; *line != LaidOutText::kLineEnd && *line != 0; ++line) {
        if (*line == LaidOutText::kColorChange) {
            // Skips the palette index, which has no width.
            ++line;
        } else {
            width +=
                getKerningAmount(previous, *line) + getNextCharOffset(*line) + spacingX * scale.x;
            previous = *line;
        }
    }
    if (width > boxWidth) {
        // A line of 250 in a box of 200 turns a scale of 1 into 0.7992.
        scale.x = scale.x * boxWidth / width * kFitShare;
        if (flags & FLAG_FIT_ASPECT) {
            scale.y = std::min(scale.y, scale.x);
        }
    }
}

template <class Visit>
void _sFontTextBox::forEachCharacter(const TextSegment& segment, Visit visit) {
    for (const uint16_t* unit = segment.begin; unit < segment.end; ++unit) {
        if (*unit == LaidOutText::kColorChange) {
            // Reads the index and steps past it. The remainder keeps an index from directly passed
            // lines within the palette: 18 takes entry 2.
            color = colorPalette[*++unit % kPaletteSize];
        } else {
            visit(*unit);
        }
    }
}

void _sFontTextBox::drawRow(const TextSegment& row, float y) {
    // A line with a hanging character can be longer than the box; the negative spare room then
    // moves a right-aligned line left, so that it still ends at the edge.
    float x = roomBefore(alignment % kPlaces, boxWidth - row.length);
    uint16_t previous = 0;
    forEachCharacter(row, [&](uint16_t code) {
        x += getKerningAmount(previous, code);
        x = x + putCharacter(code, x, y) + spacingX * scale.x;
        previous = code;
    });
}

void _sFontTextBox::drawColumn(const TextSegment& column, float x) {
    const float sign = down(managerSpace());
    float y = roomBefore(alignment % kPlaces, boxHeight - column.length);
    forEachCharacter(
        column, [&](uint16_t code) { y += putCharacter(code, x, sign * y) + spacingY * scale.y; });
}

// The manager draws only when its pool holds text, so each character is entered there.
float _sFontTextBox::putCharacter(uint16_t code, float x, float y) {
    position = {x, y, depth};
    // Once the pool is full, characters are skipped but still advance the pen.
    if (!fontManager || fontManager->getTextRoom() == 0) {
        return getNextCharOffset(code);
    }
    *fontManager->textCursor = code;
    fontManager->reserveText(1);
    return queueInBox(code, managerSpace());
}

// Does not enter the character in the manager's pool as `putCharacter` does; while that pool is
// empty, `draw` emits nothing.
float _sFontTextBox::registerCharacter(uint16_t code) {
    return queueInBox(code, Space::Screen);
}

float _sFontTextBox::registerCharacter3D(uint16_t code) {
    return queueInBox(code, Space::World);
}

float _sFontTextBox::queueInBox(uint16_t code, Space space) {
    const _sFontGlyph found = findGlyph(code);
    if (found.texture) {
        // The matrix is to act about the box's centre, so the quad is moved to coordinates
        // relative to it and moved back afterwards. In a 200 by 200 screen box, position (30, 40)
        // becomes (-70, -60); an identity matrix leads back to (30, 40), plus the origin.
        const _sVector3d centre(boxWidth * 0.5f, down(space) * boxHeight * 0.5f, 0.0f);
        const _sVector3d fromCentre = _sVector3d(position.x, position.y, 0.0f) - centre;
        const _sVector3d placedCentre = centre + _sVector3d(originX, originY, 0.0f);
        GlyphQuad quad = makeQuad(found, {0.0f, 0.0f, position.z}, space);
        for (_sVector3d& corner : quad.corners) {
            corner = boxMatrix.transformPoint(corner + fromCentre) + placedCentre;
        }
        queueQuad(quad, space, space == Space::Screen ? kScreenShadowDepth : kWorldShadowDepth);
    }
    return advanceOf(found);
}
