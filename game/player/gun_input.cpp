#include "game/player/gun_input.h"

#include "engine/math/angle.h"
#include "engine/runtime/interface.h"
#include "engine/runtime/interface_jvs.h"
#include "game/core/backup.h"
#include "game/core/debug_context.h"
#include "game/core/side.h"
#include "game/player/camera/camera.h"
#include "platform/cabinet/cabinet.h"

#include <algorithm>

namespace {

using Jvs = _sInterfaceJvs;

/// Lengths share one unit; turns are degrees over a channel's whole range.
struct CabinetGeometry {
    float screenWidth = 137.7f;
    float screenHeight = 77.8f;
    float distance = 102.6f; ///< From the guns' pivots to the screen.
    float pivotAside = 23;   ///< From the screen's centre, each to its own side.
    float pivotBelow = 19.7f;
    float verticalTurn = 39.75f;
    float horizontalTurn = 65.89f;
};

/// By the cabinet's body kind. All three are alike.
constexpr CabinetGeometry gunperi_adjust_tbl[3] = {};

constexpr int32_t kAnalogRange = 0x10000;

// With the mouse in place of the guns, its button and this switch do for trigger and start.
constexpr uint32_t kMouseSwitch = 0x02000000;

const CabinetGeometry& geometry() {
    const int32_t kind = acpBackup::getEEPROM_body_kind();
    return gunperi_adjust_tbl[kind >= 0 && kind < std::ssize(gunperi_adjust_tbl) ? kind : 0];
}

/// Where a gun points along one axis, in half screens. It turns from the negative edge, and its
/// pivot lies `offset` to that side of the centre.
float hitAlong(int32_t reading, float fullTurn, float screenSize, float offset, float distance) {
    const float half = screenSize / 2;
    const float angle = _sMath::atan2(distance, half - offset) +
                        float(reading) * _sMath::degreesToRadians(fullTurn) / kAnalogRange;
    return (-offset - distance * std::cos(angle) / std::sin(angle)) / half;
}

_sVector2d mousePoint() {
    const _sVector2d half = windowSize() / 2;
    return {(float(_sInterface::getMousePosX()) - half.x) / half.x,
            (half.y - float(_sInterface::getMousePosY())) / half.y};
}

bool isHeld(int32_t side, uint32_t bits) {
    if (g_ctxDebug.mouseInput) {
        return _sInterface::checkStsOn(_sInterface::kPORT_1, platform::MouseState::kLeftButton) ||
               Jvs::checkStsOn(Jvs::portOfSide(side), kMouseSwitch);
    }
    return Jvs::checkStsOn(Jvs::portOfSide(side), bits);
}

bool isPressed(int32_t side, uint32_t bits) {
    if (g_ctxDebug.mouseInput) {
        return _sInterface::checkTrgOn(_sInterface::kPORT_1, platform::MouseState::kLeftButton) ||
               Jvs::checkTrgOn(Jvs::portOfSide(side), kMouseSwitch);
    }
    return Jvs::checkTrgOn(Jvs::portOfSide(side), bits);
}

} // namespace

void GunInput::loadCalibration() {
    const AnalogAdjustRecord& record = acpBackup::getEEPROM_analog_adjust();
    for (uint32_t channel = 0; channel < record.size(); ++channel) {
        Jvs::setAnalogValue(Jvs::DEVICE_KIND(channel / 2), channel, record[channel].first,
                            record[channel].second);
    }
}

int32_t GunInput::stickX() const {
    return uint16_t(isBuffered ? recorded.x
                               : Jvs::getAnalog(Jvs::portOfSide(side_), 2 * side_ + 1));
}

int32_t GunInput::stickY() const {
    return uint16_t(isBuffered ? recorded.y : Jvs::getAnalog(Jvs::portOfSide(side_), 2 * side_));
}

_sVector2d GunInput::aimPoint() const {
    const CabinetGeometry& cabinet = geometry();
    const auto across = [&](int32_t reading) {
        return hitAlong(reading, cabinet.horizontalTurn, cabinet.screenWidth, cabinet.pivotAside,
                        cabinet.distance);
    };
    _sVector2d point{side_ == kSide1P ? across(stickX()) : -across(kAnalogRange - stickX()),
                     hitAlong(stickY(), cabinet.verticalTurn, cabinet.screenHeight,
                              cabinet.pivotBelow, cabinet.distance)};
    if (g_ctxDebug.mouseInput) {
        point = mousePoint();
    }
    return {std::clamp(point.x, -1.0f, 1.0f), std::clamp(point.y, -1.0f, 1.0f)};
}

bool GunInput::isTriggerHeld() const {
    return isHeld(side_, Jvs::kSwitchTrigger);
}

bool GunInput::isTriggerPressed() const {
    return isPressed(side_, Jvs::kSwitchTrigger);
}

bool GunInput::isStartHeld() const {
    return isHeld(side_, Jvs::kSwitchStart);
}

bool GunInput::isStartPressed() const {
    return isPressed(side_, Jvs::kSwitchStart);
}
