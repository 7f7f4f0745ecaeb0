/*
 * Turns a memory image into a database on a pool thread: `set` stores the inputs, `create` queues
 * the job, and the job hands its result back through the finish flag.
 */
#include "anim/background_load.h"

#include "engine/runtime/system.h"
#include "foundation/thread/thread_pool.h"

namespace oxa {

void AnimDatabase::LoadObj::initialize() {
    // The wait must come first, since a job under way still reads the inputs and writes the
    // pointer and flag cleared below.
    _job.wait();
    _finishFlag = false;
    _pAnimDatabase = nullptr;
    _pBuffer = nullptr;
    _bufferSize = 0;
    _id = 0;
}

void AnimDatabase::LoadObj::set(const void* data, size_t size, uint32_t id) {
    initialize();
    _pBuffer = data;
    _bufferSize = size;
    _id = reserve(id);
}

bool AnimDatabase::LoadObj::create() {
    if (!_sSystem::pThreadPool)
        return false;
    _job.set(procDeserialize, this);
    return _sSystem::pThreadPool->addJob(_job);
}

void AnimDatabase::LoadObj::procDeserialize(void* request, tovel::WorkerThread*) {
    LoadObj& load = *static_cast<LoadObj*>(request);
    load._pAnimDatabase = createFromMemory(load._pBuffer, load._bufferSize, load._id);
    // Stored last and with release order, so a thread that sees the flag set through `isFinished`
    // also sees the database pointer.
    load._finishFlag.store(true, std::memory_order_release);
}

} // namespace oxa
