/*
 * Runs queued jobs on worker threads. `addJob` links a job into a list; `work` takes it, calls its
 * procedure outside the lock and then marks it finished, which wakes the waiters. `section_`
 * guards the list and the count of unfinished jobs.
 */
#include "foundation/thread/thread_pool.h"

#include <algorithm>
#include <utility>

namespace tovel {
namespace {

std::atomic<bool> deterministicMode = false;

} // namespace

ThreadPool::ThreadPool(int workerCount) : workers_(std::max(workerCount, 1)) {
    int index = 0;
    for (WorkerThread& worker : workers_) {
        worker.index_ = index++;
        // The thread keeps a reference to its worker, so `workers_` must not be resized later.
        worker.thread_ = Thread([this, &worker] { work(worker); });
    }
}

ThreadPool::~ThreadPool() {
    {
        const std::scoped_lock lock(section_);
        closing_ = true;
        jobAdded_.notifyAll();
    }
    // Joined outside the lock, which the workers need to take the remaining jobs.
    for (WorkerThread& worker : workers_) {
        worker.thread_.join();
    }
}

bool ThreadPool::addJob(Job& job) {
    const std::scoped_lock lock(section_);
    if (!job.procedure_ || job.state_ == Job::State::Pending) {
        return false;
    }
    job.pool_ = this;
    job.next_ = nullptr;
    job.state_ = Job::State::Pending;
    (head_ ? tail_->next_ : head_) = &job;
    // `tail_` is stale once the list runs empty, so it is followed only while `head_` is set.
    tail_ = &job;
    ++unfinishedJobs_;
    idle_.reset();
    jobAdded_.notifyAll();
    return true;
}

void ThreadPool::setDeterministic(bool deterministic) {
    deterministicMode = deterministic;
}

bool ThreadPool::isDeterministic() {
    return deterministicMode;
}

void ThreadPool::work(WorkerThread& worker) {
    while (Job* job = takeJob()) {
        job->procedure_(job->userData_, &worker);
        finish(*job);
    }
}

Job* ThreadPool::takeJob() {
    const std::scoped_lock lock(section_);
    jobAdded_.wait(section_, [this] { return head_ || closing_; });
    // A queued job wins over closing, so null means closing with an empty queue.
    return head_ ? std::exchange(head_, head_->next_) : nullptr;
}

void ThreadPool::finish(Job& job) {
    const std::scoped_lock lock(section_);
    job.state_ = Job::State::Finished; // From here on its owner may destroy it.
    jobFinished_.notifyAll();
    if (--unfinishedJobs_ == 0) {
        idle_.set();
    }
}

void ThreadPool::waitFor(const Job& job) {
    const std::scoped_lock lock(section_);
    jobFinished_.wait(section_, [&job] { return job.state_ != Job::State::Pending; });
}

} // namespace tovel
