#pragma once

/// A value that travels in a straight line from zero to a target, or back.
template <class T>
class EasedOffset {
public:
    const T& value() const { return value_; }

    /// `way` leads from the value to the target; `rate` is the fraction of it covered per frame.
    void moveTo(const T& target, const T& way, float rate) {
        target_ = target;
        progress_ = 0;
        rate_ = rate;
        step_ = way * rate;
    }

    void moveBack(float rate) {
        target_ = T{};
        progress_ = 1;
        rate_ = -rate;
        step_ = value_ * rate_;
    }

    void advance() {
        if (rate_ == 0) {
            return;
        }
        progress_ += rate_;
        if (rate_ > 0 ? progress_ >= 1 : progress_ <= 0) {
            value_ = target_;
            rate_ = 0;
        } else {
            value_ += step_;
        }
    }

private:
    T value_{};
    T target_{};
    T step_{};
    float progress_ = 0;
    float rate_ = 0;
};
