#pragma once

#include "game/score/effect_pair.h"
#include "game/score/screens/count_up.h"

/// The pair's rating in every played stage, its average, and the verdict on it, in front of a cut
/// scene that suits it.
class CompatibilityBoard {
public:
    CompatibilityBoard();
    ~CompatibilityBoard();

    /// One frame; true once it has shown everything.
    bool calcNum_aisho();

private:
    enum class Step { Columns, Average, Wait, Clear, Verdict, Done };

    void init2d_aisho();
    void sleepColumns();
    void countColumn(int32_t column);
    void countAverage();
    void judgeAverage();
    void clearForVerdict();
    void putVerdict() const;
    void setStr2d_aisho();

    ScreenFont scoreFont;
    ScreenFont aishoFont{hvzFont::kVerdictFont};
    EffectPair scenes_{"affinity"};
    EffectPair files_;
    BoardNumbers<compatibility_board::kAverageValue + 1> numbers_;
    OwnedEffect board_;
    OwnedEffect gauge_;
    OwnedEffect low_;
    OwnedEffect high_;
    CountUp pace_;
    ScreenSound averageSound_;
    Step step = Step::Columns;
    int32_t aishoFrames = -1; ///< Since the first step.
    int32_t average_;
    std::array<int32_t, compatibility_board::kAverageValue + 1> shown_{};
};
