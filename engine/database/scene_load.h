#pragma once

#include "engine/database/scene_database.h"
#include "foundation/thread/job.h"

namespace _sSerial {

/// Reads a scene file on a worker thread while a placeholder holds its slot:
///
///     request.set(bytes, size, bank, 0);
///     request.create();
///     ...
///     if (request.isFinished()) { scene = request.initialize(false); }     // once a frame
///
/// It always reads a new database, whatever is loaded. The bytes must stay as they are until it has
/// finished. All calls belong to the main thread; a request can be used again.
class _sSceneDatabase::LoadObj {
public:
    LoadObj() = default;
    LoadObj(const void* bytes, uint32_t size, uint32_t bank, uint32_t slot)
        : buffer(bytes), bufferSize(size), bankNumber(bank), entryId(slot) {}
    /// Waits for a read under way, and releases a database that was not claimed and its slot.
    virtual ~LoadObj() { discard(); }

    void set(const void* bytes, uint32_t size, uint32_t bank, uint32_t slot);
    /// Reserves the slot, also one that is taken, and queues the read. False when there is no
    /// thread pool or no such slot.
    bool create();
    bool isFinished() const { return job.isFinished(); }
    /// `kResultIdle`, then `kResultRunning`, then the result of the read.
    Result getResult() const { return job.isPending() ? kResultRunning : result; }
    /// After `create`, the slot that was chosen.
    uint32_t getEntryId() const { return entryId; }

    /// Puts the database in its slot and hands it to the caller, who is then its creator. With
    /// `skipInitialize` the caller brings it up. Null after a failed read, whose placeholder keeps
    /// the slot until the request is destroyed or used again.
    _sSceneDatabase* initialize(bool skipInitialize);

private:
    static void procDeserialize(void* request, tovel::WorkerThread* worker);
    void releasePlaceholder();
    void discard();

    const void* buffer = nullptr;
    uint32_t bufferSize = 0;
    uint32_t bankNumber = 0;
    uint32_t entryId = kAnySlot;
    peltrano::Ref<_sSceneDatabase> placeholder;

    // The worker's, until the job has finished.
    _sSceneDatabase* database = nullptr;
    Result result = kResultIdle;

    tovel::Job job;
};

} // namespace _sSerial
