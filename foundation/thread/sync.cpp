/*
 * Lets threads sleep on a flag. It is changed and tested under `mutex_`, so a signal set before
 * the wait is not missed and a spurious wakeup is ignored.
 */
#include "foundation/thread/sync.h"

namespace tovel {

void Event::set() {
    const std::scoped_lock lock(mutex_);
    isSet_ = true;
    changed_.notify_all();
}

void Event::reset() {
    const std::scoped_lock lock(mutex_);
    isSet_ = false;
}

void Event::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return isSet_; });
}

bool Event::wait(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return isSet_; });
}

} // namespace tovel
