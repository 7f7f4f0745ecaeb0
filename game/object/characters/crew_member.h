#pragma once

#include "game/object/characters/scripted_character.h"

/// A crew member who rides the ally jeep or stands by the course: drops off, speaks, fires a
/// machine gun and ends once off the screen.
class TObjHumanType01 : public TObjScriptedCharacter {
public:
    explicit TObjHumanType01(eAiAMTYPE_SUB subtype);

private:
    void procAct(int32_t mode) override;
    /// Fights a bug.
    void procAIModeAct01();
    /// Waves, and ends once the wave has run.
    void procAIModeAct02();
    /// Speaks, drops from the jeep and fires.
    void procAIModeAct03();
    /// Waits on the jeep until the jeep writes phase 1, then is let go.
    void procAIModeAct04();
    /// Looks ahead.
    void procAIModeAct05();
    /// Drives, and ends once its head is off the screen.
    void procAIModeAct06();
};
