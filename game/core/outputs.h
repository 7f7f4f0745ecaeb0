#pragma once

#include <cstdint>

/// Bits of the cabinet's output byte, by side.
inline constexpr uint8_t kOutputGunMotor[] = {0x08, 0x40};
inline constexpr uint8_t kOutputStartLamp[] = {0x80, 0x10};
inline constexpr uint8_t kOutputStartLamps = kOutputStartLamp[0] | kOutputStartLamp[1];
inline constexpr uint8_t kOutputGunMotors = kOutputGunMotor[0] | kOutputGunMotor[1];
inline constexpr uint8_t kOutputAll = 0xFF;

/// Set and clear bits of the byte that is sent at the end of the frame.
void setJvsOutputOn(uint8_t bits);
void setJvsOutputOff(uint8_t bits);

/// Switches a side's start lamp. Outside a coin game the lamps are the coin watcher's, and this
/// does nothing.
void setJvsOutputStartButton(int32_t side, int32_t on);
