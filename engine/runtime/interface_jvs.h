#pragma once

#include <cstdint>

/// The JVS I/O board as the game sees it: a port of switches for each player, the guns' analog
/// channels, the coin chute and one byte of outputs. Main thread only.
class _sInterfaceJvs {
public:
    /// One bit per player's port. Of both, the first counts.
    enum PORT_NUMBER : uint32_t { kPORT_1 = 1, kPORT_2 = 2 };
    enum DEVICE_KIND : uint32_t { kDEVICE_1 = 0, kDEVICE_2 = 1 };

    static constexpr uint32_t kSwitchStart = 0x80000000;
    static constexpr uint32_t kSwitchTrigger = 0x03000000; ///< Either bit counts.

    /// The gun of side s reports its vertical turn on channel 2s and its horizontal turn on 2s + 1.
    static constexpr uint32_t kAnalogChannelCount = 4;

    /// The operator's two calibration values of a channel.
    struct AnalogAdjust {
        uint16_t first = 0;
        uint16_t second = 0;
    };

    /// The port of the left (0) or right (1) player.
    static constexpr PORT_NUMBER portOfSide(int32_t side) { return side == 0 ? kPORT_1 : kPORT_2; }

    /// Switches open, guns centred, no coins, outputs off.
    static void initialize();

    /// Reads the cabinet; once, at the start of the game phase.
    static void receive();

    /// Sends the outputs; once, at the end of the game phase.
    static void request();

    /// Whether any of the switches is closed.
    static bool checkStsOn(PORT_NUMBER port, uint32_t bits);

    /// Whether any of the switches closed this frame.
    static bool checkTrgOn(PORT_NUMBER port, uint32_t bits);

    /// The raw reading; cast to `uint16_t` it runs from 0 to 65535. Both ports see all channels of
    /// the one board. 0 for a channel that does not exist.
    static int16_t getAnalog(PORT_NUMBER port, uint32_t channel);

    /// Keeps a channel's calibration; readings are not changed by it. An unknown device counts as
    /// the first.
    static void setAnalogValue(DEVICE_KIND device, uint32_t channel, uint16_t first,
                               uint16_t second);
    static AnalogAdjust getAnalogValue(DEVICE_KIND device, uint32_t channel);

    /// The coins received since the previous call, however many frames ago that was.
    static uint32_t takeCoins();

    /// Sets the lamp and motor bits that `request` sends from now on.
    static void setOutput(uint8_t bits);
    static uint8_t getOutput();
};
