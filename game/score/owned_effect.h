#pragma once

#include "game/score/effect_bridge.h"

#include <span>
#include <utility>

/// An effect that lasts as long as this handle: it keeps its slot even after its end. Without an
/// effect (no bridge, no data, a full pool) every operation does nothing.
///
///     gauge_ = OwnedEffect(bankEffect(kGameEffectFile), kTrunkGauge);
///     gauge_.showBranch(kBranchAlarm, life < kLowLife);
class OwnedEffect {
public:
    OwnedEffect() = default;
    /// Takes over what `hvzFandrell::set` answered.
    explicit OwnedEffect(int32_t slot);
    OwnedEffect(int32_t dataNo, int32_t trunkNo,
                hvzFandrell::MOVE_TYPE move = hvzFandrell::MOVE_NONE);
    OwnedEffect(OwnedEffect&& other) noexcept : slot_(std::exchange(other.slot_, kNoEffect)) {}
    OwnedEffect& operator=(OwnedEffect&& other) noexcept;
    ~OwnedEffect() { reset(); }

    void reset();
    explicit operator bool() const { return slot() != nullptr; }
    int32_t number() const { return slot_; }
    /// Each is null without an effect.
    SEffectSlot* slot() const { return effectSlot(slot_); }
    FdkTrunk* trunk() const { return slot() ? slot()->trunk : nullptr; }

    /// Also true without an effect.
    bool isOver() const;
    /// Frames since its start; 0 without an effect.
    float time() const;

    void setVisible(bool visible) const;
    void setPauseWithGame(bool pauses) const;
    /// For the move types that use `SEffectSlot::pos`.
    void setPosition(const _sVector3d& position) const;
    /// For the move types that the bridge does not place.
    void setMatrix(const _sMatrix34& matrix) const;
    void setColor(_sColor8 color) const;

    /// Starts the branch from its beginning, also when it is running.
    void startBranch(int32_t branch) const;
    void sleepBranch(int32_t branch) const;
    void sleepBranches(int32_t first, int32_t last) const;
    void showBranch(int32_t branch, bool shown) const;

    /// Plays it from its beginning, also after its end.
    void restart() const;
    /// Evaluates it for this frame, in which the bridge then advances it by `step`: what the owner
    /// of a `MOVE_MANUAL` effect calls once a frame.
    void exec(float step = 1) const;
    /// Advances it at once, in `count` steps.
    void advance(int32_t count, float step = 1) const;

    /// Has its texts show `values`, which must outlive it. The table may be null.
    void bindText(DelvinTextTable* table, std::span<TextValue> values) const;

private:
    int32_t slot_ = kNoEffect;
};
