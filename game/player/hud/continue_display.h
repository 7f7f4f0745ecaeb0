#pragma once

#include "game/score/owned_effect.h"

/// The offer to continue: the whole screen when nobody plays on, else a notice on the player's
/// side. Its effects keep time with the countdown, and end by saying that the game is over.
class ContinueDisplay {
public:
    explicit ContinueDisplay(int32_t side) : side_(side) {}

    /// The trunk of some advice on the stretch that the players are in. It draws a random number.
    static int32_t chooseAdvice();

    void showScreen(int32_t advice);
    void showNotice();

    /// Of the two forms of the notice, shows the one that suits a cut scene, or play.
    void chooseNotice(bool inCutScene);

    /// One frame, with so many units of the countdown gone.
    void calcContinue(int32_t elapsed);

    void delContinue();

private:
    void placeProgressBar(int32_t elapsed);

    const int32_t side_;
    OwnedEffect message_;
    OwnedEffect sceneNotice_;
    OwnedEffect progressBar_;
    OwnedEffect stagePicture_;
    OwnedEffect advice_;
};
