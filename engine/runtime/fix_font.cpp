/*
 * Draws the overlay's text with an X font turned into OpenGL display lists, one per visible ASCII
 * character. load() needs the window's context and must succeed before anything is drawn; draw()
 * calls belong between beginDrawing() and endDrawing(), which save and restore the state around
 * them.
 */
#include "engine/runtime/fix_font.h"

#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/runtime/fix.h"
#include "engine/runtime/system.h"
#include "engine/runtime/window.h"

namespace {

// The blank has no list: Mesa takes an empty bitmap in a list for a lack of memory.
constexpr int kFirstGlyph = '!';
// From '!' (33) to '~' (126) makes 94 glyphs.
constexpr int kGlyphCount = '~' - kFirstGlyph + 1;

constexpr int32_t kBlueBit = 1;
constexpr int32_t kRedBit = 2;
constexpr int32_t kGreenBit = 4;
constexpr int32_t kBrightBit = 8;

// Bit 8 sets the level of both the chosen and the other channels. Colour 12 is 8 + 4 and gives
// (0.3, 1, 0.3); colour 4 gives (0, 0.65, 0).
void setColor(int32_t color) {
    const bool bright = (color & kBrightBit) != 0;
    const float on = bright ? 1.0f : 0.65f;
    const float off = bright ? 0.3f : 0.0f;
    const auto level = [&](int32_t bit) { return (color & bit) != 0 ? on : off; };
    glColor3f(level(kRedBit), level(kGreenBit), level(kBlueBit));
}

void disableTexturing() {
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    // Each texture unit has its own enable switches, so every one has to be made active in turn.
    for (GLint unit = 0; unit < units; ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        for (const GLenum target :
             {GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_RECTANGLE}) {
            glDisable(target);
        }
    }
}

} // namespace

void FixFont::load() {
    if (isLoaded() || g_hGLContext == nullptr) {
        return;
    }
    // The first fills a cell, but is not installed everywhere.
    for (const char* name : {"8x13bold", "fixed"}) {
        if (XFontStruct* font = XLoadQueryFont(g_pDisplay, name)) {
            firstList_ = glGenLists(kGlyphCount);
            glXUseXFont(font->fid, kFirstGlyph, kGlyphCount, static_cast<int>(firstList_));
            ascent_ = font->ascent;
            advance_ = font->max_bounds.width;
            // The lists hold their own copies of the bitmaps, so the font is no longer needed.
            XFreeFont(g_pDisplay, font);
            return;
        }
    }
}

void FixFont::unload() {
    if (isLoaded()) {
        glDeleteLists(firstList_, kGlyphCount);
        firstList_ = 0;
    }
}

void FixFont::beginDrawing() const {
    // The target is chosen before the push, so endDrawing() does not undo it.
    _sRender::setRenderTarget(nullptr, true, true);
    // These groups cover what changes below and in draw(): the enables, the colour, the colour
    // mask and the active texture unit.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    for (const GLenum feature :
         {GL_FRAGMENT_PROGRAM_ARB, GL_VERTEX_PROGRAM_ARB, GL_DEPTH_TEST, GL_STENCIL_TEST,
          GL_SCISSOR_TEST, GL_ALPHA_TEST, GL_BLEND, GL_FOG, GL_LIGHTING}) {
        glDisable(feature);
    }
    disableTexturing();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void FixFont::endDrawing() const {
    glPopAttrib();
}

void FixFont::draw(int32_t column, int32_t row, int32_t color, std::string_view text) const {
    const float x = static_cast<float>(column) * _sFix::kCellWidth;
    const float baseline =
        static_cast<float>(row) * _sFix::kCellHeight + static_cast<float>(ascent_);
    // OpenGL counts from the bottom of the window. With a height of 480 and an ascent of 11, row 2
    // has its baseline 43 pixels down, so y is 437.
    const float y = static_cast<float>(_sSystem::ulWindowSizeY) - baseline;
    // The shadow goes first, one pixel right and down, so that the text covers it.
    glColor3f(0, 0, 0);
    drawGlyphs(x + 1, y - 1, text);
    setColor(color);
    drawGlyphs(x, y, text);
}

void FixFont::drawGlyphs(float x, float y, std::string_view text) const {
    // Widens each step to a full cell: a glyph 6 pixels wide leaves a gap of 2.
    const auto gap = static_cast<float>(_sFix::kCellWidth - advance_);
    // This also fixes the colour for the bitmaps, so the colour must be set before this call.
    glWindowPos2f(x, y);
    for (const char character : text) {
        if (character == ' ') {
            // An empty bitmap draws nothing and only moves the position.
            glBitmap(0, 0, 0, 0, _sFix::kCellWidth, 0, nullptr);
            continue;
        }
        const int glyph = character - kFirstGlyph;
        const bool printable = glyph >= 0 && glyph < kGlyphCount;
        glCallList(firstList_ + static_cast<GLuint>(printable ? glyph : '?' - kFirstGlyph));
        glBitmap(0, 0, 0, 0, gap, 0, nullptr);
    }
}
