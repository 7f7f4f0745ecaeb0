/*
 * Holds a frame's text in fixed stores: a text pool, a vertex pool and a queue of items per slot.
 * Drawers take vertices from the pool, fill them and register an item that points to them. `draw`
 * then turns the queued items into primitives for their views and rewinds the cursors, after which
 * the same vertices are handed out again. `initialize` must run before anything can be queued.
 */
#include "engine/font/font_manager.h"

#include "engine/font/font_database.h"
#include "engine/render/scene/primitive.h"
#include "engine/render/scene/scene_manager.h"

#include <algorithm>
#include <span>

namespace {

/// A glyph and its shadow.
constexpr size_t kQuadsPerCharacter = 2;

/// Whole units keep texels on pixels. Negative values are drawn towards zero.
float snap(float coordinate) {
    // Rounds 10.4 to 10 and 10.5 to 11; -1.2 becomes 0.
    return static_cast<float>(_sMath::toInt(coordinate + 0.5f));
}

/// A primitive's colour bytes begin with red, those of an `_sColor8` with blue.
void reorderColors(_sPrimitive& primitive) {
    auto* vertices = static_cast<GlyphVertex*>(primitive.getVertexList());
    for (GlyphVertex& vertex : std::span(vertices, primitive.getVertexNumber())) {
        std::swap(vertex.color.r, vertex.color.b);
    }
}

} // namespace

void _sFontManager::initialize(uint32_t slotCount, uint32_t characters) {
    // Clearing the slots first lets `resize` below build each one anew, without an old font or
    // queue.
    terminate();
    slotMax = slotCount;
    charMax = characters;

    textBuffer = std::make_unique<uint16_t[]>(size_t{charMax} + 1);
    textCursor = textBuffer.get();
    textEnd = textCursor + charMax;
    textCount = 0;

    // For 100 characters this is 200 quads, hence 1200 vertices.
    const size_t quads = kQuadsPerCharacter * charMax;
    slots.resize(slotMax);
    for (Slot& slot : slots) {
        // `registerVertices` stops at this capacity, so queueing does not reallocate during a
        // frame.
        slot.items.reserve(quads);
    }
    vertexBuffer = std::make_unique<GlyphVertex[]>(quads * kQuadVertices);
    vertexCursor = vertexBuffer.get();
    vertexEnd = vertexCursor + quads * kQuadVertices;
}

void _sFontManager::terminate() {
    textBuffer.reset();
    textCursor = textEnd = nullptr;
    vertexBuffer.reset();
    vertexCursor = vertexEnd = nullptr;
    slots.clear();
}

void _sFontManager::setDatabase(uint32_t slot, _sFontDatabase* database,
                                _sSceneManager* sceneManager) {
    if (slot < slots.size()) {
        Slot& entry = slots[slot];
        entry.enabled = true;
        entry.database = database;
        entry.sceneManager = sceneManager;
        entry.blendMode = _sAttribute::kBLEND_ALPHA;
        entry.items.clear();
    }
}

void _sFontManager::unsetDatabase(uint32_t slot) {
    if (slot < slots.size()) {
        slots[slot].enabled = false;
        slots[slot].items.clear();
    }
}

const _sFontDatabase* _sFontManager::getDatabase(uint32_t slot) const {
    if (slot >= slots.size() || !slots[slot].enabled) {
        return nullptr;
    }
    const _sFontDatabase* font = slots[slot].database;
    return font && font->created ? font : nullptr;
}

GlyphVertex* _sFontManager::getVerticesPtr(uint32_t /*slot*/, uint32_t quadNumber) {
    // Comparing in quads avoids multiplying the requested count, which could overflow. Without a
    // store both pointers are null, and a request for one quad or more is refused.
    if (quadNumber > size_t(vertexEnd - vertexCursor) / kQuadVertices) {
        return nullptr;
    }
    return std::exchange(vertexCursor, vertexCursor + quadNumber * kQuadVertices);
}

void _sFontManager::registerVertices(DrawItem& item, uint32_t slot) {
    if (!item.vertices || item.quadNumber == 0) {
        return;
    }
    for (GlyphVertex& vertex : std::span(item.vertices, kQuadVertices)) {
        vertex.x = snap(vertex.x);
        vertex.y = snap(vertex.y);
    }
    // `getDatabase` must come first: it rejects a slot beyond the vector before that slot is
    // indexed.
    if (getDatabase(slot) && (item.sceneManager || slots[slot].sceneManager) &&
        slots[slot].items.size() < kQuadsPerCharacter * charMax) {
        slots[slot].items.push_back(item);
    }
}

void _sFontManager::reserveText(uint32_t units) {
    units = std::min(units, getTextRoom());
    textCursor += units;
    textCount += units;
}

void _sFontManager::draw() {
    if (textBuffer && textCount != 0) {
        drawFonts();
        textCount = 0;
        textCursor = textBuffer.get();
    }
}

void _sFontManager::drawFonts() {
    for (Slot& slot : slots) {
        if (slot.enabled) {
            for (const DrawItem& item : slot.items) {
                emit(item, slot);
            }
            slot.items.clear();
        }
    }
    // Queued items point into this store, so it is rewound only after they have been emitted.
    vertexCursor = vertexBuffer.get();
}

void _sFontManager::emit(const DrawItem& item, const Slot& slot) const {
    _sSerial::_sTexture* page = slot.database ? slot.database->getPage(item.page) : nullptr;
    _sSceneManager* view = item.sceneManager ? item.sceneManager : slot.sceneManager;
    if (!page || !view) {
        return;
    }
    _sPrimitive primitive(_sScene::kPRIMITIVE_TYPE_TRIANGLES, _sAttribute::kVERTEX_PCT,
                          kQuadVertices * item.quadNumber, item.vertices, nullptr);
    if (!primitive.getVertexList()) {
        return;
    }
    reorderColors(primitive);
    _sAttribute& attribute = primitive.attribute;
    attribute.pTexture = page;
    attribute.bAlphaBlend = true;
    attribute.ulTransformKind = screen2D;
    // The default is looked up here, so a change to `defaultSortGroup` still reaches items queued
    // earlier in the frame.
    attribute.usSortGroup = item.sortGroup == kDefaultSortGroup
                                ? defaultSortGroup
                                : static_cast<uint16_t>(item.sortGroup);
    attribute.ulBlendMode = item.blendMode;
    view->addPrimitive(&primitive);
}
