#pragma once

#include "effect/modules/animation/dice.h"

// An animator is a curve, which computes a value, and a target, which applies it in `Exec`. The
// curve writes to a "sum": `Sum::set` and `Sum::add` take a `Sum::Value`, and `Sum::neutral` is
// the value that changes nothing.

namespace fdm {

/// Where one id departs from the other users of its curve. Authored effects are tuned to these.
enum Quirk : uint32_t {
    kNoQuirk = 0,
    kScaledInExec = 0x01,       ///< Takes the step of each `Exec`, after the window too.
    kStepTwice = 0x02,          ///< The increment is multiplied by the step once more.
    kRedrawsAtOnce = 0x04,      ///< The first frame draws twice.
    kRestartsWithWindow = 0x08, ///< A rewound module goes back to its first key.
    /// Key time follows the step, one lap in a frame is fatal, and unknown easings jump.
    kKeysFollowStep = 0x10,
    kDurationsFollowKeys = 0x20, ///< A spline key's duration leads to the next key.
};

template <class ValueType, int kNeutralChannel>
struct PlainSum {
    using Value = ValueType;

    static Value neutral() {
        return perChannel<Value>([](uint32_t) { return float{kNeutralChannel}; });
    }
    void set(const Value& v) { value = v; }
    void add(const Value& v) { value += v; }

    Value value = neutral();
};

/// What a curve works with.
template <class Sum>
struct Track : Sum {
    bool has(Quirk quirk) const { return (quirks & quirk) != 0; }
    bool redraws(float step) const { return started && dice.redraws(step); }
    float time(Counter counter) const { return module.GetGTCounter(counter); }

    ModuleBase& module;
    Dice dice;
    uint32_t quirks;
    bool started = false; ///< The module has had a frame of its window.
};

/// Gives a curve the calls that it does not answer itself.
struct Curve {
    void create(auto& /*track*/, const auto& /*record*/) {}
    void begin(auto& /*track*/, const auto& /*record*/) {}
    void advance(auto& /*track*/, const auto& /*record*/, float /*step*/) {}
    void rescale(auto& /*track*/, float /*step*/) {}
    void control(auto& /*track*/, int32_t /*a*/, int32_t /*b*/) {}
};

template <class Record, class Sum, template <class> class CurveOf, uint32_t kQuirks>
class Animator : public Module<Record> {
public:
    using Module<Record>::Module;

    void create() override { curve_.create(track_, this->param.curve); }

    void ExecCalling1st(WdMatrix*, float) override {
        curve_.begin(track_, this->param.curve);
        this->affecting_ = true;
    }

    void ExecCallingNow(WdMatrix*, float step) override {
        curve_.advance(track_, this->param.curve, step);
        track_.started = true;
    }

    void Exec(WdMatrix* matrix, float step) final {
        if (this->affecting_) {
            if (kQuirks & kScaledInExec) {
                curve_.rescale(track_, step);
            }
            apply(matrix, track_);
        }
    }

    void ControlCallback(int32_t a, int32_t b) override { curve_.control(track_, a, b); }

protected:
    virtual void apply(WdMatrix* matrix, const Sum& sum) = 0;
    const Sum& sum() const { return track_; }

private:
    bool isUniform() const {
        if constexpr (requires { this->param.uniform; }) {
            return this->param.uniform != 0;
        }
        return false;
    }

    Track<Sum> track_{{}, *this, Dice::of(*this, this->param.curve, isUniform()), kQuirks};
    CurveOf<decltype(Record::curve)> curve_;
};

} // namespace fdm
