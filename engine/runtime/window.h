#pragma once

// Brings in Xlib with its macros (None, Bool, Status, Always): for source files that talk to GLX.
#include <cstdint>

#include <GL/glx.h>

/// The X display and the game's window; null and 0 while there is none.
extern Display* g_pDisplay;
extern Window g_hWin;

/// The window's GL context, which the render-target layer creates and destroys.
extern GLXContext g_hGLContext;

/// The visual of the window: RGBA, double-buffered, 8 bits per colour, 24 of depth, 8 of stencil
/// unless `_sSystem::kFlagNoStencilBits` is set, and `samples` samples (none for 0). Null when the
/// display has none; the caller releases it with XFree.
XVisualInfo* fgChooseVisual(uint32_t samples);

/// Opens the display and a window for a picture of `_sSystem::ulWindowSizeX` by `ulWindowSizeY`,
/// on the visual of `fgChooseVisual(samples)`: a window that can be resized, of that size or, where
/// the display's work area (what the window manager leaves, or else the screen) is smaller, of the
/// largest size of the picture's shape that fits it; or with `_sSystem::kFlagFullScreen` one that
/// covers the display, in a video mode of the picture's size where the display has one. False
/// without a display or a suitable visual. True at once when the window is already open.
bool sWinProc_MakeWindow(uint32_t samples);

/// Restores the video mode that full screen replaced, if any.
void sWinProc_ChangeNormalScreen();

/// Hands every waiting event to the cabinet; Esc and the close button request a shut-down.
void sWinProc_DrainEvents();

/// Closes the window and the display. The GL context must be gone.
void sWinProc_DestroyWindow();
