#pragma once

#include "game/core/top_loop.h"

/// What runs while nobody plays: the title, a demonstration and the ranking, round and round.
/// A credit brings the title back and keeps it there; a start changes to the game loop.
class usrAdvLoop final : public TopLoop {
public:
    static constexpr int32_t kTitleFrames = 12 * 60;
    static constexpr int32_t kDemonstrationFrames = 30 * 60;

    explicit usrAdvLoop(mtrLoopManager& loops) : TopLoop(loops) {}

    void init() override;
    void exec() override;
    void finish() override;

private:
    enum class Step { Title, Loading, Demonstration, Ranking };

    void enter(Step step);

    void beginTitle();
    void runTitle();
    void beginLoading();
    void runLoading();
    void beginDemonstration();
    void runDemonstration();
    void beginRanking();
    void runRanking();

    Step step_ = Step::Title;
    int32_t framesInStep_ = 0;
    int32_t titleFrames_ = 0;

    /// Demonstrations begun since start-up. It picks the next one, and the ranking table.
    int32_t round_ = 0;
};
