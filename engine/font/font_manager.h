#pragma once

#include "engine/math/color.h"

#include <cstdint>
#include <memory>
#include <vector>

class _sFontDatabase;
class _sSceneManager;

struct GlyphVertex {
    float x, y, z;
    _sColor8 color;
    float u, v;
};
static_assert(sizeof(GlyphVertex) == 24);

/// Collects a frame's glyph quads from `_sFont` and `_sFontTextBox`, and hands them to the views.
/// Its owner calls `draw` once a frame, after all text. Only `initialize` allocates: whatever
/// exceeds a frame's capacity or names a slot that does not exist is dropped.
class _sFontManager {
public:
    static constexpr uint32_t kQuadVertices = 6;
    static constexpr int32_t kDefaultSortGroup = -1;

    struct DrawItem {
        uint32_t quadNumber = 0;
        _sSceneManager* sceneManager = nullptr; ///< Null for the slot's.
        int32_t page = 0;
        int32_t sortGroup = kDefaultSortGroup;
        uint32_t blendMode = 0; ///< An `_sAttribute::BlendMode`.
        GlyphVertex* vertices = nullptr;
    };

    struct Slot {
        bool enabled = false;
        _sFontDatabase* database = nullptr;
        _sSceneManager* sceneManager = nullptr;
        uint32_t blendMode = 0; ///< For drawers to copy into their items.
        std::vector<DrawItem> items;
    };

    _sFontManager() = default;
    virtual ~_sFontManager() = default;

    /// Starts afresh with empty slots and room for `characters` a frame, each with a shadow.
    void initialize(uint32_t slotCount, uint32_t characters);
    void terminate();

    /// Font and view stay the caller's. Both calls drop what the slot has queued.
    void setDatabase(uint32_t slot, _sFontDatabase* database, _sSceneManager* sceneManager);
    void unsetDatabase(uint32_t slot);
    /// Null unless the slot is enabled and holds a loaded font.
    const _sFontDatabase* getDatabase(uint32_t slot) const;

    /// Takes room for quads until the next `draw`; null when they do not fit.
    GlyphVertex* getVerticesPtr(uint32_t slot, uint32_t quadNumber);
    /// Snaps the item's first quad to whole units and queues a copy of the item.
    void registerVertices(DrawItem& item, uint32_t slot);

    /// The units that are free at `textCursor`. One more, for a terminator, always follows them.
    uint32_t getTextRoom() const { return static_cast<uint32_t>(textEnd - textCursor); }
    /// Keeps that many units at `textCursor` until the next `draw`, or as many as are left.
    void reserveText(uint32_t units);

    /// Emits the queues and empties the stores. Does nothing while the text pool is empty.
    void draw();
    virtual void drawFonts();

    uint32_t slotMax = 0;
    uint32_t charMax = 0;
    std::unique_ptr<uint16_t[]> textBuffer;
    uint32_t textCount = 0;
    uint16_t* textCursor = nullptr;
    uint16_t* textEnd = nullptr;
    uint16_t defaultSortGroup = 1;
    std::vector<Slot> slots;
    std::unique_ptr<GlyphVertex[]> vertexBuffer;
    GlyphVertex* vertexEnd = nullptr;
    GlyphVertex* vertexCursor = nullptr;
    /// 1: screen pixels, y downwards. 0: world units through the view's camera, y upwards.
    uint32_t screen2D = 1;

private:
    void emit(const DrawItem& item, const Slot& slot) const;
};
