#pragma once

#include <cstdint>

/// The generic input ports, which development aids read. Port 1 is the mouse, with the button bits
/// of `platform::MouseState`. The others are for pads; a cabinet has none, so they read as at rest.
class _sInterface {
public:
    /// One bit per port. Of several, the lowest counts.
    enum PORT_NUMBER : uint32_t { kPORT_1 = 1, kPORT_2 = 2, kPORT_3 = 4, kPORT_4 = 8 };

    /// Everything at rest.
    static void initialize();

    /// Samples the devices; once per frame.
    static void update();

    /// Whether any of the buttons is held.
    static bool checkStsOn(PORT_NUMBER port, uint32_t bits);

    /// Whether any of the buttons went down this frame.
    static bool checkTrgOn(PORT_NUMBER port, uint32_t bits);

    /// Window pixels from the left and from the top.
    static int32_t getMousePosX();
    static int32_t getMousePosY();

    /// Pixels moved since the previous frame.
    static int32_t getMouseVecX();
    static int32_t getMouseVecY();

    /// The second stick of a pad; 0 is the centre.
    static int16_t getStickBX(PORT_NUMBER /*port*/) { return 0; }
    static int16_t getStickBY(PORT_NUMBER /*port*/) { return 0; }
};
