// Running the areas' event tables.

#include "game/stage/stage_manager.h"

#include <cstring>

namespace {

// Both ends count, so no trigger slips between two frames: at 12 it matches the stretch 10 to 12
// and again 12 to 14, and the row's consumed state stops the second firing. A negative trigger
// never matches.
bool isWithin(float trigger, float from, float to) {
    return trigger >= 0.0f && from <= trigger && trigger <= to;
}

} // namespace

void HVZStageManager::init_tbl() {
    eventTables_.clear();
    size_t rowCount = 0;
    for (AreaList area = areas_; *area; ++area) {
        for (SM_EVENT_DATA_TBL& row : eventTables_.emplace_back((*area)->events)) {
            row.state = row.waitMode;
            ++rowCount;
        }
    }
    // The wait list keeps pointers to the rows copied above, so a table must not be resized while
    // a row is held.
    waitList_.reserve(rowCount);
}

bool HVZStageManager::call_event(const SM_EVENT_DATA_TBL* row) {
    bool allIdle = true;
    modules_.forEach<HVZEventModule>([&](HVZEventModule& module) {
        if (std::strcmp(module.name, row->name) != 0) {
            return;
        }
        if (module.isIdle()) {
            module.kind = row->kind;
            module.parameters = row->parameters;
        } else {
            // Idle modules of the name have still taken the row, and take it again if idle when it
            // is retried. A name that no module bears answers true, so its row is not held.
            allIdle = false;
        }
    });
    return allIdle;
}

/// Holds or delivers the row. False when it is one that only counts, and the caller is to do so.
bool HVZStageManager::fire(SM_EVENT_DATA_TBL& row) {
    if (row.state != kEventRepeat) {
        row.state = kEventConsumed;
    }
    if (stepCount_ > 0 && row.waitMode == kEventAfterSteps) {
        // The wait is fixed here: with two steps under way it takes two completions, even if more
        // steps begin meanwhile.
        waitList_.push_back({&row, stepCount_});
        return true;
    }
    if (row.name && !call_event(&row)) {
        waitList_.push_back({&row, 0});
    }
    return row.name != nullptr;
}

void HVZStageManager::event_manager() {
    // Replies come first, so that a step completed since the last frame releases its rows and
    // lowers the count before this frame's rows are tested.
    releaseHeldEvents(collectReplies());
    for (SM_EVENT_DATA_TBL& row : eventTables_[currentArea_->index]) {
        const bool isDue = row.state != kEventConsumed &&
                           (isWithin(row.triggerFrame, window_.previousFrame, window_.frame) ||
                            isWithin(row.triggerPercent, window_.previousPercent, window_.percent));
        if (!isDue || fire(row)) {
            continue;
        }
        if (row.kind == kEventCountUp) {
            ++stepCount_;
        } else if (row.kind == kEventCountDown) {
            // Goes through the manager's module rather than lowering the count here, so that the
            // next collectReplies can pass it to held rows as a completion.
            completeStep();
        }
    }
}

void HVZStageManager::event_manager_next() {
    for (SM_EVENT_DATA_TBL& row : eventTables_[currentArea_->index]) {
        // Triggers are ignored: whatever the ride has not reached in this area still fires as it
        // leaves.
        if (row.state == kEventConsumed || fire(row)) {
            continue;
        }
        // A script's step counts down before it counts up, so this may pass below 0.
        if (row.kind == kEventCountUp) {
            ++stepCount_;
        } else if (row.kind == kEventCountDown) {
            --stepCount_;
        }
    }
}

/// Answers how many steps have been completed.
int32_t HVZStageManager::collectReplies() {
    int32_t completions = 0;
    modules_.forEach<HVZEventModule>([&](HVZEventModule& module) {
        // Clearing the reply as it is read counts it once.
        const int32_t reply = std::exchange(module.reply, kEventIdle);
        if (reply == kEventCountDown && stepCount_ > 0) {
            --stepCount_;
            ++completions;
        } else if (reply == kEventCountUp) {
            ++stepCount_;
        }
    });
    return completions;
}

void HVZStageManager::releaseHeldEvents(int32_t completions) {
    const auto release = [this](const SM_EVENT_DATA_TBL& row) {
        if (row.name) {
            return call_event(&row);
        }
        // A nameless row has no module to go to, so its kind becomes the manager's own reply,
        // which collectReplies counts in the next frame.
        managerEvents_.reply = row.kind;
        return true;
    };
    size_t kept = 0;
    for (HVZWaitEventList held : waitList_) {
        held.countdown -= completions;
        // A row whose countdown has run out but whose module is busy stays and is retried each
        // frame. Kept rows move to the front in their order; kept never passes the row being read,
        // so nothing unread is overwritten.
        if (held.countdown > 0 || !release(*held.row)) {
            waitList_[kept++] = held;
        }
    }
    waitList_.resize(kept);
}

void set_advance(void*) {
    if (g_pStageManager) {
        g_pStageManager->completeStep();
    }
}
