#pragma once

#include "game/core/task.h"
#include "game/direction/prompt/check.h"

struct InstructionFiles;

/// What one scene asks of the players.
struct SequencePlan {
    const char* name;
    int32_t firstSet; ///< Its checks use the parameter sets from here on.
    int32_t checkCount = 1;
    /// The first of a kind in the game brings that kind's instructions along.
    bool loadsInstruction = false;
    /// Cut scenes that play before those of the first check.
    int32_t firstScene = 0;
    int32_t sceneCount = 0;
    bool endsFight = false; ///< Stops the ride's engine, and kills every enemy.
    bool showsResults = true;
    int32_t timeLimit = 0; ///< Frames after which it ends, answered or not; 0 for none.
};

/// For an `ActionSequenceNo` with prompts.
const SequencePlan& sequencePlan(int32_t sequence);

/// Only blinks a warning sign. No stage uses it.
extern const SequencePlan hvzActionSq_1_C;

/// Runs the checks of a plan, one after the other; then it frees the controller and ends. It also
/// ends when the controller has gone.
class hvzActionSq : public _acpTask<hvzActionSq> {
public:
    explicit hvzActionSq(const SequencePlan& plan);
    ~hvzActionSq() override { finish(); }

    void calc();
    void draw() {}
    void finish();

    /// Null before the first frame.
    std::unique_ptr<hvzActionSqBase> check;

private:
    void initialize();
    void buildCheck();
    void end();

    const SequencePlan& plan_;
    const InstructionFiles* instruction_ = nullptr;
    int32_t step = 1; ///< 0 once it is over.
    int32_t countdown = 0;
    bool newCheck = true;
    bool resultPending = true;
};
