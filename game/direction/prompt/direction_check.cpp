/*
 * Runs the prompt that is answered by aiming or by the start button. stepWait starts the displays
 * when the wait is over; stepAnswer then moves them, turns each side's aim into a magnitude,
 * lights the arrow with it and lets hold count it towards accept. The reaction time stored there
 * is what rate and ratePair later hand to the score manager. Both sides are run even with one
 * player in play, whose controls then answer for the other side too.
 */
#include "game/direction/prompt/direction_check.h"

#include "engine/math/matrix34.h"
#include "game/direction/prompt/prompt_displays.h"
#include "game/player/player.h"
#include "game/score/score_manager.h"

#include <algorithm>

namespace {

// Steps into the wait.
constexpr int32_t kInstructionFrom = 10;
constexpr int32_t kInstructionUntil = 130;

constexpr float kFarEnough = 0.8f;
// The last level is the next float above kFarEnough. Since checkPower tests with >= and hold with
// >, the third segment lights exactly when the aim counts.
constexpr float kPowerLevels[kArrowSegments] = {0.26666668f, 0.53333336f, 0.8000001f};
/// Restarted segments are hurried through so many frames of their entrance.
constexpr int32_t kEntranceFrames = 10;

/// Whose controls answer for the side.
int32_t answererOf(Side side) {
    return isPlayerInPlay(side) ? side : otherSide(side);
}

} // namespace

hvzActionSq_Dir::hvzActionSq_Dir(int32_t set) : hvzActionSqBase(set) {
    answerValue.fill(holdFrames);
}

// The array follows the order of PromptDirection. A required left with aim.x at -0.9 gives 0.9, an
// aim the wrong way is cut to 0, and the button's entry is 0 whatever the aim.
float hvzActionSq_Dir::getDirection(PLAYER player, const _sVector2d& aim) const {
    const float along[] = {aim.y, aim.x, -aim.y, -aim.x, 0};
    return std::max(0.0f, along[requiredDirection[player]]);
}

int32_t hvzActionSq_Dir::checkPower(float magnitude) {
    return static_cast<int32_t>(std::count_if(std::begin(kPowerLevels), std::end(kPowerLevels),
                                              [=](float level) { return magnitude >= level; }));
}

void hvzActionSq_Dir::stepWait() {
    if (timer < 1) {
        setStart();
        putDisplays();
        beginAnswer();
        lightButtons();
    }
    runInstruction(waitFrames - kInstructionFrom, waitFrames - kInstructionUntil);
}

void hvzActionSq_Dir::putDisplays() {
    for (const Side side : kSides) {
        displays_[side].timeBarSlot = startDisplay(prompt_trunk::kArrowTimeBar[side]);
    }
    for (const Side side : kSides) {
        displays_[side].arrowSlot =
            startDisplay(prompt_trunk::kArrow[requiredDirection[side]] + side);
    }
    for (const Side side : kSides) {
        Display& display = displays_[side];
        if (requiredDirection[side] != kPromptButton) {
            display.indicatorSlot = startDisplay(prompt_trunk::kIndicator[side]);
            display.indicatorSlot.startBranch(display.shownIndicator);
        }
    }
    for (const Side side : kSides) {
        if (!isPlayerInPlay(side)) {
            Display& display = displays_[side];
            display.timeBarSlot.setVisible(false);
            display.arrowSlot.setVisible(false);
            display.indicatorSlot.setVisible(false);
            displays_[otherSide(side)].displayOffset.x = side == kSide1P ? -kArrowX : kArrowX;
        }
    }
}

void hvzActionSq_Dir::lightButtons() const {
    for (const Side side : kSides) {
        if (requiredDirection[side] == kPromptButton) {
            setLamp(side, true);
        }
    }
}

void hvzActionSq_Dir::stepAnswer() {
    for (const Side side : kSides) {
        placeDisplay(side);
        drawTimeBar(side);
        if (requiredDirection[side] == kPromptButton) {
            stepButton(side);
            continue;
        }
        // An accepted side keeps its arrow fully lit, wherever the player aims next.
        const float magnitude = done[side] ? 1 : getDirection(side, aimOf(side));
        drawArrow(side, magnitude);
        drawIndicator(side);
        if (!done[side]) {
            hold(side, magnitude);
        }
    }
}

_sVector2d hvzActionSq_Dir::aimOf(PLAYER player) const {
    const acpPlayer* answerer = playerOf(answererOf(player));
    _sVector2d aim = answerer ? answerer->getGunPos() : _sVector2d();
    // One aim has to serve both sides. If they ask for right and left, a lone first player who
    // aims right gets x mirrored for the other side, so both accept.
    if (!isPlayerInPlay(player) && requiredDirection[kSide1P] != requiredDirection[kSide2P]) {
        aim.x = -aim.x;
    }
    return aim;
}

void hvzActionSq_Dir::placeDisplay(PLAYER player) const {
    const Display& display = displays_[player];
    const _sMatrix34 place = _sMatrix34::fromTranslation(display.displayOffset);
    display.arrowSlot.setMatrix(place);
    display.timeBarSlot.setMatrix(place);
    display.indicatorSlot.setMatrix(place);
}

void hvzActionSq_Dir::drawTimeBar(PLAYER player) const {
    const OwnedEffect& bar = displays_[player].timeBarSlot;
    if (done[player]) {
        play(bar, 0);
    } else if (answerWindow - 1 <= kTimeBarFrames) {
        catchUp(bar);
        play(bar, 0);
    } else {
        play(bar, timeBarFramesPerStep());
    }
}

void hvzActionSq_Dir::stepButton(PLAYER player) {
    const OwnedEffect& button = displays_[player].arrowSlot;
    if (done[player]) {
        play(button, 0);
        return;
    }
    // With one player in play both sides ask about the same button, so one press can answer both.
    if (checkPlayerTrgOnStartB(answererOf(player))) {
        button.startBranch(0);
        accept(player);
    }
    play(button);
}

void hvzActionSq_Dir::drawArrow(PLAYER player, float magnitude) {
    Display& display = displays_[player];
    const OwnedEffect& arrow = display.arrowSlot;
    play(arrow);
    power[player] = checkPower(magnitude);
    if (power[player] == display.shownPower) {
        return;
    }
    const int32_t lit = display.shownPower = power[player];
    for (int32_t branch = 0; branch < 2 * kArrowSegments; ++branch) {
        // The shown branches are a run of three that starts at lit: with two segments lit, branch
        // 2 is the dark third, and 3 and 4 are the lit first and second.
        arrow.showBranch(branch, branch >= lit && branch < lit + kArrowSegments);
    }
    // Limits the catching up: an arrow of age 4 gets four extra plays, an older one ten at most.
    const float age = arrow.time();
    for (int32_t frame = 0; frame < kEntranceFrames && static_cast<float>(frame) < age; ++frame) {
        play(arrow);
    }
}

void hvzActionSq_Dir::drawIndicator(PLAYER player) {
    Display& display = displays_[player];
    const int32_t branch = kIndicatorBranch[requiredDirection[player]];
    display.indicatorSlot.exec();
    if (branch != display.shownIndicator) {
        // std::exchange hands over the old branch to put to sleep while storing the new one.
        // shownIndicator begins at 0, the branch putDisplays started, so a left prompt never
        // switches.
        display.indicatorSlot.sleepBranch(std::exchange(display.shownIndicator, branch));
        display.indicatorSlot.startBranch(branch);
    }
    postExecute(display.indicatorSlot);
}

void hvzActionSq_Dir::hold(PLAYER player, float magnitude) {
    int32_t& framesLeft = answerValue[player];
    // A step short of the limit starts the count again, so the aim must stay out for three counted
    // steps in a row. While it does, a step without firstStep neither counts nor resets.
    if (!(magnitude > kFarEnough)) {
        framesLeft = holdFrames;
    } else if (firstStep && --framesLeft < 1) {
        accept(player);
    }
}

void hvzActionSq_Dir::accept(PLAYER player) {
    done[player] = true;
    setSuccess(player, true);
    reactionFrames[player] = answerWindow - timer;
}

int32_t hvzActionSq_Dir::rate(ScoreManager& scores, PLAYER player) const {
    // Gives back the timer's value at the answer: a window of 55, answered with 40 left, stores 15
    // and passes 40. An unanswered side keeps 0 and passes the whole window, so done has to go
    // along.
    return scores.getActDirRank(player, done[player], answerWindow - reactionFrames[player]);
}

void hvzActionSq_Dir::ratePair(ScoreManager& scores) const {
    scores.setActDirCompatibility(bothDone(), answerWindow, reactionFrames[kSide1P],
                                  reactionFrames[kSide2P]);
}
