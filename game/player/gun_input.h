#pragma once

#include "engine/math/vector2.h"

#include <cstdint>

/// One side's gun controller and start button.
class GunInput {
public:
    explicit GunInput(int32_t side) : side_(side) {}

    /// Hands the stored calibration of both guns to the I/O board.
    static void loadCalibration();

    /// The gun's turn, from 0 to 65535: to the right, and upwards.
    int32_t stickX() const;
    int32_t stickY() const;

    /// Where its barrel meets the screen: from -1 to 1, y upwards.
    _sVector2d aimPoint() const;

    // The switches themselves, whatever is recorded.
    bool isTriggerHeld() const;
    bool isTriggerPressed() const;
    bool isStartHeld() const;
    bool isStartPressed() const;

    /// Stands in for the gun's turn while `isBuffered`.
    struct Recording {
        int16_t x = 0;
        int16_t y = 0;
        bool trigger = false;
    };

    bool isBuffered = false;
    Recording recorded;

private:
    int32_t side_;
};
