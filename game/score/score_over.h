#pragma once

#include <cstdint>
#include <memory>

class CompatibilityBoard;
class ScoreBoard;

/// The boards at the end of a game: for a pair their compatibility, and then the scores.
class ScoreOver {
public:
    ScoreOver();
    ~ScoreOver();

    void init();

    /// No board is left until `ready`. `rankIn` is the place in the ranking, or -1.
    void exec(bool ready, int32_t rankIn);
    bool isEnd() const { return ended; }

private:
    enum class Phase {
        BuildScores,
        Scores,
        RemoveScores,
        BuildCompatibility,
        Compatibility,
        RemoveCompatibility,
        Over,
    };

    Phase phase = Phase::BuildScores;
    bool ended = false;
    std::unique_ptr<ScoreBoard> scores_;
    std::unique_ptr<CompatibilityBoard> compatibility_;
};
