#pragma once

#include "engine/font/delvin/database.h"

namespace _sSerial {
class _sSceneDatabase;
class _sTexture;
} // namespace _sSerial

/// A loaded font: the metrics of a font file and the textures of its glyph pages.
/// Creating and destroying one need the engine's OpenGL context.
class _sFontDatabase {
public:
    _sFontDatabase() = default;
    _sFontDatabase(const _sFontDatabase&) = delete;
    _sFontDatabase& operator=(const _sFontDatabase&) = delete;
    ~_sFontDatabase() { destroy(); }

    /// Replaces the font by that of a ".dfo" or ".dfz" image, which is needed only during the call.
    /// `id` is the scene-database slot for the pages, 0 for the first free one. False, leaving the
    /// object empty, for a broken file.
    bool createFromMemory(const void* data, uint32_t size, uint32_t id = 0);
    bool createFromFile(const char* path, uint32_t id = 0);
    /// Releases the pages at once, so no view may still hold glyphs of this font.
    void destroy();

    /// Has every page sampled with linear filters, for text that is drawn scaled.
    void setLinearFilters();

    /// Null when the font has fewer glyphs.
    const delvin::Glyph* getGlyphByIndex(uint16_t index) const;
    /// The texture of a page; null when there is no such page or it has no texels.
    _sSerial::_sTexture* getPage(int32_t page) const;

    bool created = false;
    peltrano::Ref<delvin::Database> database;
    _sSerial::_sSceneDatabase* textureDatabase = nullptr;

private:
    bool create(peltrano::Ref<delvin::Database> record, uint32_t id, const char* caller);
};
