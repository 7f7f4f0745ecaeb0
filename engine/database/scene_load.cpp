#include "engine/database/scene_load.h"

#include "engine/database/database_table.h"
#include "engine/runtime/system.h"
#include "foundation/serial/serializer.h"
#include "foundation/thread/thread_pool.h"

#include <memory>

namespace _sSerial {

void _sSceneDatabase::LoadObj::set(const void* buffer, uint32_t size, uint32_t bank,
                                   uint32_t slot) {
    job_.wait();
    buffer_ = buffer;
    bufferSize_ = size;
    bankNumber_ = bank;
    entryId_ = slot;
}

bool _sSceneDatabase::LoadObj::create() {
    if (!_sSystem::pThreadPool) {
        return false;
    }
    discard();
    if (entryId_ == kAnySlot) {
        entryId_ = getEntryID();
    }
    if (entryId_ == 0 || entryId_ >= DatabaseTable::kSlotCount) {
        return false;
    }
    placeholder_ = peltrano::create<_sSceneDatabase>();
    placeholder_->name = placeholder_->fullName = "dummySDB";
    placeholder_->placeholder_ = true;
    placeholder_->setID(entryId_);
    entrySceneDatabase(entryId_, placeholder_.get());

    job_.set(procDeserialize, this);
    return _sSystem::pThreadPool->addJob(job_);
}

void _sSceneDatabase::LoadObj::procDeserialize(void* request, tovel::WorkerThread* /*worker*/) {
    LoadObj& self = *static_cast<LoadObj*>(request);
    auto reader = std::make_unique<peltrano::Serializer>();
    self.result_ = deserializeFromMemory(&self.database_, reader.get(), self.buffer_,
                                         self.bufferSize_, self.bankNumber_, self.entryId_);
    if (self.database_) {
        (void)reader.release(); // the database's by now
    }
}

_sSceneDatabase* _sSceneDatabase::LoadObj::initialize(bool skipInitialize) {
    job_.wait();
    _sSceneDatabase* database = std::exchange(database_, nullptr);
    if (database) {
        if (!skipInitialize) {
            database->initialize();
        }
        releasePlaceholder();
        entrySceneDatabase(database->getID(), database);
    }
    return database;
}

void _sSceneDatabase::LoadObj::releasePlaceholder() {
    if (placeholder_ && placeholder_ == get(placeholder_->getID())) {
        eraseSceneDatabase(placeholder_->getID());
    }
    placeholder_.reset();
}

void _sSceneDatabase::LoadObj::discard() {
    job_.wait();
    releasePlaceholder();
    if (_sSceneDatabase* unclaimed = std::exchange(database_, nullptr)) {
        if (!get(unclaimed->getID())) {
            entrySceneDatabase(unclaimed->getID(), unclaimed);
        }
        unclaimed->destroy();
    }
}

} // namespace _sSerial
