/*
 * Changes chosen bits of the cabinet's output byte by reading it, altering those bits and writing
 * it back, so the other outputs keep their state.
 */
#include "game/core/outputs.h"

#include "engine/runtime/interface_jvs.h"
#include "game/core/coin.h"

void setJvsOutputOn(uint8_t bits) {
    _sInterfaceJvs::setOutput(_sInterfaceJvs::getOutput() | bits);
}

void setJvsOutputOff(uint8_t bits) {
    _sInterfaceJvs::setOutput(static_cast<uint8_t>(_sInterfaceJvs::getOutput() & ~bits));
}

void setJvsOutputStartButton(int32_t side, int32_t on) {
    if (isCoinGame()) {
        (on != 0 ? setJvsOutputOn : setJvsOutputOff)(kOutputStartLamp[side]);
    }
}
