#pragma once

#include "effect/modules/records/common.h"

// How a value changes with time. `Value` is a float or a `Vec3`.

namespace fdm {

template <class Value>
inline constexpr uint32_t kChannels = sizeof(Value) / sizeof(float);

/// Multiplied by the frame's step: give the module `kFixedStep` for a true constant.
template <class Value>
struct Constant {
    Value value{};
};

template <class Value>
struct RandomConstant {
    Value min{}, max{};
    RandomKind random = kRandomOnce;
};

/// A velocity or an acceleration, per frame.
template <class Value>
struct Rate {
    Value value{};
    Counter counter = kMyCounter;
};

template <class Value>
struct RandomRate {
    Value min{}, max{};
    RandomKind random = kRandomOnce;
    Counter counter = kMyCounter;
};

/// Each channel swings between its two extremes.
template <class Value>
struct Wave {
    struct Extremes {
        float first = 0, second = 0;
    };

    float period = 60;
    Extremes extremes[kChannels<Value>] = {};
    float phase = 0;
    Counter counter = kMyCounter;
};

template <class Value>
struct RandomWave {
    struct Extremes {
        Range first, second;
    };

    Range period{60, 60};
    Extremes extremes[kChannels<Value>] = {};
    Range phase;
    RandomKind random = kRandomOnce;
    Counter counter = kMyCounter;
};

/// What follows a goal key.
struct KeyExit {
    Flag continues = 1; ///< To the next key, or the first after the last; else the target holds.
    int32_t jump = -1;  ///< The key that `ControlCallback(0, ...)` goes to.
};

/// The same for a position, with the space in which the key's target lies.
struct PlacedKeyExit {
    enum Space : int32_t { kNode = -1, kLocal, kWorld, kFromLeaf };

    Space space = kLocal;
    int32_t node = -1;
    Flag continues = 1;
    int32_t jump = -1;
};

template <class ValueType, class Exit = KeyExit>
struct GoalKey {
    using Value = ValueType;

    Value target{};
    Interpolation interpolation = kLinear;
    float duration = 0;
    float power = 2;
    Flag easeIn = 0; ///< Starts slowly instead of ending slowly.
    Exit exit;
};

template <class ValueType, class Exit = KeyExit>
struct RandomGoalKey {
    using Value = ValueType;

    Range target[kChannels<Value>] = {};
    Interpolation interpolation = kLinear;
    Range duration;
    Range power{2, 2};
    Flag easeIn = 0;
    Exit exit;
};

template <class Value, class Exit = KeyExit>
struct Goal {
    using Key = GoalKey<Value, Exit>;

    KeyList<Key> keys;
    Counter counter = kMyCounter;
};

template <class Value, class Exit = KeyExit>
struct RandomGoal {
    using Key = RandomGoalKey<Value, Exit>;

    KeyList<Key> keys;
    RandomKind random = kRandomOnce;
    Counter counter = kMyCounter;
};

template <class Value>
struct Spline {
    struct Key {
        float duration = 0; ///< Before the key for a position, after it for a sent value.
        Value value{};
        SplineShape shape;
    };

    KeyList<Key> keys; ///< At least two.
    Counter counter = kMyCounter;
};

/// Spreads the leaves of one emission evenly from `first` to `last`.
struct EqualSpace {
    float first = 0, last = 0;
};

static_assert(sizeof(GoalKey<Vec3>) == 36 && sizeof(GoalKey<Vec3, PlacedKeyExit>) == 44);
static_assert(sizeof(RandomGoalKey<Vec3>) == 56 && sizeof(RandomGoalKey<float>) == 40);
static_assert(sizeof(Wave<Vec3>) == 36 && sizeof(RandomWave<Vec3>) == 72);
static_assert(sizeof(Spline<Vec3>::Key) == 36 && sizeof(Spline<float>::Key) == 28);

} // namespace fdm
