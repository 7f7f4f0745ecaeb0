/*
 * Swaps the contents of the stage banks as a small state machine. `begin` sets the event and
 * rewinds to the release step, and `step` is then called once a frame until it returns true,
 * moving on by at most one wait each time.
 */
#include "game/core/stage_loader.h"

#include "game/core/stage_number.h"
#include "game/stage/bank_manager.h"
#include "game/stage/load_request.h"
#include "platform/pages/pages.h"

namespace {

// Indexed by stage number, 0 to 6, without a check. Stage 0 shares the event of stage 1, and stage
// 4 has none.
constexpr int32_t kEntryEvents[kStageCount] = {
    kPreloadStage1,        kPreloadStage1, kPreloadStage2, kPreloadStage3,
    StageLoader::kNothing, kPreloadStage5, kPreloadStage6};
constexpr int32_t kPagesPerCollection = 1024;

void releaseStageBanks() {
    for (int32_t stage = kStage1; stage <= kLastStage; ++stage) {
        if (isPlayableStage(stage)) {
            g_pBankManager->deleteFileXaf(bankOfStage(stage));
        }
    }
    // Repeats until a pass collects nothing, so the released pages are dealt with before the new
    // load is requested.
    while (pgrel_collect(kPagesPerCollection) > 0) {}
}

} // namespace

int32_t StageLoader::entryEventOf(int32_t stage) {
    return kEntryEvents[stage];
}

void StageLoader::begin(int32_t preloadEvent) {
    event_ = preloadEvent;
    step_ = Step::Release;
}

bool StageLoader::step() {
    switch (step_) {
    case Step::Release:
        // Asked again each frame until loading has stopped; only then are the files deleted.
        if (g_pBankManager->stopLoad()) {
            releaseStageBanks();
            request();
        }
        break;
    case Step::Load:
        if (!g_pBankManager->isLoading()) {
            step_ = Step::Initialize;
        }
        break;
    case Step::Initialize:
        if (!g_pBankManager->isSetInitData()) {
            step_ = Step::Done;
        }
        break;
    case Step::Done:
        break;
    }
    return step_ == Step::Done;
}

void StageLoader::request() {
    if (event_ == kNothing) {
        // With nothing to load, the same call to `step` that emptied the banks returns true.
        step_ = Step::Done;
        return;
    }
    new_LoadRequestEvent(event_);
    // Nothing moves behind a load, so the queue need not wait for each file's upload.
    g_pBankManager->initStepFlag = false;
    step_ = Step::Load;
}
