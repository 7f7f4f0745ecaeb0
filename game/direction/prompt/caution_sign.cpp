/*
 * Keeps the sign's effect and a step count, which put sets to zero and blink advances, to drive
 * both picture and beep.
 */
#include "game/direction/prompt/caution_sign.h"

#include "game/direction/prompt/prompt_displays.h"
#include "game/sound/cues.h"
#include "game/stage/bank_manager.h"

namespace {

constexpr int32_t kPeriod = 40;
constexpr int32_t kLastShownStep = 20;
constexpr CueId kCueCaution = 0x04090E04;

} // namespace

void CautionSign::put() {
    del();
    cautionSlot = OwnedEffect(bankEffect(kPromptFile), prompt_trunk::kCaution);
    cautionBlink = 0;
}

void CautionSign::blink() {
    if (!cautionSlot) {
        return;
    }
    const int32_t step = cautionBlink % kPeriod;
    // Counts 0 to 60 show the sign, 61 to 79 hide it, and 80 shows it again; beeps fall on 0, 40
    // and 80.
    cautionSlot.setVisible(cautionBlink <= kPeriod || step <= kLastShownStep);
    if (step == 0) {
        hvzAudio_request_add_base(kCueCaution, 0, true);
    }
    ++cautionBlink;
}
