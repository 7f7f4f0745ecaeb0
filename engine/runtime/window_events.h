#pragma once

#include "platform/cabinet/desktop_event.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

/// Turns the X events of the game's window into cabinet events and close requests.
///
/// Pointer events are told apart by the device that they came from, not only by the cursor that
/// it moves: each mouse, tablet or touch screen that X shows as a pointer is a device of its own
/// for the cabinet, announced as it comes and goes.
class WindowEvents {
public:
    /// Subscribes to the window's keys, to each of its pointers, and to its close button.
    WindowEvents(Display* display, Window window);

    /// Handles the events that are waiting, without blocking.
    void drain();

private:
    struct PointingDevice {
        int id = 0;
        int cursor = 0;
        platform::DeviceKind kind = platform::DeviceKind::Relative;
        std::string name;

        bool operator==(const PointingDevice&) const = default;
    };

    void selectEveryPointer();
    void surveyDevices();
    void handle(XEvent& event);
    void handleKey(XKeyEvent& event);
    void handleCorePointer(int x, int y);
    void handleExtended(XGenericEventCookie& cookie);
    void handleDeviceEvent(const XIDeviceEvent& event);
    void handleRawEvent(const XIRawEvent& event);
    int sourceOf(int cursor) const;
    void movePointer(int device, double x, double y) const;
    void movePointerBy(int device, double x, double y) const;

    // X numbers its devices below this.
    static constexpr size_t kDeviceIdCount = 256;
    static constexpr size_t kKeyCodeCount = 256;

    Display* display_;
    Window window_;
    Atom closeMessage_;
    int extensionOpcode_ = -1; // Of XInput 2, where the server has it.
    std::vector<PointingDevice> devices_;
    int mainPointer_ = 0; // The cursor that core events and grabs are about.
    // The device that last moved each cursor, by the cursor's number, or 0. Warps name no device,
    // nor do core events, which come while full screen has grabbed the main pointer.
    std::array<int, kDeviceIdCount> lastSource_{};
    std::bitset<kDeviceIdCount> cursorsInside_; // Those that are over the window.
    std::bitset<kKeyCodeCount> heldKeys_;
};
