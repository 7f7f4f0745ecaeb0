#pragma once

#include "effect/modules/module.h"
#include "effect/modules/records/curves.h"

namespace fdm {

inline float& channel(float& value, uint32_t) {
    return value;
}
inline float& channel(Vec3& value, uint32_t index) {
    return value[static_cast<int>(index)];
}
inline float& channel(TkColorReal& color, uint32_t index) {
    constexpr float TkColorReal::*kMembers[] = {&TkColorReal::r, &TkColorReal::g, &TkColorReal::b,
                                                &TkColorReal::a};
    return color.*kMembers[index];
}

/// The value whose channels `make(index)` gives, asked in their order.
template <class Value, class Make>
Value perChannel(Make make) {
    Value value{};
    for (uint32_t i = 0; i < kChannels<Value>; ++i) {
        channel(value, i) = make(i);
    }
    return value;
}

/// Turns the random form of a record into the fixed one. It passes fixed forms through, so that one
/// curve serves both. Numbers are drawn in the order of their offsets.
struct Dice {
    /// With the random kind of `record`, if it has one.
    template <class Record>
    static Dice of(const ModuleBase& module, const Record& record, bool uniform = false) {
        if constexpr (requires { record.random; }) {
            return {module, record.random, uniform};
        } else {
            return {module};
        }
    }

    /// Whether a frame after the first draws its numbers anew.
    bool redraws(float step) const { return kind == kRandomEveryFrame && step != 0; }

    float draw(const Range& range, uint32_t offset) const {
        return module._GetValueRandom(kind, range, firstOffset + offset);
    }
    float draw(float fixed, uint32_t) const { return fixed; }
    Vec3 draw(const Vec3& fixed, uint32_t) const { return fixed; }
    float draw(const Range (&ranges)[1], uint32_t offset) const { return draw(ranges[0], offset); }
    Vec3 draw(const Range (&ranges)[3], uint32_t offset) const {
        return drawChannels<Vec3>([&](uint32_t i) { return ranges[i]; }, offset);
    }

    /// Of a `Constant`, a `Rate` or their random forms.
    template <class Record>
    auto value(const Record& record) const {
        if constexpr (requires { record.value; }) {
            return record.value;
        } else {
            auto min = record.min, max = record.max;
            return drawChannels<decltype(min)>(
                [&](uint32_t i) {
                    return Range{channel(min, i), channel(max, i)};
                },
                0);
        }
    }

    template <class Value>
    Wave<Value> wave(const Wave<Value>& fixed) const {
        return fixed;
    }
    template <class Value>
    Wave<Value> wave(const RandomWave<Value>& record) const {
        const uint32_t count = uniform ? 1 : kChannels<Value>;
        Wave<Value> wave{.period = draw(record.period, 0), .counter = record.counter};
        const auto& ranges = record.extremes;
        auto second = drawChannels<Value>([&](uint32_t i) { return ranges[i].second; }, 1);
        auto first = drawChannels<Value>([&](uint32_t i) { return ranges[i].first; }, 1 + count);
        wave.phase = draw(record.phase, 1 + 2 * count);
        for (uint32_t i = 0; i < kChannels<Value>; ++i) {
            wave.extremes[i] = {channel(first, i), channel(second, i)};
        }
        return wave;
    }

    template <class Value, class RangeOf>
    Value drawChannels(RangeOf rangeOf, uint32_t offset) const {
        const float first = draw(rangeOf(0), offset);
        return perChannel<Value>(
            [&](uint32_t i) { return uniform || i == 0 ? first : draw(rangeOf(i), offset + i); });
    }

    const ModuleBase& module;
    RandomKind kind = kRandomOnce;
    bool uniform = false; ///< The first channel's number serves all.
    uint32_t firstOffset = 0;
};

} // namespace fdm
