#pragma once

#include "content/kit/effects/block.h"
#include "content/kit/image.h"
#include "tests/effect/kernel/effect_stage.h"
#include "tests/effect/modules/drawn.h"

namespace test {

using Primitives = std::vector<std::vector<DrawnVertex>>;

/// A quad of that branch that only its modules draw, with a white texture.
inline kit::EffectLeaf& hiddenQuad(kit::EffectBuilder& effect, kit::EffectBranch& branch) {
    return branch.addQuad(effect.addTexture("plain", kit::Image(4, 4, _sColor8::white)), 1, 1)
        .hide();
}

/// The parameters of a record that `tweak` fills in.
template <class Record, class Tweak>
kit::Params paramsOf(Tweak tweak) {
    kit::fx::Block<Record> block;
    tweak(block);
    return block.params();
}

/// Effects whose primitives are read back as they are queued.
class StripStage : public EffectStage {
protected:
    kit::EffectLeaf& hiddenQuad() { return test::hiddenQuad(effect, branch); }

    /// Moves the leaf by that much in each frame.
    static void moving(kit::EffectLeaf& leaf, const _sVector3d& velocity) {
        leaf.addModule(Mover::kId, {_sVector3d::zero, velocity, 0});
    }

    LoadedEffect& start() {
        running = std::make_unique<LoadedEffect>(effect);
        return *running;
    }

    /// Runs a frame and answers what it queued.
    Primitives frame(float step = 1) { return frame(*running, step); }
    Primitives frame(LoadedEffect& effect, float step = 1) {
        effect.run(1, step);
        Primitives queued = drawnPrimitives(view);
        draw();
        return queued;
    }

    std::unique_ptr<LoadedEffect> running;
};

} // namespace test
