#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tovel {

/// A lock that its holder may enter again. Works with `std::scoped_lock`.
class CriticalSection {
public:
    void enter() { mutex_.lock(); }
    void leave() { mutex_.unlock(); }
    void lock() { enter(); }
    void unlock() { leave(); }

private:
    std::recursive_mutex mutex_;
};

/// Lets threads sleep until a condition that a critical section guards comes true.
class LockObject {
public:
    /// The caller has entered `section` once. It is left during the sleep and held again after.
    template <class Condition>
    void wait(CriticalSection& section, Condition isMet) {
        sleepers_.wait(section, isMet);
    }
    void notifyAll() { sleepers_.notify_all(); }

private:
    std::condition_variable_any sleepers_;
};

/// A signal that stays set until it is reset.
class Event {
public:
    explicit Event(bool isSet = false) : isSet_(isSet) {}

    void set();
    void reset();
    void wait();
    /// False when the time ran out first.
    bool wait(std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool isSet_;
};

} // namespace tovel
