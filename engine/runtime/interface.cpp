/*
 * Keeps the mouse's state for this frame and the last, and answers queries from those copies.
 * Queries therefore agree with each other until the next update().
 */
#include "engine/runtime/interface.h"

#include "engine/runtime/switch_bank.h"
#include "platform/cabinet/cabinet.h"

namespace {

platform::MouseState mouse;
platform::MouseState previousMouse;
SwitchBank mouseButtons;

// Port 1 is the lowest bit, so it wins in any combination: 3 names the mouse, 2 does not.
bool namesMouse(_sInterface::PORT_NUMBER port) {
    return (port & _sInterface::kPORT_1) != 0;
}

} // namespace

void _sInterface::initialize() {
    mouse = previousMouse = {};
    mouseButtons = {};
}

void _sInterface::update() {
    // Must come before the new sample, or the movement would always be 0.
    previousMouse = mouse;
    mouse = platform::cabinet().mouse();
    mouseButtons.sample(mouse.buttons);
}

bool _sInterface::checkStsOn(PORT_NUMBER port, uint32_t bits) {
    return namesMouse(port) && mouseButtons.isHeld(bits);
}

bool _sInterface::checkTrgOn(PORT_NUMBER port, uint32_t bits) {
    return namesMouse(port) && mouseButtons.wasPressed(bits);
}

int32_t _sInterface::getMousePosX() {
    return mouse.x;
}

int32_t _sInterface::getMousePosY() {
    return mouse.y;
}

int32_t _sInterface::getMouseVecX() {
    return mouse.x - previousMouse.x;
}

int32_t _sInterface::getMouseVecY() {
    return mouse.y - previousMouse.y;
}
