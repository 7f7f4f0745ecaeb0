#pragma once

#include <cstdint>

/// The attract sequence's count of its rounds, by the passes of its logo step: every second pass
/// advances the counter, which goes round four values. While it is odd the ranking shows the
/// two-player table, so the tables take turns, two rounds each.
class AttractCycle {
public:
    static constexpr int32_t kCounterValues = 4;
    static constexpr int32_t kPassesPerCount = 2;

    /// The logo has come up once more.
    void passLogo() {
        if (++logoPasses_ % kPassesPerCount == 0) {
            counter_ = (counter_ + 1) % kCounterValues;
        }
    }

    bool showsTwoPlayerRanking() const { return counter_ % 2 == 1; }

    int32_t counter() const { return counter_; }
    int32_t logoPasses() const { return logoPasses_; }

private:
    int32_t logoPasses_ = 0;
    int32_t counter_ = 0;
};
