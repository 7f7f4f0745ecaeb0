#pragma once

#include <string_view>

namespace platform {

/// A key or pointer button that stands for a control of the cabinet.
enum class DesktopControl {
    LeftButton,
    MiddleButton,
    RightButton,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Space,
    Enter,
    Digit1,
    Digit2,
    Digit5,
};

/// How a pointing device reports where it is.
enum class DeviceKind {
    Relative, ///< By how far it moved: a mouse, a trackball.
    Absolute, ///< Where on the screen it points: a tablet, a touch screen, a light gun.
};

/// Something that happened in the game's window, free of the window system's types.
///
/// Pointing devices are told apart by a number that the window system gives each; 0 stands for
/// the keyboard. Several devices may move one cursor of the window system.
struct DesktopEvent {
    enum class Kind {
        PointerMoved,   ///< `device` took its cursor to `x`, `y` of the picture.
        PointerMovedBy, ///< `device` moved by `x`, `y` in pixels of the picture.
        Pressed,
        Released,
        DevicePlugged, ///< `device` is there, or its kind, cursor or name changed.
        DeviceUnplugged,
        FocusLost,
    };

    Kind kind = Kind::PointerMoved;
    DesktopControl control = DesktopControl::LeftButton; ///< Of `Pressed` and `Released`.
    int device = 0;
    float x = 0; ///< Of `PointerMoved`, in pixels from the left; of `PointerMovedBy`, rightward.
    float y = 0; ///< Of `PointerMoved`, in pixels from the top; of `PointerMovedBy`, downward.
    // Of `DevicePlugged`. The name lives as long as the call that hands the event on.
    DeviceKind deviceKind = DeviceKind::Relative;
    int cursor = 0; ///< The cursor that the device moves; 0 for none.
    std::string_view name;
};

} // namespace platform
