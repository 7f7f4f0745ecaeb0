#pragma once

#include "engine/render/scene/standard_model.h"
#include "game/enemy/sight.h"
#include "game/object/counted.h"
#include "game/object/prop/rolling_tank.h"

#include <array>

/// The gas cylinder of the frog boss. It shows more damage as its life falls, leaks gas jets, and
/// explodes when shot while its timed marker shows.
class TObjOsoGasbombe : public TObjRollingTank,
                        public Counted<TObjOsoGasbombe>,
                        public TankSwitches<TObjOsoGasbombe> {
public:
    static constexpr int32_t kModelNum = 3;
    static constexpr int32_t kLeakNum = 6;

    TObjOsoGasbombe(const char* model, float scale);
    ~TObjOsoGasbombe() override;

    void calc() override;
    void draw() override;

    /// New counts for the marker without restarting it; the cylinder lives that long and 5 s more.
    void setSightTimer(int32_t timeUp, int32_t warning);
    void finish();

    int32_t iModel = 0; ///< 0 whole, 1 damaged, 2 badly.
    HVZSightTimeModule sight;
    std::array<TaskHandle, kLeakNum> aLeakID;

private:
    void calcSight();
    void showDamage();
    void keepJets();

    std::array<_sStandardModel, kModelNum> models_;
    std::array<_sMatrix34, kModelNum> modelMatrices_;
};

/// A cylinder thrown into view from beside the camera; it ends with the task `ownerID`.
TObjOsoGasbombe* new_ObjOsoGasbombe_BossFrog(TaskHandle ownerID);
