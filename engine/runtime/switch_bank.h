#pragma once

#include <cstdint>

/// Up to 32 switches, sampled once per frame.
class SwitchBank {
public:
    void sample(uint32_t bits) {
        pressed_ = bits & ~held_;
        held_ = bits;
    }

    bool isHeld(uint32_t bits) const { return (held_ & bits) != 0; }

    /// Whether any of the switches closed between the last two samples.
    bool wasPressed(uint32_t bits) const { return (pressed_ & bits) != 0; }

private:
    uint32_t held_ = 0;
    uint32_t pressed_ = 0;
};
