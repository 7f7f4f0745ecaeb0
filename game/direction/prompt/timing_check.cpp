/*
 * Runs the prompt in which two markers turn towards a mark at 0 degrees and are to be stopped near
 * it. stepWait puts the meter up shortly before the answer phase; in stepAnswer presses are read,
 * the acceleration is changed, presses are judged, and only then do the markers turn. Both sides
 * share speed and acceleration, while angle, waiting and done are kept for each. kSequence6_1 has
 * an acceleration of its own and ends with the players' last shot.
 */
#include "game/direction/prompt/timing_check.h"

#include "engine/math/angle.h"
#include "engine/math/matrix34.h"
#include "game/core/console.h"
#include "game/direction/action_sequence.h"
#include "game/player/player.h"
#include "game/score/score_manager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CueId kCueMeter = 0x04090E05;
constexpr CueId kCueLastShotMeter = 0x04090E06;

// Steps into the wait.
constexpr int32_t kInstructionFrom = 290;
constexpr int32_t kInstructionUntil = 560;

// Degrees that a marker would turn in the whole answer window, were its acceleration to stay.
constexpr float kSweep = 220;
constexpr float kSweepBeforeChange = 160;
constexpr float kSweepOnTheRiver = 180;

constexpr float kSpeedChangeAngle = -90;
constexpr float kFirstPressAngle = -60;
constexpr int32_t kPressMarkSteps = 45;

// The last shot creeps up, and then rushes at the mark.
constexpr float kLastShotAcceleration = 0.0060301507f;
constexpr float kLastShotRushAngle = -150;
constexpr float kLastShotRush = 0.00003f;
constexpr float kLastShotTopSpeed = 6;
constexpr int32_t kLastShotDelay = 5;

bool isSide(Side side) {
    return side == kSide1P || side == kSide2P;
}

} // namespace

bool hvzActionSq_Tim::isSuccess(PLAYER player) const {
    if (!isSide(player)) {
        g_dbgConsole.printf("hvzActionSe_Tim isSuccess\n");
        return false;
    }
    return std::abs(angle[player]) <= hitRange;
}

// 0 is a hit on the mark, 100 the edge of the range, and more is a miss: with a hitRange of 21, 10
// degrees gives 47.
int32_t hvzActionSq_Tim::getBetweenSuccess(PLAYER player) const {
    if (!isSide(player)) {
        g_dbgConsole.printf("hvzActionSe_Tim getBetweenSuccess\n");
        return 0;
    }
    return static_cast<int32_t>(std::abs(angle[player]) * 100 / hitRange);
}

void hvzActionSq_Tim::stepWait() {
    blinkLamps();
    // Has to come before the answer phase, because putMeter sets the acceleration that stepAnswer
    // starts with.
    if (timer == meterLead) {
        setLamps(true);
        setStart();
        putMeter();
    }
    if (timer <= meterLead) {
        drawMeter();
    }
    if (timer < 1) {
        beginAnswer();
        const CueId cue = isSequence(kSequence6_1) ? kCueLastShotMeter : kCueMeter;
        g_iTIMING_METET_SE = hvzAudio_request_keep_add_base(cue, 0, false, true);
    }
    // The timer counts down, so steps into the wait are turned into what is left of it: a wait of
    // 719 gives 429 and 159.
    runInstruction(waitFrames - kInstructionFrom, waitFrames - kInstructionUntil);
}

void hvzActionSq_Tim::putMeter() {
    for (const Side side : kSides) {
        markerSlot[side] = startDisplay(prompt_trunk::kMarker[side]);
    }
    meterSlot = startDisplay(prompt_trunk::kMeter);

    float sweep = gSpeedChange ? kSweepBeforeChange : kSweep;
    if (isSequence(kSequence2_1)) {
        sweep = kSweepOnTheRiver;
    }
    // Each step adds speed to the angle before speed grows, so n steps from rest turn acceleration
    // * n * (n - 1) / 2 degrees. Solved for 220 degrees in 120 steps, that gives about 0.0308. The
    // window has to be longer than one step.
    acceleration = isSequence(kSequence6_1)
                       ? kLastShotAcceleration
                       : 2 * sweep / static_cast<float>(answerWindow * (answerWindow - 1));
}

void hvzActionSq_Tim::stepAnswer() {
    readPresses();
    changeAcceleration();
    if (!bothDone()) {
        for (const Side side : kSides) {
            // A side is judged once, hit or miss, as judge clears waiting.
            if (pressed[side] && waiting[side]) {
                judge(side);
            }
        }
        turnMarkers();
    }
    for (const Side side : kSides) {
        g_pActionSequence->checkMarker[side] = angle[side] - (2 * speed + 3 * acceleration);
    }
    drawMeter();
    for (const Side side : kSides) {
        if (pressMarkSlot[side]) {
            pressMarkSlot[side].setVisible(++pressMarkCount[side] <= kPressMarkSteps);
        }
    }
}

void hvzActionSq_Tim::readPresses() {
    for (const Side side : kSides) {
        // Up to this angle a press is ignored instead of being judged as a miss.
        if (angle[side] > kFirstPressAngle) {
            pressed[side] = checkPlayerTrgOnStartB(side);
        }
    }
    // A second loop, because the copy for the first side needs the second side's press to have
    // been read.
    for (const Side side : kSides) {
        if (!isPlayerInPlay(side)) {
            pressed[side] = pressed[otherSide(side)];
        }
    }
}

void hvzActionSq_Tim::changeAcceleration() {
    // The first player's marker triggers the change for both sides. Clearing the flag keeps the
    // factor from being applied again in later steps.
    if (gSpeedChange && angle[kSide1P] > kSpeedChangeAngle) {
        acceleration *= gTimingMulSpeed;
        gSpeedChange = false;
    }
    if (isSequence(kSequence6_1)) {
        if (angle[kSide1P] > kLastShotRushAngle) {
            // The push grows with the time spent: with a window of 180 and 80 steps left, this
            // step adds 100 * 0.00003, or 0.003.
            acceleration += static_cast<float>(answerWindow - timer) * kLastShotRush;
        }
        speed = std::min(speed, kLastShotTopSpeed);
    }
}

void hvzActionSq_Tim::judge(PLAYER player) {
    setLamp(player, false);
    // The player reacts to where the marker was about two steps ago. No step may fall on the mark
    // itself, so the nearest ones stand for it.
    const float seen = std::trunc(angle[player] - (2 * speed + 3 * acceleration));
    // An angle of 5 at speed 3 and acceleration 0.05 is seen at -1.15, cut to -1, and lies within
    // one step of the mark, so it becomes 0. angle is overwritten before isSuccess is asked, since
    // that and the scoring read it.
    angle[player] = -speed < seen && seen < speed ? 0 : seen;
    if (isSuccess(player)) {
        setSuccess(player, true);
        done[player] = true;
    }
    pressMarkSlot[player] = startDisplay(prompt_trunk::kPressMark);
    waiting[player] = false;
}

void hvzActionSq_Tim::turnMarkers() {
    for (const Side side : kSides) {
        if (waiting[side]) {
            angle[side] += speed;
        }
    }
    if (!waiting[kSide1P] && !waiting[kSide2P]) {
        stopMeterSound();
        if (isSequence(kSequence6_1) && lastShotPending) {
            timer = 0; // The shot does not wait for the window to close.
            markerSlot[kSide1P].setVisible(false);
            markerSlot[kSide2P].setVisible(false);
            meterSlot.setVisible(false);
        }
    }
    speed += acceleration;
}

void hvzActionSq_Tim::drawMeter() {
    meterSlot.exec();
    for (const Side side : kSides) {
        const float degrees = side == kSide1P ? -angle[side] : angle[side];
        const _sMatrix34 turn = _sMatrix34::rotationZ(_sMath::degreesToRadians(degrees));
        for (const OwnedEffect* display : {&markerSlot[side], &pressMarkSlot[side]}) {
            display->setMatrix(turn);
            play(*display);
        }
    }
}

int32_t hvzActionSq_Tim::rate(ScoreManager& scores, PLAYER player) const {
    return scores.getActTimingRank(player, done[player], getBetweenSuccess(player));
}

void hvzActionSq_Tim::ratePair(ScoreManager& scores) const {
    scores.setActTimingCompatibility(bothDone(), 0, static_cast<int32_t>(2 * hitRange),
                                     static_cast<int32_t>(angle[kSide1P]),
                                     static_cast<int32_t>(angle[kSide2P]));
}

void hvzActionSq_Tim::closeAnswer() {
    markerSlot = {};
    pressMarkSlot = {};
    meterSlot.reset();
    // Needed when the window closes before both sides have pressed; otherwise turnMarkers has
    // already stopped the sound.
    stopMeterSound();
}

void hvzActionSq_Tim::stepResult() {
    // Five steps into the result phase, as the timer counts down from resultFrames. Clearing
    // lastShotPending keeps it to one shot.
    if (isSequence(kSequence6_1) && lastShotPending && timer == resultFrames - kLastShotDelay) {
        for (const Side side : kSides) {
            if (acpPlayer* player = playerOf(side)) {
                player->setShootLastShoot();
            }
        }
        lastShotPending = false;
    }
}

void hvzActionSq_Tim::stopMeterSound() {
    // Leaves kNoSound behind, so a cue's handle is released only once, though turnMarkers may come
    // here in many steps.
    hvzAudio_release_keep_add_base(std::exchange(g_iTIMING_METET_SE, kNoSound));
}
