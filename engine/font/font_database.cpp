/*
 * Pairs a font's metrics with the textures of its glyph pages and manages them as one unit. Both
 * creation paths first load the metrics, then build a scene database from the file embedded in
 * them. The object counts as created only once both halves exist. Queries on an empty object
 * return null.
 */
#include "engine/font/font_database.h"

#include "engine/database/scene_database.h"
#include "engine/database/texture.h"
#include "engine/records/record_array.h"
#include "engine/runtime/debug.h"

using _sSerial::_sSceneDatabase;
using _sSerial::_sTexture;

namespace {

constexpr uint32_t kPageBank = 0;

// Only the first texture resource is used. A font whose list is empty, or whose first entry is
// null, gives null, which the caller reports as a failed texture database.
_sSceneDatabase* createPages(const delvin::Database& record, uint32_t id) {
    if (record.texture.empty() || !record.texture.front()) {
        return nullptr;
    }
    const delvin::FilePrimitive& file = record.texture.front()->file;
    return _sSceneDatabase::createFromMemory(file.getBuffer(), file.getFileSize(), kPageBank, id);
}

} // namespace

bool _sFontDatabase::createFromMemory(const void* data, uint32_t size, uint32_t id) {
    return create(delvin::Database::createFromMemory(data, size), id,
                  "_sFontDatabase::createFromMemory");
}

bool _sFontDatabase::createFromFile(const char* path, uint32_t id) {
    return create(delvin::Database::createFromFile(path), id, "_sFontDatabase::createFromFile");
}

bool _sFontDatabase::create(peltrano::Ref<delvin::Database> record, uint32_t id,
                            const char* caller) {
    // The previous font is released before the new record is tested, so a failed load also leaves
    // the object empty. It also comes before the new pages are made, which may ask for the same
    // slot.
    destroy();
    if (!record) {
        _sDebug::putConsole("%s : delvin database create failed.", caller);
        return false;
    }
    textureDatabase = createPages(*record, id);
    if (!textureDatabase) {
        _sDebug::putConsole("%s : texture database create failed.", caller);
        return false;
    }
    // From here on this class uses only the textures of the scene.
    textureDatabase->deleteTextureFile();
    textureDatabase->deleteVertexArray();
    // Stored last, so the failure returns above leave no metrics behind and the created flag
    // false.
    database = std::move(record);
    created = true;
    return true;
}

// Can be repeated, as the destructor does after an explicit call: the pointer is cleared as the
// pages are released, and a second call finds nothing to release.
void _sFontDatabase::destroy() {
    if (textureDatabase) {
        std::exchange(textureDatabase, nullptr)->destroy();
    }
    database.reset();
    created = false;
}

void _sFontDatabase::setLinearFilters() {
    if (textureDatabase) {
        _sSerial::forEachRecord(textureDatabase->texture, [](_sTexture& page) {
            page.minFilter = page.magFilter = page.mipFilter = _sTexture::kFilterLinear;
            // Marks the sampler state as changed along with the filters.
            page.samplerDirty = true;
        });
    }
}

// The index is a position in the code-ordered glyph list, not a character code.
const delvin::Glyph* _sFontDatabase::getGlyphByIndex(uint16_t index) const {
    return database && index < database->glyph.size() ? database->glyph[index].get() : nullptr;
}

_sTexture* _sFontDatabase::getPage(int32_t page) const {
    _sTexture* texture = textureDatabase ? textureDatabase->getTexture(page) : nullptr;
    // A page with a zero width or height is treated as missing.
    return texture && texture->width != 0 && texture->height != 0 ? texture : nullptr;
}
