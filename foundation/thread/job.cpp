#include "foundation/thread/job.h"

#include "foundation/thread/thread_pool.h"

namespace tovel {

void Job::set(Procedure procedure, void* userData) {
    wait();
    procedure_ = procedure;
    userData_ = userData;
    state_ = State::Idle;
}

bool Job::isFinished() const {
    return poll() == State::Finished;
}

bool Job::isPending() const {
    return poll() == State::Pending;
}

void Job::wait() const {
    // A pool finishes its jobs before it goes, so the pool of a pending job is still there.
    if (state_ == State::Pending) {
        pool_->waitFor(*this);
    }
}

Job::State Job::poll() const {
    if (ThreadPool::isDeterministic()) {
        wait();
    }
    return state_;
}

} // namespace tovel
