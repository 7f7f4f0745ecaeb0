#pragma once

#include "effect/kernel/fdk_trunk.h"
#include "engine/math/color.h"

inline void placeTrunk(FdkTrunk& trunk, const _sMatrix34& matrix) {
    trunk.status().matrix = WdMatrix(matrix);
}

inline void tintTrunk(FdkTrunk& trunk, _sColor8 color) {
    const _sVector4d rgba = color.toVector();
    trunk.status().colorOn = true;
    trunk.status().color = {rgba.x, rgba.y, rgba.z, rgba.w};
}

/// Evaluates the effect and moves its clock on, without drawing it.
inline void stepTrunk(FdkTrunk& trunk, float frames = 1) {
    trunk.ServerExec(frames);
    trunk.ServerPostExec();
}

/// Starts the branch from its beginning, or puts it to sleep.
inline void showTrunkBranch(FdkTrunk& trunk, int32_t branch, bool shown) {
    if (shown) {
        trunk.StartBranch(branch, 1);
    } else {
        trunk.SleepBranch(branch);
    }
}
