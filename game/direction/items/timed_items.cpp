/*
 * Gives each kind of timed item its action: initSubtitle stores what to play and schedules it, and
 * calc acts when the timer lets it. Sounds, cues, script entries and prompts act once through
 * isDue and then live out their time, while arm motions and calls end themselves after acting.
 * Subtitles also look at one another through the live list to share the screen.
 */
#include "game/direction/items/timed_items.h"

#include "game/core/arcade_system.h"
#include "game/direction/action_sequence.h"
#include "game/direction/direction_manager.h"
#include "game/direction/entries.h"
#include "game/object/sound_object.h"
#include "game/player/player.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/voices.h"
#include "game/stage/bank_manager.h"

void TDirectionSound::initSubtitle(const char* name, float duration, float delay) {
    schedule(duration, delay);
    fileName_ = name ? name : "";
    // A placement has to be set after this call, which clears it.
    placement.reset();
}

void TDirectionSound::calc() {
    if (!isDue() || fileName_.empty()) {
        return;
    }
    if (placement) {
        // The delay has already gone from lifeTime: with a duration of 2 and a delay of 1 it is
        // about 1.98 here, so the sound gets what is left of the item.
        g_NewObjSound(workId, &*placement, fileName_.c_str(), lifeTime);
    } else {
        test_request_adx_check_voice(fileName_.c_str());
    }
}

void TDirectionAudio::initSubtitle(CueId cue, float duration, float delay) {
    schedule(duration, delay);
    cue_ = cue;
    placement.reset();
}

void TDirectionAudio::calc() {
    if (!isDue()) {
        return;
    }
    if (placement) {
        g_NewObjSound(workId, &*placement, cue_, lifeTime);
    } else {
        hvzAudio_request_add_base(cue_);
    }
}

void TDirectionStage::initSubtitle(int32_t entry, float duration, float delay) {
    schedule(duration, delay);
    entry_ = entry;
}

void TDirectionStage::calc() {
    if (isDue()) {
        new_DirectionStageEvent(entry_);
    }
}

void TDirectionStage::finish() {
    // The flag goes down before the call, so the destructor's second finish does not complete
    // another step.
    if (std::exchange(completesStep, false) && g_pDirectionManager) {
        g_pDirectionManager->completeStep();
    }
}

void TDirectionAction::initSubtitle(int32_t sequence, float duration, float delay) {
    schedule(duration, delay);
    sequence_ = sequence;
}

void TDirectionAction::calc() {
    // isDue comes first and uses up the one chance, so a sequence object that appears later starts
    // nothing.
    if (isDue() && g_pActionSequence) {
        g_pActionSequence->start(sequence_);
    }
}

void TDirectionUdeAnim::initSubtitle(int32_t who, int32_t mode, int32_t first, int32_t second,
                                     int32_t third, float delay) {
    const bool canAct = who == kRide ? g_pVehicle && g_pVehicle->getKind() == kRideElephant
                                     : (who == kSide1P || who == kSide2P) && isPlayerInPlay(who);
    if (!canAct) {
        terminate();
        return;
    }
    who_ = who;
    mode_ = mode;
    motions_ = {first, second, third};
    schedule(kOnce, delay);
}

void TDirectionUdeAnim::calc() {
    // The wait mode has no effect here, unlike in items that use isDue.
    if (!alivetimer()) {
        return;
    }
    if (who_ == kRide) {
        if (g_pVehicle) {
            g_pVehicle->setAnimModeReq(mode_, motions_[0]);
        }
    } else if (acpPlayer* player = playerOf(who_)) {
        player->setUdeModeReq(mode_, motions_[0], motions_[1], motions_[2]);
    }
    terminate();
}

void TDirectionFandrell::initSubtitle(const char* name, float duration, float delay, int32_t line,
                                      int32_t, int32_t) {
    schedule(duration, delay);
    effect_.reset();
    dataName_ = name ? name : "";
    line_ = line;
}

int32_t TDirectionFandrell::rowInStack() const {
    int32_t below = 0;
    for (const TDirection* item = s_pLast; item; item = item->older()) {
        const auto* other = dynamic_cast<const TDirectionFandrell*>(item);
        // A line without a row counts all that stand; one with a row counts those shown earlier.
        // When the first of three lines ends, the third counts only the second and drops from row
        // 2 to row 1.
        if (other && other != this && other->row_ >= 0 && other->dataName_ == dataName_ &&
            (row_ < 0 || other->shownSince_ < shownSince_)) {
            ++below;
        }
    }
    return below;
}

void TDirectionFandrell::placeInStack() {
    const int32_t row = rowInStack();
    if (row != row_ && effect_) {
        effect_.setMatrix(_sMatrix34::fromTranslation({0, float(row) * kRowHeight, 0}));
    }
    row_ = row;
}

void TDirectionFandrell::holdIntoScene(float most) {
    // Call this after initSubtitle, which sets lifeTime afresh. A duration of 3 and a most of 2
    // give 5 seconds, and the duration is over when 2 are left.
    lifeTime += most;
    mostHold_ = most;
}

void TDirectionFandrell::holdLastPicture() {
    const int32_t end = effect_ ? g_pFandrell->getEndTime(effect_.number()) : 0;
    // With an end of 90 and a step of 1 it stops at 89, because the next step would reach the end.
    if (end > 0 && effect_.time() + effect_.slot()->step >= float(end)) {
        effect_.slot()->step = 0;
    }
}

void TDirectionFandrell::calc() {
    if (mostHold_ > 0) {
        // Past its duration it only holds, until the frame of the scene's first picture: the
        // first in which the scene plays, as it begins before the direction runs.
        const bool isPastDuration = lifeTime - kFrame <= mostHold_;
        if (isPastDuration && g_pFDScene && g_pFDScene->state == hvzFDScene::kPlaying) {
            terminate();
            return;
        }
        holdLastPicture();
    }
    // Only the subtitle file's lines share one place on the screen: they stand one above the
    // other in the order in which they came, and close up as the lines under them end.
    const bool stacks = dataName_ == kSubtitleFile;
    if (stacks && row_ >= 0) {
        placeInStack();
    }
    // A held effect keeps the file from starting twice. If effect_ stays empty, the next frame
    // tries again with the row it already has.
    if (!isReady() || effect_ || dataName_.empty()) {
        return;
    }
    if (row_ < 0 && !stacks) {
        row_ = 0;
    } else if (row_ < 0) {
        placeInStack(); // above every line that stands
        shownSince_ = ++s_lastShown;
    }
    const int32_t trunk = acpSystem::isHomeRegion() ? line_ : line_ + kSubtitleLineCount;
    effect_ = OwnedEffect(bankEffect(dataName_.c_str()), trunk);
    // placeInStack could not move the effect, which did not exist yet.
    if (row_ > 0) {
        effect_.setMatrix(_sMatrix34::fromTranslation({0, float(row_) * kRowHeight, 0}));
    }
}

void TDirectionCall::initSubtitle(float delay, Function function) {
    function_ = function;
    schedule(kOnce, delay);
}

void TDirectionCall::calc() {
    if (alivetimer()) {
        if (function_) {
            function_();
        }
        terminate();
    }
}
