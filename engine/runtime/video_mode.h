#pragma once

#include <cstdint>
#include <optional>

#include <X11/Xlib.h>
#include <X11/extensions/xf86vmode.h>

/// Switches a display to another video mode and back, through the video-mode extension.
class VideoModeSwitch {
public:
    VideoModeSwitch() = default;
    ~VideoModeSwitch() { restore(); }
    VideoModeSwitch(const VideoModeSwitch&) = delete;
    VideoModeSwitch& operator=(const VideoModeSwitch&) = delete;

    /// False, with nothing changed, when the display lacks the extension, does not let this client
    /// switch, or has no mode of that size. The display must stay open until `restore`.
    bool enter(Display* display, uint32_t width, uint32_t height);

    /// Returns to the mode that `enter` found, if it succeeded.
    void restore();

private:
    Display* display_ = nullptr;
    std::optional<XF86VidModeModeInfo> normalMode_;
};
