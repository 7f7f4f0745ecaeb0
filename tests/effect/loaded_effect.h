#pragma once

#include "content/kit/effect_builder.h"
#include "effect/kernel/fdk_branch.h"
#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/fdk_trunk.h"

namespace test {

/// A built effect, loaded as the game loads it, and a trunk to run it in.
struct LoadedEffect {
    /// Starts trunk 0. Without `modules` the default module server is used.
    explicit LoadedEffect(const kit::EffectBuilder& effect, FdkMomServer* modules = nullptr)
        : fdd(effect.nativeData()), fdr(effect.resourceData()), data(fdd, false) {
        data.AttachResource(fdr);
        trunk.Start(&data, 0, nullptr, modules);
    }

    /// Serves the trunk for that many frames.
    void run(int frames = 1, float step = 1) {
        for (int i = 0; i < frames; ++i) {
            trunk.ServerExec(step);
            trunk.ServerDraw();
            trunk.ServerPostExec();
        }
    }

    /// Sets the trunk to a frame in place of a frame's exec, and ends the frame as `run` does.
    void jumpTo(float time) {
        trunk.setFrame(time);
        trunk.ServerDraw();
        trunk.ServerPostExec();
    }

    /// The leaves of a control of a running branch.
    const _fdkLeafList& leaves(int32_t branchId = 0, uint32_t control = 0) const {
        return trunk._getBranch(branchId)->leaves(control);
    }

    std::vector<uint8_t> fdd;
    std::vector<uint8_t> fdr;
    FdkDataInst data;
    FdkTrunk trunk{1};
};

} // namespace test
