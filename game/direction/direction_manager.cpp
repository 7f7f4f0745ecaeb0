/*
 * Polls three event modules of the stage and turns their events into direction items: sounds,
 * subtitles and stage entries. takeEvent consumes an event and says whether its item must first
 * wait for the enemies; the check methods then read the parameters and create the item. No pointer
 * to a new item is kept here, so later access goes through a work id or the items' own chain.
 */
#include "game/direction/direction_manager.h"

#include "game/direction/items/environments.h"
#include "game/direction/items/timed_items.h"
#include "game/sound/sound_files.h"

namespace {

// Parameters that mean the same in the events of all three modules.
constexpr size_t kDuration = 4;
constexpr size_t kDelay = 5;
/// Of a sound event: above 0 for a file's environment, below for a cue's, 0 for a spoken line.
constexpr size_t kSoundKind = 7;

/// Takes the module's event, and answers what its item has to wait for; nothing without one.
std::optional<DirectionTimer::WaitMode> takeEvent(std::optional<HVZEventModule>& module) {
    // An absent module counts as idle, so the checks do nothing before init or after finish.
    switch (module ? module->take() : kEventIdle) {
    case HvzDirectionManager::kEventAfterEnemies:
        return DirectionTimer::kWaitForEnemies;
    case kEventNormal:
        return DirectionTimer::kWaitNone;
    default:
        return std::nullopt;
    }
}

} // namespace

void HvzDirectionManager::init() {
    stageEvents_.emplace(event_module::kDirectionStage);
    subtitleEvents_.emplace(event_module::kDirectionFandrell);
    soundEvents_.emplace(event_module::kDirectionSound);
}

void HvzDirectionManager::finish() {
    stageEvents_.reset();
    subtitleEvents_.reset();
    soundEvents_.reset();
}

void HvzDirectionManager::calc() {
    checkSound();
    checkFandrell();
    checkStage();
}

void HvzDirectionManager::checkSound() {
    const auto wait = takeEvent(soundEvents_);
    if (!wait) {
        return;
    }
    const HVZEventModule& event = *soundEvents_;
    // An event that waits for the enemies is always a spoken line, as the kind is read only in the
    // normal form.
    const float kind = *wait == DirectionTimer::kWaitNone ? event.paramFloat(kSoundKind) : 0;
    if (kind > 0) {
        new TDirectionSoundEnv(event.param(0), event.param(1), event.param(2), event.param(3));
    } else if (kind < 0) {
        new TDirectionAudioEnv(static_cast<CueId>(event.param(0)), event.param(1), event.param(2),
                               event.paramFloat(4), event.paramFloat(5));
    } else {
        auto* item = new TDirectionSound;
        item->initSubtitle(hvzSoundGetADXFileName(event.param(0)), event.paramFloat(kDuration),
                           event.paramFloat(kDelay));
        item->waitMode = *wait;
    }
}

void HvzDirectionManager::checkFandrell() {
    const auto wait = takeEvent(subtitleEvents_);
    // The event has already been taken here, so one whose first parameter is not 0 is used up
    // without an item.
    if (!wait || subtitleEvents_->param(0) != 0) {
        return;
    }
    const HVZEventModule& event = *subtitleEvents_;
    auto* item =
        new TDirectionFandrell(kSubtitleFile, event.paramFloat(kDuration), event.paramFloat(kDelay),
                               event.param(1), event.param(2), event.param(3));
    item->waitMode = *wait;
}

void HvzDirectionManager::checkStage() {
    const auto wait = takeEvent(stageEvents_);
    if (!wait) {
        return;
    }
    const HVZEventModule& event = *stageEvents_;
    const int32_t entry = event.param(0);
    const int32_t counterFlag = event.param(1);
    auto* item = new TDirectionStage;
    if (*wait == DirectionTimer::kWaitNone) {
        item->initSubtitle(entry, event.paramFloat(kDuration), event.paramFloat(kDelay));
    } else {
        // This form has no duration of its own: its flag serves as one, and the delay moves up.
        item->initSubtitle(entry, static_cast<float>(counterFlag), event.paramFloat(kDuration));
    }
    // Holds for both forms: after enemies, a flag of 1 sets this and also serves as a duration of
    // 1.
    item->completesStep = counterFlag == 1;
    item->waitMode = *wait;
}

void HvzDirectionManager::completeStep() {
    if (stageEvents_) {
        stageEvents_->complete();
    }
}

bool HvzDirectionManager::getWorkDirection() const {
    // The id is looked up anew on each call, so an item that has gone gives false and no stale
    // pointer is followed.
    return _sIdManager::getAs<TDirection>(workDirection_) != nullptr;
}

void HvzDirectionManager::countupDirectionAll(float seconds) {
    // Follows the chain from s_pLast through older(). With 3 seconds, an item with a life of 5 and
    // a delay of 2 goes to 2 and -1.
    for (TDirection* item = TDirection::s_pLast; item; item = item->older()) {
        item->lifeTime -= seconds;
        item->startDelay -= seconds;
    }
}
