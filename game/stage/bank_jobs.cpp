// Building bank files on the worker threads, and taking the results over.

#include "game/stage/bank_jobs.h"

#include "engine/runtime/system.h"
#include "foundation/serial/serializer.h"
#include "foundation/thread/thread_pool.h"
#include "game/core/console.h"
#include "game/core/draw_util.h"

#include <thread>

namespace {
// A threshold for a message, not a limit: longer lists are still worked through.
constexpr size_t kExpectedRecords = 512;
}

bool hvzBankManager::ZfoLoadInfo::start() {
    // The request gets the address of the record's own image, which therefore stays untouched
    // until takeOverJobs sees the job finished.
    request.set(image.data(), static_cast<uint32_t>(image.size()), 0, 0);
    return request.create();
}

bool hvzBankManager::ZfoLoadInfo::claim() {
    _sSerial::_sSceneDatabase* database = request.initialize(false);
    // adopt() also refuses a null database, so the texture setup below is reached only with a real
    // one.
    if (!adopt(database, file)) {
        return false;
    }
    hvz_setupTexture(database);
    return true;
}

// Waits for a started job and destroys a result nobody claimed. The image belongs to the base
// class and is freed after this body, so the wait also keeps the bytes alive for the worker.
hvzBankManager::OxaLoadInfo::~OxaLoadInfo() {
    if (!unclaimed) {
        return;
    }
    while (!request.isFinished()) {
        std::this_thread::yield();
    }
    if (oxa::AnimDatabase* database = request.getDatabase()) {
        database->destroy();
    }
}

bool hvzBankManager::OxaLoadInfo::start() {
    request.set(image.data(), image.size(), 0);
    // Stays false when the request cannot be created; otherwise the destructor would wait for a
    // job that was never queued.
    unclaimed = request.create();
    return unclaimed;
}

bool hvzBankManager::OxaLoadInfo::claim() {
    // Cleared before adopt(), which itself destroys a database without a header. Left set, it
    // would make the destructor destroy that database a second time.
    unclaimed = false;
    return adopt(request.getDatabase(), file);
}

hvzBankManager::PboLoadInfo::~PboLoadInfo() {
    job.wait();
    for (StoredObject& entry : owner.objects_) {
        // An object that was stored but not claimed is taken out of the table again. After claim()
        // the reference is empty and nothing matches.
        if (unclaimed && entry.pboObject == unclaimed) {
            entry = {};
        }
    }
}

bool hvzBankManager::PboLoadInfo::start() {
    // The job keeps a bare pointer to this record. Records are held by unique_ptr, so a growing
    // list does not move them.
    job.set(procPboDeserialize, this);
    return _sSystem::pThreadPool->addJob(job);
}

void hvzBankManager::procPboDeserialize(void* record, tovel::WorkerThread*) {
    auto& load = *static_cast<PboLoadInfo*>(record);
    const peltrano::ReadingFile reading(load.file.name);
    load.unclaimed = readObject(load.image);
}

void hvzBankManager::PboLoadInfo::takeOver() {
    // The object can be looked up from here on, before claim(). The reference kept in the record
    // lets the destructor recognise the entry if the claim never comes.
    stored = !cancelled && owner.setPBOData(unclaimed, file.name.c_str());
}

bool hvzBankManager::PboLoadInfo::claim() {
    // Giving up the reference makes the table entry permanent.
    unclaimed = {};
    return stored;
}

bool hvzBankManager::startJob(BankFile& file) {
    const auto start = [this](LoadList& list, std::unique_ptr<LoadInfo> record) {
        // The bytes must be in the record before start(), which passes on their address. They
        // leave readBuffer even if the start fails.
        record->image = std::move(readBuffer);
        if (!record->start()) {
            return false;
        }
        list.push_back(std::move(record));
        return true;
    };
    if (file.kind == FileKind::Scene) {
        return start(zfoLoadList, std::make_unique<ZfoLoadInfo>(*this, file));
    }
    if (file.kind == FileKind::Animation) {
        return start(oxaLoadList, std::make_unique<OxaLoadInfo>(*this, file));
    }
    // Any other kind ends up here, so callers must pass scene, animation or object files only.
    return start(pboLoadList, std::make_unique<PboLoadInfo>(*this, file));
}

// Polls without waiting and returns how many jobs still run. With five records, two taken over
// earlier and one just finished, it gives 2.
int32_t hvzBankManager::takeOverJobs(LoadList& list) {
    if (list.size() > kExpectedRecords) {
        g_dbgConsole.errPrintf("OVER OXA LOAD LIST\n");
    }
    int32_t unfinished = 0;
    for (const std::unique_ptr<LoadInfo>& record : list) {
        if (record->takenOver) {
            continue;
        }
        if (!record->isFinished()) {
            ++unfinished;
            continue;
        }
        record->takenOver = true;
        // Assigning a new vector frees the memory; clear() would keep the capacity.
        record->image = std::vector<uint8_t>();
        record->takeOver();
        // Checking for kStatusBuilding keeps any other status from being overwritten.
        if (&record->file == currentRequest && loadStatus == kStatusBuilding) {
            loadStatus = kStatusBuilt;
        }
    }
    return unfinished;
}

// Claims at most one result per call, so the work can be spread out. True means one was tried,
// even if it was refused; false means no finished result is waiting. Cancelled records are marked
// and passed over.
bool hvzBankManager::initializeOne(LoadList& list) {
    takeOverJobs(list);
    for (const std::unique_ptr<LoadInfo>& record : list) {
        if (record->initialized || !record->takenOver) {
            continue;
        }
        record->initialized = true;
        BankFile& file = record->file;
        // A lookup may have built its own copy meanwhile, which stays whatever becomes of this one.
        if (file.state == FileState::Building) {
            file.state = FileState::NotLoaded;
        }
        if (record->cancelled) {
            continue;
        }
        if (record->claim()) {
            file.state = FileState::Loaded;
        } else {
            // The scene and animation readers work on their own threads, which cannot say whose
            // bytes they had; an object's reader names its file itself.
            if (file.kind == FileKind::Scene || file.kind == FileKind::Animation) {
                g_dbgConsole.errPrintf("the object file read for <%s> is refused: nothing of it is "
                                       "kept.\n",
                                       file.name.c_str());
            }
            reportBroken(file);
        }
        return true;
    }
    return false;
}

void hvzBankManager::initializeAll(LoadList& list) {
    while (initializeOne(list)) {}
    // Running jobs stay in the list. Erasing a cancelled animation or object record releases its
    // result through the destructor.
    std::erase_if(list, [](const auto& record) { return record->initialized; });
}

int32_t hvzBankManager::getInitZfo() {
    return takeOverJobs(zfoLoadList);
}

int32_t hvzBankManager::getInitOxa() {
    return takeOverJobs(oxaLoadList);
}

int32_t hvzBankManager::getInitPbo() {
    return takeOverJobs(pboLoadList);
}

// Zero means every job has finished, not that the results are usable yet; the setInit functions
// see to that.
int32_t hvzBankManager::getInitData() {
    int32_t unfinished = getInitZfo();
    unfinished += getInitOxa();
    return unfinished + getInitPbo();
}

bool hvzBankManager::isSetInitZfo() {
    return initializeOne(zfoLoadList);
}

bool hvzBankManager::isSetInitOxa() {
    return initializeOne(oxaLoadList);
}

bool hvzBankManager::isSetInitPbo() {
    return initializeOne(pboLoadList);
}

void hvzBankManager::setInitZfo() {
    initializeAll(zfoLoadList);
}

void hvzBankManager::setInitOxa() {
    initializeAll(oxaLoadList);
}

void hvzBankManager::setInitPbo() {
    initializeAll(pboLoadList);
}

void hvzBankManager::setInitData() {
    setInitZfo();
    setInitOxa();
    setInitPbo();
    setStateShadow_EffectModel();
}

// Scenes go one per call, and the call that finds none waiting does all the rest. With three
// finished scenes it returns true three times, then false with the finished animations and objects
// set up as well.
bool hvzBankManager::isSetInitData() {
    if (isSetInitZfo()) {
        return true;
    }
    setInitData();
    return false;
}
