#pragma once

#include "game/object/characters/scripted_character.h"

/// A spider that lets go of the jeep, walks on and ends once out of view.
class TObjInsectType01 : public TObjScriptedCharacter {
public:
    explicit TObjInsectType01(eAiAMTYPE_SUB subtype);

private:
    void procAct(int32_t mode) override;
    /// Lets go of the jeep, walks on and ends out of view.
    void procAIModeAct01();
};
