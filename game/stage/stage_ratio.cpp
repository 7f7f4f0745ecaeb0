/*
 * Keeps the stage's percentage for readers of the global pointer, replacing it whenever calc takes
 * a normal event.
 */
#include "game/stage/stage_ratio.h"

HVZStageRatio::HVZStageRatio() : _acpTask(kLINK_END) {
    attachProc(kProcCalc, &HVZStageRatio::calc);
    g_pStageRatio = this;
}

HVZStageRatio::~HVZStageRatio() {
    // Destroying an older instance must not clear the pointer to a newer one.
    if (g_pStageRatio == this) {
        g_pStageRatio = nullptr;
    }
}

void HVZStageRatio::calc() {
    if (events_.take() == kEventNormal) {
        percent_ = static_cast<float>(events_.param(0));
    }
}
