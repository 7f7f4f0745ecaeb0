#pragma once

#include "game/core/task.h"

/// Two blasts, one after the other, that hurt every enemy around a point ahead of the ride.
class tskElephantBomb : public _acpTask<tskElephantBomb> {
public:
    /// The second delay counts from the first blast.
    tskElephantBomb(int32_t firstDelay, int32_t secondDelay, float firstRadius, float secondRadius);

    void execElephantBomb();

private:
    bool hasBlasted_ = false;
    int32_t firstDelay_;
    int32_t secondDelay_;
    float firstRadius_;
    float secondRadius_;
};

/// The blasts of one of the elephant's attacks.
void ElephantAttack();
