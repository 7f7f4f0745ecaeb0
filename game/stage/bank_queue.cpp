// The queue of files that are read in the background, one at a time.

#include "engine/runtime/fix.h"
#include "engine/runtime/system.h"
#include "foundation/file/file.h"
#include "foundation/file/file_manager.h"
#include "game/core/console.h"
#include "game/stage/bank_jobs.h"
#include "game/stage/load_request.h"
#include "game/stage/name_match.h"

#include <thread>

namespace {
constexpr uint32_t kReadPriority = 50;
constexpr int32_t kErrorColumn = 4;
constexpr int32_t kErrorRow = 10;
/// How long a file that cannot be opened stays on the screen before the queue moves past it.
constexpr int32_t kOpenErrorFrames = 60;
} // namespace

// The search ends at the first match in slot order, even if that file is already loaded or queued.
// Another file that also fits the pattern is then not queued, so a pattern must be specific enough
// to hit the intended file first.
void hvzBankManager::loadRequest(const char* pattern, bool irregular) {
    if (irregular) {
        g_dbgConsole.printf("irregular load [ %s ]\n", pattern);
    }
    for (Archive& archive : archives_) {
        for (BankFile& file : archive.files) {
            if (sh(pattern, file.name.c_str()) >= 0) {
                enqueue(file);
                return;
            }
        }
    }
}

// The name plays no part here. Indexing the span does no bounds check of its own, so the slot and
// index must pass `findFile` first.
void hvzBankManager::loadRequest(const char*, int32_t slot, int32_t index) {
    if (findFile(slot, index)) {
        enqueue(filesOf(slot)[index]);
    }
}

void hvzBankManager::loadRequestFileXaf(int32_t slot) {
    for (BankFile& file : filesOf(slot)) {
        enqueue(file);
    }
}

// `openFileXaf` fails for a slot in use, so an open slot is accepted beforehand; its archive is
// queued and `path` is ignored.
void hvzBankManager::loadRequestFileXaf(int32_t slot, const char* path) {
    if (isOpen(slot) || openFileXaf(slot, path)) {
        loadRequestFileXaf(slot);
    }
}

// Accepting only `NotLoaded` files keeps a file from being in the queue twice. The queue stores
// pointers into the archive's file list, so that list must not be reallocated or destroyed while
// one of its files is queued. A file refused for lack of room stays `NotLoaded` and can be
// requested again.
void hvzBankManager::enqueue(BankFile& file) {
    if (file.state != FileState::NotLoaded) {
        return;
    }
    if (loadQueue.size() >= kMaxFiles) {
        g_dbgConsole.errPrintf("BANK:no room to queue %s\n", file.name.c_str());
        return;
    }
    file.state = FileState::Queued;
    loadQueue.push_back(&file);
}

void hvzBankManager::calc() {
    if (!loadQueue.empty()) {
        settleCount = kSettleFrames;
        stepQueue();
    }
    getInitData();
    brevo::FileManager::getInstance()->execute();
    if (g_pLoadRequest) {
        g_pLoadRequest->calc();
    }
}

// One call makes at most one move: idle starts a read, `finishRead` turns that into building or
// built, and built moves on to the next file. The wait count holds back only the idle and built
// states, so a failed read is still noticed at once. With a count of 5, five calls pass and the
// sixth acts.
void hvzBankManager::stepQueue() {
    if ((loadStatus == kStatusIdle || loadStatus == kStatusBuilt) && loadWaitCount > 0) {
        --loadWaitCount;
        return;
    }
    switch (loadStatus) {
    case kStatusIdle:
        startRead();
        break;
    case kStatusReading:
        if (backgroundFile_->hasFailed()) {
            reportBroken(*currentRequest);
            dropCurrentRequest();
        }
        break;
    case kStatusBuilding:
        break;
    case kStatusBuilt:
        // With `initStepFlag` set, each call makes one scene usable, and the queue advances on the
        // call where `isSetInitData` finds none left. Without the flag that function is not
        // called, and the results wait for the game to initialize them.
        if (!initStepFlag || !isSetInitData()) {
            setNextRequest();
        }
        break;
    case kStatusOpenFailed:
        _sFix::put(kErrorColumn, kErrorRow, _sFix::kColorRed, "ERROR: cannot open %s.",
                   currentRequest->name.c_str());
        // Counting down from 60, the message is put on 60 calls and the last of them drops the
        // file. The message comes first because dropping clears `currentRequest`.
        if (--openErrorFrames_ <= 0) {
            dropCurrentRequest();
        }
        break;
    }
}

void hvzBankManager::startRead() {
    currentRequest = loadQueue.front();
    if (currentRequest->state == FileState::Loaded) {
        setNextRequest(); // A lookup could not wait for it.
        return;
    }
    if (!backgroundFile_->open(currentRequest->name.c_str(), true)) {
        reportBroken(*currentRequest);
        loadStatus = kStatusOpenFailed;
        openErrorFrames_ = kOpenErrorFrames;
        return;
    }
    // The read writes straight into this storage, so the buffer must not be resized or released
    // until the read has ended.
    readBuffer.resize(static_cast<size_t>(backgroundFile_->getSize()));
    loadStatus = kStatusReading;
    // State and status are set before the request is made, so a callback that ran during the
    // request would not have its result overwritten here.
    currentRequest->state = FileState::Reading;
    if (!backgroundFile_->loadRequest(readBuffer.data(), procLoadEnd, this, kReadPriority)) {
        reportBroken(*currentRequest);
        dropCurrentRequest();
    }
}

void hvzBankManager::procLoadEnd(void*, int32_t, void* manager) {
    static_cast<hvzBankManager*>(manager)->finishRead();
}

void hvzBankManager::finishRead() {
    backgroundFile_->close();
    BankFile& file = *currentRequest;
    if (file.state == FileState::Loaded) {
        dropCurrentRequest(); // Its whole archive was loaded meanwhile.
        return;
    }
    // Scenes, animations and objects go to a worker and pass through `Building`. Other kinds, and
    // every kind when there is no thread pool, are built right here and become `Loaded` at once.
    const bool needsWorker = _sSystem::pThreadPool &&
                             (file.kind == FileKind::Scene || file.kind == FileKind::Animation ||
                              file.kind == FileKind::Object);
    if (needsWorker ? startJob(file) : buildFromImage(file, readBuffer)) {
        file.state = needsWorker ? FileState::Building : FileState::Loaded;
        loadStatus = needsWorker ? kStatusBuilding : kStatusBuilt;
        readBuffer = std::vector<uint8_t>();
        return;
    }
    g_dbgConsole.errPrintf("ProcLoadEnd reset %s \n", file.name.c_str());
    dropCurrentRequest();
    // The drop has made the loader idle, so the next five steps pass before another file is begun.
    loadWaitCount = kSettleFrames;
}

// Leaves the file's own state alone; abandoning a file that is not loaded takes
// `dropCurrentRequest`, which resets that too.
void hvzBankManager::setNextRequest() {
    if (!loadQueue.empty()) {
        loadQueue.pop_front();
    }
    currentRequest = nullptr;
    loadStatus = kStatusIdle;
}

// Needs a current request. The file is closed before the buffer its read fills is released, and
// the state is reset before `setNextRequest` clears the pointer. A file that a lookup has loaded
// meanwhile keeps its `Loaded` state.
void hvzBankManager::dropCurrentRequest() {
    backgroundFile_->close();
    readBuffer = std::vector<uint8_t>();
    if (currentRequest->state != FileState::Loaded) {
        currentRequest->state = FileState::NotLoaded;
    }
    setNextRequest();
}

// Drives `calc` itself until the file in progress is done with; the files queued behind it are not
// waited for. A file that failed to open is dropped directly instead of sitting out its time on
// the screen.
void hvzBankManager::waitForCurrentRequest(const char* pattern) {
    int32_t steps = 0;
    for (; loadStatus != kStatusIdle && currentRequest; ++steps) {
        if (loadStatus == kStatusOpenFailed) {
            dropCurrentRequest();
        } else {
            calc();
            std::this_thread::yield();
        }
    }
    if (steps > 0) {
        g_dbgConsole.errPrintf("irregular load [ %s ]....(wait time %d)\n", pattern, steps);
    }
}

// Each call may use up one count of `stopCount` or `settleCount`, so a second poll in the same
// frame would shorten the settling time.
bool hvzBankManager::isLoading() {
    if (!loadQueue.empty() || getInitData() != 0) {
        settleCount = kSettleFrames;
        return true;
    }
    if (stopCount > 0) {
        --stopCount;
        return false;
    }
    if (settleCount > 0) {
        --settleCount;
        return true;
    }
    return false;
}

bool hvzBankManager::stopLoad() {
    for (LoadList* list : {&zfoLoadList, &oxaLoadList, &pboLoadList}) {
        for (const std::unique_ptr<LoadInfo>& record : *list) {
            record->cancelled = true;
        }
    }
    // The head stays because the load step may already be working on it. Behind it, only files
    // still `Queued` are reset; one that a lookup has loaded remains `Loaded`.
    for (; loadQueue.size() > 1; loadQueue.pop_back()) {
        if (loadQueue.back()->state == FileState::Queued) {
            loadQueue.back()->state = FileState::NotLoaded;
        }
    }
    if (!loadQueue.empty()) {
        stopCount = kSettleFrames;
    }
    // A read or a failed open can be given up here, but a file that a worker is building has to
    // run its course.
    if (loadStatus == kStatusReading || loadStatus == kStatusOpenFailed) {
        dropCurrentRequest();
        loadWaitCount = kSettleFrames;
    }

    const bool pending = getInitData() != 0 || !loadQueue.empty();
    if (pending) {
        stopCount = kSettleFrames;
    } else {
        setInitData();
        stopCount = std::max(stopCount - 1, 0);
    }
    // With both counters at 5 and nothing pending, four calls answer false and the fifth true, as
    // `stopCount` reaches 0 then.
    if (settleCount > 0) {
        --settleCount;
        return stopCount == 0;
    }
    return !pending;
}

// The current request must go first, because dropping it pops the queue's head. If the slot's
// files were erased from the queue beforehand, that pop would take away another archive's file.
// Queue entries and job records refer to the archive's files, so none may remain once those files
// are destroyed.
void hvzBankManager::forgetRequests(int32_t slot) {
    if (currentRequest && currentRequest->slot == slot) {
        dropCurrentRequest();
    }
    std::erase_if(loadQueue, [&](const BankFile* file) { return file->slot == slot; });
    for (LoadList* list : {&zfoLoadList, &oxaLoadList, &pboLoadList}) {
        std::erase_if(*list, [&](const auto& record) { return record->file.slot == slot; });
    }
}
