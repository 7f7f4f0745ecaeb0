#pragma once

#include "game/direction/prompt/caution_sign.h"
#include "game/direction/prompt/check_parameters.h"
#include "game/score/owned_effect.h"

#include <memory>

class ScoreManager;

/// One action prompt: it waits while its cut scenes lead up to it, takes both players' answers, and
/// queues the scenes that show the outcome. It judges the same with or without its displays.
///
/// `g_pActionSequence` must exist while a check is built or stepped.
class hvzActionSqBase : public CheckParameters {
public:
    using PLAYER = Side;
    template <class T>
    using PerPlayer = std::array<T, kSideCount>;

    /// A check of the set's own kind.
    static std::unique_ptr<hvzActionSqBase> create(int32_t set);

    /// A check that goes while its instructions are up gives the players their gauges back.
    virtual ~hvzActionSqBase() { takeDownInstruction(); }

    /// Once a frame. It takes extra steps to keep up with a cut scene that has run ahead.
    void calc();

    /// Shows the verdict, if asked to, and to a pair how well they matched.
    void putResult2D(ActionVerdict result, bool showResult);
    void delResult2D();

    CheckPhase phase = kPhaseWait;
    int32_t timer = 0; ///< Steps left of the phase.
    int32_t stepCount = 0;
    PerPlayer<bool> done{};    ///< The player's answer counts.
    PerPlayer<int32_t> rank{}; ///< An `ActionRank`, from the end of the answer phase.

protected:
    explicit hvzActionSqBase(int32_t set);

    // The kind's share of a step in each phase.
    virtual void stepWait() = 0;
    virtual void stepAnswer() = 0;
    virtual void stepResult() {}

    // When the answer phase is over.
    virtual int32_t rate(ScoreManager& scores, PLAYER player) const = 0;
    virtual void ratePair(ScoreManager& scores) const = 0;
    virtual void closeAnswer() {}

    void setStart();
    void setSuccess(PLAYER player, bool sound);
    void beginAnswer();
    bool bothDone() const { return done[kSide1P] && done[kSide2P]; }
    static bool isSequence(ActionSequenceNo sequence);

    /// Switches the start lamps of those in play.
    static void setLamp(PLAYER player, bool on);
    static void setLamps(bool on);
    void blinkLamps() const;

    /// Has the set's instructions, if any, on the screen between two values of the timer.
    void runInstruction(int32_t from, int32_t until);
    void takeDownInstruction();

    /// Starts a display that the check places and advances itself.
    static OwnedEffect startDisplay(int32_t trunk);
    /// Advances it in this step. The bridge moves its clock on once a frame, so any further step
    /// has to do that itself.
    void play(const OwnedEffect& display, float frames = 1) const;
    /// The second half of `play`.
    void postExecute(const OwnedEffect& display) const;
    /// Runs a time bar up to the part of the answer window that has passed.
    void catchUp(const OwnedEffect& timeBar) const;
    float timeBarFramesPerStep() const;

    bool firstStep = true; ///< Of this frame.
    PerPlayer<int32_t> answerValue{};

private:
    void setData(int32_t set);
    void action_calc();
    void stepCaution();
    void endAnswer();
    void setEnd() const;
    void decLife() const;
    void putRank2D(PLAYER player, int32_t actionRank);
    void delRank2D() { rankSlot = {}; }

    PerPlayer<bool> inPlay{}; ///< When the check was built.
    PerPlayer<bool> success{};
    CautionSign caution_;
    OwnedEffect instructionSlot;
    bool instructionUp_ = false; ///< Even when its effect could not be had.
    OwnedEffect resultSlot;
    OwnedEffect compatibilitySlot;
    PerPlayer<OwnedEffect> rankSlot;
};
