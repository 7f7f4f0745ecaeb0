/*
 * Wires a view, a font, a manager and a text box together so that tests can queue text and inspect
 * either the queued quads or the drawn pixels. The manager has two slots, of which the fixture
 * fills the first.
 */
#pragma once

#include "engine/font/font_database.h"
#include "engine/font/font_text_box.h"
#include "tests/engine/font/block_font.h"
#include "tests/support/graphics.h"
#include "tests/support/view.h"

namespace test {

/// A text box that draws UTF-8 in the block font, through slot 0 of a manager.
class FontTest : public GraphicsTest {
protected:
    FontTest() {
        manager.initialize(2, 2048);
        use(blockFont().bytes());
        box.fontManager = &manager;
        _sFont::_idEncoding = _sFont::kENCODING_UTF8;
    }
    // The encoding is static and would carry over into later tests, so it is set back to EUC.
    ~FontTest() override { _sFont::_idEncoding = _sFont::kENCODING_EUC; }

    // Registers the slot again before loading and returns whether the file was accepted.
    bool use(const std::vector<uint8_t>& file) {
        manager.setDatabase(0, &font, &view);
        return font.createFromMemory(file.data(), uint32_t(file.size()));
    }

    const std::vector<_sFontManager::DrawItem>& items() const { return manager.slots[0].items; }
    const GlyphVertex& rightTop(size_t item) const { return items().at(item).vertices[0]; }
    const GlyphVertex& leftTop(size_t item) const { return items().at(item).vertices[1]; }
    const GlyphVertex& rightBottom(size_t item) const { return items().at(item).vertices[3]; }

    // Copies up to the cursor, so the terminators of the pooled texts are included.
    std::u16string pooledText() const { return {manager.textBuffer.get(), manager.textCursor}; }

    Screenshot drawFrame() {
        view.restart();
        manager.draw();
        return graphics.draw();
    }

    /// Empties the manager without drawing.
    void nextFrame() {
        manager.setDatabase(0, &font, &view);
        manager.draw();
    }

    // Members are destroyed in reverse, so the box goes before the manager it points to, and the
    // manager before the font and the view.
    PrimitiveBuffers buffers;
    View view;
    _sFontDatabase font;
    _sFontManager manager;
    _sFontTextBox box;
};

} // namespace test
