#pragma once

#include "game/player/shots/shot.h"

#include <array>

/// A blow of the oar: a rectangle that comes down in front of the player, and a thrust along the
/// sight. Against a boss it is a longer thrust alone.
class tskPlayerShotOar : public _acpTask<tskPlayerShotOar>, public PlayerShot {
public:
    /// The rectangle starts `sideways` from the player, towards the sight; all move by `step`.
    tskPlayerShotOar(int32_t startDelay, int32_t life, float sideways, float width, float depth,
                     float step, int32_t side, bool boss);

    void calc();

private:
    int32_t sweep();
    int32_t thrust();
    void playHit(int32_t type) const;

    const bool isAgainstBoss_;
    const int32_t band_;
    int32_t framesToSwish_;
    std::array<_sVector3d, 4> corners_;
    _sVector3d fall_;
    _sVector3d tip_;
    _sVector3d thrust_;
};
