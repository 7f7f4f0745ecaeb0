/*
 * Turns window events into the input of a two-gun cabinet. `handle` updates state between frames:
 * sights, held switches, coins and the list of pointing devices. `poll` then reads that state once
 * a frame, using up waiting presses and coins, so an extra call would take them from the game. A
 * device claims a gun when it is first used and keeps it until it is unplugged; the keyboard is
 * device 0 and claims none.
 */
#include "platform/cabinet/desktop_cabinet.h"

#include "platform/cabinet/gun_geometry.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace platform {
namespace {

// A tap on an arrow key nudges the sight; held, it crosses the screen in about a second and a half.
constexpr float kArrowStartSpeed = 4;
// Pixels per poll, and the gain at each poll. The first 13 polls cover 4 + 5 + ... + 16 = 130
// pixels; the remaining 1229 of the screen's width take 77 more at 16.
constexpr float kArrowAcceleration = 1;
constexpr float kArrowTopSpeed = 16;

// The last pixel is `size - 1`: at a width of 1360, a sight sent to 1365 stops at 1359.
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
    "  pointing devices  the first one used is gun 1, the next gun 2: the left button\n"
    "                    fires, the right button is start\n"
    "  arrow keys        gun 2 as well: Space fires, Enter is start\n"
    "  Esc               quit\n";

// Each source has its own bit, so a switch held by two keys opens only when both are let go. Only
// a press that finds the switch open counts as new; a repeated press from a source that already
// holds it does not.
void DesktopCabinet::Switch::set(DesktopControl source, bool held) {
    const uint32_t bit = 1u << static_cast<uint32_t>(source);
    pressWaiting_ |= held && heldBy_ == 0;
    heldBy_ = held ? heldBy_ | bit : heldBy_ & ~bit;
}

// Makes sure that quick presses are seen. A tap that begins and ends between two polls is still
// reported once. A release and new press between two polls, after a reported hold, give one poll
// of false and then true, so the game sees two presses.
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
    // Steers first, so that the arrows' step already counts in this frame's gun angles.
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

// Gun 1 doubles as the mouse. Reading it uses nothing up.
MouseState DesktopCabinet::mouse() const {
    return {.x = static_cast<int32_t>(guns_[0].x),
            .y = static_cast<int32_t>(guns_[0].y),
            .buttons = mouseButtons_};
}

void DesktopCabinet::handle(const DesktopEvent& event) {
    switch (event.kind) {
    case DesktopEvent::Kind::PointerMoved:
    case DesktopEvent::Kind::PointerMovedBy:
        moveGun(event);
        break;
    case DesktopEvent::Kind::Pressed:
    case DesktopEvent::Kind::Released: {
        const bool held = event.kind == DesktopEvent::Kind::Pressed;
        if (event.device == 0) {
            setKey(event, held);
        } else {
            setButton(event, held);
        }
        break;
    }
    case DesktopEvent::Kind::DevicePlugged:
        plug(event);
        break;
    case DesktopEvent::Kind::DeviceUnplugged:
        unplug(event.device);
        break;
    case DesktopEvent::Kind::FocusLost:
        releaseEverything();
        break;
    }
}

void DesktopCabinet::plug(const DesktopEvent& event) {
    // A device that is announced again is updated in place, so each id stays in the list once and
    // keeps its gun.
    Device* device = find(event.device);
    if (device == nullptr) {
        device = &devices_.emplace_back(Device{.id = event.device});
    }
    device->kind = event.deviceKind;
    device->cursor = event.cursor;
    device->name = event.name;
}

// The gun stays where it was aimed; what the device held down is let go.
void DesktopCabinet::unplug(int device) {
    if (Gun* gun = gunHeldBy(device)) {
        gun->holder = 0;
        // Only the device's own buttons are let go: Space or Enter may still be holding the same
        // switches of gun 2.
        gun->trigger.set(DesktopControl::LeftButton, false);
        gun->start.set(DesktopControl::RightButton, false);
        if (gun == &guns_[0]) {
            mouseButtons_ = 0;
        }
    }
    std::erase_if(devices_, [device](const Device& known) { return known.id == device; });
}

DesktopCabinet::Device* DesktopCabinet::find(int device) {
    const auto known = std::ranges::find(devices_, device, &Device::id);
    return known == devices_.end() ? nullptr : &*known;
}

DesktopCabinet::Gun* DesktopCabinet::gunHeldBy(int device) {
    const auto held = std::ranges::find(guns_, device, &Gun::holder);
    // A holder of 0 marks a free gun, so looking for device 0 must not find one.
    return device == 0 || held == guns_.end() ? nullptr : &*held;
}

// A device that holds no gun takes the first free one; null when there is none.
DesktopCabinet::Gun* DesktopCabinet::gunFor(const Device& device) {
    if (Gun* held = gunHeldBy(device.id)) {
        return held;
    }
    const auto taken = std::ranges::find(guns_, 0, &Gun::holder);
    if (taken == guns_.end()) {
        return nullptr;
    }
    taken->holder = device.id;
    std::printf("gun %d: %s\n", static_cast<int>(taken - guns_.begin()) + 1, device.name.c_str());
    std::fflush(stdout);
    return &*taken;
}

// Where two guns' devices move one cursor, the cursor shows where the last of them took it; a
// relative device then tells its own sight only by how far it moved.
bool DesktopCabinet::movesByDistance(const Device& device) const {
    if (device.kind != DeviceKind::Relative || device.cursor == 0) {
        return false;
    }
    // Say two mice share cursor 3. While only the first holds a gun, it is read by position; once
    // the second takes the other gun, both are read by distance.
    return std::ranges::any_of(guns_, [&](const Gun& gun) {
        const auto holder = std::ranges::find(devices_, gun.holder, &Device::id);
        return gun.holder != device.id && holder != devices_.end() &&
               holder->cursor == device.cursor;
    });
}

void DesktopCabinet::moveGun(const DesktopEvent& event) {
    const Device* device = find(event.device);
    Gun* gun = device == nullptr ? nullptr : gunFor(*device);
    if (gun == nullptr) {
        return;
    }
    const bool byDistance = event.kind == DesktopEvent::Kind::PointerMovedBy;
    // Exactly one of the two kinds of motion event is used for a device at any moment; taking both
    // would move the sight twice.
    if (byDistance != movesByDistance(*device)) {
        return; // The same motion also comes the other way.
    }
    gun->x = keepOnScreen(byDistance ? gun->x + event.x : event.x, kScreenWidth);
    gun->y = keepOnScreen(byDistance ? gun->y + event.y : event.y, kScreenHeight);
}

void DesktopCabinet::setButton(const DesktopEvent& event, bool held) {
    const Device* device = find(event.device);
    // A press may claim a free gun, but a release only reaches a gun that the device already
    // holds.
    Gun* gun = device == nullptr ? nullptr : held ? gunFor(*device) : gunHeldBy(device->id);
    if (gun == nullptr) {
        return;
    }
    uint32_t bit = 0;
    switch (event.control) {
    case DesktopControl::LeftButton:
        gun->trigger.set(event.control, held);
        bit = MouseState::kLeftButton;
        break;
    case DesktopControl::RightButton:
        gun->start.set(event.control, held);
        bit = MouseState::kRightButton;
        break;
    case DesktopControl::MiddleButton:
        bit = MouseState::kMiddleButton;
        break;
    default:
        return;
    }
    // Only gun 1's buttons show in `mouse`. The middle button goes nowhere else.
    if (gun == &guns_[0]) {
        mouseButtons_ = held ? mouseButtons_ | bit : mouseButtons_ & ~bit;
    }
}

void DesktopCabinet::setKey(const DesktopEvent& event, bool held) {
    switch (event.control) {
    case DesktopControl::ArrowLeft:
        left_.set(event.control, held);
        break;
    case DesktopControl::ArrowRight:
        right_.set(event.control, held);
        break;
    case DesktopControl::ArrowUp:
        up_.set(event.control, held);
        break;
    case DesktopControl::ArrowDown:
        down_.set(event.control, held);
        break;
    case DesktopControl::Space:
        guns_[1].trigger.set(event.control, held);
        break;
    case DesktopControl::Digit1:
        guns_[0].start.set(event.control, held);
        break;
    case DesktopControl::Enter:
    // Enter and 2 share this switch under separate bits, so letting go of one does not undo the
    // other.
    case DesktopControl::Digit2:
        guns_[1].start.set(event.control, held);
        break;
    case DesktopControl::Digit5:
        // Counted rather than held: two presses between polls give two coins, where a switch would
        // report one press.
        coins_ += held ? 1 : 0;
        break;
    default:
        break; // Buttons come from pointing devices.
    }
}

// The releases now go to another window.
void DesktopCabinet::releaseEverything() {
    // Guns keep their holders and sights, and coins already counted still reach the next poll.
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
    // Opposite keys cancel out. As the arrows are switches too, a tap shorter than a frame still
    // moves the sight by one step.
    const float across = direction(left_.poll(), right_.poll());
    const float down = direction(up_.poll(), down_.poll());
    if (across == 0 && down == 0) {
        // The next press starts slowly again, from 4 pixels.
        arrowSpeed_ = 0;
        return;
    }
    // From rest, 0 + 1 is raised to 4; later polls give 5, 6 and so on up to 16.
    arrowSpeed_ = std::clamp(arrowSpeed_ + kArrowAcceleration, kArrowStartSpeed, kArrowTopSpeed);
    Gun& gun = guns_[1];
    gun.x = keepOnScreen(gun.x + across * arrowSpeed_, kScreenWidth);
    gun.y = keepOnScreen(gun.y + down * arrowSpeed_, kScreenHeight);
}

} // namespace platform
