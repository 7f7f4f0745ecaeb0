/*
 * Counts the characters, makes them by type and tracks their mode changes. A change is found by
 * comparing aiMode with dispatchedAIMode at the start of a mode step, so a direct write and a
 * request end in the same bookkeeping.
 */
#include "game/object/character.h"

#include "game/object/characters/crew_member.h"
#include "game/object/characters/insect_character.h"
#include "game/object/characters/story_character.h"
#include "game/object/decoration/strand_object.h"

namespace {

constexpr float kCameraWeight = 20;

} // namespace

TObjAiAM::TObjAiAM() : TObjAnimated(kCameraWeight) {
    // The counts stay out of resetMembers because init can run that again on the same object.
    ++s_iCount;
    ++s_iCountSum;
    resetMembers();
}

TObjAiAM::~TObjAiAM() {
    --s_iCount;
}

void TObjAiAM::init() {
    resetMembers();
}

void TObjAiAM::resetMembers() {
    type = AIAMTYPE_NONE;
    subtype = AIAMTYPE_SUB_NONE;
    aiMode = dispatchedAIMode = previousAIMode = AIMODE_NORMAL;
    requestedAIMode = AIMODE_NONE;
    modeEntry = true;
    modeTime = 0;
    lowLifeDeath = true;
    phase = -1;
    weaponId = kNoTask;
    attachMode = ATTACHMODE_CAP;
    taskId = getTaskId();
    nameAfterTask();
}

void TObjAiAM::applyLowLifeRule() {
    if (lowLifeDeath && lifeTimer != kUnlimited && lifeTimer <= kLowLifeSeconds &&
        aiMode != AIMODE_DEATH)
        beginDeathFunc();
}

void TObjAiAM::beginModeStep() {
    applyLowLifeRule();
    // A pending request replaces whatever was written to aiMode and is cleared, so it acts once.
    if (requestedAIMode != AIMODE_NONE)
        aiMode = std::exchange(requestedAIMode, AIMODE_NONE);
    // Going from mode 4 to 5 leaves 4 in previousAIMode and restarts modeTime; asking for the mode
    // already running is no change, and its time runs on.
    if (aiMode != dispatchedAIMode) {
        previousAIMode = std::exchange(dispatchedAIMode, aiMode);
        modeTime = 0;
        modeEntry = true;
    } else {
        modeEntry = false;
        modeTime += kFrameSeconds;
    }
}

TObjAiAM* new_ObjAiAM(eAiAMTYPE type, eAiAMTYPE_SUB subtype) {
    // The subtype picks one of six table rows, so only 0 to 5 may reach the constructors.
    if (subtype < AIAMTYPE_SUB_00 || subtype >= AIAMTYPE_SUB_NONE)
        return nullptr;
    TObjAiAM* character = nullptr;
    switch (type) {
    case AIAMTYPE_HUMAN01:
        character = new TObjHumanType01(subtype);
        break;
    case AIAMTYPE_HUMAN02:
        character = new TObjHumanType02(subtype);
        break;
    case AIAMTYPE_INSECT01:
        character = new TObjInsectType01(subtype);
        break;
    default:
        return nullptr;
    }
    new_ObjTensionalMassSerch(character->sequencer.getTree(0), character->taskId);
    return character;
}
