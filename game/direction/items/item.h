#pragma once

#include "game/core/task.h"

/// When a direction item acts and when it ends. Times are seconds.
struct DirectionTimer {
    static constexpr float kEndless = -1;
    static constexpr float kFrame = 1.0f / 60;
    /// The duration of an item that only has to be ready once.
    static constexpr float kOnce = 1.0f / 30;

    enum WaitMode : int32_t { kWaitNone, kWaitForOlderItems, kWaitForEnemies };

    void schedule(float duration, float delay) {
        lifeTime = duration + delay;
        startDelay = delay;
    }

    TaskHandle workId = kNoTask;
    float lifeTime = 3; ///< An endless item is ready at once, whatever its delay.
    float startDelay = 0;
    WaitMode waitMode = kWaitNone; ///< Neither time runs during the wait.

protected:
    /// One frame. True when the item may act; ends `task` when the life time is over.
    bool countDown(_sTask& task);
};

/// One scripted step of the stage direction: a task that waits, acts and ends by itself. Make one
/// with `new` and set it up; the current task system owns it.
class TDirection : public _acpTask<TDirection>, public DirectionTimer {
public:
    /// The newest live item, from which `older` leads through all of them.
    static inline TDirection* s_pLast = nullptr;
    static inline int32_t s_iCount = 0;
    static inline int32_t s_iCountTotal = 0;

    /// Ends every live item.
    static void AllClear();

    TDirection();
    ~TDirection() override;

    /// Puts the timer back to its first values.
    void init();
    /// The kind's end action, which its destructor performs too. It happens only once.
    virtual void finish() {}
    virtual void calc() { alivetimer(); }
    virtual void draw() {}

    TDirection* older() const { return older_; }

protected:
    bool alivetimer() { return countDown(*this); }
    /// The wait mode, then the timer. True in the first frame in which both let the item act.
    bool isDue() { return isReady() && takePending(); }
    bool isReady() { return !isWaiting() && alivetimer(); }
    bool takePending();

private:
    bool isWaiting();

    TDirection* older_;
    TDirection* newer_ = nullptr;
    bool pending_ = true;
};

/// An item outside the live list: nothing waits for it, hurries it or clears it.
class TDirection2 : public _acpTask<TDirection2>, public DirectionTimer {
public:
    TDirection2();

    virtual void calc() { alivetimer(); }
    virtual void draw() {}

protected:
    bool alivetimer() { return countDown(*this); }
};
