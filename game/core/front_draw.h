#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

/// Drawing for the screens that the game flow shows itself. Places are window pixels from the top
/// left, and everything goes into the 2D view for this frame.
namespace front {

inline constexpr _sVector2d kScreenSize(1360, 768);
inline constexpr _sVector2d kScreenCentre(680, 384);

/// As the players' sights and life gauges show them.
inline constexpr _sColor8 kSideColors[] = {_sColor8(0xFF50B4FF), _sColor8(0xFFFF6050)};
inline constexpr _sColor8 kHighlightColor(0xFFFFE050);

/// From the back to the front. Text lies over all of them.
enum class Layer : uint16_t { Backdrop, Panel, Picture, Sight };

/// Draws one of the textures of the front pictures, at `scale` times its own size.
void drawPicture(const char* name, _sVector2d centre, Layer layer, float scale = 1,
                 _sColor8 tint = _sColor8::white);

/// The same, stretched to `size` in pixels.
void drawPictureSized(const char* name, _sVector2d centre, _sVector2d size, Layer layer,
                      _sColor8 tint = _sColor8::white);

void drawPanel(_sVector2d centre, _sVector2d size, _sColor8 color);

/// The same, drawn among the game's effect displays rather than over them all: those of a higher
/// order than its layer, such as the players' sights, lie over it. For a screen that is aimed at.
void drawPanelUnderSights(_sVector2d centre, _sVector2d size, _sColor8 color);

/// A line of text around `centre`; at scale 1 it is 28 pixels high.
void drawText(const char* text, _sVector2d centre, _sColor8 color = _sColor8::white,
              float scale = 1);

/// The same, starting at `start`: the middle of the line's left end.
void drawTextFrom(const char* text, _sVector2d start, _sColor8 color = _sColor8::white,
                  float scale = 1);

/// True for two thirds of every second, for text that calls for attention.
bool isBlinkOn();

/// The picture behind a load in a game.
void drawLoadingScreen(const char* caption);

} // namespace front
