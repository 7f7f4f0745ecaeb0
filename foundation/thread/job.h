#pragma once

#include <atomic>

namespace tovel {

class ThreadPool;
class WorkerThread;

/// A piece of background work. The record is its owner's, and the pool only borrows it:
///
///     job_.set(procDeserialize, this);
///     pool->addJob(job_);
///     ...
///     if (job_.isFinished()) { /* everything that the procedure wrote may be read */ }
///
/// Destroying a job waits for it. An owner whose members the procedure uses calls `wait` first
/// thing in its own destructor.
class Job {
public:
    using Procedure = void (*)(void* userData, WorkerThread* worker);

    Job() = default;
    Job(Procedure procedure, void* userData) : procedure_(procedure), userData_(userData) {}
    ~Job() { wait(); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    /// Gives the job new work, after waiting for the old. It counts as not yet queued again.
    void set(Procedure procedure, void* userData);

    /// Whether the job was queued and has run. Game logic polls this, not a flag of its own: in the
    /// pools' deterministic mode it waits for a queued job, so the answer never rests on timing.
    bool isFinished() const;
    /// Whether the job is queued or running. Waits in the deterministic mode, like `isFinished`.
    bool isPending() const;
    /// Returns once the job is neither queued nor running.
    void wait() const;

private:
    friend class ThreadPool;
    enum class State { Idle, Pending, Finished };

    State poll() const;

    Procedure procedure_ = nullptr;
    void* userData_ = nullptr;
    Job* next_ = nullptr;
    ThreadPool* pool_ = nullptr;
    std::atomic<State> state_ = State::Idle;
};

} // namespace tovel
