/*
 * Builds one-bit bitmaps of the printable ASCII characters and draws text with them through
 * glBitmap. The glyphs come from a font file, traced from its texture, or else from the X server,
 * which draws them into a pixmap. Both ways store the bottom row first and the leftmost pixel in
 * the highest bit, the layout that glBitmap reads. Drawing belongs between beginDrawing and
 * endDrawing, which push and pop OpenGL's attribute stacks and so must be paired.
 */
#include "engine/frame/fix_font.h"

#include "engine/database/texture.h"
#include "engine/font/font_database.h"
#include "engine/font/font_glyph.h"
#include "engine/math/color.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/runtime/system.h"
#include "engine/runtime/window.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

/// Below the data root.
constexpr char kFontFile[] = "/fix/fix.dfz";

constexpr int32_t kBlueBit = 1;
constexpr int32_t kRedBit = 2;
constexpr int32_t kGreenBit = 4;
constexpr int32_t kBrightBit = 8;

// Colour 6 is red and green at 0.65, a dark yellow; 14 adds the bright bit and gives (1, 1, 0.3).
// The bright bit alone gives a dark grey.
void setColor(int32_t color) {
    const bool bright = (color & kBrightBit) != 0;
    const float on = bright ? 1.0f : 0.65f;
    const float off = bright ? 0.3f : 0.0f;
    const auto level = [&](int32_t bit) { return (color & bit) != 0 ? on : off; };
    glColor3f(level(kRedBit), level(kGreenBit), level(kBlueBit));
}

// OpenGL textures the fragments of a bitmap like any others, and each unit has its own switches,
// so all units are visited. This leaves the last unit active; the attributes that beginDrawing has
// pushed bring the old one back.
void disableTexturing() {
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    for (GLint unit = 0; unit < units; ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        for (const GLenum target :
             {GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_RECTANGLE}) {
            glDisable(target);
        }
    }
}

/// Has the server draw the characters into a row of cells. The caller destroys the image.
XImage* photograph(const XFontStruct& font, int firstCharacter, int count) {
    const auto width = static_cast<unsigned>(count * _sFix::kCellWidth);
    const Pixmap strip =
        XCreatePixmap(g_pDisplay, DefaultRootWindow(g_pDisplay), width, _sFix::kCellHeight, 1);
    GC pen = XCreateGC(g_pDisplay, strip, 0, nullptr);
    XSetForeground(g_pDisplay, pen, 0);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    XFillRectangle(g_pDisplay, strip, pen, 0, 0, width, _sFix::kCellHeight);
    XSetForeground(g_pDisplay, pen, 1);
    XSetFont(g_pDisplay, pen, font.fid);
    for (int i = 0; i < count; ++i) {
        const auto character = static_cast<char>(firstCharacter + i);
        // Characters are drawn one at a time so that each starts at its own cell, whatever the
        // font's advance. The y coordinate is the baseline, hence the ascent.
        XDrawString(g_pDisplay, strip, pen, i * _sFix::kCellWidth, font.ascent, &character, 1);
    }
    XImage* image = XGetImage(g_pDisplay, strip, 0, 0, width, _sFix::kCellHeight, 1, XYPixmap);
    // The image is a copy on the client's side, so the pixmap can go before the image is read.
    XFreeGC(g_pDisplay, pen);
    XFreePixmap(g_pDisplay, strip);
    return image;
}

// The first fills a cell, but is not installed everywhere.
XFontStruct* openFont() {
    XFontStruct* bold = XLoadQueryFont(g_pDisplay, "8x13bold");
    return bold != nullptr ? bold : XLoadQueryFont(g_pDisplay, "fixed");
}

/// The colour of each texel of a page, from the top row down.
std::vector<_sColor8> readTexels(const _sSerial::_sTexture& page) {
    GLint width = 0;
    GLint height = 0;
    glPushAttrib(GL_TEXTURE_BIT);
    glBindTexture(GL_TEXTURE_2D, page.glTextureTarget == GL_TEXTURE_2D ? page.glTextureId : 0);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    // Sized by what OpenGL reports, because glGetTexImage writes the whole level whatever the page
    // says of itself.
    std::vector<_sColor8> texels(size_t(width) * height);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
    glPopAttrib();
    return texels;
}

/// Sets the pixels of a cell that the glyph covers by more than half.
void trace(const _sFontGlyph& found, std::span<uint8_t> rows) {
    const delvin::Glyph& glyph = *found.glyph;
    const std::vector<_sColor8> texels = readTexels(*found.texture);
    // The cell row on which the glyph's box begins: a font ascent of 10 and an origin_y of 8 leave
    // two empty rows above it.
    const int top = found.database->database->max_ascent - glyph.origin_y;
    for (int y = 0; y < _sFix::kCellHeight; ++y) {
        uint8_t& row = rows[_sFix::kCellHeight - 1 - y];
        for (int x = 0; x < _sFix::kCellWidth; ++x) {
            const int u = glyph.box_x1 + x - glyph.origin_x;
            const int v = glyph.box_y1 + y - top;
            // May wrap when u or v is negative, which is harmless because the value is used only
            // after the box test has passed.
            const size_t texel = size_t(v) * found.texture->width + u;
            const bool inside = u >= glyph.box_x1 && u < glyph.box_x2 && v >= glyph.box_y1 &&
                                v < glyph.box_y2 && texel < texels.size();
            // Each shift moves the earlier pixels toward the high bit. Alpha 128 and above sets a
            // pixel, 127 does not.
            row = static_cast<uint8_t>(row << 1 | (inside && texels[texel].a > UINT8_MAX / 2));
        }
    }
}

} // namespace

void FixFont::load() {
    if (!loadFromFile()) {
        loadFromServer();
    }
}

bool FixFont::loadFromFile() {
    const char* root = std::getenv("KIV_DIR");
    const std::string path = std::string(root != nullptr ? root : ".") + kFontFile;
    _sFontDatabase font;
    // A context is required because the glyphs are read back from textures.
    if (g_hGLContext == nullptr || access(path.c_str(), R_OK) != 0 ||
        !font.createFromFile(path.c_str())) {
        return false;
    }
    glyphs_ = {};
    for (int index = 0; index < kGlyphCount; ++index) {
        _sFontGlyph found{&font};
        // A character that the font lacks stays blank, and the load still succeeds. Only the
        // traced bits are kept, so the database can be released on return.
        if (found.setCharByUNICODE(static_cast<uint16_t>(kFirstGlyph + index)) && found.texture) {
            trace(found, glyphs_[static_cast<size_t>(index)]);
        }
    }
    loaded_ = true;
    return true;
}

void FixFont::loadFromServer() {
    // On failure `loaded_` stays false, and _sFix::execute then draws nothing.
    XFontStruct* font = g_pDisplay != nullptr ? openFont() : nullptr;
    if (font == nullptr) {
        return;
    }
    XImage* image = photograph(*font, kFirstGlyph, kGlyphCount);
    XFreeFont(g_pDisplay, font);
    if (image == nullptr) {
        return;
    }
    for (int x = 0; x < image->width; ++x) {
        // The strip holds the cells side by side, so the division finds the character: with cells
        // 8 wide, column 17 belongs to the third.
        Glyph& glyph = glyphs_[static_cast<size_t>(x / _sFix::kCellWidth)];
        for (int y = 0; y < image->height; ++y) {
            uint8_t& row = glyph[static_cast<size_t>(image->height - 1 - y)];
            row = static_cast<uint8_t>(row << 1 | (XGetPixel(image, x, y) != 0 ? 1 : 0));
        }
    }
    XDestroyImage(image);
    loaded_ = true;
}

void FixFont::beginDrawing() const {
    // Done before the state is pushed, so endDrawing does not undo it.
    _sRender::setRenderTarget(nullptr, true, true);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    for (const GLenum feature :
         {GL_FRAGMENT_PROGRAM_ARB, GL_VERTEX_PROGRAM_ARB, GL_DEPTH_TEST, GL_STENCIL_TEST,
          GL_SCISSOR_TEST, GL_ALPHA_TEST, GL_BLEND, GL_FOG, GL_LIGHTING}) {
        glDisable(feature);
    }
    disableTexturing();
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // The rows of a glyph are single bytes without padding; with OpenGL's default alignment of 4
    // it would skip three bytes after each.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void FixFont::endDrawing() const {
    glPopClientAttrib();
    glPopAttrib();
}

void FixFont::draw(int32_t column, int32_t row, int32_t color, std::string_view text) const {
    const float x = static_cast<float>(column) * _sFix::kCellWidth;
    // Window positions count from the bottom, rows from the top. With cells 13 high in a window
    // 768 high, row 0 starts at y 755.
    const float bottom = (static_cast<float>(row) + 1) * _sFix::kCellHeight;
    const float y = static_cast<float>(_sSystem::ulWindowSizeY) - bottom;
    // The colour has to be set before drawGlyphs, because glBitmap uses the colour that was
    // current when the raster position was set. The shadow goes first, one pixel right and down,
    // so that the text covers it.
    glColor3f(0, 0, 0);
    drawGlyphs(x + 1, y - 1, text);
    setColor(color);
    drawGlyphs(x, y, text);
}

void FixFont::drawGlyphs(float x, float y, std::string_view text) const {
    // Unlike glRasterPos, this keeps the position valid outside the window, so text that starts
    // beyond the left edge still shows its visible part.
    glWindowPos2f(x, y);
    for (const char character : text) {
        // Bytes above '~' fall out of range whether char is signed or not, and are drawn as a
        // question mark, as control characters are.
        const int glyph = character - kFirstGlyph;
        const bool printable = glyph >= 0 && glyph < kGlyphCount;
        const Glyph& shape = glyphs_[static_cast<size_t>(printable ? glyph : '?' - kFirstGlyph)];
        glBitmap(_sFix::kCellWidth, _sFix::kCellHeight, 0, 0, _sFix::kCellWidth, 0, shape.data());
    }
}
