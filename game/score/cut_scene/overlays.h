#pragma once

#include "game/score/owned_effect.h"

/// The viewfinder of a video camera, with its clock, which frames the scenes that tell the story.
class SceneFrame {
public:
    static bool isAround(int32_t scene);

    /// Shows it, unless it is shown. Its branches 1 to 4 tell how far the journey has come.
    void setWaku(int32_t scene);
    void delWaku();
    /// While it is shown: keeps the players' gauges away, and sets the clock.
    void update(int32_t scene);

private:
    void setWakuTime(int32_t scene);

    static constexpr char tmp_waku_ampm[] = "am ";
    char tmp_waku_time[10] = "00:00:00";
    OwnedEffect frameSlot;
};

/// Tells the players that start skips the scene.
class SkipPrompt {
public:
    void show();
    void hide() { promptSlot.reset(); }

private:
    OwnedEffect promptSlot;
};

void switchStartLampsOff();
