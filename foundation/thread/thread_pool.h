#pragma once

#include "foundation/thread/job.h"
#include "foundation/thread/sync.h"

#include <memory>
#include <thread>
#include <vector>

namespace tovel {

/// A thread that is joined when it is destroyed.
using Thread = std::jthread;

/// One of a pool's threads, as a job's procedure sees it.
class WorkerThread {
public:
    int getIndex() const { return index_; }

private:
    friend class ThreadPool;

    int index_ = 0;
    Thread thread_;
};

/// Runs jobs first in, first out on a fixed number of threads.
class ThreadPool {
public:
    /// Starts `workerCount` threads, and at least one.
    explicit ThreadPool(int workerCount);
    /// Runs what is still queued, then ends the threads.
    ~ThreadPool();

    /// Queues `job`, which must stay in place until it has run. False when it has no procedure or
    /// is queued already.
    bool addJob(Job& job);
    /// Returns once no job is queued or running.
    void waitIdle() { idle_.wait(); }
    int getWorkerCount() const { return static_cast<int>(workers_.size()); }

    /// For all pools: while on, the first poll of a queued job waits for it, so that a replay sees
    /// every background result in the same frame each time.
    static void setDeterministic(bool deterministic);
    static bool isDeterministic();

private:
    friend class Job;

    void work(WorkerThread& worker);
    Job* takeJob();
    void finish(Job& job);
    void waitFor(const Job& job);

    CriticalSection section_;
    LockObject jobAdded_;
    LockObject jobFinished_;
    Event idle_{true};
    Job* head_ = nullptr;
    Job* tail_ = nullptr;
    int unfinishedJobs_ = 0;
    bool closing_ = false;
    std::vector<WorkerThread> workers_;
};

} // namespace tovel
