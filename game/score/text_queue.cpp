/*
 * Collects the texts of one frame in a fixed array and draws them together in `exec`. `put` hands
 * out the next entry, the caller changes it through the pointer, and `exec` copies the entries
 * into their text boxes, draws, restores the default style and sets the count to 0. The entries
 * are then used again, so a pointer from `put` must not be kept past the next `exec`.
 */
#include "game/score/text_queue.h"

#include "engine/runtime/system.h"
#include "game/core/views.h"
#include "game/stage/bank_manager.h"

#include <cstdio>

namespace {

constexpr uint32_t kFontSlotCount = 4;
constexpr uint32_t kCharactersPerFrame = 2048;

// Runs in `exec` and not in `put`, so that it sees what the caller set after queueing.
void layOut(hvzFont::Entry& entry) {
    _sFontTextBox& box = entry.box;
    box.originX = static_cast<float>(entry.posX);
    box.originY = static_cast<float>(entry.posY);
    box.boxWidth = static_cast<float>(entry.boxWidth);
    box.boxHeight = static_cast<float>(entry.boxHeight);
    box.scale = {entry.scaleX, entry.scaleY};
    box.depth = entry.spacing;
    box.drawItem.sortGroup = entry.alpha;
    box.colorPalette = entry.palette;
    box.putText(entry.text);
}

void resetStyle(hvzFont::Entry& entry) {
    entry.box.databaseSlot = hvzFont::kSystemFont;
    entry.box.alignment = _sFontTextBox::kALIGN_TOP_LEFT;
    entry.scaleX = entry.scaleY = 1;
    entry.spacing = hvzFont::Entry::kDefaultSpacing;
    entry.alpha = hvzFont::Entry::kDefaultAlpha;
}

} // namespace

hvzFont::hvzFont() {
    g_pHVZFont = this;
    hvzFont::init();
}

hvzFont::~hvzFont() {
    hvzFont::finish();
    g_pHVZFont = nullptr;
}

void hvzFont::init() {
    fontManager.initialize(kFontSlotCount, kCharactersPerFrame);
    // The system font is borrowed from the bank manager, whose own slot must be filled by now;
    // otherwise this slot gets no font here.
    if (g_pBankManager && g_pBankManager->fontManager.getDatabase(kSystemFont)) {
        _sFontDatabase* font = g_pBankManager->fontManager.slots[kSystemFont].database;
        fontManager.setDatabase(kSystemFont, font, viewOfSlot(kView2D));
    }
    _sFont::_idEncoding = _sFont::kENCODING_SJIS;
    for (Entry& entry : entries) {
        resetStyle(entry);
        entry.box.fontManager = &fontManager;
        entry.boxWidth = static_cast<int32_t>(_sSystem::ulWindowSizeX);
        entry.boxHeight = static_cast<int32_t>(_sSystem::ulWindowSizeY);
        entry.palette[0] = _sFont::allCorners(_sColor8::white);
    }
    count = 0;
}

void hvzFont::exec() {
    // The encoding is one static setting for all text, so it has to be EUC before the first
    // `putText` and is changed again after drawing.
    _sFont::_idEncoding = _sFont::kENCODING_EUC;
    // `count` is public; the limit keeps the loops inside the array whatever it holds.
    const int32_t queued = std::min(count, kMaxEntries);
    for (int32_t i = 0; i < queued; ++i) {
        layOut(entries[i]);
    }
    fontManager.draw();
    _sFont::_idEncoding = _sFont::kENCODING_UTF8;
    // Entries beyond `queued` were not handed out this frame and still have the default style.
    for (int32_t i = 0; i < queued; ++i) {
        resetStyle(entries[i]);
    }
    count = 0;
}

void hvzFont::finish() {
    fontManager.unsetDatabase(kSystemFont);
    fontManager.terminate();
}

hvzFont::Entry* hvzFont::put(const char* text) {
    if (count >= kMaxEntries) {
        return nullptr;
    }
    Entry& entry = entries[count++];
    // The limit is 255 bytes plus the terminator, not characters. The "%s" keeps percent signs in
    // the text from being read as a format.
    std::snprintf(entry.text, sizeof entry.text, "%s", text);
    return &entry;
}

hvzFont::Entry* hvzFont::putCentred(const char* text, int32_t x, int32_t y, _sColor8 color,
                                    float scale) {
    Entry* entry = put(text);
    if (entry != nullptr) {
        // The offsets count from the middle of the window only while the entry's box has the
        // window's size: x = 20, y = -10 then puts the text 20 pixels right of the middle and 10
        // above it.
        entry->box.alignment = _sFontTextBox::kALIGN_CENTER;
        entry->posX = x;
        entry->posY = y;
        entry->scaleX = entry->scaleY = scale;
        entry->palette[0] = _sFont::allCorners(color);
    }
    return entry;
}
