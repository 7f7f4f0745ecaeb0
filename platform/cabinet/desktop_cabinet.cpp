#include "platform/cabinet/desktop_cabinet.h"

#include "platform/cabinet/gun_geometry.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// A tap on an arrow key nudges the sight; held, it crosses the screen in about a second and a half.
constexpr float kArrowStartSpeed = 4;
constexpr float kArrowAcceleration = 1;
constexpr float kArrowTopSpeed = 16;

float keepOnScreen(float position, int size) {
    return std::clamp(position, 0.0f, static_cast<float>(size - 1));
}

float direction(bool negative, bool positive) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

} // namespace

const char* const DesktopCabinet::kControlsHelp =
    "  5                 insert a coin\n"
    "  1, 2              start button of player 1, player 2\n"
    "  mouse             gun 1: the left button fires, the right button is start\n"
    "  arrow keys        gun 2: Space fires, Enter is start (or use a second X pointer)\n"
    "  Esc               quit\n";

void DesktopCabinet::Switch::set(const DesktopEvent& source, bool held) {
    const uint32_t bit = 1u << static_cast<uint32_t>(source.control);
    pressWaiting_ |= held && heldBy_ == 0;
    heldBy_ = held ? heldBy_ | bit : heldBy_ & ~bit;
}

bool DesktopCabinet::Switch::poll() {
    if (pressWaiting_ && reported_) {
        reported_ = false;
    } else {
        reported_ = std::exchange(pressWaiting_, false) || heldBy_ != 0;
    }
    return reported_;
}

DesktopCabinet::DesktopCabinet(int region, std::string stateDirectory)
    : region_(region), backup_(std::move(stateDirectory)) {}

CabinetInput DesktopCabinet::poll() {
    steerWithArrows();
    CabinetInput input;
    for (size_t side = 0; side < guns_.size(); ++side) {
        Gun& gun = guns_[side];
        input.guns[side] = gunTurnToward(static_cast<int>(side), gun.x, gun.y);
        input.switches[side] =
            (gun.trigger.poll() ? kSwitchTrigger : 0) | (gun.start.poll() ? kSwitchStart : 0);
    }
    input.coins = std::exchange(coins_, 0);
    return input;
}

MouseState DesktopCabinet::mouse() const {
    return {.x = static_cast<int32_t>(guns_[0].x),
            .y = static_cast<int32_t>(guns_[0].y),
            .buttons = mouseButtons_};
}

void DesktopCabinet::handle(const DesktopEvent& event) {
    switch (event.kind) {
    case DesktopEvent::Kind::PointerMoved: {
        Gun& gun = guns_[event.pointer == 0 ? 0 : 1];
        gun.x = keepOnScreen(event.x, kScreenWidth);
        gun.y = keepOnScreen(event.y, kScreenHeight);
        break;
    }
    case DesktopEvent::Kind::Pressed:
        setControl(event, true);
        break;
    case DesktopEvent::Kind::Released:
        setControl(event, false);
        break;
    case DesktopEvent::Kind::FocusLost:
        releaseEverything();
        break;
    }
}

void DesktopCabinet::setControl(const DesktopEvent& event, bool held) {
    Gun& pointed = guns_[event.pointer == 0 ? 0 : 1];
    switch (event.control) {
    case DesktopControl::LeftButton:
        pointed.trigger.set(event, held);
        setMouseButton(event, MouseState::kLeftButton, held);
        break;
    case DesktopControl::RightButton:
        pointed.start.set(event, held);
        setMouseButton(event, MouseState::kRightButton, held);
        break;
    case DesktopControl::MiddleButton:
        setMouseButton(event, MouseState::kMiddleButton, held);
        break;
    case DesktopControl::ArrowLeft:
        left_.set(event, held);
        break;
    case DesktopControl::ArrowRight:
        right_.set(event, held);
        break;
    case DesktopControl::ArrowUp:
        up_.set(event, held);
        break;
    case DesktopControl::ArrowDown:
        down_.set(event, held);
        break;
    case DesktopControl::Space:
        guns_[1].trigger.set(event, held);
        break;
    case DesktopControl::Digit1:
        guns_[0].start.set(event, held);
        break;
    case DesktopControl::Enter:
    case DesktopControl::Digit2:
        guns_[1].start.set(event, held);
        break;
    case DesktopControl::Digit5:
        coins_ += held ? 1 : 0;
        break;
    }
}

void DesktopCabinet::setMouseButton(const DesktopEvent& event, uint32_t bit, bool held) {
    if (event.pointer == 0) {
        mouseButtons_ = held ? mouseButtons_ | bit : mouseButtons_ & ~bit;
    }
}

// The releases now go to another window.
void DesktopCabinet::releaseEverything() {
    for (Gun& gun : guns_) {
        gun.trigger.releaseAll();
        gun.start.releaseAll();
    }
    for (Switch* arrow : {&left_, &right_, &up_, &down_}) {
        arrow->releaseAll();
    }
    mouseButtons_ = 0;
}

void DesktopCabinet::steerWithArrows() {
    const float across = direction(left_.poll(), right_.poll());
    const float down = direction(up_.poll(), down_.poll());
    if (across == 0 && down == 0) {
        arrowSpeed_ = 0;
        return;
    }
    arrowSpeed_ = std::clamp(arrowSpeed_ + kArrowAcceleration, kArrowStartSpeed, kArrowTopSpeed);
    Gun& gun = guns_[1];
    gun.x = keepOnScreen(gun.x + across * arrowSpeed_, kScreenWidth);
    gun.y = keepOnScreen(gun.y + down * arrowSpeed_, kScreenHeight);
}

} // namespace platform
