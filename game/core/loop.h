#pragma once

#include <algorithm>
#include <cstdint>

/// A count that stays within its bounds.
class mtrCounter {
public:
    static constexpr int32_t kLimit = 999999;

    int32_t get() const { return value_; }
    void set(int32_t value) { value_ = std::clamp(value, -kLimit, kLimit); }
    void step() { set(value_ + 1); }

private:
    int32_t value_ = 0;
};

/// Something that is started, run once per frame and finished, any number of times.
class mtrLoop {
public:
    mtrLoop() = default;
    mtrLoop(const mtrLoop&) = delete;
    mtrLoop& operator=(const mtrLoop&) = delete;
    virtual ~mtrLoop() = default;

    virtual void init() = 0;
    virtual void exec() = 0;
    virtual void finish() = 0;

    /// Frames since `init`, counted by the loop manager.
    mtrCounter frameCounter;
};
