/*
 * Works out an animation's value frame by frame and leaves it in the track's sum, from which the
 * animator's `Exec` applies it. `begin` prepares a curve's numbers when the window opens, and
 * `advance` follows on the frames. Closed forms depend on the counter alone, whereas summed curves
 * and goal chains keep state, so a skipped or repeated `advance` changes their result.
 */
#pragma once

#include "effect/modules/animation/animator.h"
#include "effect/modules/animation/goal_chain.h"
#include "effect/modules/geometry.h"

// The curves of the animators. Each takes the fixed and the random form of its record.

namespace fdm {

template <class Record>
using ValueOf = decltype(std::declval<Dice>().value(std::declval<Record>()));

/// A value times the step.
template <class Record>
struct ConstantCurve : Curve {
    void begin(auto& track, const Record& record) { value = track.dice.value(record); }
    void advance(auto& track, const Record& record, float step) {
        if (track.redraws(step)) {
            begin(track, record);
        }
        rescale(track, step);
    }
    void rescale(auto& track, float step) { track.set(value * step); }

    ValueOf<Record> value{};
};

/// The leaf's share of a range, times the step.
template <class Record>
struct EqualSpaceCurve : Curve {
    void begin(auto& track, const Record& record) {
        const _fdkLeafStatus& leaf = track.module.leafStatus();
        const auto index = static_cast<float>(leaf.serial);
        const auto gaps = static_cast<float>(leaf.madeCount - 1);
        // A lone leaf has no gap to divide by and takes the middle. From 0 to 90 with 4 leaves,
        // serial 1 gets 0 + 1 * 90 / 3 = 30 and serial 3 gets 90.
        value = gaps < 1 ? (record.first + record.last) / 2
                         : record.first + index * (record.last - record.first) / gaps;
    }
    // Nothing else here writes the sum, so the value takes effect only under `kScaledInExec`;
    // `advance` is the empty one of `Curve`.
    void rescale(auto& track, float step) { track.set(value * step); }

    float value = 0;
};

/// A constant velocity, in closed form.
template <class Record>
struct AddCurve : Curve {
    void advance(auto& track, const Record& record, float) {
        track.set(track.neutral() + record.value * track.time(record.counter));
    }
};

/// A constant acceleration, in closed form.
template <class Record>
struct AccelCurve : Curve {
    void advance(auto& track, const Record& record, float) {
        const float time = track.time(record.counter);
        track.set(track.neutral() + record.value * time * time * 0.5f);
    }
};

/// A velocity, summed frame by frame.
template <class Record>
struct SummedAddCurve : Curve {
    void begin(auto& track, const Record& record) {
        rate = track.dice.value(record);
        track.set(track.neutral() + rate * track.time(record.counter));
    }
    void advance(auto& track, const Record& record, float step) {
        if (track.redraws(step)) {
            // A new rate counts from here on and leaves the past sum alone, which a closed form
            // could not do.
            rate = track.dice.value(record);
        }
        // `begin` has covered the time up to the first frame, so adding there would count a step
        // too many.
        if (track.started) {
            track.add(rate * step);
        }
    }

    ValueOf<Record> rate{};
};

/// An acceleration, summed frame by frame. A frame's increment is added in the next.
template <class Record>
struct SummedAccelCurve : Curve {
    void begin(auto& track, const Record& record) {
        acceleration = track.dice.value(record);
        if (record.counter != kMyCounter) {
            const float time = track.time(record.counter);
            track.set(track.neutral() + acceleration * time * time * 0.5f);
        }
    }
    void advance(auto& track, const Record& record, float step) {
        // `Track::redraws` spares the first frame and the dice alone do not, so the quirk replaces
        // the number that `begin` drew.
        if (track.has(kRedrawsAtOnce) ? track.dice.redraws(step) : track.redraws(step)) {
            acceleration = track.dice.value(record);
        }
        // The previous frame's increment goes in now, which brings the sum up to the counter's
        // present time. With an acceleration of 2, steps of 1 and a neutral of 0, times 0, 1 and 2
        // prepare 1, 3 and 5, while the sum reads 0, 1 and 4.
        track.add(increment);
        const float time = track.time(record.counter);
        increment = acceleration * ((time + step) * (time + step) - time * time) * 0.5f;
        if (track.has(kStepTwice)) {
            increment *= step;
        }
    }

    ValueOf<Record> acceleration{}, increment{};
};

template <class Record>
struct SinCurve;

template <template <class> class WaveRecord, class Value>
struct SinCurve<WaveRecord<Value>> : Curve {
    void begin(auto& track, const WaveRecord<Value>& record) { wave = track.dice.wave(record); }
    void advance(auto& track, const WaveRecord<Value>& record, float step) {
        if (track.redraws(step)) {
            begin(track, record);
        }
        const float sine = waveSine(wave.period, wave.phase, track.time(wave.counter));
        // The channels share one sine, so they swing in time with each other, each between its own
        // extremes.
        track.set(perChannel<Value>([&](uint32_t i) {
            return swingBetween(wave.extremes[i].first, wave.extremes[i].second, sine);
        }));
    }

    Wave<Value> wave;
};

/// From key to key.
template <class Record>
struct GoalCurve : Curve {
    void create(auto& track, const Record& record) {
        const auto keys = track.module.requireKeys(record.keys);
        if (!keys.empty()) {
            chain.restart(keys, track.neutral(), track.dice);
        }
    }
    void begin(auto& track, const Record& record) {
        if (track.has(kRestartsWithWindow)) {
            create(track, record);
        }
        // The first `advance` uses up this time. Without the quirk above, the chain goes on from
        // the key it had reached.
        chain.carry(track.time(record.counter));
    }
    void advance(auto& track, const Record&, float step) {
        if (track.redraws(step)) {
            chain.redraw(track.dice);
        }
        const ChainState state = chain.advance(step, track.dice);
        track.module.require(state != ChainState::Stuck);
        chain.blend(state, chain.from(), chain.to());
        track.set(chain.value);
    }
    void control(auto& track, int32_t a, int32_t b) { chain.jump(a, b, track.dice); }

    GoalChain<typename Record::Key> chain;
};

/// A velocity that goes from key to key, summed from 0.
template <class Record>
struct AddGoalCurve : GoalCurve<Record> {
    void create(auto& track, const Record& record) {
        GoalCurve<Record>::create(track, record);
        track.set({});
    }
    void advance(auto& track, const Record&, float step) {
        auto& chain = this->chain;
        const bool byStep = track.has(kKeysFollowStep);
        // Without the quirk a frame counts as 1 of key time whatever the step, though the sum
        // still scales with it. At a step of 0.5 a key of 30 lasts 30 frames, or 60 with the
        // quirk.
        const ChainState state = chain.advance(byStep ? step : 1, track.dice, byStep);
        track.module.require(state != ChainState::Stuck);
        chain.blend(state, chain.from(), chain.to(), byStep ? 1 : 0);
        track.add(chain.value * step);
    }
};

template <class Record>
struct SplineCurve : Curve {
    using Value = decltype(Record::Key::value);

    void create(auto& track, const Record& record) {
        keys = track.module.requireKeys(record.keys, 2);
    }
    void begin(auto& track, const Record&) {
        std::vector<WdInterpolationKBSpline::Key> points;
        points.reserve(keys.size());
        float time = 0;
        for (const auto& key : keys) {
            const float before = time;
            time += key.duration;
            // Durations of 10, 20 and 30 put the keys at 10, 30 and 60, or at 0, 10 and 30 under
            // the quirk, which leaves the last duration unused. A duration of 0 between two keys
            // would give both the same time, which breaks the spline's rule.
            points.push_back(splineKey(track.has(kDurationsFollowKeys) ? before : time,
                                       toPoint(key.value), key.shape));
        }
        track.module.require(spline.Create(points.data(), keys.size()));
    }
    void advance(auto& track, const Record& record, float) {
        Vec3 point = spline.positionAt(track.time(record.counter));
        track.set(perChannel<Value>([&](uint32_t i) { return channel(point, i); }));
    }

    static Vec3 toPoint(const Vec3& value) { return value; }
    // A single number travels in x, the one channel that `advance` reads back.
    static Vec3 toPoint(float value) { return {value, 0, 0}; }

    FdkKeys<typename Record::Key> keys;
    WdInterpolationKBSpline spline;
};

} // namespace fdm
