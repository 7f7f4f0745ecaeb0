#pragma once

#include <cstdint>

/// The compatibility and score boards at the end of a game.
class ScoreOver {
public:
    ScoreOver();
    ~ScoreOver();

    void init();

    /// It does not end until `ready`. `rankIn` is the place in the ranking, or -1.
    void exec(bool ready, int32_t rankIn);
    bool isEnd() const;
};
