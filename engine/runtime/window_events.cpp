#include "engine/runtime/window_events.h"

#include "engine/runtime/system.h"
#include "engine/runtime/window_picture.h"
#include "platform/cabinet/cabinet.h"
#include "platform/cabinet/desktop_event.h"

#include <optional>

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace {

using Control = platform::DesktopControl;
using Kind = platform::DesktopEvent::Kind;

struct KeyBinding {
    KeySym key;
    Control control;
};

constexpr KeyBinding kKeyBindings[] = {
    {XK_Left, Control::ArrowLeft}, {XK_Right, Control::ArrowRight}, {XK_Up, Control::ArrowUp},
    {XK_Down, Control::ArrowDown}, {XK_space, Control::Space},      {XK_Return, Control::Enter},
    {XK_KP_Enter, Control::Enter}, {XK_1, Control::Digit1},         {XK_2, Control::Digit2},
    {XK_5, Control::Digit5},       {XK_KP_1, Control::Digit1},      {XK_KP_2, Control::Digit2},
    {XK_KP_5, Control::Digit5},
};

std::optional<Control> controlOfKey(XKeyEvent& event) {
    // Some layouts, and the keypad, have the digits on the shifted level.
    const KeySym plain = XLookupKeysym(&event, 0);
    const KeySym shifted = XLookupKeysym(&event, 1);
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.key == plain || binding.key == shifted) {
            return binding.control;
        }
    }
    return std::nullopt;
}

std::optional<Control> controlOfButton(unsigned button) {
    switch (button) {
    case Button1:
        return Control::LeftButton;
    case Button2:
        return Control::MiddleButton;
    case Button3:
        return Control::RightButton;
    default:
        return std::nullopt;
    }
}

void sendControl(std::optional<Control> control, bool pressed, int pointer = 0) {
    if (control) {
        platform::cabinet().handle({.kind = pressed ? Kind::Pressed : Kind::Released,
                                    .control = *control,
                                    .pointer = pointer});
    }
}

} // namespace

WindowEvents::WindowEvents(Display* display, Window window)
    : display_(display), window_(window),
      closeMessage_(XInternAtom(display, "WM_DELETE_WINDOW", False)) {
    XSetWMProtocols(display_, window_, &closeMessage_, 1);
    XkbSetDetectableAutoRepeat(display_, True, nullptr);
    XSelectInput(display_, window_,
                 KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                     PointerMotionMask | FocusChangeMask | StructureNotifyMask);
    selectEveryPointer();
}

// The core events do not tell pointers apart. They still come without the extension, and from the
// main pointer while full screen has grabbed it.
void WindowEvents::selectEveryPointer() {
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    int major = 2;
    int minor = 0;
    if (!XQueryExtension(display_, "XInputExtension", &opcode, &firstEvent, &firstError) ||
        XIQueryVersion(display_, &major, &minor) != Success) {
        return;
    }
    extensionOpcode_ = opcode;

    int deviceCount = 0;
    XIDeviceInfo* devices = XIQueryDevice(display_, XIAllMasterDevices, &deviceCount);
    for (int i = 0; i < deviceCount && mainPointer_ == 0; ++i) {
        if (devices[i].use == XIMasterPointer) {
            mainPointer_ = devices[i].deviceid;
        }
    }
    XIFreeDeviceInfo(devices);

    unsigned char bits[XIMaskLen(XI_Motion)] = {};
    XISetMask(bits, XI_Motion);
    XISetMask(bits, XI_ButtonPress);
    XISetMask(bits, XI_ButtonRelease);
    XIEventMask mask{.deviceid = XIAllMasterDevices, .mask_len = sizeof(bits), .mask = bits};
    XISelectEvents(display_, window_, &mask, 1);
}

void WindowEvents::drain() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        handle(event);
    }
}

void WindowEvents::handle(XEvent& event) {
    switch (event.type) {
    case KeyPress:
    case KeyRelease:
        handleKey(event.xkey);
        break;
    case ButtonPress:
    case ButtonRelease:
        movePointer(0, event.xbutton.x, event.xbutton.y);
        sendControl(controlOfButton(event.xbutton.button), event.type == ButtonPress);
        break;
    case MotionNotify:
        movePointer(0, event.xmotion.x, event.xmotion.y);
        break;
    case GenericEvent:
        handleExtendedPointer(event.xcookie);
        break;
    case FocusOut:
        heldKeys_.reset();
        platform::cabinet().handle({.kind = Kind::FocusLost});
        break;
    case ConfigureNotify:
        windowPicture().setWindowSize(static_cast<uint32_t>(event.xconfigure.width),
                                      static_cast<uint32_t>(event.xconfigure.height));
        break;
    case MappingNotify:
        XRefreshKeyboardMapping(&event.xmapping);
        break;
    case ClientMessage:
        if (static_cast<Atom>(event.xclient.data.l[0]) == closeMessage_) {
            _sSystem::requestClose();
        }
        break;
    default:
        break;
    }
}

void WindowEvents::handleKey(XKeyEvent& event) {
    const bool pressed = event.type == KeyPress;
    auto held = heldKeys_[event.keycode % kKeyCodeCount];
    if (pressed && held) {
        return; // Auto-repeat, which would pour in coins.
    }
    held = pressed;
    if (pressed && XLookupKeysym(&event, 0) == XK_Escape) {
        _sSystem::requestClose();
    }
    sendControl(controlOfKey(event), pressed);
}

void WindowEvents::handleExtendedPointer(XGenericEventCookie& cookie) {
    if (cookie.extension != extensionOpcode_ || !XGetEventData(display_, &cookie)) {
        return;
    }
    const auto& event = *static_cast<const XIDeviceEvent*>(cookie.data);
    const int pointer = event.deviceid == mainPointer_ ? 0 : 1;
    movePointer(pointer, event.event_x, event.event_y);
    if (event.evtype != XI_Motion) {
        sendControl(controlOfButton(static_cast<unsigned>(event.detail)),
                    event.evtype == XI_ButtonPress, pointer);
    }
    XFreeEventData(display_, &cookie);
}

void WindowEvents::movePointer(int pointer, double x, double y) const {
    const PicturePoint aim = windowPicture().fit().toPicture(x, y);
    platform::cabinet().handle(
        {.kind = Kind::PointerMoved, .pointer = pointer, .x = aim.x, .y = aim.y});
}
