/*
 * Finds a video mode of exactly the requested size, switches to it and later puts the earlier mode
 * back. `enter` stores a copy of the earlier mode only once the switch has succeeded, and that
 * copy is what tells `restore` there is something to undo. Both go through `switchTo`, which turns
 * an X error into a false result.
 */
#include "engine/runtime/video_mode.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

bool maySwitchModes(Display* display) {
    int firstEvent = 0;
    int firstError = 0;
    int permissions = 0;
    return XF86VidModeQueryExtension(display, &firstEvent, &firstError) &&
           XF86VidModeGetPermissions(display, DefaultScreen(display), &permissions) &&
           (permissions & XF86VM_WRITE_PERMISSION) != 0;
}

bool switchRefused = false;

int noteRefusal(Display*, XErrorEvent*) {
    switchRefused = true;
    return 0;
}

// The server refuses a mode with an X error, which would otherwise end the program.
bool switchTo(Display* display, XF86VidModeModeInfo& mode) {
    // Errors of earlier requests reach the previous handler here, so they are not mistaken for a
    // refusal.
    XSync(display, False);
    const auto previousHandler = XSetErrorHandler(noteRefusal);
    XF86VidModeSwitchToMode(display, DefaultScreen(display), &mode);
    // Requests are buffered and errors arrive late; only after this round trip is the flag
    // meaningful.
    XSync(display, False);
    const bool switched = !switchRefused;
    if (switched) {
        XF86VidModeSetViewPort(display, DefaultScreen(display), 0, 0);
        XSync(display, False);
    }
    switchRefused = false;
    XSetErrorHandler(previousHandler);
    return switched;
}

} // namespace

bool VideoModeSwitch::enter(Display* display, uint32_t width, uint32_t height) {
    int count = 0;
    XF86VidModeModeInfo** list = nullptr;
    if (!maySwitchModes(display) ||
        !XF86VidModeGetAllModeLines(display, DefaultScreen(display), &count, &list)) {
        return false;
    }
    const std::span modes(list, static_cast<size_t>(count));
    const auto wanted = std::find_if(modes.begin(), modes.end(), [&](const auto* mode) {
        return mode->hdisplay == width && mode->vdisplay == height;
    });
    if (wanted != modes.end() && switchTo(display, **wanted)) {
        display_ = display;
        normalMode_ = *modes.front(); // The list begins with the mode that was current.
    }
    XFree(list);
    return normalMode_.has_value();
}

void VideoModeSwitch::restore() {
    // Emptying the value makes a repeated call do nothing, so the destructor leaves the display
    // alone after an explicit `restore`.
    if (auto mode = std::exchange(normalMode_, std::nullopt)) {
        switchTo(display_, *mode);
    }
}
