#pragma once

#include "engine/math/color.h"
#include "game/core/loop.h"

/// Lets any screen show text for one frame without owning a font.
class hvzFont : public mtrLoop {
public:
    /// Runs `init`; the destructor runs `finish`.
    hvzFont();
    ~hvzFont() override;

    void init() override;
    void exec() override;
    void finish() override;

    /// Queues a text in the system font, centred that many pixels right of and below the middle
    /// of the window.
    void putCentred(const char* text, int32_t x, int32_t y, _sColor8 color, float scale);
};

/// Set by the application; null outside its lifetime.
inline hvzFont* g_pHVZFont = nullptr;
