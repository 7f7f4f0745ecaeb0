#pragma once

#include "game/direction/prompt/check.h"
#include "game/direction/prompt/prompt_displays.h"
#include "game/sound/cues.h"

/// Each player's marker swings up its side of a dial, ever faster. One press of the start button
/// stops it, and counts when that is near the mark at the top.
class hvzActionSq_Tim : public hvzActionSqBase {
public:
    static constexpr float kStartAngle = -180;

    explicit hvzActionSq_Tim(int32_t set) : hvzActionSqBase(set) {}
    ~hvzActionSq_Tim() override { stopMeterSound(); }

    /// Whether the marker is within the range that counts.
    bool isSuccess(PLAYER player) const;
    /// How far it is from the mark, in percent of that range.
    int32_t getBetweenSuccess(PLAYER player) const;

    /// Degrees past the mark. After a press, the angle at which that was judged.
    PerPlayer<float> angle{kStartAngle, kStartAngle};
    float speed = 0;
    float acceleration = 0;
    float hitRange = kMeterHitRange;

private:
    void stepWait() override;
    void stepAnswer() override;
    void stepResult() override;
    int32_t rate(ScoreManager& scores, PLAYER player) const override;
    void ratePair(ScoreManager& scores) const override;
    void closeAnswer() override;

    void putMeter();
    void readPresses();
    void changeAcceleration();
    void judge(PLAYER player);
    void turnMarkers();
    void drawMeter();
    void stopMeterSound();

    PerPlayer<bool> waiting{true, true}; ///< For the player's one press.
    PerPlayer<bool> pressed{};
    bool lastShotPending = true;

    OwnedEffect meterSlot;
    PerPlayer<OwnedEffect> markerSlot;
    PerPlayer<OwnedEffect> pressMarkSlot;
    PerPlayer<int32_t> pressMarkCount{};
    SoundHandle g_iTIMING_METET_SE = kNoSound;
};
