#pragma once

#include "engine/font/font_text_box.h"
#include "game/core/loop.h"

/// Lets any screen show text for one frame without owning a font:
///
///     if (hvzFont::Entry* entry = queueText("READY")) { entry->posY = 300; }
class hvzFont : public mtrLoop {
public:
    static constexpr int32_t kMaxEntries = 50;

    /// The slots of its font manager. Screens fill all but the first.
    enum FontSlot : uint32_t { kSystemFont, kRankingFont, kVerdictFont };

    /// After each frame the box's font and alignment, the scale, `spacing` and `alpha` return to
    /// these values. The rest stays as the entry's last user left it.
    struct Entry {
        static constexpr float kDefaultSpacing = 0.9f;
        static constexpr int32_t kDefaultAlpha = 255;

        _sFontTextBox box;
        int32_t posX = 0; ///< Of the box's top left corner, in window pixels.
        int32_t posY = 0;
        int32_t boxWidth = 0; ///< At first the window's.
        int32_t boxHeight = 0;
        float scaleX = 1;
        float scaleY = 1;
        float spacing = kDefaultSpacing; ///< The text's depth.
        int32_t alpha = kDefaultAlpha;   ///< Its sort group: a higher one lies on top.
        _sFontTextBox::Palette palette{};
        char text[256] = {}; ///< EUC-JP, with the text box's escapes.
    };

    /// Runs `init` and sets `g_pHVZFont`; the destructor runs `finish` and clears it.
    hvzFont();
    ~hvzFont() override;

    void init() override;
    /// Draws the queue and empties it.
    void exec() override;
    void finish() override;

    /// Queues a text, cut to fit, and answers its entry to be filled in. Null when the queue is
    /// full.
    Entry* put(const char* text);

    /// Queues a text in the system font, centred that many pixels right of and below the middle
    /// of the window.
    Entry* putCentred(const char* text, int32_t x, int32_t y, _sColor8 color, float scale);

    _sFontManager fontManager;
    std::array<Entry, kMaxEntries> entries;
    int32_t count = 0;
};

/// Null outside the game's lifetime.
inline hvzFont* g_pHVZFont = nullptr;

/// Null also while there is no queue.
inline hvzFont::Entry* queueText(const char* text) {
    return g_pHVZFont ? g_pHVZFont->put(text) : nullptr;
}
