#pragma once

#include "engine/render/scene/tree.h"
#include "game/enemy/sight.h"
#include "game/object/counted.h"
#include "game/object/prop/rolling_tank.h"

#include <memory>

/// The explosive drum of the plant boss. While its timed marker shows, shots count; its
/// explosion hurts the enemies around it, pays the shooter and tells the boss, as does its
/// marker's time running out, every frame.
class TObjOsoDrumcan : public TObjRollingTank,
                       public Counted<TObjOsoDrumcan>,
                       public TankSwitches<TObjOsoDrumcan> {
public:
    TObjOsoDrumcan(const char* model, float scale);
    ~TObjOsoDrumcan() override;

    void calc() override;
    void draw() override;

    /// Refills the life and starts a new marker with these counts of frames.
    void setSightTimer(int32_t timeUp, int32_t warning);
    void finish();

    std::unique_ptr<HVZSightTimeModule> pSight; ///< Null when there is none.

private:
    void makeSight();
    void calcSight();

    _sTree tree_;
};

/// The drum that the plant boss `bossID` rolls in from its area; null never.
TObjOsoDrumcan* new_ObjOsoDrumcan_BossPlant(TaskHandle bossID);
