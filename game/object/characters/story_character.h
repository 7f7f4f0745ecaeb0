#pragma once

#include "game/object/characters/scripted_character.h"

/// A story character on the jeep: looks ahead, calls for help, hides and talks, each also turned
/// to face backwards. Some acts lead on to another once their animation has run.
class TObjHumanType02 : public TObjScriptedCharacter {
public:
    explicit TObjHumanType02(eAiAMTYPE_SUB subtype);

private:
    void procAct(int32_t mode) override;
    void procAIModeAct01() { act(AIMODE_ACT01); } ///< Looks ahead.
    void procAIModeAct02() { act(AIMODE_ACT02); } ///< Calls for help, then hides.
    void procAIModeAct03() { act(AIMODE_ACT03); } ///< Hides.
    void procAIModeAct04() { act(AIMODE_ACT04); } ///< Talks, then hides.
    void procAIModeAct01R() { act(AIMODE_ACT05); }
    void procAIModeAct02R() { act(AIMODE_ACT06); }
    /// Waits for the direction's items to end.
    void procAIModeAct03R() { act(AIMODE_ACT07); }
    void procAIModeAct04R() { act(AIMODE_ACT08); }
    /// The act of that mode, from the class's table.
    void act(int32_t mode);
};
