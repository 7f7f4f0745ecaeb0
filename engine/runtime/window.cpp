#include "engine/runtime/window.h"

#include "engine/runtime/picture_fit.h"
#include "engine/runtime/system.h"
#include "engine/runtime/video_mode.h"
#include "engine/runtime/window_events.h"
#include "engine/runtime/window_picture.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

Display* g_pDisplay = nullptr;
Window g_hWin = 0;
GLXContext g_hGLContext = nullptr;

namespace {

constexpr int kColorBits = 8;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

/// A window can be made this much smaller than the picture, and no smaller.
constexpr uint32_t kSmallestWindowDivisor = 4;

constexpr int kGrabAttempts = 50;
constexpr std::chrono::milliseconds kGrabRetryDelay(20);

// A static object, so that the mode also comes back when the program ends through `exit`.
VideoModeSwitch videoMode;
std::optional<WindowEvents> events;

// In full screen the game's own sights are the only pointer.
Cursor createCursor(bool fullScreen) {
    if (!fullScreen) {
        return XCreateFontCursor(g_pDisplay, XC_crosshair);
    }
    const char clear = 0;
    XColor black{};
    const Pixmap blank =
        XCreateBitmapFromData(g_pDisplay, DefaultRootWindow(g_pDisplay), &clear, 1, 1);
    const Cursor cursor = XCreatePixmapCursor(g_pDisplay, blank, blank, &black, &black, 0, 0);
    XFreePixmap(g_pDisplay, blank);
    return cursor;
}

// The colour map and the cursor live until the display is closed.
Window createWindow(const XVisualInfo& visual, bool fullScreen, uint32_t width, uint32_t height) {
    const Window root = RootWindow(g_pDisplay, visual.screen);
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(g_pDisplay, root, visual.visual, AllocNone);
    attributes.background_pixel = BlackPixel(g_pDisplay, visual.screen);
    attributes.override_redirect = fullScreen ? True : False;
    attributes.cursor = createCursor(fullScreen);
    return XCreateWindow(
        g_pDisplay, root, 0, 0, width, height, 0, visual.depth, InputOutput, visual.visual,
        CWBackPixel | CWBorderPixel | CWColormap | CWOverrideRedirect | CWCursor, &attributes);
}

// The window may be resized and maximised; the picture is scaled onto it.
void describeToWindowManager() {
    XSizeHints size{};
    size.flags = PMinSize;
    size.min_width = static_cast<int>(_sSystem::ulWindowSizeX / kSmallestWindowDivisor);
    size.min_height = static_cast<int>(_sSystem::ulWindowSizeY / kSmallestWindowDivisor);
    XWMHints input{};
    input.flags = InputHint;
    input.input = True;
    char name[] = "hvzgame";
    XClassHint windowClass{name, name};
    XSetWMProperties(g_pDisplay, g_hWin, nullptr, nullptr, nullptr, 0, &size, &input, &windowClass);
    XStoreName(g_pDisplay, g_hWin, _sSystem::pWindowTitle);
}

// No window manager gives a full-screen window the focus. The launcher that started the game may
// hold the keyboard a little longer; if it never lets go, taking the focus has to do.
void takeInput() {
    XSync(g_pDisplay, False);
    XSetInputFocus(g_pDisplay, g_hWin, RevertToPointerRoot, CurrentTime);
    for (int attempt = 0; attempt < kGrabAttempts; ++attempt) {
        if (XGrabKeyboard(g_pDisplay, g_hWin, False, GrabModeAsync, GrabModeAsync, CurrentTime) ==
            GrabSuccess) {
            break;
        }
        std::this_thread::sleep_for(kGrabRetryDelay);
    }
    XGrabPointer(g_pDisplay, g_hWin, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                 GrabModeAsync, GrabModeAsync, g_hWin, None, CurrentTime);
}

// One integer of a property of the root window; -1 where no window manager has set it.
long rootCardinal(Atom property, size_t index) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool read =
        XGetWindowProperty(g_pDisplay, DefaultRootWindow(g_pDisplay), property, long(index), 1,
                           False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success;
    // Xlib hands over 32-bit values as longs.
    const long value = read && type == XA_CARDINAL && format == 32 && count == 1
                           ? *reinterpret_cast<const long*>(data)
                           : -1;
    if (data != nullptr) {
        XFree(data);
    }
    return value;
}

// What the window manager leaves to windows on the current desktop, or else the whole screen.
std::pair<uint32_t, uint32_t> workArea(int screen) {
    constexpr size_t kValuesPerDesktop = 4; // Left, top, width, height.
    const long desktop = rootCardinal(XInternAtom(g_pDisplay, "_NET_CURRENT_DESKTOP", False), 0);
    const Atom area = XInternAtom(g_pDisplay, "_NET_WORKAREA", False);
    const size_t first = kValuesPerDesktop * size_t(std::max(desktop, 0L));
    const long width = rootCardinal(area, first + 2);
    const long height = rootCardinal(area, first + 3);
    if (width > 0 && height > 0) {
        return {uint32_t(width), uint32_t(height)};
    }
    return {uint32_t(DisplayWidth(g_pDisplay, screen)),
            uint32_t(DisplayHeight(g_pDisplay, screen))};
}

// The picture's own size where the work area has room for it, and else the largest of its shape
// that fits.
std::pair<uint32_t, uint32_t> windowSize(int screen) {
    const auto [areaWidth, areaHeight] = workArea(screen);
    const PictureFit fit = fitPicture(_sSystem::ulWindowSizeX, _sSystem::ulWindowSizeY,
                                      std::min(areaWidth, _sSystem::ulWindowSizeX),
                                      std::min(areaHeight, _sSystem::ulWindowSizeY));
    return {uint32_t(std::max(fit.width, 1)), uint32_t(std::max(fit.height, 1))};
}

} // namespace

XVisualInfo* fgChooseVisual(uint32_t samples) {
    if (g_pDisplay == nullptr || !glXQueryExtension(g_pDisplay, nullptr, nullptr)) {
        return nullptr;
    }
    std::vector<int> attributes = {GLX_RGBA, GLX_DOUBLEBUFFER};
    const auto require = [&](int attribute, int value) {
        attributes.push_back(attribute);
        attributes.push_back(value);
    };
    for (const int channel : {GLX_RED_SIZE, GLX_GREEN_SIZE, GLX_BLUE_SIZE, GLX_ALPHA_SIZE}) {
        require(channel, kColorBits);
    }
    require(GLX_DEPTH_SIZE, kDepthBits);
    if (!_sSystem::hasFlag(_sSystem::kFlagNoStencilBits)) {
        require(GLX_STENCIL_SIZE, kStencilBits);
    }
    if (samples != 0) {
        require(GLX_SAMPLE_BUFFERS, 1);
        require(GLX_SAMPLES, static_cast<int>(samples));
    }
    attributes.push_back(None);
    return glXChooseVisual(g_pDisplay, DefaultScreen(g_pDisplay), attributes.data());
}

bool sWinProc_MakeWindow(uint32_t samples) {
    if (g_hWin != 0) {
        return true;
    }
    if (g_pDisplay == nullptr) {
        g_pDisplay = XOpenDisplay(nullptr);
    }
    XVisualInfo* visual = fgChooseVisual(samples);
    if (visual == nullptr) {
        return false;
    }
    // Full screen takes the picture's own video mode where the display has one, and otherwise
    // covers the display as it is.
    const bool fullScreen = _sSystem::hasFlag(_sSystem::kFlagFullScreen);
    auto [width, height] = std::pair(_sSystem::ulWindowSizeX, _sSystem::ulWindowSizeY);
    if (!fullScreen) {
        std::tie(width, height) = windowSize(visual->screen);
    } else if (!videoMode.enter(g_pDisplay, width, height)) {
        width = static_cast<uint32_t>(DisplayWidth(g_pDisplay, visual->screen));
        height = static_cast<uint32_t>(DisplayHeight(g_pDisplay, visual->screen));
    }
    windowPicture().setWindowSize(width, height);

    g_hWin = createWindow(*visual, fullScreen, width, height);
    XFree(visual);
    describeToWindowManager();
    events.emplace(g_pDisplay, g_hWin);
    XMapRaised(g_pDisplay, g_hWin);
    if (fullScreen) {
        takeInput();
    }
    XSync(g_pDisplay, False);
    return true;
}

void sWinProc_ChangeNormalScreen() {
    videoMode.restore();
}

void sWinProc_DrainEvents() {
    if (events) {
        events->drain();
    }
}

void sWinProc_DestroyWindow() {
    events.reset();
    videoMode.restore();
    if (g_hWin != 0) {
        XDestroyWindow(g_pDisplay, g_hWin);
        g_hWin = 0;
    }
    if (g_pDisplay != nullptr) {
        XCloseDisplay(g_pDisplay);
        g_pDisplay = nullptr;
    }
}
