/*
 * Loads a font's metrics and answers glyph and kerning queries by character code. Both creation
 * paths pass the deserialized root through one acceptance step, which checks the id and builds the
 * lookup table. That step validates the glyph list first, and the queries rely on its guarantees
 * instead of checking again. Changing the glyph list or its codes afterwards requires the table to
 * be rebuilt.
 */
#include "engine/font/delvin/database.h"

#include "engine/font/delvin/code_utils.h"
#include "engine/font/delvin/library.h"
#include "foundation/object/reflect.h"
#include "foundation/serial/serializer.h"
#include "foundation/stream/lzw.h"

#include <algorithm>

// The lookup table and its bounds are not listed, since they are derived from the glyphs after
// loading.
PELTRANO_DEFINE_CLASS(delvin::Database, Libdelvin) {
    PELTRANO_FIELD(id);
    PELTRANO_FIELD(platform);
    PELTRANO_FIELD(library);
    PELTRANO_FIELD(name);
    PELTRANO_FIELD(comment);
    PELTRANO_FIELD(flags);
    PELTRANO_FIELD(point);
    PELTRANO_FIELD(max_ascent);
    PELTRANO_FIELD(max_descent);
    PELTRANO_FIELD(max_glyph_w);
    PELTRANO_FIELD(max_glyph_h);
    PELTRANO_FIELD(tex_page);
    PELTRANO_FIELD(tex_w);
    PELTRANO_FIELD(tex_h);
    PELTRANO_FIELD(tex_last_h);
    PELTRANO_FIELD(glyph_margin);
    PELTRANO_FIELD(glyph_cnt);
    PELTRANO_FIELD(glyph);
    PELTRANO_FIELD(texture);
}

namespace delvin {
namespace {

using peltrano::Ref;

// The id is tested before the table is built, and a failure of either yields null, so callers
// receive no font whose lookups are unprepared.
Ref<Database> acceptRoot(const Ref<peltrano::Object>& root) {
    Ref<Database> font = peltrano::dynamicCast<Database>(root);
    return font && font->id == Database::kId && font->createLookupTable() ? font : nullptr;
}

template <class Record>
bool hasNull(const std::vector<Ref<Record>>& records) {
    return std::find(records.begin(), records.end(), nullptr) != records.end();
}

} // namespace

Ref<Database> Database::createFromMemory(const void* data, uint32_t size) {
    if (!data) {
        return nullptr;
    }
    const std::span bytes(static_cast<const uint8_t*>(data), size);
    peltrano::Serializer serializer;
    if (!peltrano::isPackedStream(bytes)) {
        return acceptRoot(serializer.deserializeFromMemory(data, size));
    }
    // The adapter reads through the memory stream, so both must live until deserialization
    // returns.
    peltrano::MemoryStream packed(bytes);
    peltrano::StreamAdapterLZW unpacked(packed);
    return acceptRoot(serializer.deserialize(".dfz", &unpacked));
}

Ref<Database> Database::createFromFile(const char* path) {
    peltrano::Serializer serializer;
    return acceptRoot(serializer.deserialize(path));
}

bool Database::hasSoundGlyphs() const {
    if (glyph.empty() || glyph.size() != glyph_cnt || hasNull(glyph)) {
        return false;
    }
    // Starting below zero lets a first glyph with code 0 pass the strict comparison. Equal codes
    // fail it, so duplicates are refused.
    int32_t previous = -1;
    for (const Ref<Glyph>& entry : glyph) {
        if (entry->code <= previous || hasNull(entry->kerning_info)) {
            return false;
        }
        previous = entry->code;
    }
    // Keeps the table's length within 16 bits. Codes 0 to 0xFFFE need 65535 entries and pass; 0 to
    // 0xFFFF would need 65536, which wraps to 0.
    return glyph.back()->code - glyph.front()->code < UINT16_MAX;
}

bool Database::createLookupTable() {
    // Cleared before validation, so after a failure the code lookups see an empty table and return
    // null.
    lookup_table.clear();
    if (!hasSoundGlyphs()) {
        return false;
    }
    lookup_first = glyph.front()->code;
    lookup_last = glyph.back()->code;
    const uint16_t lookup_cnt = lookup_last - lookup_first + 1;
    lookup_table.resize(lookup_cnt);
    for (uint16_t index = 0; index < glyph_cnt; ++index) {
        // Glyphs 0x20, 0x21 and 0x41 give 34 entries, with indices 0, 1 and 2 at positions 0, 1
        // and 33.
        lookup_table[glyph[index]->code - lookup_first] = index;
    }
    return true;
}

const Glyph* Database::getGlyphByUNICODE(uint16_t code) const {
    if (lookup_table.empty() || code < lookup_first || code > lookup_last) {
        return nullptr;
    }
    const Glyph* found = glyph[lookup_table[code - lookup_first]].get();
    // A gap holds index 0 and so leads to the first glyph. With glyphs 0x20, 0x21 and 0x41, code
    // 0x30 reads position 16 and finds glyph 0x20; the comparison turns that into null.
    return found->code == code ? found : nullptr;
}

const Glyph* Database::getGlyphBySJIS(uint16_t code) const {
    return getGlyphByUNICODE(CodeUtils::convertCharSJIStoUCS2(code));
}

int32_t Database::getKerningAmount(uint16_t first, uint16_t second) const {
    const Glyph* found = flags & kFlagKerning ? getGlyphByUNICODE(first) : nullptr;
    return found ? found->getKerningAmount(second) : 0;
}

} // namespace delvin
