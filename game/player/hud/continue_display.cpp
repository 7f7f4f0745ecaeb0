/*
 * Shows the continue screen, or a side's notice, and keeps its effects in step with the countdown.
 * showScreen or showNotice creates the effects, calcContinue is given the elapsed time and brings
 * them up to it, and delContinue drops them all. The advice and the progress bar both depend on
 * how far the stage has been played.
 */
#include "game/player/hud/continue_display.h"

#include "engine/math/matrix34.h"
#include "engine/math/random.h"
#include "engine/runtime/system.h"
#include "game/core/arcade_system.h"
#include "game/core/game_param.h"
#include "game/player/hud/hud_trunks.h"
#include "game/stage/bank_manager.h"
#include "game/stage/stage_ratio.h"

#include <algorithm>

namespace {

// Indexed by stage, and some neighbours share a picture; a stage outside the table gets the first
// one.
constexpr const char* kStagePictures[] = {
    "ok_coin_conti_count_stage1.fdr", "ok_coin_conti_count_stage1.fdr",
    "ok_coin_conti_count_stage2.fdr", "ok_coin_conti_count_stage3.fdr",
    "ok_coin_conti_count_stage3.fdr", "ok_coin_conti_count_stage5.fdr",
    "ok_coin_conti_count_stage6.fdr", "ok_coin_conti_count_stage6.fdr",
};

constexpr int32_t kProgressDelay = 30;
constexpr int32_t kPercentPerUnit = 3;

float stageProgress() {
    return g_pStageRatio ? g_pStageRatio->getStageRatio() : 0;
}

const char* stagePicture() {
    const int32_t stage = currentStage();
    return kStagePictures[stage >= 0 && stage < std::ssize(kStagePictures) ? stage : 0];
}

/// Answers how many frames it has advanced the effect by.
int32_t catchUp(const OwnedEffect& effect, int32_t time) {
    int32_t frames = 0;
    // Whole steps make up for calls that skipped some time: from 3 to an elapsed 5 it advances
    // twice and answers 2.
    while (effect.time() < float(time)) {
        const float before = effect.time();
        effect.advance(1);
        // An effect whose time no longer moves would otherwise keep this loop running forever.
        if (effect.time() <= before) {
            break;
        }
        ++frames;
    }
    return frames;
}

} // namespace

int32_t ContinueDisplay::chooseAdvice() {
    // Stage 2 at 45 percent becomes 245. The cap of 99 keeps a completed stage from counting as
    // the start of the next.
    const int32_t place = currentStage() * 100 + std::min(_sMath::toInt(stageProgress()), 99);
    // Counts the limits at or below place, so a place equal to a limit belongs to the stretch
    // after it. The table has to be in ascending order.
    const auto stretch = int32_t(std::ranges::upper_bound(hud::kAdviceStretches, place) -
                                 std::begin(hud::kAdviceStretches));
    const int32_t pick = uint8_t(_sRandom::getRandMT_U32()) % hud::kAdvicePerStretch;
    // The effects lie stretch by stretch, so stretch 2 with pick 1 is two full groups and one past
    // the region's first.
    return (acpSystem::isHomeRegion() ? hud::kAdviceHome : hud::kAdviceExport) +
           stretch * hud::kAdvicePerStretch + pick;
}

void ContinueDisplay::showScreen(int32_t advice) {
    const int32_t data = bankEffect(kSystemEffectFile);
    const bool isHome = acpSystem::isHomeRegion();
    message_ = OwnedEffect(data, hud::kContinueMessage);
    message_.showBranch(hud::kBranchTogetherHome, isHome && g_GameParam.isBothPlayerInPlay());
    message_.showBranch(hud::kBranchTogetherExport, !isHome && g_GameParam.isBothPlayerInPlay());
    progressBar_ = OwnedEffect(data, hud::kProgressBar, hvzFandrell::MOVE_MANUAL);
    stagePicture_ = OwnedEffect(bankEffect(stagePicture()), 0);
    advice_ = OwnedEffect(bankEffect("hud/continue.fdr"), advice);
    for (const OwnedEffect* part : {&message_, &progressBar_, &stagePicture_, &advice_}) {
        part->setPauseWithGame(false);
    }
    // delContinue makes the same test before it switches this back on, so the two calls stay
    // paired.
    if (stagePicture_) {
        g_pFandrell->serihuDispOFF();
    }
}

void ContinueDisplay::showNotice() {
    const int32_t data = bankEffect(kSystemEffectFile);
    message_ = OwnedEffect(data, hud::kContinueNotice[side_]);
    sceneNotice_ = OwnedEffect(data, hud::kContinueNoticeInScene[side_]);
    message_.setPauseWithGame(false);
}

void ContinueDisplay::chooseNotice(bool inCutScene) {
    message_.setVisible(!inCutScene);
    sceneNotice_.setVisible(inCutScene);
}

void ContinueDisplay::calcContinue(int32_t elapsed) {
    placeProgressBar(elapsed);
    // The bar is moved by hand, by as many frames as the message really advanced, which keeps the
    // two together.
    progressBar_.advance(catchUp(message_, elapsed));
    catchUp(sceneNotice_, elapsed);

    // Like the countdown, they move every other frame.
    const bool rests = _sSystem::ulCount % 2 != 0;
    for (const OwnedEffect* text : {&message_, &sceneNotice_}) {
        if (SEffectSlot* slot = text->slot()) {
            slot->step = rests ? 0 : 1;
        }
    }
    for (const OwnedEffect* part :
         {&message_, &sceneNotice_, &progressBar_, &stagePicture_, &advice_}) {
        part->setPauseWithGame(rests);
    }
}

void ContinueDisplay::placeProgressBar(int32_t elapsed) {
    // At an elapsed 40 this is 30 percent; with a stage progress of 65 the bar stops growing at
    // 52. Before the delay is over it is negative, and the lower bound makes it 0.
    const float grown = float((elapsed - kProgressDelay) * kPercentPerUnit);
    const float percent = std::max(std::min(grown, stageProgress()), 0.0f);
    progressBar_.setMatrix(_sMatrix34::fromScale({percent / 100, 1, 1})
                               .withTranslation({hud::kProgressBarX, hud::kProgressBarY, 0}));
    progressBar_.exec();
}

void ContinueDisplay::delContinue() {
    // Has to come before the resets, which would make the test fail.
    if (stagePicture_) {
        g_pFandrell->serihuDispON();
    }
    for (OwnedEffect* part : {&message_, &sceneNotice_, &progressBar_, &stagePicture_, &advice_}) {
        part->reset();
    }
}
