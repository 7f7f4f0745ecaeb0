/*
 * Runs the players' prompts, from the table of their settings up to whole sequences on a small
 * stage, and checks how they are judged and what they leave behind. A sequence is started through
 * the stage or the controller. A callback run with the frames then reads the controller's phase
 * and directions and answers by setting the cabinet's aim and buttons. Both sides meet in the
 * game's global objects, so baselines such as life, taken effect slots and held sounds are read
 * after the stage has started and before the sequence does.
 */
#include "game/core/game_state.h"
#include "game/core/task.h"
#include "game/direction/items/timed_items.h"
#include "game/direction/prompt/check_parameters.h"
#include "game/direction/prompt/prompt_displays.h"
#include "game/direction/prompt/sequence_task.h"
#include "game/direction/prompt/timing_check.h"
#include "game/player/player.h"
#include "game/score/cut_scene_player.h"
#include "game/score/effect_bridge.h"
#include "game/score/score_manager.h"
#include "game/sound/sound.h"
#include "game/stage/bank_manager.h"
#include "game/stage/stage_manager.h"
#include "tests/game/direction/directed_stage.h"
#include "tests/game/object/fixtures.h"

#include <gtest/gtest.h>

namespace {

using test::DirectedStage;

// The rate moves frames between the wait and the answer window, so their sum stays put. Set 3 has
// 770 and 240 at rate 0, hence 774 and 236 at rate -4, 1010 both times. Sets 17 and 20 keep their
// wait at every rate tried, and their windows are not compared.
TEST(PromptParameters, WaitAndWindowShareTheDifficultysFramesExceptWhereFixed) {
    bool pick = false;
    for (int32_t rate = -4; rate <= 1; ++rate) {
        SCOPED_TRACE(rate);
        for (int32_t set = 0; set < kCheckSetCount; ++set) {
            const CheckParameters base = checkParameters(set, 0, pick);
            const CheckParameters moved = checkParameters(set, rate, pick);
            if (set == 17 || set == 20) {
                EXPECT_EQ(moved.waitFrames, base.waitFrames);
            } else {
                EXPECT_EQ(moved.waitFrames + moved.answerWindow,
                          base.waitFrames + base.answerWindow);
                EXPECT_EQ(moved.answerWindow, base.answerWindow + rate);
            }
        }
    }
    const CheckParameters rapid = checkParameters(3, 0, pick);
    EXPECT_EQ(rapid.waitFrames, 770);
    EXPECT_EQ(rapid.cautionStart, 350);
    EXPECT_EQ(rapid.cautionEnd, 530);
    EXPECT_EQ(rapid.answerWindow, 240);
    // Set 17 is one of the two with a fixed wait, so rate -4 leaves it at 1594 where another set
    // would wait 4 frames longer.
    const CheckParameters last = checkParameters(17, -4, pick);
    EXPECT_EQ(last.waitFrames, 1594);
    EXPECT_GT(last.penaltyDelay, last.resultFrames); // the last shot never takes life
    EXPECT_TRUE(last.gSpeedChange);
    EXPECT_FLOAT_EQ(last.gTimingMulSpeed, 2);
}

// The same pick goes to both calls, and both success scenes must agree with it: 56 goes with 58
// when it is true, and neither appears when it is false. Eight draws give the choice room to fall
// either way.
TEST(PromptParameters, TheSecondPromptOfTheCavePointsAwayFromTheFirst) {
    for (int draw = 0; draw < 8; ++draw) {
        bool pick = false;
        const CheckParameters first = checkParameters(10, 0, pick);
        const CheckParameters second = checkParameters(11, 0, pick);
        EXPECT_NE(first.requiredDirection[0], second.requiredDirection[0]);
        EXPECT_EQ(first.successScene == 56, pick);
        EXPECT_EQ(second.successScene == 58, pick);
    }
}

// -1 and 21 are the nearest numbers on either side of sets 0 to 20, and 1000 is far outside. Times
// and penalty come back as 0, while a missing scene has its own value, kNoScene.
TEST(PromptParameters, ANumberThatIsNoSetGivesNoScenesAndNoTimes) {
    bool pick = false;
    for (const int32_t set : {-1, 21, 1000}) {
        const CheckParameters none = checkParameters(set, 0, pick);
        EXPECT_EQ(none.waitFrames, 0);
        EXPECT_EQ(none.answerWindow, 0);
        EXPECT_EQ(none.lifePenalty, 0);
        EXPECT_EQ(none.introScene[0], CheckParameters::kNoScene);
        EXPECT_EQ(none.introScene[1], CheckParameters::kNoScene);
        EXPECT_EQ(none.successScene, CheckParameters::kNoScene);
        EXPECT_EQ(none.failureScene, CheckParameters::kNoScene);
        EXPECT_EQ(none.afterScene, CheckParameters::kNoScene);
    }
}

class PromptController : public testing::Test {
protected:
    void SetUp() override { stage.start(2); }

    // Stands in for one finished prompt: writes the score manager's current result through a
    // reference, then has the controller take it in. The default rank of 1 does not count as a
    // failure.
    void prompt(int32_t score1, int32_t score2, int32_t base, float compatibility,
                int32_t rank1 = 1, int32_t rank2 = 1) {
        ScoreManager::ActionResult& result = *g_pScoreManager->getThisActionResult();
        result.point = {score1, score2};
        result.base = {base, base};
        result.rank = {rank1, rank2};
        result.compatibility = compatibility;
        g_pActionSequence->setResult();
    }

    DirectedStage stage;
};

// Both players' points are summed against one base: 50 + 50 of 100 is 100 percent, 30 + 30 is 60,
// and their mean is 80. The compatibilities 0.9 and 0.7 also give 80. With 29 + 29 the mean is
// (100 + 58) / 2 = 79, one short of excellent.
TEST_F(PromptController, ThePercentagesRunAsHalvesAndAFailureOutweighsThem) {
    hvzActionSequence& controller = *g_pActionSequence;
    prompt(50, 50, 100, 0.9f);
    prompt(30, 30, 100, 0.7f);
    EXPECT_EQ(controller.resultPercent, 80);
    EXPECT_EQ(controller.compatibilityPercent, 80);
    EXPECT_EQ(controller.getResult(), kVerdictExcellent);

    // Without this reset the next two prompts would be averaged with the 80 that is already there.
    controller.initResult();
    prompt(50, 50, 100, 0.9f);
    prompt(29, 29, 100, 0.7f);
    EXPECT_EQ(controller.resultPercent, 79);
    EXPECT_EQ(controller.getResult(), kVerdictPassed);

    // The points are full and the first player's rank is 0, so the failed rank of the second
    // player alone has to decide the verdict.
    prompt(100, 100, 100, 1, 0, kActionFailed);
    EXPECT_EQ(controller.getResult(), kVerdictFailed);

    // A prompt worth nothing is not taken in.
    const int32_t count = controller.resultCount;
    prompt(10, 10, 0, 1);
    EXPECT_EQ(controller.resultCount, count);
}

TEST_F(PromptController, ABusyOrUnknownNumberIsRefusedAndTheCautionSignIsShownOnce) {
    hvzActionSequence& controller = *g_pActionSequence;
    const int32_t slots = g_pFandrell->countTakenSlots();
    // A refused number must leave the controller ready, or no later sequence could start.
    EXPECT_FALSE(controller.start(-1));
    EXPECT_FALSE(controller.start(11));
    EXPECT_TRUE(controller.ready);

    // The caution sign does not occupy the controller: it is accepted twice and ready stays true.
    // The slot count below may rise by one at most, so the second call adds no second sign.
    EXPECT_TRUE(controller.start(kSequenceCaution));
    EXPECT_TRUE(controller.start(kSequenceCaution));
    EXPECT_TRUE(controller.ready);
    EXPECT_LE(g_pFandrell->countTakenSlots(), slots + 1);

    EXPECT_TRUE(controller.start(kSequence1_1));
    EXPECT_FALSE(controller.ready);
    EXPECT_EQ(controller.checkState, kPhaseStarted);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), slots); // the sign went with the first prompt
    // While a sequence runs, another start is refused and must not overwrite the running number
    // either.
    EXPECT_FALSE(controller.start(kSequence2_1));
    EXPECT_EQ(controller.sequenceNo, kSequence1_1);
}

TEST(PromptScript, AStageAsksForItsSequenceOnlyOnceTheRunningOneIsOver) {
    DirectedStage stage;
    stage.addArea("lobby");
    const DirectedStage::Area next = stage.addArea("next");
    // The second area's script asks for a sequence of its own, and the stage is moved there while
    // the first sequence is still running.
    next.plan.script().actionSequence(kSequence2_1);
    stage.start(1);
    ASSERT_NE(stage.startSequence(kSequence1_2), nullptr);
    g_pStageManager->nextArea();
    // A start that came now would be refused and lost: the stage holds it until the first is over.
    stage.runFrames(30);
    EXPECT_EQ(g_pActionSequence->sequenceNo, kSequence1_2);
    // Nobody answers here, so the first sequence has to run out by itself within the 3000 frames
    // before the held request goes through.
    ASSERT_TRUE(stage.runUntil([] { return g_pActionSequence->sequenceNo == kSequence2_1; }, 3000));
    EXPECT_FALSE(g_pActionSequence->ready);
}

TEST_F(PromptController, ASequenceWhoseControllerHasGoneEnds) {
    ASSERT_TRUE(g_pActionSequence->start(kSequence1_2));
    stage.runFrames(5);
    // std::exchange clears the global before the controller is destroyed, so the sequence task
    // finds a null pointer on its next step, not a dangling one.
    delete std::exchange(g_pActionSequence, nullptr);
    stage.runFrames(2);
    SUCCEED(); // under the sanitizers: nothing touched the controller
}

/// What the players do.
enum class Players { Perfect, Idle, OnePerfect };

// Both arrays are indexed by side. The life lost is the life before the sequence minus the life
// after it.
struct Outcome {
    ActionVerdict verdict;
    float lifeLost[2];
    int32_t rank[2];
};

// The parameter pairs a sequence number with the way the players behave. The plain TEST_F cases
// below share this fixture but have no parameter, so they must not call GetParam(). The stage is
// not started here because the number of players differs between the cases.
class PromptSequences : public testing::TestWithParam<std::tuple<int32_t, Players>> {
protected:
    Outcome play(int32_t sequence, Players players);

    DirectedStage stage;
};

/// Answers every check as well as it can be answered.
void answer(test::RunningGame& game, const hvzActionSqBase& check, Side side, int frame) {
    // The button is down on even frames and up on odd ones, which gives a new press every second
    // frame instead of one long hold.
    const bool tap = frame % 2 == 0;
    switch (g_pActionSequence->checkKind) {
    case kCheckDirection: {
        const PromptDirection way = g_pActionSequence->checkDirection[side];
        // Indexed by the direction asked for: four points near the edges of the picture, then its
        // middle. The start button is tapped only for kPromptButton and is released for the
        // others.
        constexpr float x[] = {680, 1350, 680, 10, 680};
        constexpr float y[] = {10, 384, 758, 384, 384};
        game.cabinet.aim(side, x[way], y[way]);
        game.cabinet.setStart(side, way == kPromptButton && tap);
        break;
    }
    case kCheckRapid:
        game.cabinet.setStart(side, tap);
        break;
    case kCheckTiming: {
        // The cast relies on checkKind: only a timing check may be running when this case is
        // reached.
        const auto& timing = static_cast<const hvzActionSq_Tim&>(check);
        // The angle is taken two steps on. If the speed grows by the acceleration before each
        // step, the travel is (s + a) + (s + 2a) = 2s + 3a, so speed 4 and acceleration 1 give 5 +
        // 6 = 11. The press is made while the result lies less than 12 from zero, here at angles
        // between -1 and 23.
        const float judged = timing.angle[side] - (2 * timing.speed + 3 * timing.acceleration);
        game.cabinet.setStart(side, timing.angle[side] > -60 && std::abs(judged) < 12 && tap);
        break;
    }
    }
}

// Plays one sequence to its end and returns the verdict, the life lost and the ranks. On the way
// it checks that effect slots and held sounds return to their counts from before the start.
Outcome PromptSequences::play(int32_t sequence, Players players) {
    stage.start(players == Players::OnePerfect ? 1 : 2);
    const float life[] = {g_pPlayer1->getLife(), g_pPlayer2->getLife()};
    const int32_t slots = g_pFandrell->countTakenSlots();
    const int32_t held = hvzSound_getHeldCount();

    hvzActionSq* task = stage.startSequence(sequence);
    EXPECT_NE(task, nullptr);
    // The task may end while the callback is still in use, so it is kept by its id and looked up
    // again each frame. The lookup's result is tested for null before use.
    const TaskHandle taskId = task ? task->getTaskId() : kNoTask;
    int frame = 0;
    stage.input = [&] {
        ++frame;
        task = _sIdManager::getAs<hvzActionSq>(taskId);
        // The checks' scenes are cut short: one of them closes the stage, which then holds all.
        if (g_pFDScene && !g_pFDScene->idle) {
            g_pFDScene->del();
        }
        // Outside the answer phase both buttons are let go, so no press is carried from one check
        // into the next.
        if (players == Players::Idle || !task || !task->check ||
            g_pActionSequence->checkState != kPhaseAnswer) {
            stage.cabinet.setStart(0, false);
            stage.cabinet.setStart(1, false);
            return;
        }
        // With a single player the other side is skipped and its controls stay untouched.
        for (const Side side : kSides) {
            if (isPlayerInPlay(side)) {
                answer(stage, *task->check, side, frame);
            }
        }
    };
    EXPECT_TRUE(stage.runUntil([] { return g_pActionSequence->ready; }, 20000));
    // The callback refers to frame, task and players of this call, so it must be gone before the
    // function returns.
    stage.input = nullptr;
    stage.runFrames(3);
    EXPECT_EQ(g_pActionSequence->checkState, kPhaseIdle);
    // The score's own notices of the answer go by themselves.
    EXPECT_TRUE(stage.runUntil([&] { return g_pFandrell->countTakenSlots() == slots; }, 600));
    EXPECT_EQ(hvzSound_getHeldCount(), held);
    const auto& rank = g_pScoreManager->getThisActionResult()->rank;
    return {g_pActionSequence->getResult(),
            {life[0] - g_pPlayer1->getLife(), life[1] - g_pPlayer2->getLife()},
            {rank[0], rank[1]}};
}

/// What the checks of a sequence take from each of a pair who never answer.
float idlePenalty(int32_t sequence) {
    const SequencePlan& plan = sequencePlan(sequence);
    bool pick = false;
    float lost = 0;
    // A plan names its first set and a count: first set 5 with 3 checks would cover sets 5, 6 and
    // 7.
    for (int32_t set = plan.firstSet; set < plan.firstSet + plan.checkCount; ++set) {
        const CheckParameters check = checkParameters(set, 0, pick);
        // A penalty due only once the result's frames are over is not taken, as with set 17 above,
        // so it adds nothing.
        if (check.penaltyDelay < check.resultFrames) {
            // The penalty is shared by the pair and halved as an integer: 25 would cost each
            // player 12, not 12.5.
            const int32_t halfPenalty = check.lifePenalty / 2;
            lost += static_cast<float>(halfPenalty);
        }
    }
    return lost;
}

TEST_P(PromptSequences, EndAsThePlayersAnswerAndLeaveNothingBehind) {
    const auto [sequence, players] = GetParam();
    const Outcome outcome = play(sequence, players);
    switch (players) {
    case Players::Perfect:
        EXPECT_NE(outcome.verdict, kVerdictFailed);
        EXPECT_EQ(outcome.lifeLost[0], 0);
        EXPECT_EQ(outcome.lifeLost[1], 0);
        EXPECT_NE(outcome.rank[0], kActionFailed);
        EXPECT_NE(outcome.rank[1], kActionFailed);
        break;
    case Players::Idle:
        EXPECT_EQ(outcome.verdict, kVerdictFailed);
        // The difficulty scales each penalty, and eases after it.
        for (const float lost : outcome.lifeLost) {
            if (idlePenalty(sequence) == 0) {
                EXPECT_EQ(lost, 0);
            } else {
                // An expected loss of 30 accepts anything above 24 and up to 30. A sequence
                // without a penalty must cost exactly nothing.
                EXPECT_GT(lost, 0.8f * idlePenalty(sequence));
                EXPECT_LE(lost, idlePenalty(sequence));
            }
        }
        EXPECT_EQ(outcome.rank[0], kActionFailed);
        break;
    case Players::OnePerfect:
        EXPECT_NE(outcome.verdict, kVerdictFailed);
        // Only the first side is checked, as the second is not in play.
        EXPECT_EQ(outcome.lifeLost[0], 0);
        EXPECT_NE(outcome.rank[0], kActionFailed);
        break;
    }
}

/// Counts the calc steps of the task system that it joined.
class StepCounter : public _acpTask<StepCounter> {
public:
    // The counter is placed at the end of the link order and writes to the caller's int, which
    // must outlive its last step.
    explicit StepCounter(int& steps) : _acpTask(kLINK_END), steps_(steps) {
        attachProc(kProcCalc, &StepCounter::calc);
    }
    void calc() { ++steps_; }

private:
    int& steps_;
};

TEST_F(PromptSequences, TheFirstStagesLastPromptEndsTheStageThroughItsOutcomeScene) {
    stage.start(2);
    hvzActionSq* task = stage.startSequence(kSequence1_3);
    ASSERT_NE(task, nullptr);
    const TaskHandle taskId = task->getTaskId();
    int frame = 0;
    std::vector<int32_t> scenes;
    stage.input = [&] {
        ++frame;
        // Notes each scene once while it stays on: 5, 5, 7 would be stored as 5, 7. The last entry
        // is then the scene that ended the stage. Unlike play(), this callback lets the scenes
        // run.
        if (g_pFDScene->state == hvzFDScene::kPlaying &&
            (scenes.empty() || scenes.back() != g_pFDScene->currentScene())) {
            scenes.push_back(g_pFDScene->currentScene());
        }
        task = _sIdManager::getAs<hvzActionSq>(taskId);
        if (task && task->check && g_pActionSequence->checkState == kPhaseAnswer) {
            for (const Side side : kSides) {
                answer(stage, *task->check, side, frame);
            }
        }
    };
    // The scene of the answer plays to its end, and its last frame holds the stage for its result.
    ASSERT_TRUE(stage.runUntil([] { return g_bStageScorePause; }, 20000));
    stage.input = nullptr;
    EXPECT_TRUE(g_Progress.stageEndRequest);
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), 22); // the success
    EXPECT_NE(g_pActionSequence->getResult(), kVerdictFailed);
    EXPECT_FALSE(g_pFDScene->idle); // it stands behind the result

    // Held at its end, the scene falls a frame further behind its music each frame; the hair on
    // the head, which steps with the effects, still steps once a frame and not once for each.
    int steps = 0;
    StepCounter* counter = nullptr;
    {
        // The effects' task system is current only inside this block, so the counter joins it and
        // the frames below run with the usual one restored.
        const ScopedTaskSystem effects(_acpTaskManager::kSystemEffects);
        counter = new StepCounter(steps);
    }
    constexpr int kHeldFrames = 60;
    stage.runFrames(kHeldFrames);
    EXPECT_GT(g_pFDScene->catchUpFrames, kHeldFrames / 2);
    // If the lag grew by one a frame and the counter ran once for each frame of it, 60 held frames
    // would give about 1 + 2 + ... + 60 = 1830 steps instead of 60 at most.
    EXPECT_LE(steps, kHeldFrames);
    counter->terminate();
    g_pFDScene->del();
    // The pause flag is global and would hold the stage of a later test.
    g_bStageScorePause = false;
}

/// The result board holds the game with what runs on it: a verdict, rank or pair's step of the
/// forest's last prompt that were still running would stand over the board.
TEST_F(PromptSequences, TheFirstStagesLastVerdictsAreGoneWhenTheStageHoldsForItsResult) {
    stage.start(2);
    ASSERT_NE(stage.startSequence(kSequence1_3), nullptr);
    // No input is set, so the prompt goes unanswered and the stage ends on the failure.
    ASSERT_TRUE(stage.runUntil([] { return g_bStageScorePause; }, 20000));
    EXPECT_EQ(g_pActionSequence->getResult(), kVerdictFailed);
    const int32_t prompts = bankEffect(kPromptFile);
    // The prompts' effect file must be found first. With a negative number the search below could
    // match nothing and pass without having tested anything.
    ASSERT_GE(prompts, 0);
    std::vector<int32_t> shown;
    for (const SEffectSlot& slot : g_pFandrell->slots) {
        if (slot.state == SEffectSlot::kLive && slot.visible && slot.dataNo == prompts) {
            shown.push_back(slot.trunkNo);
        }
    }
    // The message is evaluated only on failure, when the list has at least one entry, so front()
    // is not called on an empty one.
    EXPECT_TRUE(shown.empty()) << "trunk " << shown.front() << " of the prompts is still shown";
    g_pFDScene->del();
    g_bStageScorePause = false;
}

// Range leaves out its upper end, so sequences 0 to 9 with three kinds of players make 30 cases.
INSTANTIATE_TEST_SUITE_P(EverySequence, PromptSequences,
                         testing::Combine(testing::Range(0, 10),
                                          testing::Values(Players::Perfect, Players::Idle,
                                                          Players::OnePerfect)));

} // namespace

namespace {

TEST(PromptsWithoutDisplays, JudgeAsTheyWouldWithThem) {
    test::DirectedStage stage;
    stage.start(2);
    // With every slot of the effect bridge taken, no display can be had.
    std::vector<int32_t> taken;
    // getNo() hands out slots until none is left. They are kept in a list so that they can be
    // given back at the end.
    for (int32_t slot = g_pFandrell->getNo(); slot != kNoEffect; slot = g_pFandrell->getNo()) {
        taken.push_back(slot);
    }
    ASSERT_FALSE(taken.empty());
    // Counted with the bridge already full: the sequence must neither gain a slot nor release one
    // that is not its own.
    const int32_t slots = g_pFandrell->countTakenSlots();
    ASSERT_TRUE(g_pActionSequence->start(kSequence1_1));
    stage.input = [&] {
        if (g_pFDScene && !g_pFDScene->idle) {
            g_pFDScene->del();
        }
        // Left, right and down, as the three arrows ask; all are within reach of this aim.
        const PromptDirection way = g_pActionSequence->checkDirection[0];
        // Holds four points and none for the button, so this callback suits only sequences that
        // ask for arrows. Both players follow the first one's direction.
        constexpr float x[] = {680, 1350, 680, 10};
        constexpr float y[] = {10, 384, 758, 384};
        for (const Side side : kSides) {
            stage.cabinet.aim(side, x[way], y[way]);
        }
    };
    ASSERT_TRUE(stage.runUntil([] { return g_pActionSequence->ready; }, 3000));
    EXPECT_NE(g_pActionSequence->getResult(), kVerdictFailed);
    EXPECT_EQ(g_pFandrell->countTakenSlots(), slots);
    for (const int32_t slot : taken) {
        g_pFandrell->del(slot);
    }
}

TEST(PromptsCatchingUp, TakeSeveralStepsAFrameButStillWantAnAimHeldForThreeFrames) {
    test::DirectedStage stage;
    stage.start(2);
    hvzActionSq* task = stage.startSequence(kSequence1_1);
    ASSERT_NE(task, nullptr);
    constexpr int32_t kCatchUp = 3;
    // Set anew each frame, so that the lag stays at 3 whatever the scene does with it.
    stage.input = [] { g_pFDScene->catchUpFrames = kCatchUp; };
    stage.runFrames(1);
    ASSERT_NE(task->check, nullptr);
    const hvzActionSqBase& check = *task->check;
    const int32_t wait = check.waitFrames;
    const int32_t before = check.stepCount;
    stage.runFrames(1);
    // One regular step and three to catch up make four in a frame.
    EXPECT_EQ(check.stepCount, before + kCatchUp + 1);
    // The wait lasts as many steps as ever, so a quarter of the frames.
    ASSERT_TRUE(stage.runUntil([&] { return check.phase == kPhaseAnswer; }, wait));
    // A frame advances four steps at once, so the change of phase may be seen a few steps late. A
    // wait of 400 would take about 100 frames.
    EXPECT_NEAR(check.stepCount, wait + 1, kCatchUp + 1);
    for (const Side side : kSides) {
        stage.cabinet.aim(side, 10, 384);
    }
    // Two frames are already eight steps, yet the answer must not count. The third frame completes
    // it, which shows that the hold is measured in frames and not in steps.
    stage.runFrames(2);
    EXPECT_FALSE(check.done[0]);
    stage.runFrames(1);
    EXPECT_TRUE(check.done[0]);
    stage.input = nullptr;
}

} // namespace
