/*
 * Plays the prompts of one scene as a task. The constructor loads the instruction files and queues
 * the scenes that come ahead of the first check; calc then builds one check at a time, steps it,
 * shows its result and moves on when it is finished. After the last check, or when a time limit
 * runs out, end tells the controller and terminates the task.
 */
#include "game/direction/prompt/sequence_task.h"

#include "game/core/console.h"
#include "game/direction/action_sequence.h"
#include "game/direction/prompt/prompt_displays.h"
#include "game/enemy/enemy_lifecycle.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/bank_manager.h"

namespace {

// Indexed by ActionSequenceNo, so the order is fixed by that enum. kSequenceCaution lies past the
// end, and sequencePlan must not be asked for it.
constexpr SequencePlan kPlans[kSequenceCaution] = {
    {.name = "hvzActionSq_1_1", .firstSet = 0, .checkCount = 3, .loadsInstruction = true},
    {.name = "hvzActionSq_1_2", .firstSet = 3, .loadsInstruction = true},
    {.name = "hvzActionSq_1_3", .firstSet = 4, .loadsInstruction = true, .endsFight = true},
    {.name = "hvzActionSq_2_1", .firstSet = 5, .checkCount = 3},
    {.name = "hvzActionSq_3_1", .firstSet = 8, .firstScene = 44, .sceneCount = 1},
    {.name = "hvzActionSq_3_2", .firstSet = 9},
    {.name = "hvzActionSq_3_3", .firstSet = 10, .checkCount = 3},
    {.name = "hvzActionSq_5_1", .firstSet = 13, .checkCount = 3},
    {.name = "hvzActionSq_5_2", .firstSet = 16, .firstScene = 81, .sceneCount = 1},
    {.name = "hvzActionSq_6_1",
     .firstSet = 17,
     .firstScene = 101,
     .sceneCount = 5,
     .showsResults = false},
};

} // namespace

// With one step a frame, the 110 frames run out before the 120-step wait of set 20, so no answer
// phase comes.
const SequencePlan hvzActionSq_1_C = {.name = "hvzActionSq_1_C", .firstSet = 20, .timeLimit = 110};

const SequencePlan& sequencePlan(int32_t sequence) {
    return kPlans[sequence];
}

hvzActionSq::hvzActionSq(const SequencePlan& plan) : _acpTask(kLINK_END), plan_(plan) {
    attachCalcAndDraw();
    initialize();
}

void hvzActionSq::initialize() {
    if (plan_.loadsInstruction && g_pBankManager) {
        instruction_ = &kCheckInstructions[checkKindOf(plan_.firstSet)].files();
        g_pBankManager->load(instruction_->native);
        g_pBankManager->load(instruction_->resource);
    }
    if (plan_.endsFight && g_pVehicle) {
        g_pVehicle->soundEngineStop();
    }
    for (int32_t i = 0; i < plan_.sceneCount && g_pFDScene; ++i) {
        g_pFDScene->add(plan_.firstScene + i);
    }
}

void hvzActionSq::finish() {
    check.reset();
    // Emptying instruction_ lets the files be deleted once, however often finish runs. It is null
    // when nothing was loaded.
    const InstructionFiles* files = std::exchange(instruction_, nullptr);
    if (files && g_pBankManager) {
        g_pBankManager->del(files->native);
        g_pBankManager->del(files->resource);
    }
}

void hvzActionSq::calc() {
    if (!g_pActionSequence) {
        terminate();
        return;
    }
    // end sets step to 0 and drops the check, so this also keeps a late call from using a null
    // check.
    if (step < 1 || step > plan_.checkCount) {
        g_dbgConsole.printf("%s MODE_ERROR\n", plan_.name);
        return;
    }
    if (std::exchange(newCheck, false)) {
        buildCheck();
    }
    check->calc();

    const bool isLast = step == plan_.checkCount;
    if (check->phase == kPhaseResult && std::exchange(resultPending, false) && plan_.showsResults) {
        check->putResult2D(g_pActionSequence->getResult(), isLast);
    }
    const bool isFinished = check->phase == kPhaseFinished;
    // A timeLimit of 0 leaves countdown at 0, where it never fires; 110 ends the task in the 110th
    // frame of the check.
    if ((isFinished && isLast) || (countdown > 0 && --countdown == 0)) {
        end();
    } else if (isFinished) {
        ++step;
        newCheck = true;
        resultPending = true;
    }
}

void hvzActionSq::buildCheck() {
    // The old check is destroyed before the next one is constructed; assignment alone would have
    // both alive at once.
    check.reset();
    if (plan_.endsFight) {
        gEnemyManager_killEnemyAll();
    }
    check = hvzActionSqBase::create(plan_.firstSet + step - 1);
    countdown = plan_.timeLimit;
}

void hvzActionSq::end() {
    check.reset();
    step = 0;
    g_pActionSequence->setend(true);
    terminate();
}
