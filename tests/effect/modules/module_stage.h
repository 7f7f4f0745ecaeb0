#pragma once

#include "content/kit/effects/block.h"
#include "effect/kernel/kiv_fandrell_system.h"
#include "tests/effect/loaded_effect.h"

#include <memory>

namespace test {

/// An effect of one branch, run by a module server that knows every module.
struct ModuleStage {
    ModuleStage() { KivFandrellSystem::initializeMomentums(&modules); }

    /// Loads the effect as it stands and starts it.
    LoadedEffect& start() {
        running = std::make_unique<LoadedEffect>(effect, &modules);
        return *running;
    }
    /// The places of the first control's leaves, by their number in the emission.
    std::vector<_sVector3d> positions() const {
        std::vector<_sVector3d> result(running->leaves().size());
        for (const _fdkLeaf& leaf : running->leaves()) {
            result.at(leaf.status().serial) = leaf.matrix().translation();
        }
        return result;
    }

    FdkMomServer modules;
    kit::EffectBuilder effect;
    kit::EffectTrunk& trunk = effect.addTrunk();
    kit::EffectBranch& branch = trunk.addBranch();
    std::unique_ptr<LoadedEffect> running;
};

} // namespace test
