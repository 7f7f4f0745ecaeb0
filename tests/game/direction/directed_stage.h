#pragma once

#include "game/direction/action_sequence.h"
#include "game/direction/direction_manager.h"
#include "game/direction/items/timed_items.h"
#include "game/direction/prompt/sequence_task.h"
#include "tests/game/object/fixtures.h"
#include "tests/support/small_stage.h"

namespace test {

/// A small stage with the stage direction and the action prompts, stepped where the game's own
/// stage loop steps them.
class DirectedStage : public SmallStage {
public:
    static constexpr float kForever = 1000;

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

    /// Starts a sequence of prompts through the controller, and answers its task; null when the
    /// controller refused.
    hvzActionSq* startSequence(int32_t sequence) {
        // Task slots are handed out in turn: the sequence's comes after this one's.
        const TaskHandle before = (new TDirectionCall(kForever, nullptr))->getTaskId();
        return g_pActionSequence->start(sequence) ? madeAfter<hvzActionSq>(before) : nullptr;
    }

    /// Called every frame after the direction, to set the cabinet's switches for the next.
    std::function<void()> input;
};

} // namespace test
