/*
 * Runs the prompt in which presses fill one shared gauge from both ends. stepWait starts the
 * displays once the wait is over; stepAnswer hands each press of a start button to press, which
 * closes the contest when the two shares meet. rate and ratePair then work from the shares and the
 * time that was left.
 */
#include "game/direction/prompt/rapid_check.h"

#include "engine/math/matrix34.h"
#include "game/direction/prompt/prompt_displays.h"
#include "game/player/player.h"
#include "game/score/score_manager.h"

namespace {

// Steps before the end of the wait.
constexpr int32_t kInstructionFrom = 240;
constexpr int32_t kInstructionUntil = 60;

// What a press of one of a pair adds. The game's first such prompt is easier.
constexpr int32_t kGaugePerPress = 2;
constexpr int32_t kGaugePerPressAtFirst = 3;

/// A bar's length for one unit of the gauge: a full gauge spans the width between the two ends.
constexpr float kGaugeScalePerUnit = 0.01f;

} // namespace

// A lone player's press counts double, so filling 100 takes 25 presses at 4, or 17 at 6 in
// kSequence1_2. Elsewhere a pair needs 50 between them at 2.
int32_t hvzActionSq_Ren::gaugePerPress() {
    const int32_t step = isSequence(kSequence1_2) ? kGaugePerPressAtFirst : kGaugePerPress;
    return isPlayerInPlay(kSide1P) && isPlayerInPlay(kSide2P) ? step : 2 * step;
}

void hvzActionSq_Ren::stepWait() {
    blinkLamps();
    runInstruction(kInstructionFrom, kInstructionUntil);
    if (timer < 1) {
        setStart();
        beginAnswer();
        setLamps(true);
        frameSlot = startDisplay(prompt_trunk::kGaugeFrame);
        timeBarSlot = startDisplay(prompt_trunk::kGaugeTimeBar);
        for (const Side side : kSides) {
            barSlot[side] = startDisplay(prompt_trunk::kGaugeBar[side]);
        }
    }
}

void hvzActionSq_Ren::stepAnswer() {
    const bool wasFull = bothDone();
    frameSlot.exec();
    if (!wasFull) {
        catchUp(timeBarSlot);
    }
    play(timeBarSlot, 0);
    if (!wasFull && timer >= 1 && firstStep) {
        for (const Side side : kSides) {
            if (checkPlayerTrgOnStartB(side)) {
                press(side);
            }
        }
    }
    drawBar(kSide1P);
    drawBar(kSide2P);
}

void hvzActionSq_Ren::press(PLAYER player) {
    const auto partner = static_cast<Side>(otherSide(player));
    // The partner's share is off limits, so the two never add up to more than 100. With 52 against
    // 47 and a step of 2, room is 53 and the press is cut to that, which fills the gauge.
    const int32_t room = gaugeTarget - gauge[partner];
    if (gauge[player] + gaugePerPress() < room) {
        gauge[player] += gaugePerPress();
        return;
    }
    gauge[player] = room;
    setSuccess(player, true);
    setSuccess(partner, false);
    done.fill(true);
    answerValue.fill(timer);
}

void hvzActionSq_Ren::drawBar(PLAYER player) const {
    const float mirror = player == kSide1P ? 1 : -1;
    const float share = static_cast<float>(gauge[player]) * kGaugeScalePerUnit;
    // For the second player the negative scale makes the bar grow leftwards from +460. Shares of
    // 60 and 40 give 0.6 and -0.4, and the two bars meet.
    barSlot[player].setMatrix(_sMatrix34::fromTranslation({mirror * kGaugeLeft, kGaugeY, 0}) *
                              _sMatrix34::fromScale({mirror * share, 1, 1}));
    play(barSlot[player]);
}

int32_t hvzActionSq_Ren::rate(ScoreManager& scores, PLAYER player) const {
    return scores.getActRapidRank(player, done[player], answerValue[player], gaugeTarget,
                                  answerWindow, gauge[player]);
}

void hvzActionSq_Ren::ratePair(ScoreManager& scores) const {
    // Turns shares back into presses, as a press is worth more to a lone player. Integer division
    // drops the rest: 53 at 2 counts as 26.
    const int32_t step = gaugePerPress();
    scores.setActRapidCompatibility(bothDone(), gaugeTarget / step, gauge[kSide1P] / step,
                                    gauge[kSide2P] / step);
}

void hvzActionSq_Ren::closeAnswer() {
    frameSlot.reset();
    timeBarSlot.reset();
    barSlot = {};
}
