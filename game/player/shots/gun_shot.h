#pragma once

#include "game/player/shots/shot.h"

/// World units per frame, and pixels of scatter to each side.
inline float g_fSpeed = 60;
inline float g_fGanOffset = 10;

/// A bullet from a side's sight.
class tskPlayerShotGun : public _acpTask<tskPlayerShotGun>, public PlayerShot {
public:
    tskPlayerShotGun(float speed, int32_t life, float spread, int32_t side);
    ~tskPlayerShotGun() override;

    void calc();

private:
    _sVector3d position_;
    _sVector3d velocity_;
    acpCollisionData flight_;
    int32_t soundHeight_;
    bool isSoundDue_ = false;
};
