/*
 * Plays the elephant's motions as a state machine that `execMotion` steps once per frame. A
 * request is taken up only in the Free state; from then on the end of each motion picks the next,
 * until `runOn` returns to running and to Free. A request made during a sequence matters only to
 * an attack, since `runOn` drops whatever is left.
 */
#include "game/player/ride/elephant.h"

#include "engine/math/random.h"
#include "game/player/shots/elephant_bomb.h"
#include "game/sound/cues.h"

namespace {

// The rows stand in the order of `Motion`, whose numbers start at 1.
constexpr MotionFile ElephantAnimDataTbl[] = {
    {"kw_ehead_stand01.oxa"},   {"kw_ehead_run01.oxa", true},     {"kw_ehead_attack01a.oxa"},
    {"kw_ehead_attack02a.oxa"}, {"kw_ehead_attack02b.oxa", true}, {"kw_ehead_attack02c.oxa"},
    {"kw_ehead_attack03.oxa"},  {"kw_ehead_attack04.oxa"},
};

constexpr CueId kCueAttackCry = 0x693D00;
constexpr CueId kCueFinalCry = 0x693D01;
constexpr CueId kCueRise = 0x693D04;

} // namespace

Elephant::Elephant() : MotionPlayer(kModel) {
    for (const MotionFile& file : ElephantAnimDataTbl) {
        addMotion(file);
    }
    setMotion(kStand, false);
}

Elephant::Seat Elephant::execMotion() {
    // Noted before the step, so the frame in which the rising ends can still answer Risen. The
    // frame that starts it answers Unchanged.
    const bool wasRising = state_ == State::Rising;
    if (state_ == State::Free) {
        takeRequest();
    } else if (isMotionEnd()) {
        afterMotion();
    }
    exec();
    if (!wasRising) {
        return Seat::Unchanged;
    }
    return state_ == State::Rising ? Seat::Rising : Seat::Risen;
}

void Elephant::takeRequest() {
    switch (request_.act) {
    case kActRise:
        begin(State::Rising);
        hvzAudio_request_add_base(kCueRise);
        break;
    case kActAttack:
        // The request stays, and keeps the series going.
        setMotion(request_.motion, true);
        ElephantAttack();
        hvzAudio_request_add_base(kCueAttackCry);
        state_ = State::Attacking;
        break;
    case kActSeize:
        begin(State::Seizing);
        break;
    case kActOnce:
        begin(State::Closing);
        break;
    default:
        request_ = {};
        break;
    }
}

void Elephant::afterMotion() {
    switch (state_) {
    case State::Attacking:
        afterAttack();
        break;
    case State::Seizing:
        setMotion(kHold, false);
        state_ = State::Holding;
        break;
    case State::Holding:
        setMotion(kRelease, false);
        state_ = State::Closing;
        break;
    default:
        // Reached from Rising and Closing; only the rising asks for an interrupting change.
        runOn(state_ == State::Rising);
        break;
    }
}

void Elephant::afterAttack() {
    if (request_.act == kActAttack) {
        setMotion(request_.motion, false);
        ElephantAttack();
        // The first attack comes with a cry, its repeats only about half the time.
        if (_sRandom::getRandMT_U32() % 2 == 0) {
            hvzAudio_request_add_base(kCueAttackCry);
        }
    } else if (request_.act == kActOnce) {
        begin(State::Closing);
        hvzAudio_request_add_base(kCueFinalCry);
    } else {
        runOn(false);
    }
}

void Elephant::begin(State state) {
    // The motion must be read before the request is cleared.
    setMotion(request_.motion, true);
    request_ = {};
    state_ = state;
}

void Elephant::runOn(bool interrupt) {
    state_ = State::Free;
    request_.act = kActNone;
    setMotion(kRun, interrupt);
}
