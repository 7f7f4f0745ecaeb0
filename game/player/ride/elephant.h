#pragma once

#include "game/player/motion_player.h"

/// The elephant's model, and the sequences in which it plays its motions.
class Elephant : public MotionPlayer {
public:
    static constexpr const char* kModel = "su_elephant01.zfo";

    enum Motion : int32_t {
        kStand = 1,
        kRun,
        kStomp,
        kSeize,
        kHold,
        kRelease,
        kButt,
        kFinalBlow,
    };

    /// What can be asked of it, each with a motion to play. Afterwards it runs on.
    enum Act : int32_t {
        kActNone = 0,
        kActRise = 1,   ///< The motion carries the players' eyes.
        kActAttack = 2, ///< Repeats, hurting what is ahead, until something else is asked.
        kActSeize = 3,  ///< Then holds until `stopMotion`, and releases.
        kActOnce = 5,
    };

    enum class Seat { Unchanged, Rising, Risen };

    Elephant();

    void setAnimModeReq(int32_t act, int32_t motion) { request_ = {act, motion}; }

    /// One frame. Answers what it does to the players' seat.
    Seat execMotion();

private:
    enum class State { Free, Rising, Attacking, Seizing, Holding, Closing };

    struct Request {
        int32_t act = kActNone;
        int32_t motion = kNoMotion;
    };

    void takeRequest();
    void afterMotion();
    void afterAttack();
    void begin(State state);
    void runOn(bool interrupt);

    State state_ = State::Free;
    Request request_;
};
