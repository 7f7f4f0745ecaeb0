#pragma once

#include "anim/anim_database.h"
#include "foundation/thread/job.h"

#include <atomic>

namespace oxa {

/// Loads one animation image on the engine's worker pool: `set`, `create`, then poll `isFinished`.
/// The image must stay until then. Resetting or destroying a request waits for its job.
class AnimDatabase::LoadObj {
public:
    LoadObj() = default;
    ~LoadObj() { initialize(); }

    /// Makes the request idle again.
    void initialize();
    /// Reserves `id`, or the first free one for 0. When there is none to reserve (the registry is
    /// absent or full, the id impossible), the job takes whichever is free when it runs. A load
    /// that fails leaves its id reserved.
    void set(const void* data, size_t size, uint32_t id);
    /// Queues the job; false when there is no pool.
    bool create();
    /// The job itself.
    static void procDeserialize(void* request, tovel::WorkerThread* worker);

    bool isFinished() const {
        return !_job.isPending() && _finishFlag.load(std::memory_order_acquire);
    }
    /// Null until the load has finished, and when it has failed.
    AnimDatabase* getDatabase() const { return isFinished() ? _pAnimDatabase : nullptr; }
    /// The id that `set` reserved, or 0.
    uint32_t getID() const { return _id; }

private:
    std::atomic<bool> _finishFlag = false;
    AnimDatabase* _pAnimDatabase = nullptr;
    tovel::Job _job;
    const void* _pBuffer = nullptr;
    size_t _bufferSize = 0;
    uint32_t _id = 0;
};

} // namespace oxa
