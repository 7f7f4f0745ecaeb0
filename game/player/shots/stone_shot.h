#pragma once

#include "game/player/shots/shot.h"

/// A stone from the slingshot. It is tested along two lines, above and below the sight's.
class tskPlayerShotPachinko : public _acpTask<tskPlayerShotPachinko>, public PlayerShot {
public:
    /// The upper line lies `offset` above the sight's, the lower a quarter of that below it.
    tskPlayerShotPachinko(float speed, int32_t startDelay, int32_t life, float offset,
                          int32_t side);
    ~tskPlayerShotPachinko() override;

    void calc();

private:
    void fly();

    _sVector3d velocity_;
    acpCollisionData centre_;
    acpCollisionData upper_;
    acpCollisionData lower_;
    acpCollisionData flight_; ///< The centre line of the last test.
};
