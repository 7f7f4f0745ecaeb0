#include "engine/runtime/window_events.h"

#include "engine/runtime/system.h"
#include "engine/runtime/window_picture.h"
#include "platform/cabinet/cabinet.h"
#include "platform/cabinet/desktop_event.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>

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

void sendControl(std::optional<Control> control, bool pressed, int device = 0) {
    if (control) {
        platform::cabinet().handle({.kind = pressed ? Kind::Pressed : Kind::Released,
                                    .control = *control,
                                    .device = device});
    }
}

// Device 0, which stands for the keyboard, is what a pointer event comes from when no device has
// moved its cursor: nothing.
void pressButton(unsigned button, bool pressed, int device) {
    if (device != 0) {
        sendControl(controlOfButton(button), pressed, device);
    }
}

// Without the extension the core pointer is the one device, under this number, which X gives no
// device of its own.
constexpr int kCorePointer = 1;

void selectEvents(Display* display, Window window, int devices, std::initializer_list<int> types) {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    for (const int type : types) {
        XISetMask(bits, type);
    }
    XIEventMask mask{.deviceid = devices, .mask_len = sizeof(bits), .mask = bits};
    XISelectEvents(display, window, &mask, 1);
}

platform::DeviceKind kindOf(const XIDeviceInfo& device) {
    for (const XIAnyClassInfo* info :
         std::span(device.classes, static_cast<size_t>(device.num_classes))) {
        if (info->type == XIValuatorClass) {
            const auto& valuator = *reinterpret_cast<const XIValuatorClassInfo*>(info);
            if (valuator.number == 0) {
                return valuator.mode == XIModeAbsolute ? platform::DeviceKind::Absolute
                                                       : platform::DeviceKind::Relative;
            }
        }
    }
    return platform::DeviceKind::Relative;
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

// Where the extension's events are selected, the server sends no core pointer events of the
// same kind; they still come while full screen has grabbed the main pointer, and without the
// extension.
void WindowEvents::selectEveryPointer() {
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    // From 2.1 on, raw events come also while a grab holds the pointer.
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(display_, "XInputExtension", &opcode, &firstEvent, &firstError) ||
        XIQueryVersion(display_, &major, &minor) != Success) {
        mainPointer_ = kCorePointer;
        lastSource_[kCorePointer] = kCorePointer;
        platform::cabinet().handle({.kind = Kind::DevicePlugged,
                                    .device = kCorePointer,
                                    .cursor = kCorePointer,
                                    .name = "pointer"});
        return;
    }
    extensionOpcode_ = opcode;
    XIGetClientPointer(display_, None, &mainPointer_);

    selectEvents(display_, window_, XIAllMasterDevices,
                 {XI_Motion, XI_ButtonPress, XI_ButtonRelease, XI_Leave});
    // Raw events, whatever window the cursor is over, tell each device's own motion where
    // several move one cursor.
    const Window root = DefaultRootWindow(display_);
    selectEvents(display_, root, XIAllMasterDevices,
                 {XI_RawMotion, XI_RawButtonPress, XI_RawButtonRelease});
    selectEvents(display_, root, XIAllDevices, {XI_HierarchyChanged, XI_DeviceChanged});
    surveyDevices();
}

// Tells the cabinet of each pointing device that came, went, or changed since the last survey.
// A device that moves no cursor sends the window nothing, so it counts as gone.
void WindowEvents::surveyDevices() {
    std::vector<PointingDevice> present;
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
    for (const XIDeviceInfo& device : std::span(devices, static_cast<size_t>(count))) {
        if (device.use == XISlavePointer && device.enabled) {
            present.push_back({.id = device.deviceid,
                               .cursor = device.attachment,
                               .kind = kindOf(device),
                               .name = device.name});
        }
    }
    XIFreeDeviceInfo(devices);

    for (const PointingDevice& known : devices_) {
        if (std::ranges::find(present, known.id, &PointingDevice::id) == present.end()) {
            platform::cabinet().handle({.kind = Kind::DeviceUnplugged, .device = known.id});
        }
    }
    for (const PointingDevice& device : present) {
        if (std::ranges::find(devices_, device) == devices_.end()) {
            platform::cabinet().handle({.kind = Kind::DevicePlugged,
                                        .device = device.id,
                                        .deviceKind = device.kind,
                                        .cursor = device.cursor,
                                        .name = device.name});
        }
    }
    devices_ = std::move(present);
    for (int& source : lastSource_) {
        if (std::ranges::find(devices_, source, &PointingDevice::id) == devices_.end()) {
            source = 0;
        }
    }
}

// 0 for a cursor that no device has moved yet: a warp, as a window manager may make when the
// window opens, is no one using a device, and takes no gun.
int WindowEvents::sourceOf(int cursor) const {
    return static_cast<size_t>(cursor) < kDeviceIdCount ? lastSource_[static_cast<size_t>(cursor)]
                                                        : 0;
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
        handleCorePointer(event.xbutton.x, event.xbutton.y);
        pressButton(event.xbutton.button, event.type == ButtonPress, sourceOf(mainPointer_));
        break;
    case MotionNotify:
        handleCorePointer(event.xmotion.x, event.xmotion.y);
        break;
    case GenericEvent:
        handleExtended(event.xcookie);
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
    const size_t key = event.keycode % kKeyCodeCount;
    if (pressed && heldKeys_.test(key)) {
        return; // Auto-repeat, which would pour in coins.
    }
    heldKeys_.set(key, pressed);
    if (pressed && XLookupKeysym(&event, 0) == XK_Escape) {
        _sSystem::requestClose();
    }
    sendControl(controlOfKey(event), pressed);
}

void WindowEvents::handleCorePointer(int x, int y) {
    if (static_cast<size_t>(mainPointer_) < kDeviceIdCount) {
        cursorsInside_.set(static_cast<size_t>(mainPointer_));
    }
    movePointer(sourceOf(mainPointer_), x, y);
}

void WindowEvents::handleExtended(XGenericEventCookie& cookie) {
    if (cookie.extension != extensionOpcode_ || !XGetEventData(display_, &cookie)) {
        return;
    }
    switch (cookie.evtype) {
    case XI_Motion:
    case XI_ButtonPress:
    case XI_ButtonRelease:
        handleDeviceEvent(*static_cast<const XIDeviceEvent*>(cookie.data));
        break;
    case XI_RawMotion:
    case XI_RawButtonPress:
    case XI_RawButtonRelease:
        handleRawEvent(*static_cast<const XIRawEvent*>(cookie.data));
        break;
    case XI_Leave: {
        const auto& leave = *static_cast<const XILeaveEvent*>(cookie.data);
        if (leave.mode == XINotifyNormal && static_cast<size_t>(leave.deviceid) < kDeviceIdCount) {
            cursorsInside_.reset(static_cast<size_t>(leave.deviceid));
        }
        break;
    }
    case XI_HierarchyChanged:
        surveyDevices();
        break;
    case XI_DeviceChanged:
        if (static_cast<const XIDeviceChangedEvent*>(cookie.data)->reason == XIDeviceChange) {
            surveyDevices();
        }
        break;
    default:
        break;
    }
    XFreeEventData(display_, &cookie);
}

// The event names the cursor that moved and the device that moved it, or the cursor again for a
// warp, which takes along the gun of the device that moved the cursor last.
void WindowEvents::handleDeviceEvent(const XIDeviceEvent& event) {
    if (static_cast<size_t>(event.deviceid) >= kDeviceIdCount) {
        return;
    }
    const auto cursor = static_cast<size_t>(event.deviceid);
    cursorsInside_.set(cursor);
    if (event.sourceid != event.deviceid) {
        lastSource_[cursor] = event.sourceid;
    }
    const int device = sourceOf(event.deviceid);
    movePointer(device, event.event_x, event.event_y);
    if (event.evtype != XI_Motion) {
        pressButton(static_cast<unsigned>(event.detail), event.evtype == XI_ButtonPress, device);
    }
}

// The raw event comes before the core or device event of the same motion or button.
void WindowEvents::handleRawEvent(const XIRawEvent& event) {
    if (static_cast<size_t>(event.deviceid) >= kDeviceIdCount) {
        return;
    }
    const auto cursor = static_cast<size_t>(event.deviceid);
    lastSource_[cursor] = event.sourceid;
    if (event.evtype != XI_RawMotion || !cursorsInside_[cursor]) {
        return;
    }
    // The values after acceleration, by which the cursor moved; the first two axes are across
    // and down.
    std::array<double, 2> moved{};
    const double* value = event.valuators.values;
    const int axisCount = std::min(static_cast<int>(moved.size()), event.valuators.mask_len * 8);
    for (int axis = 0; axis < axisCount; ++axis) {
        if (XIMaskIsSet(event.valuators.mask, axis)) {
            moved[static_cast<size_t>(axis)] = *value++;
        }
    }
    if (moved[0] != 0 || moved[1] != 0) {
        movePointerBy(event.sourceid, moved[0], moved[1]);
    }
}

void WindowEvents::movePointer(int device, double x, double y) const {
    if (device == 0) {
        return; // See `pressButton`.
    }
    const PicturePoint aim = windowPicture().fit().toPicture(x, y);
    platform::cabinet().handle(
        {.kind = Kind::PointerMoved, .device = device, .x = aim.x, .y = aim.y});
}

// In pixels of the picture as it is shown on the window.
void WindowEvents::movePointerBy(int device, double x, double y) const {
    const PictureFit fit = windowPicture().fit();
    if (fit.width <= 0 || fit.height <= 0) {
        return;
    }
    platform::cabinet().handle({.kind = Kind::PointerMovedBy,
                                .device = device,
                                .x = static_cast<float>(x * fit.pictureWidth / fit.width),
                                .y = static_cast<float>(y * fit.pictureHeight / fit.height)});
}
