#pragma once

#include "game/core/how_to.h"
#include "game/core/top_loop.h"

/// What runs while nobody plays: the title, a demonstration and the ranking, round and round; every
/// other round shows how to play before its demonstration. A credit brings the title back and
/// keeps it there; a start changes to the game loop.
class usrAdvLoop final : public TopLoop {
public:
    static constexpr int32_t kTitleFrames = 12 * 60;
    static constexpr int32_t kDemonstrationFrames = 30 * 60;
    /// The how-to comes in the first round and in every that many after it.
    static constexpr int32_t kRoundsPerHowTo = 2;

    explicit usrAdvLoop(mtrLoopManager& loops) : TopLoop(loops) {}

    void init() override;
    void exec() override;
    void finish() override;

    const HowToSeq& howTo() const { return howTo_; }

private:
    enum class Step { Title, LoadingHowTo, HowTo, Loading, Demonstration, Ranking };

    void enter(Step step);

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
    void runDemonstration();
    void beginRanking();
    void runRanking();

    Step step_ = Step::Title;
    int32_t framesInStep_ = 0;
    int32_t titleFrames_ = 0;

    /// Demonstrations begun since start-up. It picks the next one, and the ranking table.
    int32_t round_ = 0;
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
