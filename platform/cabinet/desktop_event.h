#pragma once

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

/// Something that happened in the game's window, free of the window system's types.
struct DesktopEvent {
    enum class Kind { PointerMoved, Pressed, Released, FocusLost };

    Kind kind = Kind::PointerMoved;
    DesktopControl control = DesktopControl::LeftButton; ///< Of `Pressed` and `Released`.
    int pointer = 0; ///< 0 for the main pointer, 1 for any other.
    float x = 0;     ///< Of `PointerMoved`, in pixels from the left.
    float y = 0;     ///< Of `PointerMoved`, in pixels from the top.
};

} // namespace platform
