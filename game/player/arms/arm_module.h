#pragma once

#include "engine/runtime/id_manager.h"
#include "game/player/arms/arm_motions.h"
#include "game/player/player_types.h"

#include <array>
#include <optional>

/// Multiplies the depth bias of the arms while it is on.
inline float g_fUdeBias = 80;

/// One of the three models in front of a player's eyes, with what dangles from it. It is active
/// from `init` to `finish`; at other times it ignores requests and its motion has ended.
class acpUdeAnimMod {
public:
    acpUdeAnimMod() = default;
    ~acpUdeAnimMod() { finish(); }

    /// Loads the model and the current stage's motions. `item` matters only to the held item.
    void init(int32_t side, ArmPart part, GunMode item);
    void finish();
    /// Stops now, and finishes at the next `exec`.
    void finish_req();
    bool isActive() const { return player_.has_value(); }

    // As in `MotionPlayer`.
    void setMotion(int32_t motion, bool force);
    void setMotionSpeed(float speed);
    float getMotionSpeed() const { return player_ ? player_->getMotionSpeed() : 1; }
    int32_t getMotion() const { return player_ ? player_->getMotion() : MotionPlayer::kNoMotion; }
    bool getMotionStatus() const { return player_ && player_->getMotionStatus(); }
    bool isMotionEnd() const { return !player_ || player_->isMotionEnd(); }
    void stopMotion();
    void exec();

    void setWorldMatrix(const _sMatrix34* matrix);
    /// Where the model was last placed; null without a model.
    const _sMatrix34* getWorldMatrix() const;
    /// Steps the motion, unless the game is paused, and draws the model if it is `shown`.
    void addmodel(bool shown);
    void setModelDepthBias(int32_t on);

    /// The first handle that holds no decoration, -1 when both do.
    int32_t getNullDecorationId() const;
    /// The decorations move by themselves.
    void execDecoration() {}

private:
    void initDecoration(int32_t side, ArmPart part, GunMode item);
    void finishDecoration();

    std::optional<MotionPlayer> player_;
    bool isFinishRequested_ = false;
    std::array<TaskHandle, 2> decorations_{kNoTask, kNoTask};
};
