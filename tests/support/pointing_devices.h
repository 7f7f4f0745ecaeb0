#pragma once

#include <string>

// Xlib's display, without Xlib's macros, which clash with the test framework's names.
struct _XDisplay; // NOLINT(bugprone-reserved-identifier)

namespace test {

/// Cursors of the X server beside its main one, each with a device of its own that a test moves
/// and clicks as a mouse would. Everything is carried out before a call returns.
class PointingDevices {
public:
    explicit PointingDevices(_XDisplay* display) : display_(display) {}

    /// X's number of the device or cursor named so; 0 when there is none.
    int find(const std::string& name) const;

    /// The device of the main cursor, which a test moves as a mouse would. xdotool's `mousemove`
    /// warps the cursor instead, which is no device in use and takes no gun.
    int mainDevice() const { return find("Virtual core XTEST pointer"); }

    /// Adds the cursor `name` and answers the number of its device, "`name` XTEST pointer".
    int addCursor(const std::string& name);
    /// Removes the cursor and its devices, as unplugging them would.
    void removeCursor(const std::string& name);

    /// To a point of the screen.
    void move(int device, int x, int y);
    void moveBy(int device, int x, int y);
    void setButton(int device, unsigned button, bool held);

private:
    _XDisplay* display_;
};

} // namespace test
