/*
 * Runs the single act of an insect on the jeep as a small phase machine, reached through procAct
 * and leaning on the family's ground stop and off-screen end.
 */
#include "game/object/characters/insect_character.h"

#include "game/object/characters/character_tables.h"

namespace {

constexpr float kLetGoTime = 1.5f; ///< Seconds in the mode.
constexpr float kWalkTime = 1.5f;  ///< Seconds in the mode.
constexpr float kLeaveTime = 3;    ///< Seconds in the mode.

} // namespace

TObjInsectType01::TObjInsectType01(eAiAMTYPE_SUB subtype)
    : TObjScriptedCharacter(kInsectCharacterKind, subtype) {}

void TObjInsectType01::procAct(int32_t mode) {
    if (mode == AIMODE_ACT01)
        procAIModeAct01();
}

void TObjInsectType01::procAIModeAct01() {
    if (modeEntry) {
        phase = 0;
        attachMode = ATTACHMODE_KEEP;
        body.setCollisionMode(kCollideLand);
        sequencer.blendEnabled = false;
        sequencer.requestAdvanceAtEnd();
        sequencer.requestSequence(0);
        cameraGroup = 0;
    }
    // modeTime is not reset between phases, so each limit counts from the start of the mode: the
    // end test opens at 3 seconds, not at 1.5 + 1.5 + 3.
    if (phase == 0 && modeTime >= kLetGoTime) {
        body.setForcedAttachOff();
        phase = 1;
    }
    stopOnGround();
    if (phase == 1 && modeTime >= kWalkTime)
        phase = 2;
    if (phase == 2 && modeTime >= kLeaveTime) {
        if (animationEnds() > 0)
            sequencer.freeze();
        endOffScreen(body.position(), _sMath::toInt(body.fCollisionR), 0);
    }
}
