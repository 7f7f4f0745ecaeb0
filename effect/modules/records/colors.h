#pragma once

#include "effect/modules/records/curves.h"

namespace fdm {

/// Where a colour module puts its colour.
struct ColorUse {
    /// Clear: the colour of the leaf's quad or model. Set: its second colour, which text reads.
    Flag second = 0;
    _fdkMomBase::COLOR_BLEND_MODE blend = _fdkMomBase::kColorMultiply;
};

template <Id kType, class Curve>
struct Coloring {
    static constexpr Id kId = kType;

    Curve curve;
    ColorUse use;
};

struct RandomColor {
    Range channels[4] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    RandomKind random = kRandomOnce;
};

/// A chain of keys for each of red, green, blue and alpha.
struct ColorGoal {
    using Key = GoalKey<float>;

    KeyList<Key> channels[4];
    Counter counter = kMyCounter;
};

struct RandomColorGoal {
    using Key = RandomGoalKey<float>;

    KeyList<Key> channels[4];
    RandomKind random = kRandomOnce;
    Counter counter = kMyCounter;
};

using MaterialColorNormal = Coloring<kMaterialColorNormal, TkColorReal>;
/// Of a channel's extremes the first is the crest and the second the trough.
using MaterialColorSin = Coloring<kMaterialColorSin, Wave<TkColorReal>>;
using MaterialColorRandomNormal = Coloring<kMaterialColorRandomNormal, RandomColor>;
using MaterialColorRandomSin = Coloring<kMaterialColorRandomSin, RandomWave<TkColorReal>>;
using MaterialColorGoal = Coloring<kMaterialColorGoal, ColorGoal>;
using MaterialColorRandomGoal = Coloring<kMaterialColorRandomGoal, RandomColorGoal>;

struct MaterialColorSetByCamDist {
    static constexpr Id kId = kMaterialColorSetByCamDist;
    struct Key {
        float distance = 0;
        TkColorReal color;
    };

    ColorUse use;
    KeyList<Key> keys; ///< By ascending distance.
};

static_assert(sizeof(MaterialColorSin) == 52 && sizeof(MaterialColorRandomSin) == 96);
static_assert(sizeof(MaterialColorRandomNormal) == 44 && sizeof(MaterialColorRandomGoal) == 32);

} // namespace fdm
