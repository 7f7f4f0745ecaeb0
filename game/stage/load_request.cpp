/*
 * Looks up the stages' preload lists in the banks once, at construction, then serves two event
 * modules frame by frame. A request waits a short delay, calls new_LoadRequestEvent and is polled
 * until loading is complete; a check waits for the same condition and then reports its step as
 * over. Both share completion_, so the event taken last decides which condition is polled. Call
 * game_on after the stage manager is made, because the modules register as they are constructed.
 */
#include "game/stage/load_request.h"

#include "game/core/console.h"
#include "game/core/stage_number.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/bank_manager.h"
#include "game/stage/name_match.h"
#include "game/stage/stage_definition.h"

namespace {
constexpr int32_t kRequestDelayFrames = 4;
}

hvzLoadRequest::hvzLoadRequest() {
    for (int32_t stage = 0; stage < kStageCount; ++stage) {
        for (const StageDefinition::Preload& preload : stageDefinition(stage).preloads) {
            std::vector<Entry>& entries = lrd_tbl[preload.event];
            if (preload.takesAllMatches) {
                resolveAll(preload.pattern.c_str(), entries);
            } else {
                entries.push_back(resolve(preload.pattern.c_str()));
            }
        }
    }
}

hvzLoadRequest::Entry hvzLoadRequest::resolve(const char* name) {
    Entry entry{name};
    const int32_t hits = g_pBankManager->searchBankFile(name, &entry.slot, &entry.index);
    if (hits == 1) {
        return entry;
    }
    if (hits > 1) {
        g_dbgConsole.errPrintf("search data HIT NUM = %d [ %s ]\n", hits, name);
    } else {
        g_dbgConsole.errPrintf("search data NO HIT [ %s ]\n", name);
    }
    // Whatever the search stored is dropped: the entry stays in the list with -1 as slot and
    // index.
    return {name};
}

void hvzLoadRequest::resolveAll(const char* pattern, std::vector<Entry>& entries) {
    // The list may already hold the files of an earlier pattern for the same event, so a miss
    // shows as an unchanged size, not as an empty list.
    const size_t before = entries.size();
    for (int32_t slot = 0; slot < kBankCount; ++slot) {
        for (int32_t index = 0; index < g_pBankManager->getFileCount(slot); ++index) {
            if (sh(pattern, g_pBankManager->fileName(slot, index)) >= 0) {
                entries.push_back({pattern, slot, index});
            }
        }
    }
    if (entries.size() == before) {
        g_dbgConsole.errPrintf("search data NO HIT [ %s ]\n", pattern);
    }
}

void hvzLoadRequest::requestList(int32_t event) const {
    for (const Entry& entry : lrd_tbl[event]) {
        if (const char* name = g_pBankManager->fileName(entry.slot, entry.index)) {
            g_pBankManager->loadRequest(name, entry.slot, entry.index);
        } else {
            g_dbgConsole.errPrintf("can not request [ %s ]\n", entry.name);
        }
    }
}

void hvzLoadRequest::game_on() {
    requestEvents_.emplace(event_module::kLoadRequest);
    checkEvents_.emplace(event_module::kLoadCheck);
}

void hvzLoadRequest::game_off() {
    requestEvents_.reset();
    checkEvents_.reset();
    // What one stage asked for must not be carried out in the next.
    requestActive_ = false;
    checkActive_ = false;
}

void hvzLoadRequest::calc() {
    if (requestEvents_ && requestEvents_->take() == kEventNormal) {
        event_ = requestEvents_->param(0);
        completion_ = requestEvents_->param(1);
        delay_ = kRequestDelayFrames;
        requestActive_ = true;
    }
    if (requestActive_) {
        stepRequest();
    }
    if (checkEvents_ && checkEvents_->take() == kEventNormal) {
        completion_ = checkEvents_->param(0);
        checkActive_ = true;
    }
    if (checkActive_) {
        stepCheck();
    }
}

bool hvzLoadRequest::isLoadComplete() const {
    if (completion_ == kPreloadAtOnce) {
        return !g_pBankManager->isLoading() && !isCutScenePlaying();
    }
    return completion_ == kPreloadGradually && !g_pBankManager->isLoading();
}

void hvzLoadRequest::stepRequest() {
    // The frame that takes the event already counts, so the delay of 4 goes to 3 at once and the
    // event is carried out three frames later. Completion is first polled in the frame after that,
    // when the files have been queued.
    if (delay_ > 0) {
        if (--delay_ == 0) {
            new_LoadRequestEvent(event_);
        }
    } else if (isLoadComplete()) {
        if (completion_ == kPreloadAtOnce) {
            g_pBankManager->setInitData();
        }
        // An at-once preload ends here; a gradual one stays active for as long as isSetInitData
        // answers true.
        requestActive_ = completion_ == kPreloadGradually && g_pBankManager->isSetInitData();
    }
}

void hvzLoadRequest::stepCheck() {
    if (isLoadComplete()) {
        // The module exists here, since checkActive_ is raised only after taking an event from it
        // and game_off clears both.
        checkEvents_->complete();
        g_pBankManager->setInitData();
        checkActive_ = false;
    }
}
