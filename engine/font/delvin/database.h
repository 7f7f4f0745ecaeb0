#pragma once

#include "engine/font/delvin/glyph.h"
#include "engine/font/delvin/texture_resource.h"

namespace delvin {

/// The root of a font file. Lengths are texels of the glyph pages.
class Database : public peltrano::Object {
    PELTRANO_CLASS(Database, peltrano::Object);

public:
    static constexpr char kId[] = "DVFONTDB";
    /// The bit of `flags` without which the glyphs' kerning lists are ignored.
    static constexpr uint32_t kFlagKerning = 0x4;

    /// These read a plain or LZW-packed font and build its lookup table. Null for anything else.
    static peltrano::Ref<Database> createFromMemory(const void* data, uint32_t size);
    static peltrano::Ref<Database> createFromFile(const char* path);

    /// False, leaving no table, unless there are `glyph_cnt` glyphs (at least one) in strictly
    /// ascending order that span less than all 65536 codes, and no glyph or kerning entry is null.
    bool createLookupTable();

    /// Null for a character that the font lacks. These take constant time.
    const Glyph* getGlyphByUNICODE(uint16_t code) const;
    const Glyph* getGlyphBySJIS(uint16_t code) const;
    /// 0 when the pair has no entry.
    int32_t getKerningAmount(uint16_t first, uint16_t second) const;

    peltrano::String id;
    uint32_t flags = 0;
    uint16_t max_ascent = 0;   ///< From the top of a line to its baseline.
    uint16_t max_glyph_h = 0;  ///< The height of a line.
    uint16_t glyph_margin = 0; ///< The empty border around each image on its page.
    uint16_t glyph_cnt = 0;
    peltrano::ObjectVector<Glyph> glyph;
    peltrano::ObjectVector<TextureResource> texture; ///< The engine uses only the first.

    // Stored for content tools; the engine does not read them.
    peltrano::String platform;
    peltrano::String library;
    peltrano::String name;
    peltrano::String comment;
    uint16_t point = 0;
    uint16_t max_descent = 0;
    uint16_t max_glyph_w = 0;
    uint32_t tex_page = 0;
    uint16_t tex_w = 0;
    uint16_t tex_h = 0;
    uint16_t tex_last_h = 0;

private:
    bool hasSoundGlyphs() const;

    /// The glyph's index for each code from `lookup_first` to `lookup_last`; 0 in the gaps.
    std::vector<uint16_t> lookup_table;
    uint16_t lookup_first = 0;
    uint16_t lookup_last = 0;
};

} // namespace delvin
