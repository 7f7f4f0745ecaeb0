#pragma once

#include "game/score/enemy_displays.h"

class HVZEnemyBase;

/// A boss's life as a bar on the screen, with a second bar that trails behind each loss.
class HVZEnemyLifeMeterModule : public LifeMeterDisplay {
public:
    explicit HVZEnemyLifeMeterModule(HVZEnemyBase* enemy);
    ~HVZEnemyLifeMeterModule();
    HVZEnemyLifeMeterModule(const HVZEnemyLifeMeterModule&) = delete;
    HVZEnemyLifeMeterModule& operator=(const HVZEnemyLifeMeterModule&) = delete;

    void calc();
    void setDispSwitch(bool on);

private:
    HVZEnemyBase& enemy_;
    int32_t framesToSettle_ = 0; ///< Until the trailing bar has caught up.
};
