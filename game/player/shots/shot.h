#pragma once

#include "game/collision/check_module.h"
#include "game/core/task.h"

/// The stretch that a shot has covered in its last frame.
struct acpCollisionData {
    _sVector3d start;
    _sVector3d end;

    void advance(const _sVector3d& velocity) {
        start = end;
        end += velocity;
    }
};

/// The serial of the next bullet, by which a combo counts each only once.
inline int32_t g_PlayerShotCounter = 0;

/// What the three kinds of shot have in common: a shooter, a delay, a life and the hit test.
class PlayerShot : public HVZCollisionCheckModule {
protected:
    /// `power` is scaled by the difficulty. The shot waits for `delay` frames, then lives for
    /// `life`.
    PlayerShot(int32_t side, float power, int32_t delay, int32_t life);

    enum class Age { Waiting, Flying, Spent };
    Age growOlder();

    /// From camera space into the world, without the camera's shakes.
    static _sVector3d fromView(const _sVector3d& direction);

    /// Along `aim`, which is in camera space, and carried along by the ride.
    static _sVector3d launch(const _sVector3d& aim, float speed);

    /// 0 to 2, for a sight from the bottom of the screen to its top.
    int32_t heightBand() const;

    /// Starts an effect that stays at the muzzle and points along `direction`.
    void flashAtMuzzle(const char* file, const _sVector3d& direction) const;

    int32_t test(const acpCollisionData& segment) const {
        return getCollisionL(segment.end, segment.start);
    }

    // These three are about the hit that the last test has found.
    static void leaveMark(const acpCollisionData& flight, int32_t type);
    static void showImpact(int32_t weapon, int32_t type);
    static bool wasStopped() { return (nlGetColliHitFlag() & colli::kThrough) == 0; }

    const int32_t side_;
    int32_t delay_;

private:
    int32_t life_;
};
