/*
 * Runs a database read as a thread pool job. `create` reserves the slot and queues the read, and
 * `initialize` or `discard` later collects the result on the main thread. The worker uses the
 * request's members meanwhile, so whatever changes or takes them waits for the job first.
 */
#include "engine/database/scene_load.h"

#include "engine/database/database_table.h"
#include "engine/runtime/system.h"
#include "foundation/serial/serializer.h"
#include "foundation/thread/thread_pool.h"

#include <memory>

namespace _sSerial {

void _sSceneDatabase::LoadObj::set(const void* bytes, uint32_t size, uint32_t bank, uint32_t slot) {
    job.wait();
    buffer = bytes;
    bufferSize = size;
    bankNumber = bank;
    entryId = slot;
}

bool _sSceneDatabase::LoadObj::create() {
    if (!_sSystem::pThreadPool) {
        return false;
    }
    // Comes before the search for a slot, so that the one held by this request's last placeholder
    // counts as free again.
    discard();
    if (entryId == kAnySlot) {
        entryId = getEntryID();
    }
    if (entryId == 0 || entryId >= DatabaseTable::kSlotCount) {
        return false;
    }
    placeholder = peltrano::create<_sSceneDatabase>();
    placeholder->name = placeholder->fullName = "dummySDB";
    placeholder->placeholder = true;
    placeholder->setID(entryId);
    entrySceneDatabase(entryId, placeholder.get());

    job.set(procDeserialize, this);
    return _sSystem::pThreadPool->addJob(job);
}

void _sSceneDatabase::LoadObj::procDeserialize(void* request, tovel::WorkerThread* /*worker*/) {
    LoadObj& self = *static_cast<LoadObj*>(request);
    auto reader = std::make_unique<peltrano::Serializer>();
    self.result = deserializeFromMemory(&self.database, reader.get(), self.buffer, self.bufferSize,
                                        self.bankNumber, self.entryId);
    if (self.database) {
        (void)reader.release(); // the database's by now
    }
}

_sSceneDatabase* _sSceneDatabase::LoadObj::initialize(bool skipInitialize) {
    job.wait();
    // Clearing the member makes a second call return null and keeps the destructor from destroying
    // what the caller now owns.
    _sSceneDatabase* claimed = std::exchange(database, nullptr);
    if (claimed) {
        if (!skipInitialize) {
            claimed->initialize();
        }
        // Releasing may empty the slot, so the database is entered afterwards.
        releasePlaceholder();
        entrySceneDatabase(claimed->getID(), claimed);
    }
    return claimed;
}

void _sSceneDatabase::LoadObj::releasePlaceholder() {
    // Another database may have been entered over the placeholder, and then it must stay.
    if (placeholder && placeholder == get(placeholder->getID())) {
        eraseSceneDatabase(placeholder->getID());
    }
    placeholder.reset();
}

void _sSceneDatabase::LoadObj::discard() {
    job.wait();
    releasePlaceholder();
    if (_sSceneDatabase* unclaimed = std::exchange(database, nullptr)) {
        // A slot that another database has taken in the meantime is left to it.
        if (!get(unclaimed->getID())) {
            entrySceneDatabase(unclaimed->getID(), unclaimed);
        }
        unclaimed->destroy();
    }
}

} // namespace _sSerial
