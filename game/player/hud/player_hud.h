#pragma once

#include "game/player/hud/continue_display.h"
#include "game/player/hud/hp_gauge.h"
#include "game/score/number_text.h"

/// One side's head-up display. Each element lives from its `init` to its `del`; one whose data is
/// missing shows nothing. Points are given as the player counts them, and shown times 100.
class PlayerHud {
public:
    explicit PlayerHud(int32_t side) : gauge(side), offer(side), side_(side) {}
    ~PlayerHud();

    /// False when there is a sight already.
    bool initSight();
    /// In pixels from the window's centre, y upwards.
    void placeSight(float x, float y);
    void showSight(bool visible) { sight_.setVisible(visible); }
    /// Switches between the sight of a weapon that is ready and of one that is not.
    void calcSight(bool aims);
    /// The sight shows a weapon that is ready.
    bool showsAim() const { return showsAim_; }
    void delSight() { sight_.reset(); }

    /// It starts hidden.
    void initScore2D(int32_t points);
    void calcScore2D(int32_t points);
    void OnScore2D() { score_.setVisible(true); }
    void OffScore2D() { score_.setVisible(false); }
    void delScore2D() { score_.reset(); }

    /// Shows a count of two or more.
    void calcCombo2D(int32_t count);
    void delCombo2D();

    /// The combo counter, its bonus and the cross-shot notices are hidden with the rest of the
    /// display: in scenes, at the prompts, and while the side is out. Shown again, a counter comes
    /// back only while its combo lasts, a bonus only while it is still to be read, and a notice
    /// only while it runs.
    void showCounters(bool shown);

    /// Takes the counter's place.
    void initComboBonus2D(int32_t bonus, int32_t count);
    void calcComboBonus2D();
    void delComboBonus2D() { bonus_.reset(); }

    /// `type` is a `CrossShot`.
    void initXShot2D(int32_t type);
    void delXShot2D();

    /// The instruction to shoot the captor, or the one that follows the release, appears after
    /// so many frames; it takes the place of the one shown.
    void initStartKidnap2D(int32_t delay) { kidnapCountdown_ = delay + 1; }
    void initEndKidnap2D(int32_t delay) { kidnapCountdown_ = delay + 1; }
    void calcKidnap2D(bool isKidnapped);
    void delKidnap2D();

    HpGauge gauge;
    ContinueDisplay offer;

private:
    void initCombo2D(int32_t count);

    const int32_t side_;

    _sVector3d sightPosition_;
    OwnedEffect sight_;
    bool showsAim_ = true;

    OwnedEffect score_;
    char scoreText_[kNumberTextSize] = {};

    bool countersShown_ = true;
    OwnedEffect comboLabel_;
    OwnedEffect comboNumber_;
    int32_t shownCombo_ = 0;

    OwnedEffect bonus_;
    int32_t bonusCount_ = 0;
    char bonusText_[1 + kNumberTextSize] = {};

    OwnedEffect crossShot_[2];
    OwnedEffect kidnap_;
    int32_t kidnapCountdown_ = 0;
};
