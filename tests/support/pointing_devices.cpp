/*
 * Adds, removes and drives extra cursors of an X server through XInput and XTest. Names are the
 * link between the calls: `find` asks the server for its devices afresh and turns a name into the
 * number that the moving and clicking methods take. Each of those methods opens the device, sends
 * one fake event and closes it again.
 */
#include "tests/support/pointing_devices.h"

#include <array>
#include <cstring>
#include <span>
#include <string_view>

#include <X11/Xlib.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

namespace test {
namespace {

/// Through XTest, whose events come from the device as a real one's would.
template <class Send>
void sendFrom(Display* display, int device, Send send) {
    // When no device comes back, nothing is sent and the caller is not told.
    XDevice* opened = XOpenDevice(display, static_cast<XID>(device));
    if (opened != nullptr) {
        send(opened);
        XCloseDevice(display, opened);
    }
    // Waits until the server has processed the requests; False leaves events already queued for
    // the program in place.
    XSync(display, False);
}

} // namespace

int PointingDevices::find(const std::string& name) const {
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
    int found = 0;
    for (const XIDeviceInfo& device : std::span(devices, static_cast<size_t>(count))) {
        if (name == device.name) {
            // The search goes on after a match, so of several devices with the same name the last
            // one listed wins.
            found = device.deviceid;
        }
    }
    XIFreeDeviceInfo(devices);
    return found;
}

int PointingDevices::addCursor(const std::string& name) {
    // The change record takes a `char*`, which a const string cannot give, hence the copy.
    std::string writable = name;
    XIAnyHierarchyChangeInfo change{};
    change.add = {.type = XIAddMaster, .name = writable.data(), .send_core = True, .enable = True};
    XIChangeHierarchy(display_, &change, 1);
    XSync(display_, False);
    return find(name + " XTEST pointer");
}

void PointingDevices::removeCursor(const std::string& name) {
    XIAnyHierarchyChangeInfo change{};
    // The lookup is for the cursor itself, "`name` pointer", not for the device that `addCursor`
    // answered. XIFloating leaves devices attached to it without a cursor, rather than handing
    // them to another one.
    change.remove = {
        .type = XIRemoveMaster, .deviceid = find(name + " pointer"), .return_mode = XIFloating};
    XIChangeHierarchy(display_, &change, 1);
    XSync(display_, False);
}

void PointingDevices::move(int device, int x, int y) {
    std::array axes{x, y};
    sendFrom(display_, device, [&](XDevice* opened) {
        // False makes the values absolute positions, for two axes counted from axis 0.
        XTestFakeDeviceMotionEvent(display_, opened, False, 0, axes.data(), axes.size(),
                                   CurrentTime);
    });
}

void PointingDevices::moveBy(int device, int x, int y) {
    std::array axes{x, y};
    sendFrom(display_, device, [&](XDevice* opened) {
        // True makes the values offsets: {5, -3} goes right by 5 and up by 3.
        XTestFakeDeviceMotionEvent(display_, opened, True, 0, axes.data(), axes.size(),
                                   CurrentTime);
    });
}

void PointingDevices::setButton(int device, unsigned button, bool held) {
    sendFrom(display_, device, [&](XDevice* opened) {
        // No axes are passed, so the button changes where the device already is.
        XTestFakeDeviceButtonEvent(display_, opened, button, held ? True : False, nullptr, 0,
                                   CurrentTime);
    });
}

} // namespace test
