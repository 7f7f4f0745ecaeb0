#pragma once

#include "game/direction/action_sequence.h"
#include "game/direction/direction_manager.h"
#include "tests/support/small_stage.h"

namespace test {

/// A small stage with the stage direction and the action prompts, stepped where the game's own
/// stage loop steps them.
class DirectedStage : public SmallStage {
public:
    using SmallStage::SmallStage;

    ~DirectedStage() {
        stop();
        delete std::exchange(g_pDirectionManager, nullptr);
        delete std::exchange(g_pActionSequence, nullptr);
    }

    void start(int players = 0) {
        SmallStage::start(players);
        g_pActionSequence = new hvzActionSequence;
        g_pDirectionManager = new HvzDirectionManager;
        g_pDirectionManager->init();
        everyFrame = [this] {
            if (g_pActionSequence) {
                g_pActionSequence->exec();
            }
            if (g_pDirectionManager) {
                g_pDirectionManager->calc();
            }
            if (input) {
                input();
            }
        };
    }

    /// Called every frame after the direction, to set the cabinet's switches for the next.
    std::function<void()> input;
};

} // namespace test
