#pragma once

#include <cstdint>

/// Draws the title as it looks that many frames after it came up.
void drawTitleScreen(int32_t frame);

/// Draws what marks a stage as a demonstration: the logo and the call to play.
void drawDemonstrationOverlay();
