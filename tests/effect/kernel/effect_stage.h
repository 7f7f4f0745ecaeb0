#pragma once

#include "effect/kernel/kiv_fandrell_system.h"
#include "effect/kernel/tk_env.h"
#include "tests/effect/kernel/test_modules.h"
#include "tests/effect/loaded_effect.h"
#include "tests/support/graphics.h"
#include "tests/support/view.h"

namespace test {

/// The effect system over a window of 80 x 80 pixels, four to a unit of the plane z = 0. The
/// default view has slot 2; a second one, drawn over it, has slot 1.
class EffectStage : public GraphicsTest {
protected:
    static constexpr uint8_t kOverlaySlot = 1;

    EffectStage() : GraphicsTest(80, 80) {
        overlay.setEnableClearColor(false);
        overlay.attachCamera(nullptr);
        startSystem();
    }

    void startSystem() {
        system.reset();
        system.reset(KivFandrellSystem::initialize(1, &view, nullptr, 4));
        system->addSceneManager(&overlay, nullptr, false, 0);
        attachTestModules(system->moduleServer());
    }

    /// Draws what is queued and begins the next frame.
    Screenshot draw() {
        system->postTrunkDraw();
        Screenshot shot = graphics.draw();
        system->preTrunkDraw();
        return shot;
    }

    Screenshot draw(LoadedEffect& running) {
        running.run();
        return draw();
    }

    PrimitiveBuffers buffers{0x40000, 2048};
    View view{2, 2048};
    View overlay{kOverlaySlot};
    std::unique_ptr<KivFandrellSystem> system;
    kit::EffectBuilder effect;
    kit::EffectTrunk& record = effect.addTrunk();
    kit::EffectBranch& branch = record.addBranch();
};

} // namespace test
