#include "game/object/characters/story_character.h"

#include "game/direction/items/item.h"
#include "game/object/characters/character_tables.h"

#include <array>

namespace {

/// What an act mode of a story character does.
struct StoryAct {
    int32_t sequence;
    bool turned = false;                  ///< Faces backwards on the seat.
    int32_t next = TObjAiAM::AIMODE_NONE; ///< The mode to go on to once the animation has run.
    bool testsOnEntry = false;            ///< With the count of the sequence before.
    bool waitsForDirection = false;       ///< While a direction item lives, it stays.
};

using Mode = TObjAiAM::AIMODE;

constexpr std::array<StoryAct, 8> kActs = {{
    {.sequence = 0},                             // ahead
    {.sequence = 1, .next = Mode::AIMODE_ACT03}, // help, then hide
    {.sequence = 2},                             // hide
    {.sequence = 3, .next = Mode::AIMODE_ACT03}, // talk, then hide
    {.sequence = 4, .turned = true},             // the same, turned round
    {.sequence = 5, .turned = true, .next = Mode::AIMODE_ACT07, .testsOnEntry = true},
    {.sequence = 6,
     .turned = true,
     .next = Mode::AIMODE_ACT08,
     .testsOnEntry = true,
     .waitsForDirection = true},
    {.sequence = 7, .turned = true, .next = Mode::AIMODE_ACT06, .testsOnEntry = true},
}};

} // namespace

TObjHumanType02::TObjHumanType02(eAiAMTYPE_SUB subtype)
    : TObjScriptedCharacter(kStoryCharacterKind, subtype) {}

void TObjHumanType02::procAct(int32_t mode) {
    using Self = TObjHumanType02;
    static constexpr std::array<void (Self::*)(), kActs.size()> kHandlers = {
        &Self::procAIModeAct01,  &Self::procAIModeAct02,  &Self::procAIModeAct03,
        &Self::procAIModeAct04,  &Self::procAIModeAct01R, &Self::procAIModeAct02R,
        &Self::procAIModeAct03R, &Self::procAIModeAct04R,
    };
    runAct(*this, kHandlers, mode);
}

void TObjHumanType02::act(int32_t mode) {
    const StoryAct& act = kActs[size_t(mode - AIMODE_ACT01)];
    if (modeEntry) {
        sequencer.requestSequence(act.sequence);
        if (act.turned)
            body.mAttachOffset = _sMatrix34::rotationY(_sMath::PI);
    }
    if (act.next == AIMODE_NONE || (modeEntry && !act.testsOnEntry))
        return;
    if (act.waitsForDirection && TDirection::s_iCount > 0)
        return;
    if (animationEnds() > 0)
        aiMode = act.next;
}
