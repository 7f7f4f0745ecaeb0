#pragma once

#include "effect/modules/animation/dice.h"
#include "effect/modules/animation/timing.h"

namespace fdm {

enum class ChainState {
    Running,
    Holding, ///< On the target of a key that does not continue.
    Stuck,   ///< The keys use no time.
};

/// The first value of `ControlCallback`; the second is a key index for `kJumpToKey`.
enum GoalControl : int32_t { kJumpAsKeySays, kJumpToKey };

/// Leads a value through a list of goal keys, fixed or random. It needs at least one.
template <class Key>
class GoalChain {
public:
    using Value = typename Key::Value;

    /// Sets out from `origin` toward the first key.
    void restart(const FdkKeys<Key>& keys, const Value& origin, const Dice& dice) {
        keys_ = keys;
        previous_ = nullptr;
        value = to_ = origin;
        _SetParam(0, dice);
    }

    /// The frames that the next `advance` uses up.
    void carry(float time) { pending_ = time; }

    /// Heads from the old target for a new one, in the time that is left.
    void redraw(const Dice& dice) {
        from_ = to_;
        to_ = dice.draw(key().target, 1);
        power_ = dice.draw(key().power, 1 + kChannels<Value>);
    }

    /// Uses up the carried time and carries `step` instead. `value` is not touched by a running
    /// key: see `blend`. With `oneLap`, coming round to the same key counts as being stuck.
    ChainState advance(float step, const Dice& dice, bool oneLap = false) {
        const uint32_t start = index_;
        LapGuard guard(start);
        while (pending_ >= remaining_) {
            if (!key().exit.continues) {
                return ChainState::Holding;
            }
            pending_ -= remaining_;
            previous_ = &key();
            _SetParam((index_ + 1) % keys_.size(), dice);
            if ((oneLap && index_ == start) || guard.isStuck(index_, duration_, pending_)) {
                return ChainState::Stuck;
            }
        }
        remaining_ -= pending_;
        pending_ = step;
        return ChainState::Running;
    }

    /// Sets `value` to where the key has come between two ends. An unknown interpolation stands at
    /// the share `otherwise`.
    void blend(ChainState state, const Value& from, const Value& to, float otherwise = 0) {
        if (state != ChainState::Running || duration_ == 0) {
            value = to;
            return;
        }
        const float share =
            easedProgress(key().interpolation, key().easeIn, power_, remaining_, duration_)
                .value_or(otherwise);
        value = from * (1 - share) + to * share;
    }

    /// Starts a key from the current value, as a `GoalControl` says. False when there is none such.
    bool jump(int32_t control, int32_t keyIndex, const Dice& dice) {
        const auto index =
            static_cast<uint32_t>(control == kJumpToKey ? keyIndex : key().exit.jump);
        if ((control != kJumpToKey && control != kJumpAsKeySays) || index >= keys_.size()) {
            return false;
        }
        previous_ = &key();
        to_ = value;
        _SetParam(index, dice);
        return true;
    }

    const Key& key() const { return keys_[index_]; }
    /// Null while the first key runs for the first time.
    const Key* previousKey() const { return previous_; }
    const Value& from() const { return from_; }
    const Value& to() const { return to_; }

    Value value{};

private:
    void _SetParam(uint32_t index, const Dice& dice) {
        index_ = index;
        remaining_ = duration_ = dice.draw(key().duration, 0);
        redraw(dice);
        if (duration_ == 0) {
            value = to_;
        }
    }

    FdkKeys<Key> keys_;
    const Key* previous_ = nullptr;
    uint32_t index_ = 0;
    Value from_{}, to_{};
    float duration_ = 0, power_ = 0;
    float remaining_ = 0, pending_ = 0;
};

} // namespace fdm
