#pragma once

#include "game/core/attract_cycle.h"
#include "game/core/how_to.h"
#include "game/core/top_loop.h"

/// What runs while nobody plays. At start-up the warning about play comes first, once until the
/// machine is switched off again; then, round and round: the logo, the rating, the notice, the
/// title, a demonstration and the ranking. Every other round shows how to play before its
/// demonstration. A credit brings the title back and keeps it there; a start changes to the game
/// loop.
class usrAdvLoop final : public TopLoop {
public:
    enum class Step {
        Warning,
        Logo,
        Rating,
        Notice,
        Title,
        LoadingHowTo,
        HowTo,
        Loading,
        Demonstration,
        Ranking,
    };

    static constexpr int32_t kWarningFrames = 10 * 60;
    static constexpr int32_t kLogoFrames = 4 * 60;
    static constexpr int32_t kRatingFrames = 5 * 60;
    static constexpr int32_t kNoticeFrames = 6 * 60;
    static constexpr int32_t kTitleFrames = 12 * 60;
    static constexpr int32_t kDemonstrationFrames = 30 * 60;
    /// The how-to comes in the first round and in every that many after it.
    static constexpr int32_t kRoundsPerHowTo = 2;
    /// The backup's mark that the warning has been shown since the machine was switched on.
    static constexpr char kWarningMark[] = "warning-shown";

    explicit usrAdvLoop(mtrLoopManager& loops) : TopLoop(loops) {}

    void init() override;
    void exec() override;
    void finish() override;

    Step step() const { return step_; }
    const AttractCycle& cycle() const { return cycle_; }
    const HowToSeq& howTo() const { return howTo_; }

private:
    void enter(Step step);

    /// Ends what the players did, and gives the stage banks back.
    void leavePlay();
    /// The warning, the logo, the rating and the notice: each a still screen for a while.
    void beginFrontScreen(Step step);
    void runFrontScreen();
    void beginTitle();
    void runTitle();
    void beginLoading();
    void beginLoadingHowTo();
    void runLoadingHowTo();
    void beginHowTo();
    void runHowTo();
    void runLoading();
    /// What the demonstration and the how-to both begin with: a game of two players in the stage.
    void beginPlay();
    void beginDemonstration();
    /// Ends the demonstration's recorded input, whether it played out or was cut short.
    void endRecordedInput();
    void runDemonstration();
    void beginRanking();
    void runRanking();

    /// The title is up, or stands behind a load.
    bool isTitleShown() const;
    /// Shows the title in place of a black screen, with its music.
    void putUpTitle();

    Step step_ = Step::Title;
    int32_t framesInStep_ = 0;
    int32_t titleFrames_ = 0;

    /// Demonstrations begun since start-up. It picks the next one.
    int32_t round_ = 0;
    AttractCycle cycle_;
    HowToSeq howTo_;
    /// This round's how-to has been shown.
    bool howToShown_ = false;
};

/// Null outside the attract sequence.
inline usrAdvLoop* pAdvLoop = nullptr;

/// The how-to-play demonstration is under way.
inline bool isHowToPlaying() {
    return pAdvLoop != nullptr && !pAdvLoop->howTo().ended;
}
