#pragma once

#include "game/core/task.h"
#include "game/stage/event_module.h"

class HVZStageRatio;

/// Null outside a stage.
inline HVZStageRatio* g_pStageRatio = nullptr;

/// How far the players have come through the stage, in percent, as its script reports it.
class HVZStageRatio : public _acpTask<HVZStageRatio> {
public:
    HVZStageRatio();
    ~HVZStageRatio() override;

    void setStageRatio(float percent) { percent_ = percent; }
    float getStageRatio() const { return percent_; }

    void calc();

private:
    HVZEventModule events_{event_module::kStageRatio};
    float percent_ = 0.0f;
};
