#pragma once

#include "game/object/characters/scripted_character.h"

/// A story character on the jeep: looks ahead, calls for help, hides and talks, each also turned
/// to face backwards. Some acts lead on to another once their animation has run.
class TObjHumanType02 : public TObjScriptedCharacter {
public:
    explicit TObjHumanType02(eAiAMTYPE_SUB subtype);

private:
    void procAct(int32_t mode) override;
};
