#pragma once

#include <bitset>
#include <cstdint>

#include <X11/Xlib.h>

/// Turns the X events of the game's window into cabinet events and close requests.
class WindowEvents {
public:
    /// Subscribes to the window's keys, to each of its pointers, and to its close button.
    WindowEvents(Display* display, Window window);

    /// Handles the events that are waiting, without blocking.
    void drain();

private:
    void selectEveryPointer();
    void handle(XEvent& event);
    void handleKey(XKeyEvent& event);
    void handleExtendedPointer(XGenericEventCookie& cookie);
    void movePointer(int pointer, double x, double y) const;

    static constexpr size_t kKeyCodeCount = 256;

    Display* display_;
    Window window_;
    Atom closeMessage_;
    int extensionOpcode_ = -1; // Of XInput 2, where the server has it.
    int mainPointer_ = 0;
    std::bitset<kKeyCodeCount> heldKeys_;
};
