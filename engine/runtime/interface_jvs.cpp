/*
 * Holds a copy of the cabinet's switches, guns and coins, and the outputs to be sent to it.
 * receive() brings the inputs in and request() sends the outputs; the other methods work on the
 * copy alone.
 */
#include "engine/runtime/interface_jvs.h"

#include "engine/runtime/switch_bank.h"
#include "platform/cabinet/cabinet.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

using Jvs = _sInterfaceJvs;

// Switch bits pass from the cabinet to the callers untranslated, so both sets of names must agree.
static_assert(platform::kSwitchStart == Jvs::kSwitchStart);
static_assert((platform::kSwitchTrigger & Jvs::kSwitchTrigger) != 0);

using Calibration = std::array<Jvs::AnalogAdjust, Jvs::kAnalogChannelCount>;

struct Board {
    std::array<SwitchBank, platform::kGunCount> switches{};
    std::array<platform::GunTurn, platform::kGunCount> guns{};
    std::array<Calibration, platform::kGunCount> calibration{};
    uint32_t coins = 0;
    uint8_t outputs = 0;
};

Board board;

// Port 1 wins when several bits are set. A port without a gun gets a fresh bank.
SwitchBank switchesOf(Jvs::PORT_NUMBER port) {
    if ((port & Jvs::kPORT_1) != 0) {
        return board.switches[0];
    }
    return (port & Jvs::kPORT_2) != 0 ? board.switches[1] : SwitchBank();
}

Calibration& calibrationOf(Jvs::DEVICE_KIND device) {
    return board.calibration[device == Jvs::kDEVICE_2 ? 1 : 0];
}

} // namespace

void _sInterfaceJvs::initialize() {
    board = {};
}

void _sInterfaceJvs::receive() {
    const platform::CabinetInput input = platform::cabinet().poll();
    for (size_t side = 0; side < board.switches.size(); ++side) {
        board.switches[side].sample(input.switches[side]);
    }
    board.guns = input.guns;
    // Coins add up over several calls until takeCoins() collects them, while switches and guns are
    // replaced.
    board.coins += input.coins;
}

void _sInterfaceJvs::request() {
    platform::cabinet().setOutputs(board.outputs);
}

bool _sInterfaceJvs::checkStsOn(PORT_NUMBER port, uint32_t bits) {
    return switchesOf(port).isHeld(bits);
}

bool _sInterfaceJvs::checkTrgOn(PORT_NUMBER port, uint32_t bits) {
    return switchesOf(port).wasPressed(bits);
}

int16_t _sInterfaceJvs::getAnalog(PORT_NUMBER /*port*/, uint32_t channel) {
    if (channel >= kAnalogChannelCount) {
        return 0;
    }
    // Channels come in pairs, vertical before horizontal: channel 1 is the horizontal turn of gun
    // 0.
    const platform::GunTurn& gun = board.guns[channel / 2];
    return static_cast<int16_t>(channel % 2 == 0 ? gun.vertical : gun.horizontal);
}

void _sInterfaceJvs::setAnalogValue(DEVICE_KIND device, uint32_t channel, uint16_t first,
                                    uint16_t second) {
    if (channel < kAnalogChannelCount) {
        // The pair is only stored; getAnalog() does not apply it.
        calibrationOf(device)[channel] = {first, second};
    }
}

_sInterfaceJvs::AnalogAdjust _sInterfaceJvs::getAnalogValue(DEVICE_KIND device, uint32_t channel) {
    return channel < kAnalogChannelCount ? calibrationOf(device)[channel] : AnalogAdjust();
}

uint32_t _sInterfaceJvs::takeCoins() {
    // Reading also clears the count, so each coin is handed out once.
    return std::exchange(board.coins, 0);
}

void _sInterfaceJvs::setOutput(uint8_t bits) {
    // Nothing reaches the cabinet until request().
    board.outputs = bits;
}

uint8_t _sInterfaceJvs::getOutput() {
    return board.outputs;
}
